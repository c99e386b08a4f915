#pragma once

#include "engine/core/Payload.h"
#include "engine/core/Ref.h"
#include "engine/core/text/OutsideText.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class BaseGameState;

/// A character's card in the shop.
struct ShopCharacterOfferConfiguration {
    std::string Id;
    bool ShouldShow = false;
    bool ShouldShowNewBanner = false;
    bool ShouldShowSaleBanner = false;
    bool IsPremium = false;
};

/// A special offer as the backend describes it.
struct ShopProductConfiguration {
    std::string Id;
    /// UTC; none for an offer without an end.
    std::optional<DateTime> ValidUntil;
    std::string BackgroundImageUrl;
    /// Empty for no badge.
    std::string BadgeImageUrl;
    bool IsNew = false;
    std::string OriginalPurchasePackId;
    std::string DiscountedPurchasePackId;
    /// The configuration's words on the offer's badge, unless it is new.
    Engine::OutsideText DiscountPercentageText;
};

struct ShopConfiguration {
    std::string TopSpecialOfferBanner;
    std::vector<std::shared_ptr<ShopProductConfiguration>> Products;
    std::vector<ShopCharacterOfferConfiguration> CharacterOffers;
};

/// A special offer that is ready for the screen. Whoever holds it disposes it, which frees the pictures that it owns.
class ShopProduct {
public:
    std::shared_ptr<ShopProductConfiguration> ProductConfiguration;
    std::optional<DateTime> ExpireTime;
    std::shared_ptr<Enterprise::PurchasePack> OriginalPack;
    std::shared_ptr<Enterprise::PurchasePack> DiscountedPack;
    std::string BackgroundImageUrl;
    std::string BadgeImageUrl;
    /// The configuration's words on the badge; a new product's badge says so in the game's words instead.
    Engine::OutsideText BadgeText;

    bool IsNew() const { return ProductConfiguration && ProductConfiguration->IsNew; }
    bool HasBadge() const { return !BadgeImageUrl.empty(); }
    /// Measured between instants, so the time zone plays no part.
    std::optional<TimeSpan> TimeUntilExpired() const;
    bool DidExpire() const;

    Engine::Texture* BackgroundTexture() const { return _background.Texture.Get(); }
    Engine::Texture* BadgeTexture() const { return _badge.Texture.Get(); }
    /// Only a texture made by `Assets::Create` can be owned.
    void SetBackgroundTexture(Engine::Texture* texture, bool ownsTexture) { _background.Replace(texture, ownsTexture); }
    void SetBadgeTexture(Engine::Texture* texture, bool ownsTexture) { _badge.Replace(texture, ownsTexture); }
    void UnloadTextures();
    void Dispose() { UnloadTextures(); }

private:
    struct Picture {
        Ref<Engine::Texture> Texture;
        bool IsOwned = false;

        void Replace(Engine::Texture* texture, bool isOwned);
    };

    Picture _background;
    Picture _badge;
};

/// Where the shop's list opens.
enum class ShopScrollSection { Top, Dynamite, Bottom };

/// Enter data of the shop.
struct ShopStateData : Engine::Record {
    bool OpenVaultImmediately = false;
    ShopScrollSection ScrollToScrollSection = ShopScrollSection::Top;
    BaseGameState* StateAfterOpeningVault = nullptr;
    Payload StateDataAfterOpeningVault;
};

} // namespace Korvalen::Brisklane
