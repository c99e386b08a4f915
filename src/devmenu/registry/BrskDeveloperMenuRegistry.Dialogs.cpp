/*
 * Supplies the Dialogs chapter of the developer menu: the items that open game dialogs on demand
 * and the functions behind them. A press usually runs an Open function, which picks a dialog
 * through a member selector and hands it to OpenDialog; that finds the state in the dialog manager
 * and swaps it in for the current dialog inside DebugInvoke. Dialogs with a readiness condition
 * are made by CreateDialogActionItem, which asks a reason provider while the items are being built
 * and produces a blocked item if the answer is not empty. Managers are fetched through getters at
 * the moment of use, and a missing one either ends the action quietly or reads as "Unavailable".
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "backend/url/UrlManager.h"
#include "data/common/CurrencyType.h"
#include "data/common/DialogEnterData.h"
#include "data/shop/VaultConfig.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/PowerInfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/promo/NewsDialogStates.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "dialogs/settings/RateThisAppDialogState.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/IMasterPopupState.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "platform/native/AppPlugin.h"
#include "promo/news/NewsManager.h"
#include "services/debug/MiscDebugSettings.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using Dialogs = BrskDialogStateManager;

// Turns a pointer to a dialog field into a selector that reads the field later from the manager it
// is given. Naming the field needs no live manager, so callers can build a selector before
// OpenDialog has checked that one exists. State must convert to BaseDialogState*, or the lambda
// does not compile.
template <class State>
Registry::DialogSelector Select(Dep<State> DialogStates::* member) {
    return [member](Dialogs& dialogs) -> BaseDialogState* { return (dialogs.*member).Get(); };
}

// A null state gives an empty name, so callers can pass on a previous or current state that may
// not exist.
std::string StateNameOf(const BaseGameState* state) {
    return state ? Engine::ClassNameOf(*state) : "";
}

// The payload comes from the vault manager, so without that manager nothing opens. The manager is
// checked before OpenDialog is called because GetVaultInfo is evaluated as an argument, ahead of
// the checks inside OpenDialog.
void OpenVaultInfo(const std::string& label, VaultType type, std::string currency, std::string price) {
    VaultInfoDialogManager* vaults = Registry::GetVaultInfoDialogManager();
    if (!vaults) return;
    Registry::OpenDialog(label, Select(&DialogStates::VaultInfoDialogState),
                         vaults->GetVaultInfo(type, std::move(currency), std::move(price), false));
}

// Shorthand for an item that is never blocked: it takes a plain function pointer and no reason
// provider. Use CreateDialogActionItem instead where the dialog can be unavailable.
Item::Pointer Opener(std::string id, std::string title, void (*open)(), std::string section) {
    return Item::Action(std::move(id), std::move(title), open, std::move(section));
}

// Constructed during static initialisation, and given just the address of the build function. The
// items themselves depend on managers, so they are not built on this line.
const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Dialogs, &Registry::BuildDialogsItems);

} // namespace

// The common path for opening a dialog. An empty selector, a missing manager or a null state each
// return before DebugInvoke, so in those cases the label is not passed on and the current dialog
// stays open.
void BrskDeveloperMenuRegistry::OpenDialog(const std::string& actionLabel, const DialogSelector& selector,
                                           const Payload& data) {
    Dialogs* dialogs = GetDialogStateManager();
    if (!selector || !dialogs) return;
    BaseDialogState* state = selector(*dialogs);
    if (!state) return;
    // The lambda borrows state, dialogs and data by reference, so it has to run before this
    // function returns.
    DebugInvoke(actionLabel, [&] {
        // Closing must come first: in the other order the close call would find the dialog that
        // was just opened.
        dialogs->CloseCurrentDialogIfPresent();
        dialogs->OpenDialog(state, data);
    });
}

// Offers carry no data of their own here, so the payload is left to the default argument of
// OpenDialog.
void BrskDeveloperMenuRegistry::OpenOfferDialog(const std::string& actionLabel, const DialogSelector& selector) {
    OpenDialog(actionLabel, selector);
}

// Chooses between a working and a blocked item once, at build time. If the provider returns "News
// not ready", the item gets that text and the action is dropped; if it returns an empty string,
// the action is kept. A later change of condition shows only when the items are built again.
BrskDeveloperMenuItemDefinition::Pointer
BrskDeveloperMenuRegistry::CreateDialogActionItem(std::string id, std::string title, std::function<void()> action,
                                                  const ReasonProvider& blockedReason, std::string section) {
    // An unset provider counts as "not blocked", so it is tested before the call; calling an empty
    // std::function would throw.
    std::string reason = blockedReason ? blockedReason() : std::string();
    if (reason.empty()) return Item::Action(std::move(id), std::move(title), std::move(action), std::move(section));
    return Item::BlockedAction(std::move(id), std::move(title), std::move(reason), std::move(section));
}

// Follows the same blocking rule as CreateDialogActionItem, to which it passes everything
// unchanged.
BrskDeveloperMenuItemDefinition::Pointer
BrskDeveloperMenuRegistry::CreateOfferPopupItem(std::string id, std::string title, std::function<void()> action,
                                                const ReasonProvider& blockedReason, std::string section) {
    return CreateDialogActionItem(std::move(id), std::move(title), std::move(action), blockedReason,
                                  std::move(section));
}

// An empty result means the popup may open; other text is the reason it may not. The decision
// belongs to the popup's own CanOpenMasterPopup, which receives the state names in the order
// previous, current. Both are strings, so swapping them would still compile.
std::string BrskDeveloperMenuRegistry::GetMasterPopupBlockedReason(IMasterPopupState* popupState) {
    if (!popupState) return "Unavailable";
    BrskGameStateManager* states = GetGameStateManager();
    // Without a state manager both names are empty and the popup is still asked, unlike a missing
    // popup, which is answered above.
    const std::string previous = states ? StateNameOf(states->PreviousState()) : "";
    const std::string current = states ? StateNameOf(states->CurrentState()) : "";
    // The call requires this argument, but its contents are discarded; the returned string alone
    // decides.
    Enterprise::MasterPopupResolution resolution{};
    return popupState->CanOpenMasterPopup(previous, current, resolution);
}

// A missing dialog manager is turned into a null popup, so both cases end in the same
// "Unavailable" answer.
std::string BrskDeveloperMenuRegistry::GetRateThisAppBlockedReason() {
    Dialogs* dialogs = GetDialogStateManager();
    return GetMasterPopupBlockedReason(dialogs ? dialogs->RateThisAppDialogState.Get() : nullptr);
}

std::string BrskDeveloperMenuRegistry::GetAutoNewsBlockedReason() {
    Dialogs* dialogs = GetDialogStateManager();
    return GetMasterPopupBlockedReason(dialogs ? dialogs->AutoNewsDialogState.Get() : nullptr);
}

// The checks run in order and the first failure wins: offline with news not ready gives "Network
// unavailable". The manager test must stay ahead of IsNewsReady, which is called through that
// pointer.
std::string BrskDeveloperMenuRegistry::GetManualNewsBlockedReason() {
    const Enterprise::ManualNewsManager* news = GetManualNewsManager();
    if (!news) return "Unavailable";
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) return "Network unavailable";
    if (!news->IsNewsReady()) return "News not ready";
    return {};
}

void BrskDeveloperMenuRegistry::OpenNoInternetConnectionDialog() {
    OpenDialog("No Internet Connection", Select(&DialogStates::NoInternetConnectionDialogState));
}

void BrskDeveloperMenuRegistry::OpenFreeVaultNoInternetConnectionDialog() {
    OpenDialog("Free Vault No Internet", Select(&DialogStates::FreeVaultNoInternetConnectionDialogState));
}

void BrskDeveloperMenuRegistry::OpenChooseNicknameDialog() {
    OpenDialog("Choose Nickname", Select(&DialogStates::ChooseNicknameDialogState));
}

void BrskDeveloperMenuRegistry::OpenRateThisAppDialog() {
    OpenDialog("Rate This App", Select(&DialogStates::RateThisAppDialogState));
}

void BrskDeveloperMenuRegistry::OpenToastDialog() {
    OpenDialog("Toast (Sample)", Select(&DialogStates::ToastDialogState), "Developer menu sample toast");
}

// The dialog needs a link for its clickable text, so a missing URL manager and an empty URL both
// stop here. Its menu item is a plain Opener without a reason, so in that case a press has no
// visible result.
void BrskDeveloperMenuRegistry::OpenRewardProbabilitiesDialog() {
    const Enterprise::UrlManager* urls = GetUrlManager();
    const std::string url = urls ? urls->Probabilities() : std::string();
    if (url.empty()) return;
    auto info = std::make_shared<InfoDialogData>();
    info->LocalisationKey = "settings_reward_probabilities";
    info->ClickableTextUrl = url;
    OpenDialog("Reward Probabilities Dialog", Select(&DialogStates::InfoDialogState), info);
}

void BrskDeveloperMenuRegistry::OpenManualNewsDialog() {
    OpenDialog("Manual News", Select(&DialogStates::ManualNewsDialogState));
}

void BrskDeveloperMenuRegistry::OpenAutoNewsDialog() {
    OpenDialog("Auto News", Select(&DialogStates::AutoNewsDialogState));
}

// Goes through MiscDebugSettings rather than OpenDialog, so the closing step of OpenDialog is not
// applied on this path. The settings are looked up inside the lambda, when it runs, and a null
// result does nothing.
void BrskDeveloperMenuRegistry::OpenYardUnlockedDialog() {
    DebugInvoke("Yard Unlocked Dialog", [] {
        if (MiscDebugSettings* settings = GetMiscDebugSettings()) settings->OpenYardUnlockedDialog();
    });
}

void BrskDeveloperMenuRegistry::OpenCouponCodeDialog() {
    DebugInvoke("Coupon Code Dialog", [] {
        if (MiscDebugSettings* settings = GetMiscDebugSettings()) settings->OpenCouponCodeDialog();
    });
}

// Currency and price are fixed sample texts, not values read from the shop, so the dialog can show
// something other than the real offer.
void BrskDeveloperMenuRegistry::OpenMetalVaultInfoDialog() {
    OpenVaultInfo("Metal Vault Info", VaultType::Metal, "bar-gold", "150");
}

void BrskDeveloperMenuRegistry::OpenDiamondVaultInfoDialog() {
    OpenVaultInfo("Diamond Vault Info", VaultType::Diamond, "diamond", "50");
}

// The label comes from the enum name, while the menu title is written by hand in PowerItems. The
// two can differ, as for Doubler, whose title says "Double Bars".
void BrskDeveloperMenuRegistry::OpenPowerInfoDialog(CurrencyType type) {
    OpenDialog(fmt::format("Power Info: {}", Engine::EnumName(type)), Select(&DialogStates::PowerInfoDialogState),
               type);
}

namespace {

// List order is the order handed to the chapter. Three entries, Rate This App, Manual News and
// Auto News, have their reason evaluated during this call, so each call reflects the conditions of
// that moment.
BrskDeveloperMenuItems PopupSystemAndShopItems() {
    constexpr const char* Shop = "Shop";
    constexpr const char* Popup = "Master Popup";
    constexpr const char* System = "System";
    constexpr const char* Promotions = "Promotions";
    return {
        Item::Label("dialogs-master-popup-opened", "Is Popup Opened", &Registry::GetMasterPopupOpenedLabel, Popup),
        Item::Label("dialogs-master-popup-global-cooldown", "Global Cooldown",
                    &Registry::GetMasterPopupGlobalCooldownLabel, Popup),
        Item::Label("dialogs-master-popup-remaining-cooldown", "Remaining Global Cooldown",
                    &Registry::GetMasterPopupRemainingCooldownLabel, Popup),
        Opener("dialogs-system-no-internet", "No Internet Connection", &Registry::OpenNoInternetConnectionDialog,
               System),
        Opener("dialogs-system-free-vault-no-internet", "Free Vault No Internet",
               &Registry::OpenFreeVaultNoInternetConnectionDialog, System),
        Opener("dialogs-system-choose-nickname", "Choose Nickname", &Registry::OpenChooseNicknameDialog, System),
        Registry::CreateDialogActionItem("dialogs-system-rate-this-app", "Rate This App",
                                         &Registry::OpenRateThisAppDialog, &Registry::GetRateThisAppBlockedReason,
                                         System),
        Opener("dialogs-system-toast", "Toast (Sample)", &Registry::OpenToastDialog, System),
        Opener("dialogs-system-info", "Reward Probabilities Dialog", &Registry::OpenRewardProbabilitiesDialog, System),
        Registry::CreateDialogActionItem("dialogs-promo-manual-news", "Manual News", &Registry::OpenManualNewsDialog,
                                         &Registry::GetManualNewsBlockedReason, Promotions),
        Registry::CreateDialogActionItem("dialogs-promo-auto-news", "Auto News", &Registry::OpenAutoNewsDialog,
                                         &Registry::GetAutoNewsBlockedReason, Promotions),
        Opener("dialogs-shop-yard-unlocked", "Yard Unlocked Dialog", &Registry::OpenYardUnlockedDialog, Shop),
        Opener("dialogs-shop-coupon-code", "Coupon Code Dialog", &Registry::OpenCouponCodeDialog, Shop),
        Opener("dialogs-shop-metal-vault-info", "Metal Vault Info", &Registry::OpenMetalVaultInfoDialog, Shop),
        Opener("dialogs-shop-diamond-vault-info", "Diamond Vault Info", &Registry::OpenDiamondVaultInfoDialog, Shop),
    };
}

BrskDeveloperMenuItems PowerItems() {
    constexpr const char* Power = "Power Info";
    // The inner lambda copies type because it runs on a press, long after this helper has
    // returned.
    const auto power = [](std::string id, std::string title, CurrencyType type) {
        return Item::Action(std::move(id), std::move(title), [type] { Registry::OpenPowerInfoDialog(type); }, Power);
    };
    return {
        power("dialogs-power-magnet", "Power Info: Magnet", CurrencyType::Magnet),
        power("dialogs-power-helmet", "Power Info: Helmet", CurrencyType::Helmet),
        power("dialogs-power-plane", "Power Info: Plane", CurrencyType::Plane),
        power("dialogs-power-doubler", "Power Info: Double Bars", CurrencyType::Doubler),
        power("dialogs-power-dynamite", "Power Info: Dynamite", CurrencyType::Dynamite),
    };
}

} // namespace

// Orders 0 and 100 leave a gap for joined parts: one with order 50 would fall between the two.
// Neither part offers choices, hence the null Choices.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildDialogsItems() {
    // The modes' own dialogs, which their joins add, stand between the shop's and the powers'.
    const std::vector<BrskDeveloperMenuSection> own{
        {.Chapter = BrskDeveloperMenuChapterId::Dialogs,
         .Order = 0,
         .Choices = nullptr,
         .Items = &PopupSystemAndShopItems},
        {.Chapter = BrskDeveloperMenuChapterId::Dialogs, .Order = 100, .Choices = nullptr, .Items = &PowerItems},
    };
    return BuildChapterItems(BrskDeveloperMenuSections::Joined().ItemsOf(BrskDeveloperMenuChapterId::Dialogs, own));
}

} // namespace Korvalen::Brisklane
