/*
 * Runs the settings list: it gathers what the list may show, hands it to the UI controller and
 * turns taps into pages, links, dialogs or native screens. OnEnter fills Data, but the list itself
 * is loaded only after the entry animation. Data then serves every later reload, so a changed
 * value must be written there before ReloadScrollView. What OnEnter switches on, the dialog
 * listener and the voice mute, OnExit takes back.
 */
#include "states/settings/SettingsState.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "backend/persistence/UserEntity.h"
#include "backend/url/UrlManager.h"
#include "data/common/Nickname.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "dialogs/settings/EnterCouponDialogState.h"
#include "engine/input/Clipboard.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/states/BaseDynamicState.h"
#include "flow/states/BaseGameState.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/CouponManager.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/UserSupportManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/CountryCodeOverrideManager.h"
#include "services/BrskBackendHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/settings/GameSettingsState.h"
#include "states/settings/SettingsPageStates.h"
#include "states/shop/ShopState.h"
#include "ui/home/settings/SettingsCells.h"

namespace Korvalen::Brisklane {

void SettingsState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    // Has to run before OnEnterAfterAnimation, which loads the list from Data.
    InitData();
    DialogStateManager->OnStateExit.Add(this, &SettingsState::OnDialogStateExit);
    MuteVoices(true);
    // A missing and an empty id from the backend are treated alike: both fall back to the id from
    // the platform plugin.
    const std::string udid = BackendHelper->Udid.value_or("");
    UiController()->SetUdid(udid.empty() ? AppPlugin::Uid() : udid);
}

void SettingsState::InitData() {
    // The whole struct is replaced, so a CountryCode left from an earlier visit is gone unless it
    // is set again below. The name row needs all three of its conditions: with the tutorial done
    // and accounts allowed, the language zh still hides it. Links that are unset or empty turn off
    // their rows.
    Data = {
        .CanShowMultiplayerName = TutorialManager->IsTutorialDone(TutorialSecondaryStage::MultiplayerRunTutorial) &&
                                  !L10n::IsLanguage("zh") &&
                                  ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards"),
        .MultiplayerName = PersistenceManager->UserEntity()->MultiplayerNickname,
        .PlayIntroAnimation = true,
        .AreCouponsEnabled = CouponManager->CanShowCouponRedeemButton() && TutorialManager->AreInitialTutorialsDone(),
        .ShowCoppa = !UrlManager->PrivoCoppa.value_or("").empty(),
        .ShowGdprKids = !UrlManager->PrivoGdpr.value_or("").empty(),
        .ShowFamilyGuide = !UrlManager->FamilyGuide.value_or("").empty(),
        .CanShowComplianceSettings = ComplianceManager->CanShowComplianceSettings(),
    };
    // An unset code means that no selector is offered, which differs from a code that is set but
    // empty.
    if (CountryCodeOverrideManager->ShouldShowCountrySelector())
        Data.CountryCode = CountryCodeOverrideManager->CountryCode();
}

void SettingsState::OnEnterAfterAnimation() {
    BaseDynamicState::OnEnterAfterAnimation();
    UiController()->ReloadScrollView(Data);
    // The intro plays for the first load of each visit. InitData sets the flag again on the next
    // entry, and reloads after a dialog or a toggle pass false.
    Data.PlayIntroAnimation = false;
}

void SettingsState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    // Pairs with the Add in OnEnter. Without it the listener would stay registered after leaving,
    // and each new visit would add to it.
    DialogStateManager->OnStateExit.Remove(this, &SettingsState::OnDialogStateExit);
    MuteVoices(false);
}

// Both settings must change together, since OnEnter and OnExit treat them as one switch.
void SettingsState::MuteVoices(bool mute) {
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(mute);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(mute);
}

void SettingsState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    // Without a network the message isn't shown and the test is repeated on the next update, so it
    // can appear once the connection is back.
    if (UserSupportManager->IsMessagePending() && AppPlugin::IsNetworkAvailable())
        UserSupportManager->ShowPendingMessage();
}

void SettingsState::OnDialogStateExit(BaseDialogState*, const Payload&) {
    // A dialog may also close because the screen under it is being left. The list is reloaded only
    // if this state is still the one to come.
    if (GameStateManager->NextState() != this) return;
    // The closed dialog may have been the one for the nickname, so the name is read again from the
    // record before the reload.
    Data.MultiplayerName = PersistenceManager->UserEntity()->MultiplayerNickname;
    UiController()->ReloadScrollView(Data);
}

void SettingsState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->HomeState); break;
    case GameAction::Vault: ChangeState(GameStateManager->ShopState, true); break;
    case GameAction::ToggleSetting: ToggleSetting(Need(data.Shared<CheckmarkCellData>())); break;
    case GameAction::ArrowSetting: SwitchScreen(data.Shared<ArrowCellData>()); break;
    case GameAction::OpenUrl: BackendHelper->TryOpenUrl(data.TryAs<std::string>().value_or("")); break;
    case GameAction::Udid: ToggleUdid(); break;
    case GameAction::ChangeName: DialogStateManager->OpenDialog(DialogStateManager->ChooseNicknameDialogState); break;
    case GameAction::CountrySelect:
        // The code travels as enter data to CountrySelectState, which marks the present choice
        // from it; an unset one is sent as an empty string.
        ChangeState(GameStateManager->CountrySelectState, Data.CountryCode.value_or(""));
        break;
    case GameAction::OpenCouponsDialog: OpenCouponsDialog(); break;
    case GameAction::FilingText: BackendHelper->OpenFilingWeb(); break;
    default: BaseDynamicState::OnAction(action, data);
    }
}

void SettingsState::ToggleSetting(const CheckmarkCellData& row) {
    // Only the logout row has an effect of its own. The reload follows for any row and shows Data
    // as it stands.
    if (row.Type == SettingsCellType::AccountLogout) PersistenceManager->ClearPrefs();
    UiController()->ReloadScrollView(Data);
}

// The row arrives as a shared pointer and not a reference because it is passed on as enter data to
// ChildSafeState, which reads its Type to choose the notice.
void SettingsState::SwitchScreen(const std::shared_ptr<ArrowCellData>& row) {
    using enum SettingsCellType;
    switch (Need(row).Type) {
    case LegalTerms: BackendHelper->OpenEula(); break;
    case PrivacyPolicy: BackendHelper->OpenPrivacyPolicy(); break;
    case FamilyGuide: BackendHelper->OpenFamilyGuide(); break;
    case Coppa:
    case GdprKids: ChangeState(GameStateManager->ChildSafeState, row); break;
    case InterestBasedAds: ChangeState(GameStateManager->InterestBasedAdsState); break;
    case GameSettings: ChangeState(GameStateManager->GameSettingsState); break;
    case RewardProbabilities:
        SharedEventsManager->AddLootProbabilitiesClickEvent(Name());
        BackendHelper->TryOpenUrl(UrlManager->Probabilities());
        break;
    case UserSupport:
        // With no network, RequireNetwork has already opened its own dialog, so the support centre
        // is simply left out.
        if (RequireNetwork()) UserSupportManager->ShowCenter(Name());
        break;
    case ChinaPersonalInfo: AppPlugin::ShowNativeHtml("personal_info"); break;
    case ChinaThirdParty: AppPlugin::ShowNativeHtml("third_share_list"); break;
    case ChinaRewardProbabilities: AppPlugin::ShowNativeHtml("probabilities"); break;
    case ChinaPermissionManagement: AndroidPluginManager::Instance().ActivityCall("openAppInfoDialog"); break;
    case ChinaCleanUserData: AppPlugin::BeginClearUserDataFlow(); break;
    default: break;
    }
}

void SettingsState::ToggleUdid() {
    UiController()->ToggleUdid();
    const std::string udid = UiController()->GetUdid();
    // An empty id after the toggle ends the method here, so a tap copies and saves only when it
    // leaves an id to read.
    if (udid.empty()) return;
    // Whoever looks up their id is about to write to support, who will want the latest record.
    Engine::Clipboard::Copy(udid);
    PersistenceManager->Save(PersistenceType::All);
}

void SettingsState::OpenCouponsDialog() {
    // The order matters: the network is tested first, so the coupon dialog isn't opened over the
    // one about the missing connection. The event is sent only if the coupon dialog did open.
    if (RequireNetwork() && DialogStateManager->OpenDialog(DialogStateManager->EnterCouponDialogState))
        SharedEventsManager->AddCouponEvent(Name(), "button-click");
}

bool SettingsState::RequireNetwork() {
    if (AppPlugin::IsNetworkAvailable()) return true;
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    return false;
}

} // namespace Korvalen::Brisklane
