#include "app/Main.h"
#include "backend/persistence/Preferences.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/RewardSprites.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "playtest/Extensions.h"
#include "promo/ads/AdManager.h"
#include "states/shop/GachaState.h"
#include "states/shop/RouletteIntroState.h"
#include "states/shop/RouletteState.h"
#include "ui/gacha/GachaCardController.h"
#include "ui/gacha/GachaUiController.h"
#include "ui/roulette/RoulettePiece.h"

// What the player owns and what the shop holds for them, as the game sees it now.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

Reading YesOrNo(bool value) {
    return value ? "yes" : "no";
}

/// "owned.king_orrin": whether the character or outfit is the player's for good.
const Value Owned("owned.", [](std::string_view id) -> Reading {
    const CustomizationsManager& customizations = *Main::Instance()->CustomizationsManager;
    if (!customizations.IsCharacterAvailable(id)) throw Engine::ArgumentError("There is no character {}", id);
    return YesOrNo(customizations.IsCustomizationPermanentlyUnlocked(CustomizationType::Character, id));
});

/// "owns.characters" and "owns.yards": how many of each the player has unlocked.
const Value OwnedCount("owns.", [](std::string_view what) -> Reading {
    const CustomizationsManager& customizations = *Main::Instance()->CustomizationsManager;
    const auto type = what == "yards" ? CustomizationType::Yard : CustomizationType::Character;
    if (what != "yards" && what != "characters") throw Engine::ArgumentError("There is no key owns.{}", what);
    int count = 0;
    for (int index = 0; index < customizations.GetCount(type); ++index) {
        count += customizations.IsUnlocked(type, customizations.GetByIndex(type, index));
    }
    return std::to_string(count);
});

/// "vaults.diamond" (bought and not yet opened), "vaults.opened" (metal ones), "vaults.cracking", "vaults.free"
/// (whether the wooden one may be opened now) and "vaults.owed" (the free vaults won and not yet opened, by kind).
const Value Vaults("vaults.", [](std::string_view what) -> Reading {
    const VaultManager& vaults = *Main::Instance()->VaultManager;
    if (what == "diamond") return std::to_string(vaults.PendingPremiumVaultCount());
    if (what == "opened") return std::to_string(vaults.OpenVaultCount());
    if (what == "cracking") return YesOrNo(vaults.IsCountingDown());
    if (what == "free") return YesOrNo(vaults.FreeVaultAvailableAndReadyToOpen());
    if (what == "owed") {
        const std::vector<std::string>& owed = vaults.PendingFreeVaults();
        return owed.empty() ? std::string("none") : fmt::format("{}", fmt::join(owed, ","));
    }
    throw Engine::ArgumentError("There is no key vaults.{}", what);
});

/// "preview.metal", "preview.diamond": what the vault's preview says that it holds, such as "Dynamite 20,Magnet 10".
const Value Preview("preview.", [](std::string_view which) -> Reading {
    const VaultInfoDialogManager& previews = *Main::Instance()->VaultInfoDialogManager;
    if (which != "metal" && which != "diamond") throw Engine::ArgumentError("There is no key preview.{}", which);
    std::vector<std::string> items;
    for (const VaultItem& item : which == "metal" ? previews.MetalVaultItems : previews.DiamondVaultItems)
        items.push_back(fmt::format("{} {}", Engine::EnumName(item.CurrencyType), item.Amount));
    return fmt::format("{}", fmt::join(items, ","));
});

const Value EndlessSaves("endless-saves", [](std::string_view) -> Reading {
    return YesOrNo(Main::Instance()->InfiniteSaveMeIAPManager->IsBought());
});

/// How many store purchases the saved record notes as delivered, which is what a restart would find.
const Value Delivered("delivered", [](std::string_view) -> Reading {
    const auto saved =
        Preferences(PersistenceManagerBase::StoreName).GetStringOrNull(PersistenceManagerBase::OnlyUserId);
    int count = 0;
    for (const JSONNode& item : Json::ReadOutside<JSONNode>(saved.value_or(""), "The saved record")["rIs"].Childs())
        count += item.Value().starts_with("iap:");
    return std::to_string(count);
});

/// "GoldBar 250" for the reward that an icon and its amount show, "Character" for a character's picture.
Reading RewardShown(const RewardSprites& sprites, const Engine::Image& icon, const Engine::Text& amount) {
    if (!icon.Owner().IsActiveSelf()) return "Character";
    for (int type = 0; type <= static_cast<int>(CurrencyType::ObstacleArenaTicket); ++type) {
        if (sprites.GetRewardSprite(static_cast<CurrencyType>(type)) != icon.Sprite()) continue;
        const bool hasAmount = amount.Owner().IsActiveSelf() && !amount.Content().empty();
        const std::string shown = hasAmount ? amount.Content() : "1";
        return fmt::format("{} {}", Engine::EnumName(static_cast<CurrencyType>(type)), shown.substr(shown[0] == '+'));
    }
    return "unknown";
}

/// The slice that is nearest to the pointer at the top of the wheel; "Jackpot" for the jackpot.
const Value Wheel("wheel", [](std::string_view) -> Reading {
    const BrskGameStateManager& states = *Main::Instance()->GameStateManager;
    auto screen = states.RouletteState->UiController();
    if (!screen || !screen->IsActiveAndEnabled()) screen = states.RouletteIntroState->UiController();
    if (!screen || !screen->IsActiveAndEnabled()) return std::nullopt;
    const Vector3 centre = screen->SlicesTransform->Position();
    const auto height = [&](const Ref<RoulettePiece>& piece) {
        return glm::dot(piece->RewardView->Position() - centre, screen->GetTransform().Up());
    };
    const RoulettePiece& top = *std::ranges::max(screen->WheelPieces, {}, height);
    if (!top.RewardView->Owner().IsActiveSelf()) return "Jackpot";
    return RewardShown(*top.Sprites, *top.IconImage, *top.AmountText);
});

/// The face of the lucky card that the player picked, once it is turned over.
const Value PickedCard("card", [](std::string_view) -> Reading {
    const auto screen = Main::Instance()->GameStateManager->GachaState->UiController();
    if (!screen || !screen->IsActiveAndEnabled() || !screen->RevealCard->IsActiveAndEnabled()) return std::nullopt;
    const GachaCardController& card = *screen->RevealCard;
    if (!card.RewardIcon->Owner().IsActiveSelf() && !card.RewardCharacterIcon->Owner().IsActiveSelf())
        return std::nullopt;
    return RewardShown(*card.Sprites, *card.RewardIcon, *card.RewardText);
});

const Value Ads("ads", [](std::string_view) -> Reading { return YesOrNo(Main::Instance()->AdManager->AdsEnabled()); });

} // namespace
} // namespace Korvalen::Playtest
