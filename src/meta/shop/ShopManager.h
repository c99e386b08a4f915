#pragma once

#include "data/shop/ShopConfiguration.h"
#include "engine/core/Event.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "player/ConfigurationManager.h"

#include <set>
#include <string>

namespace Korvalen::Enterprise {
class GridIapPackManager;
class IAppSession;
class StoreIapPackManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskIapPack;
class BrskPurchasingManager;
class CharacterManager;
class CustomizationsManager;
class IapPacks;
class MetaLavaPass;
class PurchaseHelper;
class RentManager;
class TutorialManager;
class YardManager;
struct CharacterData;

/// Reads the shop's offers from the game's configuration.
class ShopConfigurationManager : public ConfigurationManager<ShopConfiguration> {
public:
    /// The offers that can head the shop's list.
    static constexpr std::string_view InfiniteSaveMe = "infinite_save_me";
    static constexpr std::string_view RemoveAds = "remove_ads";
    static constexpr std::string_view LavaPass = "lava_pass";

    ShopConfigurationManager() : ConfigurationManager({}) {}

    /// Tells the characters that the shop can offer.
    Dep<Brisklane::CharacterManager> CharacterManager;

protected:
    ShopConfiguration ParseBackendConfiguration(const GameBackendConfiguration& configuration) override;
};

/// Decides which special offers the shop shows, and which character is offered. Products are made anew for each call,
/// and the caller disposes them.
class ShopManager : public Engine::Trackable {
public:
    using Products = std::vector<std::shared_ptr<ShopProduct>>;

    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::RentManager> RentManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<BrskPurchasingManager> PurchasingManager;
    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Enterprise::IAppSession> AppSession;
    Dep<Brisklane::IapPacks> IapPacks;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    /// Whether floor is lava's pass may be sold now, which an offer of it asks.
    Dep<MetaLavaPass> FloorIsLavaManager;

    /// Set by the shop once it has shuffled the character offers; a new session clears it.
    bool ShopCharacterOffersShuffled = false;
    /// Empty and null without an offer.
    std::string CharacterOfferId;
    std::shared_ptr<Enterprise::PurchasePack> CharacterOfferPurchasePack;

    Event<> OnProductsChanged;

    void Init();
    Brisklane::ShopConfiguration& ShopConfiguration() { return _configurationManager.Configuration; }

    /// Those that are on sale, have not expired and would give the player something.
    Products GetProducts(std::optional<int> maxCount = {});
    /// For a bundle; null when it is not on sale.
    std::shared_ptr<ShopProduct> CreateProduct(const BrskIapPack& entry);
    std::shared_ptr<ShopProductConfiguration> GetProductConfiguration(std::string_view purchasePackId);
    void RefreshProductsIfAnyProductExpired(const Products& products);
    void RefreshAllProducts() { NotifyDelegateAboutProductsChange(); }
    void NotifyDelegateAboutProductsChange() { OnProductsChanged.Raise(); }
    /// Throws for an id that is not in the catalogue.
    const Enterprise::IapPack* GetOriginalIapPack(std::string_view id) const;

    /// The first of its packs that is on sale, or null.
    BrskIapPack* GetIapPackForCharacterData(const CharacterData& character) const;
    void ResetCharacterOffer();
    void ResetCharacterOfferIfMatches(std::string_view characterId);

private:
    using ProductConfiguration = std::shared_ptr<ShopProductConfiguration>;

    void OnCatalogueChanged();
    std::shared_ptr<ShopProduct> GetProduct(const ProductConfiguration& configuration,
                                            std::shared_ptr<Enterprise::PurchasePack> pack = nullptr) const;
    std::shared_ptr<Enterprise::PurchasePack> DiamondVaultForDynamite(const ShopProductConfiguration& offer) const;
    bool CanDisplayProduct(const ShopProduct& product) const;
    const Enterprise::IapPack* DiscountOf(const ShopProductConfiguration& offer,
                                          const Enterprise::IapPack& original) const;
    /// Whether the discounted pack delivers what the original does, currency by currency.
    bool GivesTheSame(const Enterprise::IapPack& original, const Enterprise::IapPack& discounted) const;
    /// Tells, once for each offer and key, that the offer's pack under `key` cannot be sold, for `fault`, a format of
    /// the pack and the original pack.
    void Refuse(const ShopProductConfiguration& offer, std::string_view key, const char* fault, std::string_view pack,
                std::string_view original = {}) const;

    ShopConfigurationManager _configurationManager;
    /// The offers' packs told as ones that cannot be sold, so that each is told once.
    mutable std::set<std::string, std::less<>> _refusedOffers;
};

} // namespace Korvalen::Brisklane
