/*
 * Runs the sign-in calendar screen: it draws the day cards from the manager's config and saved
 * progress, and turns taps into claims. A free claim goes straight to the manager, while a video
 * claim travels through the video dialog and comes back as a VideoReward action with the gift it
 * was watched for. After a claim the cards are rebuilt from the manager's progress, and what was
 * paid is shown as a dialog or by opening a vault. A config that is not yet enabled waits until
 * the frame update finds it enabled.
 */
#include "states/events/SevenDaysSignInState.h"

#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/events/CascadeOfferConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/RewardData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/json/JSONNode.h"
#include "meta/collection/CharacterManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/HomeState.h"
#include "states/shop/ShopState.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

namespace {

// Serves both as the id of the tap event and as the video's offer type, so the two carry the same
// name.
constexpr const char* TrackingEventId = "signin-rewards";

} // namespace

void SevenDaysSignInState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    SevenDaysSignInManager->UpdateLastStateEnterTime();
    SevenDaysSignInManager->OnConfigChange.Add(this, &SevenDaysSignInState::OnSignInEventConfigChanged);
    // Called by hand once, because the subscription above only reports later changes and the
    // screen would otherwise start without its cards.
    OnSignInEventConfigChanged(SevenDaysSignInManager->Config());
    // Seeds the remembered value, so that CheckVideoAvailability only has to pass on changes from
    // here.
    _videoAvailable = VideoClipManager->IsEnvironmentReady();
    UiController()->SetVideoAvailable(_videoAvailable);
}

void SevenDaysSignInState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    // Pairs with the Add in OnEnter; without it a config change would still reach a screen that
    // has been left.
    SevenDaysSignInManager->OnConfigChange.RemoveAll(this);
    // A config still waiting must not be applied on the next entry, which starts from the
    // manager's current one.
    _pendingConfig = nullptr;
    _shownConfig = nullptr;
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("SevenDaysSignInPopup"));
}

void SevenDaysSignInState::OnAction(GameAction action, const Payload& data) {
    // Day taps carry the day as an int, counted from 1. For other payloads this stays empty, and
    // the day actions below then do nothing.
    const std::optional<int> day = data.TryAs<int>();
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return GoBack();
    case GameAction::WatchVideo:
        // The manager is asked only when there is a day, and its leave is taken at the tap and
        // handed on to the claim.
        if (const auto leave = day ? SevenDaysSignInManager->Allows("video") : std::nullopt)
            HandleWatchVideo(*leave, *day);
        return;
    case GameAction::VideoReward:
        if (const auto gift = data.Shared<WatchedGift>()) HandleVideoReward(*gift);
        return;
    case GameAction::SignInDaySelected:
        if (day) UiController()->SetSelectedDay(*day);
        return;
    case GameAction::SignIn:
        if (const auto leave = day ? SevenDaysSignInManager->Allows("gift") : std::nullopt) HandleSignIn(*leave, *day);
        return;
    default: return BaseDynamicState::OnAction(action, data);
    }
}

void SevenDaysSignInState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    // Comes before the availability check, so queued reward dialogs get their turn even in the
    // frame in which the event ends.
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    if (!SevenDaysSignInManager->IsAvailable()) return GoBack();
    UiController()->UpdateCurrencyBar(*CurrencyManager->CurrencyState());
    // The exchange empties the field before the config is applied, so a waiting config is applied
    // once and not on each frame.
    if (_pendingConfig && _pendingConfig->Enabled()) ApplyNewConfig(std::exchange(_pendingConfig, nullptr));
    CheckVideoAvailability();
}

void SevenDaysSignInState::Exit() {
    GoBack();
}

void SevenDaysSignInState::GoBack() {
    ChangeState(GameStateManager->HomeState);
}

std::string SevenDaysSignInState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                     Enterprise::MasterPopupResolution& resolution) {
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (!SevenDaysSignInManager->CanAutoOpen()) return "Cannot auto open";
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

// Serves the manager's change event and the first fill from OnEnter. A null config or one of
// another type fails the cast and changes nothing.
void SevenDaysSignInState::OnSignInEventConfigChanged(std::shared_ptr<BaseLiveOpsEventConfig> config) {
    if (!SevenDaysSignInManager->IsAvailable()) return;
    auto signIn = std::dynamic_pointer_cast<SevenDaysSignInConfig>(config);
    if (!signIn) return;
    if (signIn->Enabled()) return ApplyNewConfig(signIn);
    _pendingConfig = std::move(signIn);
    // A replaced event's pictures are gone: the screen must not keep drawing them.
    if (_shownConfig && _shownConfig->Disposed()) {
        UiController()->SetBackground(nullptr);
        UiController()->SetHeaderCreative(nullptr);
    }
}

void SevenDaysSignInState::ApplyNewConfig(const std::shared_ptr<SevenDaysSignInConfig>& config) {
    _shownConfig = config;
    SevenDaysSignInUiController& screen = *UiController();
    screen.SetBackground(config->BackgroundImage ? config->BackgroundImage->Sprite() : nullptr);
    screen.SetHeaderCreative(config->HeaderCreative ? config->HeaderCreative->Sprite() : nullptr);
    const std::vector<SignInDayData> days = BuildDaysData();
    screen.SetDayData(days);
    screen.SetTimerEndDate(config->EndTime);
    // The last claimable day wins, since the loop does not stop at the first. With Claimed,
    // ADAvailable, FreeAvailable, Locked, `selected` goes from 1 to 2 and ends at 3; with nothing
    // to claim it stays 1.
    int selected = 1;
    for (int i = 0; i < static_cast<int>(days.size()); ++i)
        if (days[i].Status == ClaimStatus::FreeAvailable || days[i].Status == ClaimStatus::ADAvailable)
            selected = i + 1;
    screen.SetSelectedDay(selected);
}

// `free` and `ad` say that the gift has already been collected, not that it is on offer. An
// unlocked currency day with free true and ad false gives ADAvailable; a character day with the
// same flags gives Claimed, as only currency can be claimed again for a video.
ClaimStatus SevenDaysSignInState::ParseClaimStatus(bool unlocked, bool free, bool ad, const Reward& reward) {
    if (!unlocked) return ClaimStatus::Locked;
    if (!free) return ClaimStatus::FreeAvailable;
    return reward.Type == RewardType::Currency && !ad ? ClaimStatus::ADAvailable : ClaimStatus::Claimed;
}

std::vector<SignInDayData> SevenDaysSignInState::BuildDaysData() {
    const auto config = SevenDaysSignInManager->Config();
    const SevenDaysSignInEventState* progress = SevenDaysSignInManager->EventState();
    std::vector<SignInDayData> days;
    // Without a config or progress the list is empty, and callers pass it to the screen as it is.
    if (!config || !progress) return days;
    for (int i = 0; i < static_cast<int>(config->Rewards.size()); ++i) {
        SignInDayData day;
        day.Reward = config->Rewards[i];
        const bool free = progress->FreeRewardCollectedDays[i];
        // The index counts from 0 and SignInDayCount is a number of days: a count of 3 unlocks
        // indexes 0 to 2, which are days 1 to 3.
        day.Status =
            ParseClaimStatus(i < progress->SignInDayCount, free, progress->AdRewardCollectedDays[i], *day.Reward);
        if (day.Reward->Type == RewardType::Character) {
            // Asked only while the gift is uncollected: afterwards the character may be unlocked
            // because of this very day, and the fallback text would be wrong.
            day.ShowFallbackText = !free && CharacterManager->IsCharacterUnlocked(day.Reward->CurrencyId);
            day.FallbackRewardAmount = SevenDaysSignInManager::CharacterFallbackReward().Amount;
        }
        days.push_back(std::move(day));
    }
    return days;
}

void SevenDaysSignInState::HandleSignIn(const SevenDaysSignInManager::Leave& leave, int day) {
    // Checked before the claim, so a gift that does not fit in the balance is not used up and the
    // day stays claimable.
    if (!SevenDaysSignInManager->GiftLandsWhole(day)) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    const auto paid = SevenDaysSignInManager->ClaimGift(leave, day, false);
    // Rebuilt even when nothing was paid, so the cards match the manager's progress either way.
    UiController()->SetDayData(BuildDaysData());
    if (paid) ShowGift(*paid);
}

void SevenDaysSignInState::HandleVideoReward(const WatchedGift& gift) {
    // A calendar that ended while its video played still pays the gift watched for; the next one's stay as they are.
    const auto paid = SevenDaysSignInManager->ClaimWatchedGift(gift.Leave, *gift.Calendar, gift.Day);
    const auto config = SevenDaysSignInManager->Config();
    // Compared by id, since the manager may hold another calendar by now, or none; the cards are
    // redrawn only if they belong to the gift's own.
    if (config && config->Id == gift.Calendar->Id) UiController()->SetDayData(BuildDaysData());
    if (paid) ShowGift(*paid);
}

void SevenDaysSignInState::HandleWatchVideo(const SevenDaysSignInManager::Leave& leave, int day) {
    SharedEventsManager->AddVideoOfferEvent("object-click", TrackingEventId, {}, {}, std::to_string(day));
    const auto config = SevenDaysSignInManager->Config();
    // The range is tested before the reward is read, because `day` counts from 1 and the list from
    // 0. With seven rewards, day 7 reads index 6, while 0 and 8 stop here. A refused tap only
    // refreshes the cards.
    if (!config || day < 1 || day > static_cast<int>(config->Rewards.size()) ||
        config->Rewards[day - 1]->Type != RewardType::Currency)
        return UiController()->SetDayData(BuildDaysData());
    // Asked before the video, so that nobody watches one for a gift that the balance cannot take
    // whole.
    if (!SevenDaysSignInManager->GiftLandsWhole(day)) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    if (!VideoClipManager->IsEnvironmentReady()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    const auto video = std::make_shared<WatchVideoDialogData>();
    video->SuccessAction = GameAction::VideoReward;
    // The gift travels with the dialog and returns through OnAction. Its shared pointer keeps this
    // calendar alive even if the manager moves on to another during the video.
    video->SuccessActionData =
        Payload(std::make_shared<WatchedGift>(WatchedGift{.Leave = leave, .Day = day, .Calendar = config}));
    video->FailAction = GameAction::None;
    video->AnalyticsOfferType = TrackingEventId;
    video->AnalyticsEntryPoint = std::to_string(day);
    Enterprise::JSONClass custom;
    custom["offerType"] = "normal";
    video->EventCustomData = custom;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, video);
}

// Goes by the type of what was paid, not by what the day's card promised. Vaults leave this
// screen, characters and currency queue a dialog, and other types show nothing.
void SevenDaysSignInState::ShowGift(const Reward& paid) {
    switch (paid.Type) {
    case RewardType::DiamondVault:
    case RewardType::FreeVault: return OpenVault();
    case RewardType::Character: {
        CharacterManager->SelectCharacter(paid.CurrencyId, true);
        Engine::Sprite* picture = paid.CachedSprite ? paid.CachedSprite->Sprite() : paid.Sprite;
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<CharacterRewardData>(picture));
        return;
    }
    case RewardType::Currency:
        // The dialog gets its own copy, because `paid` refers to a local of the calling handler.
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(std::make_shared<Reward>(paid)));
        return;
    default: return;
    }
}

void SevenDaysSignInState::OpenVault() {
    const auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    // The shop is given this state to return to, along with the payload built below for that
    // return.
    shop->StateAfterOpeningVault = this;
    const auto replay = std::make_shared<CascadeOfferStateData>();
    replay->ReplayRewardClaimAnimation = true;
    shop->StateDataAfterOpeningVault = replay;
    ChangeState(GameStateManager->ShopState, shop);
}

void SevenDaysSignInState::CheckVideoAvailability() {
    const bool ready = VideoClipManager->IsEnvironmentReady();
    // Runs on each frame, so the screen is told only when readiness differs from the remembered
    // value.
    if (ready == _videoAvailable) return;
    _videoAvailable = ready;
    UiController()->SetVideoAvailable(ready);
}

} // namespace Korvalen::Brisklane
