/*
 * Turns the configured special offers into products that the shop can show, and picks one
 * character to offer. ParseBackendConfiguration fills the configuration; GetProducts reads it anew
 * on each call, builds an offer with GetProduct and keeps it if CanDisplayProduct agrees. A change
 * of the configuration, the store's packs or the grid's packs leads to OnCatalogueChanged, which
 * tells the listeners of OnProductsChanged and then draws the character offer again. Built
 * products are not kept here, so a listener has to ask for them again. Init comes first, as it
 * makes these connections.
 */
#include "meta/shop/ShopManager.h"

#include "backend/timing/AppSession.h"
#include "data/events/EventWindow.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/time/Calendar.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/collections/CollectionUtils.h"
#include "meta/MetaLavaPass.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "player/TutorialManager.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

using PackType = BrskIapPack::IapPackType;

constexpr const char* MegaSaleBackgroundResourcePath = "UI/Textures/SpecialOffersCN/ZH_MegaSale_UI_TEX";
constexpr const char* VipCharactersBackgroundResourcePath = "UI/Textures/SpecialOffersCN/EN_VIP_Characters_UI_TEX";
constexpr const char* AllWorldsBackgroundResourcePath = "UI/Textures/SpecialOffersCN/EN_All_Worlds_UI_TEX";

// FullGame shares the picture of MegaSale. Null means that the type has no picture here, and
// SetBundleBackground then leaves the product as it is.
const char* BackgroundPathOf(PackType type) {
    switch (type) {
    case PackType::FullGame:
    case PackType::MegaSale: return MegaSaleBackgroundResourcePath;
    case PackType::VipCharacters: return VipCharactersBackgroundResourcePath;
    case PackType::AllYards: return AllWorldsBackgroundResourcePath;
    default: return nullptr;
    }
}

void SetBundleBackground(ShopProduct& product, PackType type) {
    const char* path = BackgroundPathOf(type);
    const Engine::Sprite* sprite = path ? Engine::Assets::Load<Engine::Sprite>(path) : nullptr;
    // A sprite that does not load, or has no texture, leaves the product without this background
    // but still on offer.
    if (sprite && sprite->Texture()) product.SetBackgroundTexture(sprite->Texture(), false);
}

// Null means that the type is no bundle, which CanDisplayProduct takes as nothing to check against
// the player's belongings.
const IapBundleRewards* BundleOf(PackType type) {
    const IapBundlesList& bundles = IapBundlesList::Instance();
    switch (type) {
    case PackType::FullGame: return bundles.FullGameBundle;
    case PackType::VipCharacters: return bundles.VIPCharactersBundle;
    case PackType::AllYards: return bundles.AllWorldsBundle;
    case PackType::MegaSale: return bundles.MegaSaleBundle;
    case PackType::DinoBundle: return bundles.DinoWorldBundle;
    default: return nullptr;
    }
}

/// None for an offer whose end leaves the calendar, which is passed over alone and reported.
std::shared_ptr<ShopProductConfiguration> ReadProduct(const Config::SpecialIapScreen& entry) {
    const auto product = std::make_shared<ShopProductConfiguration>();
    product->Id = entry.Id.value_or("");
    // Zero stands for an offer without an end, so ValidUntil is left unset. Other values are
    // milliseconds since the Unix epoch: 86400000 is exactly one day after it.
    if (entry.ValidUntil != 0) {
        product->ValidUntil = Engine::Calendar::FromUnixMilliseconds(entry.ValidUntil);
        if (!product->ValidUntil) {
            EventWindow::ReportRefused("special-iap-screen");
            return nullptr;
        }
    }
    product->BackgroundImageUrl = entry.BackgroundImageUrl.value_or("");
    product->BadgeImageUrl = entry.BadgeImageUrl.value_or("");
    product->IsNew = entry.IsNew;
    product->OriginalPurchasePackId = entry.OriginalPurchasePackId.value_or("");
    product->DiscountedPurchasePackId = entry.DiscountedPurchasePackId.value_or("");
    // The badge is a line from the server: a direction control, a break or a letter that no font draws would turn
    // it around, split it or stand as a box.
    product->DiscountPercentageText = entry.DiscountPercentageText.value_or(Engine::OutsideText()).AsLine();
    return product;
}

} // namespace

ShopConfiguration ShopConfigurationManager::ParseBackendConfiguration(const GameBackendConfiguration& configuration) {
    // Work starts from a copy of the present configuration, so a list that the backend does not
    // send keeps its present entries. The banner is the exception: it becomes empty when the
    // section or its value is absent.
    ShopConfiguration shop = Configuration;
    const auto section = configuration.ConfigKv ? configuration.ConfigKv->IapShopBackendConfig : nullptr;
    shop.TopSpecialOfferBanner = section ? section->TopSpecialOfferBanner.value_or("") : "";
    // A list that is sent but empty still clears the character offers; only an absent one leaves
    // them alone.
    if (section && section->CharacterIapOffers) {
        shop.CharacterOffers.clear();
        // An offer of no character, of one that this game lacks (a server's newer one) or of one offered already would
        // never be shown: it is passed over, told of, and the others stand.
        std::set<std::string, std::less<>> offered;
        const auto& offers = *section->CharacterIapOffers;
        for (std::size_t index = 0; index < offers.size(); ++index) {
            const Config::CharacterIapOffer& offer = offers[index];
            const std::string id = offer.Id.value_or("");
            // The order of the tests matters: `insert` runs last, so `offered` holds accepted ids
            // only. With "a" known, the ids "", "a", "a" give a refusal for the missing name, an
            // accepted offer, and a refusal of index 2 as a repeat.
            const char* fault = id.empty()                                            ? "it names no character"
                                : !CharacterManager->CharacterCustomizationExists(id) ? "the character {:?} is unknown"
                                : !offered.insert(id).second ? "the character {:?} is offered already"
                                                             : nullptr;
            if (fault) {
                // `fault` is itself a format, filled here with the id; the one without a
                // placeholder ignores it. The finished text goes through "{}" so that braces
                // within the id are not read as a format again.
                Outside::Refuse(fmt::format(R"(The shop's character offer "cIO"[{}])", index),
                                Outside::RefusedError("{}", fmt::format(fmt::runtime(fault), Outside::Shown(id))));
                continue;
            }
            shop.CharacterOffers.push_back({id, offer.ShouldShow, offer.IsNew, offer.IsOnSale, offer.IsPremium});
        }
    }
    // Until the backend manager is ready, the products of the copied configuration stand.
    // Afterwards a sent list replaces them whole, less the entries that ReadProduct turns down.
    if (BackendConfigurationManager->Ready() && configuration.Ext && configuration.Ext->SpecialIapScreen) {
        shop.Products.clear();
        for (const auto& entry : *configuration.Ext->SpecialIapScreen) {
            if (auto product = ReadProduct(entry)) shop.Products.push_back(std::move(product));
        }
    }
    return shop;
}

void ShopManager::Init() {
    _configurationManager.OnConfigurationChanged = [this] { OnCatalogueChanged(); };
    // ParseBackendConfiguration uses both managers, so they are handed over before the
    // configuration manager's own Init.
    _configurationManager.BackendConfigurationManager = BackendConfigurationManager;
    _configurationManager.CharacterManager = CharacterManager;
    _configurationManager.Init();

    StoreIapPackManager->OnStoreIapsChange.Add(this, &ShopManager::OnCatalogueChanged);
    GridIapPackManager->OnGridIapsChange.Add(this, &ShopManager::OnCatalogueChanged);
    // A purchase can make a shown product pointless, so the list is refreshed. The character offer
    // is not drawn again here; ResetCharacterOfferIfMatches does that for a given character.
    PurchasingManager->OnPurchaseReward.Add(this, [this](const IapPack*) { RefreshAllProducts(); });
    AppSession->OnNewSession.Add(this, [this](TimeSpan) { ShopCharacterOffersShuffled = false; });
}

void ShopManager::OnCatalogueChanged() {
    RefreshAllProducts();
    ResetCharacterOffer();
}

ShopManager::Products ShopManager::GetProducts(std::optional<int> maxCount) {
    Products products;
    // An empty result can therefore mean "not yet" as well as "no offers". Once the packs change,
    // OnCatalogueChanged prompts the listeners to ask again.
    if (!TutorialManager->IsCharacterTutorialDone() || !StoreIapPackManager->Ready() || !GridIapPackManager->Ready()) {
        return products;
    }
    for (const ProductConfiguration& offer : ShopConfiguration().Products) {
        // The limit counts products kept, not offers looked at. With a limit of 2 and offers A
        // (expired), B, C and D, the result is B and C, and D is never built.
        if (maxCount && std::ssize(products) >= *maxCount) break;
        const auto product = GetProduct(offer, DiamondVaultForDynamite(*offer));
        if (product && CanDisplayProduct(*product)) products.push_back(product);
    }
    return products;
}

std::shared_ptr<PurchasePack> ShopManager::DiamondVaultForDynamite(const ShopProductConfiguration& offer) const {
    const IapPack* vault = Need(IapPacks->DiamondVault).IapPack();
    // The store's price comes first: the dynamite price is used only for the vault's own offer,
    // and only while no valid store pack can be made for it. Null sends GetProduct back to the
    // usual way of making a pack.
    if (offer.OriginalPurchasePackId != vault->Id || PurchaseHelper->CreateValidPurchasePack(vault)) return nullptr;

    const auto price = YardManager->UnlockBuildPrices.find(vault->Id);
    if (price == YardManager->UnlockBuildPrices.end()) return nullptr;
    // Only the price tag changes. The pack keeps the vault's id, so later look-ups by id, such as
    // those in CanDisplayProduct, treat it as the same vault.
    const auto priceTag = std::make_shared<StoreIapPack>(vault->Id, StorePrice::InGameCurrency(price->second));
    return std::make_shared<PurchasePack>(vault, nullptr, priceTag);
}

std::shared_ptr<ShopProduct> ShopManager::GetProduct(const ProductConfiguration& configuration,
                                                     std::shared_ptr<PurchasePack> pack) const {
    // A server's offer may name a product of a newer game, which this one cannot sell.
    if (!IapPacks->FindFromId(configuration->OriginalPurchasePackId)) {
        Refuse(*configuration, "iId", "{:?} is no pack of the game's", configuration->OriginalPurchasePackId);
        return nullptr;
    }
    // GetOriginalIapPack throws for an unknown id, which is why the id is looked up and refused
    // first: one bad offer must not stop the whole list.
    const IapPack* iap = GetOriginalIapPack(configuration->OriginalPurchasePackId);
    // A pack given by the caller is taken as it is. Otherwise a null from the helper means that
    // the pack is not for sale now, and the offer is dropped without a report.
    if (!pack) pack = PurchaseHelper->CreateValidPurchasePack(iap);
    if (!pack) return nullptr;

    const auto product = std::make_shared<ShopProduct>();
    product->ProductConfiguration = configuration;
    product->ExpireTime = configuration->ValidUntil;
    product->OriginalPack = std::move(pack);
    // Null has two meanings that the badge tells apart: no discount was named, and the badge text
    // stays, or the named one was refused, and the text is left out.
    const IapPack* discount = DiscountOf(*configuration, *iap);
    product->DiscountedPack = PurchaseHelper->CreateValidPurchasePack(discount);
    product->BackgroundImageUrl = configuration->BackgroundImageUrl;
    product->BadgeImageUrl = configuration->BadgeImageUrl;
    // The badge tells the discount: one that cannot be sold leaves the offer at its own price, with no word of one.
    if (discount || configuration->DiscountedPurchasePackId.empty())
        product->BadgeText = configuration->DiscountPercentageText;
    SetBundleBackground(*product, Need(IapPacks->FindBrskIapFromId(iap->Id)).Type);
    return product;
}

void ShopManager::Refuse(const ShopProductConfiguration& offer, std::string_view key, const char* fault,
                         std::string_view pack, std::string_view original) const {
    // The text doubles as the key that keeps GetProducts, called again and again, from repeating a
    // report. It holds the offer's id and field but not the pack, so another bad pack under the
    // same field is not reported either.
    const std::string place = fmt::format(R"(The shop's special offer {:?}'s "{}")", Outside::Shown(offer.Id), key);
    if (!_refusedOffers.insert(place).second) return;
    Outside::Refuse(place,
                    Outside::RefusedError("{}", fmt::format(fmt::runtime(fault), Outside::Shown(pack), original)));
}

const IapPack* ShopManager::DiscountOf(const ShopProductConfiguration& offer, const IapPack& original) const {
    if (offer.DiscountedPurchasePackId.empty()) return nullptr;
    const IapPack* discounted = IapPacks->FindFromId(offer.DiscountedPurchasePackId);
    const BrskIapPack* sold = IapPacks->FindBrskIapFromId(original.Id);
    // `kind` is also null for a pack that is found but has no BrskIapPack entry; such a discount
    // is refused below as another kind of pack.
    const BrskIapPack* kind = discounted ? IapPacks->FindBrskIapFromId(discounted->Id) : nullptr;
    // The card shows the original pack and sells its discount in its place: a discount of another kind of pack (a
    // dynamite pack for a starter pack), or of the same kind with other contents, would be paid for as the offer shown
    // and give something else.
    if (sold && kind && kind->Type == sold->Type && kind->CurrencyType == sold->CurrencyType) {
        if (GivesTheSame(original, *discounted)) return discounted;
        Refuse(offer, "dIId", "{:?} gives other contents than {:?}", offer.DiscountedPurchasePackId, original.Id);
        return nullptr;
    }
    if (discounted)
        Refuse(offer, "dIId", "{:?} is another kind of pack than {:?}", offer.DiscountedPurchasePackId, original.Id);
    else
        Refuse(offer, "dIId", "{:?} is no pack of the game's", offer.DiscountedPurchasePackId);
    return nullptr;
}

bool ShopManager::GivesTheSame(const IapPack& original, const IapPack& discounted) const {
    // Contents are compared as sorted pairs of currency and amount, so the order of rewards does
    // not matter: (a, 100), (b, 2) equals (b, 2), (a, 100). Amounts are not summed at this point:
    // (a, 50) twice differs from (a, 100).
    const auto contents = [this](const IapPack& pack) {
        std::vector<std::pair<std::string, int>> given;
        // A pack that the configuration does not list is not sold at all.
        if (const auto grid = GridIapPackManager->GetPack(pack.Id))
            for (const auto& reward : BrskPurchasingManager::ContentsOf(pack, *grid))
                given.emplace_back(reward->CurrencyId, reward->Amount);
        std::ranges::sort(given);
        return given;
    };
    return contents(original) == contents(discounted);
}

// Tells whether the offer still has something to give. The cheap test of the end comes first; the
// pass needs a running sale, and a missing manager counts as none.
bool ShopManager::CanDisplayProduct(const ShopProduct& product) const {
    if (product.DidExpire()) return false;
    const std::string& iapId = product.OriginalPack->Id();
    // The pass is sold only while its event runs: an offer of it at another time could be tapped and bought nothing.
    if (IapPacks->IsLavaPass(iapId) && !(FloorIsLavaManager && FloorIsLavaManager->LavaPassOnSale())) return false;
    const PackType type = Need(IapPacks->FindBrskIapFromId(iapId)).Type;
    if (type == PackType::Character) {
        const auto isOwned = [this](const std::string& id) { return CustomizationsManager->IsCharacterUnlocked(id); };
        // A pack may hold several characters and is shown while at least one of them is locked:
        // with two of three owned it stays. A pack that yields no characters is hidden, as all_of
        // is true for an empty list.
        return !std::ranges::all_of(Brisklane::CustomizationsManager::GetCharacterIdFromIapPackId(iapId), isOwned);
    }
    const IapBundleRewards* bundle = BundleOf(type);
    // Types without a bundle are shown; a bundle disappears only once the player has all its
    // rewards.
    return !bundle || !CustomizationsManager->HasAllBundleRewards(*bundle);
}

std::shared_ptr<ShopProduct> ShopManager::CreateProduct(const BrskIapPack& entry) {
    ProductConfiguration configuration = GetProductConfiguration(entry.IapId());
    // Without a configured offer the pack is sold plainly, under its own id and with no discount
    // named. CanDisplayProduct is not asked on this path, so a caller that cares about expiry or
    // ownership has to check for itself.
    if (!configuration) {
        configuration = std::make_shared<ShopProductConfiguration>();
        configuration->Id = entry.IapId();
        configuration->OriginalPurchasePackId = entry.IapId();
    }
    const auto product = GetProduct(configuration);
    // The configuration may have been found by its Id while naming another original pack, whose
    // picture GetProduct has set. The picture of the requested bundle, if it has one, replaces it.
    if (product) SetBundleBackground(*product, entry.Type);
    return product;
}

std::shared_ptr<ShopProductConfiguration> ShopManager::GetProductConfiguration(std::string_view purchasePackId) {
    for (const ProductConfiguration& offer : ShopConfiguration().Products) {
        // The first match in list order wins, by pack or by the offer's own id. The pointer shares
        // the live configuration's entry, so changing it changes the offer itself.
        if (offer->OriginalPurchasePackId == purchasePackId || offer->Id == purchasePackId) return offer;
    }
    return nullptr;
}

void ShopManager::RefreshProductsIfAnyProductExpired(const Products& products) {
    // A listener may rebuild the very list, so it is told only after the search.
    if (std::ranges::any_of(products, &ShopProduct::DidExpire)) RefreshAllProducts();
}

const IapPack* ShopManager::GetOriginalIapPack(std::string_view id) const {
    if (const IapPack* pack = IapPacks->FindFromId(id)) return pack;
    throw Engine::ArgumentError("The product's in-app purchase is missing from the client's catalogue: {}", id);
}

BrskIapPack* ShopManager::GetIapPackForCharacterData(const CharacterData& character) const {
    return PurchaseHelper->FirstListed(character.IapPacks);
}

void ShopManager::ResetCharacterOffer() {
    // A copy is shuffled, so the configured order stays as it was.
    std::vector<ShopCharacterOfferConfiguration> offers = ShopConfiguration().CharacterOffers;
    CollectionUtils::Shuffle(offers);
    // The old offer is cleared before anything can return early, so packs that are not ready, or a
    // player who has every character, leave no stale offer behind.
    CharacterOfferId.clear();
    CharacterOfferPurchasePack = nullptr;
    if (!GridIapPackManager->Ready()) return;

    for (const ShopCharacterOfferConfiguration& offer : offers) {
        // The first character in shuffled order that is known, not owned and not rented is taken.
        // If the order is A (owned), B (rented), C, then C is offered.
        const CharacterData* character = CharacterManager->CharacterList->TryGetById(offer.Id);
        if (!character || CharacterManager->IsCharacterUnlocked(offer.Id) || RentManager->IsItemRented(offer.Id))
            continue;
        CharacterOfferId = offer.Id;
        // The character counts as offered even when none of its packs is on sale: CharacterOfferId
        // is then set while CharacterOfferPurchasePack stays null, so readers must check the pack
        // separately.
        if (const BrskIapPack* pack = GetIapPackForCharacterData(*character)) {
            CharacterOfferPurchasePack = PurchaseHelper->GetStoreOfferCharacterPack(pack->IapId());
        }
        return;
    }
}

void ShopManager::ResetCharacterOfferIfMatches(std::string_view characterId) {
    if (CharacterOfferId == characterId) ResetCharacterOffer();
}

} // namespace Korvalen::Brisklane
