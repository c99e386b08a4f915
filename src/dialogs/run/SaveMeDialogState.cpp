/*
 * Offers the player a way to go on after a crash: an extra life, a video, dynamites or an infinite
 * purchase. Entering collects the run's state into the dialog data, picks boosters and plays the
 * entry, and the countdown starts once the screen reports that it is shown. An accepted offer
 * extends the game and records the outcome; declining or running out of time leads to a popup or
 * to game over. Run modes can register a part that replaces the filling, countdown, continue and
 * decline steps. The dialog may be left for a detour and entered again for the same crash, so
 * several values survive from one entry to the next.
 */
#include "dialogs/run/SaveMeDialogState.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "data/rewards/RewardData.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/run/PauseDialogStates.h"
#include "dialogs/run/SaveMeWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/game/BqLogger.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/SaveMeManager.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "platform/native/AntiAddictionManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/run/RunnerState.h"
#include "ui/run/saveme/InfiniteSaveMeIAPController.h"
#include "ui/run/saveme/SaveMeDialogController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float TutorialHandDelay = 1.2f;

// Works on its own copy and keeps the order of the list. From A, B and C, with A and B allowed in
// the first world and B and C in the second, only B remains.
std::vector<PickupBoostType> AllowedInBoth(std::vector<PickupBoostType> boosters, const WorldConfig& first,
                                           const WorldConfig& second) {
    std::erase_if(boosters, [&](PickupBoostType booster) {
        return std::ranges::count(first.AllowedSaveMeBoosters, booster) == 0 ||
               std::ranges::count(second.AllowedSaveMeBoosters, booster) == 0;
    });
    return boosters;
}

bool AllowsBoosters(const WorldConfig* world) {
    return world && !world->AllowedSaveMeBoosters.empty();
}

} // namespace

Ref<SaveMeDialogController> SaveMeDialogState::DialogController() const {
    return _controller.As<SaveMeDialogController>();
}

// Null means that the run's mode has no part, and the dialog then follows its default behaviour.
SaveMeDialogPart* SaveMeDialogState::PartOf(const RunnerStateData& run) const {
    const auto found = _parts.find(run.RunMode->Kind());
    return found == _parts.end() ? nullptr : found->second.get();
}

// A second part for the same mode replaces and destroys the first. Don't do this while the dialog
// is open, because OnEnter holds a pointer that doesn't own the part.
void SaveMeDialogState::AddPart(RunnerMode kind, std::unique_ptr<SaveMeDialogPart> part) {
    _parts.insert_or_assign(kind, std::move(part));
}

// A part or an extra life is enough to open. Otherwise there must be something to offer: a video
// that is both configured and available, or a dynamite price, which waits until the vault tutorial
// is done.
bool SaveMeDialogState::CanOpen() {
    if (!Run().RunMode->OffersSaveMe()) return false;
    if (PartOf(Run()) || GetExtraLives() > 0) return true;

    // No lives are passed, because the line above has already returned for a player who has some.
    const SaveMeOption option =
        SaveMeManager::GetOption(Need(SaveMeManager->Config).Options, Run().ExtendGameCounter, 0);
    return (IsVideoAvailable() && option.ShowWatchVideo) ||
           (CanContinueRunForDynamites(option) && TutorialManager->IsVaultTutorialDone());
}

bool SaveMeDialogState::BlockOtherDialogs(BaseDialogState* other) {
    return Engine::CastTo<BasePauseDialogState>(other) != nullptr;
}

void SaveMeDialogState::OnEnter(BaseDialogState* previousState, const Payload&) {
    ShowController(DialogRootObject().GetComponentInChildren<SaveMeDialogController>());
    // A crash opens the dialog with no dialog before it. Coming back from another dialog means
    // that the same crash is still being answered, and it must not be counted twice.
    const bool isNewCrash = previousState == nullptr;
    _part = PartOf(Run());
    // Held for the whole opening and released in OnExit. OnUpdate takes its absence as a sign that
    // the dialog isn't open.
    _config = SaveMeManager->Config;
    _wasDialogShown = false;
    _boostersRevealDelay = 0;
    // Needs `_part` from above, because the part attaches its own handlers to the view here.
    Listen();
    // Comes before UserCrashed, so the tutorial's threshold is compared with the crash count as it
    // was before this crash is registered.
    TryShowTutorial();
    if (isNewCrash) {
        SaveMeManager->UserCrashed();
        // Counted once for each crash, so the offer events before and after a detour carry the
        // same number.
        ++Run().NumOfContinueRunShown;
    }

    FillDialogData(isNewCrash);
    DialogController()->InitData(_dialogData, *_saveMeBoostersData, _isTutorialCurrentlyShown,
                                 AppPlugin::IsNetworkAvailable());
    if (_part) _part->OnEnter();
    CharacterManager->SelectedCharacterAnimationController()->CharacterAnimationEvents->Reset();
    AddContinueRunOfferEvent(OfferStep::PopupShow, Option().ShowWatchVideo);
    // Must follow FillDialogData, which reads the count. With one life left the dialog data keeps
    // 1 while the run drops to 0, and a detour brings the 1 back from the dialog data. The lower
    // bound keeps a run without lives at 0.
    if (isNewCrash && !_part) Run().ExtraLives = std::max(Run().ExtraLives - 1, 0);

    // The timer is loaded here but doesn't run yet, as PlayEntry holds it until the screen has
    // appeared.
    ResetTimer();
    PlayEntry(isNewCrash);
    DialogController()->ExtractionModeRewardPortalController->ShowLootOf(Run(), *ExtractionModeManager);
}

void SaveMeDialogState::OnExit(BaseDialogState* nextState, const Payload&) {
    StopListening();
    DialogController()->DeInit();
    if (_part) _part->OnExit();
    _config.reset();
    InfiniteSaveMeIAPManager->OnPurchaseDone.Clear();
    _isTutorialCurrentlyShown = false;

    // A detour is a dialog the player may return from. Enabled boosters are kept for it, so the
    // same ones are offered again. When the dialog closes, or moves on to the video, its own
    // reference is dropped; the video dialog got one with its payload.
    const bool isDetour = nextState && !Engine::CastTo<SaveMeWatchVideoDialogState>(nextState);
    if (!isDetour || !_saveMeBoostersData->AreBoostersEnabled) _saveMeBoostersData.reset();
    HideController();
}

void SaveMeDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close:
        if (CanCloseDialog()) _part ? _part->Decline() : TryToOpenInterstitialOrGoToGameOver();
        break;
    case DialogAction::Buy:
        // Stops the countdown while the store is at work. A cancelled or failed purchase clears
        // it, as do the single continue button and the way to game over.
        _isInfiniteSaveMePurchaseInProgress = true;
        PurchaseHelper->ProcessPurchase(InfiniteSaveMeIAPManager->SaveMeInfinitePurchasePack, Name());
        break;
    case DialogAction::SaveMeWithDynamites:
        UserClickedOnSaveMe();
        TryBuySaveMeWithDynamites();
        break;
    case DialogAction::SaveMeWithWatchVideo: ContinueWithVideo(); break;
    case DialogAction::SaveMeFree: ContinueForFree(); break;
    case DialogAction::Continue:
        HideTutorial();
        _part ? _part->Continue() : ContinueWithSingleButton();
        break;
    default: DialogStateSupport::OnAction(action, data);
    }
}

void SaveMeDialogState::OnUpdate() {
    DialogStateSupport::OnUpdate();
    if (!_config) return;

    // Runs ahead of the timer check on purpose. With boosters the countdown is held until
    // OnBoostersShown, so waiting for the timer here would keep both stopped forever.
    RevealBoostersWhenDue();
    // A negative duration in the dialog data means an offer without a time limit.
    if (_disableTimer || _isInfiniteSaveMePurchaseInProgress || _isTutorialCurrentlyShown || _dialogData.Timer < 0)
        return;
    _part ? _part->CountDown() : CountDown();
}

// Does nothing if the balance is too low. The dynamites are taken before the currency event is
// written, so the event shows the balance after paying, with the price as a negative amount.
void SaveMeDialogState::PurchaseContinueRunning() {
    const int price = Option().SaveMePrice;
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(price)) return;
    AddContinueRunOfferEvent(OfferStep::Complete, false);
    PurchaseHelper->TakeSaveMeDynamites(price);
    ExtendGame();
    AddContinueRunCurrencyEvent(-price);
}

void SaveMeDialogState::GoToPreviousDialogState() {
    DialogStateManager->ChangeState(DialogStateManager->PreviousState());
}

void SaveMeDialogState::InfiniteSaveMeIapPurchaseValidated() {
    // The store can answer after the player has left, and then there is no screen to update.
    if (DialogStateManager->CurrentState() != this) return;

    DialogController()->InfiniteSaveMeIAPBought();
    ResetTimer();
    const auto reward = std::make_shared<InfiniteSaveMeReward>(this);
    // Captures the panel and not the dialog, and tests the panel when the reward closes, as it may
    // be gone by then.
    reward->OnCloseDelegate = [panel = DialogController()->InfiniteSaveMeIAPController] {
        if (panel) panel->ClosePurchaseConformationPopup();
    };
    ChangeState(DialogStateManager->RewardDialogState, reward);
}

void SaveMeDialogState::ExtendGame() {
    GameStateManager->FireAction(GameAction::ExtendGame);
}

RunnerStateData& SaveMeDialogState::Run() const {
    return Need(RunnerManager->RunnerStateData);
}

// In a mode that doesn't use extra lives the run's stored count is ignored.
int SaveMeDialogState::GetExtraLives() const {
    return Run().RunMode->UsesExtraLives() ? Run().ExtraLives : 0;
}

int SaveMeDialogState::DynamiteBalance() const {
    return CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::DynamiteCurrencyId);
}

bool SaveMeDialogState::IsVideoAvailable() const {
    return VideoClipManager->CanShowVideoForReward() && WatchVideoManager->CanContinueRunByWatchingVideo();
}

// A price of zero or less means that dynamites aren't on offer. The config can switch them off,
// but this applies only while a video is available, so the player isn't left without a choice. Too
// small a balance is still fine if a pack can cover the difference.
bool SaveMeDialogState::CanContinueRunForDynamites(const SaveMeOption& option) const {
    if (option.SaveMePrice <= 0) return false;
    // CanOpen calls this before OnEnter has taken its config, so the manager's config is used
    // then.
    const SaveMeConfig& config = Need(_config ? _config : SaveMeManager->Config);
    if (config.DisableDynamites && IsVideoAvailable()) return false;
    return DynamiteBalance() >= option.SaveMePrice || PackForMissingDynamite(option);
}

std::shared_ptr<PurchasePack> SaveMeDialogState::PackForMissingDynamite(const SaveMeOption& option) const {
    // The pack is chosen for the shortfall: a price of 5 with a balance of 2 asks for 3.
    return PurchaseHelper->SelectAppropriateDynamitePurchasePack(option.SaveMePrice - DynamiteBalance(),
                                                                 option.IapId.value_or(""));
}

void SaveMeDialogState::Listen() {
    // Clears earlier handlers first, so entering twice can't make one event run its handler twice.
    StopListening();
    SaveMeDialogController& view = *DialogController();
    view.DialogShown.Add(this, &SaveMeDialogState::OnDialogShown);
    view.BoostersShown.Add(this, &SaveMeDialogState::OnBoostersShown);
    view.InitialInfiniteSaveMeOfferShown.Add(this, [this] { _initialInfiniteSaveMeOfferShown = true; });
    view.RegularInfiniteSaveMeOfferShown.Add(this, [this] { _initialInfiniteSaveMeOfferShown = false; });
    StoreManager->OnBuyCancelAction.Add(this, [this](const auto&) { OnPurchaseCancelOrError(); });
    StoreManager->OnBuyErrorAction.Add(this, [this](const auto&) { OnPurchaseCancelOrError(); });
    if (_part) _part->Listen(view);
}

void SaveMeDialogState::StopListening() {
    SaveMeDialogController& view = *DialogController();
    for (Event<>* event : {&view.DialogShown, &view.BoostersShown, &view.InitialInfiniteSaveMeOfferShown,
                           &view.RegularInfiniteSaveMeOfferShown}) {
        event->RemoveAll(this);
    }
    StoreManager->OnBuyCancelAction.RemoveAll(this);
    StoreManager->OnBuyErrorAction.RemoveAll(this);
    // Goes through all parts and not just the current one, because Listen calls this when `_part`
    // may already belong to another mode than at the last opening.
    for (const auto& [kind, part] : _parts) part->StopListening(view);
}

void SaveMeDialogState::FillDialogData(bool isNewCrash) {
    // The first opening has taken this crash's life from the run; it is still on offer after a detour.
    const int extraLives = isNewCrash ? GetExtraLives() : _dialogData.ExtraLives;
    _dialogData = {
        .SaveMeOption = SaveMeManager::GetOption(_config->Options, Run().ExtendGameCounter, extraLives),
        .CurrencyState = CurrencyManager->CurrencyState(),
        .Timer = _config->TimerDuration,
        .ExtraLives = extraLives,
        .StillOnTutorial = !TutorialManager->IsVaultTutorialDone(),
        .CanContinueRunByWatchingVideo = WatchVideoManager->CanContinueRunByWatchingVideo(),
        .ContinueRunLocalizedTextEnabled = _config->ContinueRunLocalizedTextEnabled,
        .InfiniteSaveMeOffers = InfiniteSaveMeIAPManager,
    };
    // The part may replace the option, so it goes before the two lines that depend on it. They
    // narrow the video offer to what can be shown now and work out the dynamite offer from the
    // final price.
    if (_part) _part->Fill(_dialogData);
    if (Option().ShowWatchVideo) _dialogData.SaveMeOption.ShowWatchVideo = VideoClipManager->CanShowVideoForReward();
    _dialogData.CanContinueRunForDynamites = CanContinueRunForDynamites(Option());

    // The boosters include a random pick, so after a detour the kept set is used again and the
    // offer doesn't change under the player. With a part there are none.
    if (isNewCrash || !_saveMeBoostersData) {
        _saveMeBoostersData = std::make_shared<SaveMeBoostersData>(GetBoostersData(Option().ShowWatchVideo && !_part));
    }
}

void SaveMeDialogState::PlayEntry(bool isNewCrash) {
    SaveMeDialogController& view = *DialogController();
    // Taps and the countdown stay off during the entry animation. OnDialogShown turns them on, or
    // OnBoostersShown if boosters are still to come.
    view.DisableClickOnBackground();
    _disableTimer = true;
    if (_part || !InfiniteSaveMeIAPManager->CanShowOffer(false)) {
        view.PlayNormalEntrySequenceWithoutDelay();
        return;
    }
    if (isNewCrash) {
        view.PlayNormalEntrySequence(DialogShownDelayForInfiniteSaveMeIAP);
    } else {
        view.PlayEntryFromDialogSequence();
    }
    ReportInfiniteOfferShown();
}

// An empty result means no boosters. They need the video offer and a world config that allows
// some, both for the current world and for the block the player is on, since a booster must be
// allowed in both.
SaveMeBoostersData SaveMeDialogState::GetBoostersData(bool showWatchVideo) const {
    const Ref<GameController> game = GameController::Instance();
    if (!_config->AreBoostersEnabled || !showWatchVideo || !game || !game->ActiveLevelBlockBehaviour) return {};
    const WorldConfig* world = game->WorldStreamingController->CurrentWorldConfig;
    const WorldConfig* blockWorld = game->ActiveLevelBlockBehaviour->WorldConfig;
    if (!AllowsBoosters(world) || !AllowsBoosters(blockWorld)) return {};

    SaveMeBoostersData boosters{.AreBoostersEnabled = true, .IsFreeTextDisabled = _config->DisableBoostersFreeText};
    const bool areSeveralDue = _config->DisableSingleBooster || SaveMeManager->HasMultipleBoosters();
    if (areSeveralDue && !_config->DisableMultipleBoosters) {
        const auto isFull = [&] {
            return std::ssize(boosters.MultipleBoosters) == SaveMeManager->TotalMultipleBoostersCombination();
        };
        boosters.MultipleBoosters = AllowedInBoth(_config->MultipleBoostersCombination, *world, *blockWorld);
        // A combination is offered complete or not at all. If two boosters are needed and the
        // filter leaves one, the fallback list is filtered in the same way, and if that is short
        // too, the combination can't be used.
        if (!isFull()) {
            boosters.MultipleBoosters =
                AllowedInBoth(_config->FallbackMultipleBoostersCombination, *world, *blockWorld);
        }
        boosters.CanUseMultipleBoosters = isFull();
    }

    const auto single =
        SaveMeManager->GetRandomSingleBooster(world->AllowedSaveMeBoosters, blockWorld->AllowedSaveMeBoosters);
    // Single boosters are enabled but none fits here, and there is no combination to take their
    // place, so nothing is offered.
    if (!single && !_config->DisableSingleBooster && !boosters.CanUseMultipleBoosters) return {};
    // Helmet fills the field when no single booster was picked.
    boosters.SingleBooster = single.value_or(PickupBoostType::Helmet);
    return boosters;
}

void SaveMeDialogState::TryShowTutorial() {
    const int crashesBefore = _config->NumberOfCrashesBeforeTutorial;
    // A threshold of -1 turns the tutorial off. With 2, it is due from the third crash on, when
    // two earlier ones have been counted.
    const bool isDue = crashesBefore != -1 && SaveMeManager->NumberOfPreviousCrashes >= crashesBefore;
    const bool isWanted = SaveMeManager->ShouldShowTutorial && !TutorialManager->IsSaveMeTutorialDone();
    if (!isDue || !isWanted || !Run().RunMode->ShowsSaveMeTutorial()) return;

    _isTutorialCurrentlyShown = true;
    DialogController()->ToggleTutorialBackground(true);
    TutorialHandHelper::TrySwitchToTutorialHand(true);
    TutorialHandHelper::SetData(DialogController()->GetSaveMeTutorialHandLocation(), TutorialHandMode::Point);
    TutorialHandHelper::ShowHandWithDelay(TutorialHandDelay);
    Run().SaveMeTutorialShown = true;
    ReportTutorialShown();
}

void SaveMeDialogState::HideTutorial() {
    DialogController()->ToggleTutorialBackground(false);
    // The background is cleared in any case, but the hand is touched only if this dialog had
    // brought it up.
    if (!std::exchange(_isTutorialCurrentlyShown, false)) return;
    TutorialHandHelper::HideHand();
    TutorialHandHelper::TrySwitchToRunnerHand();
}

void SaveMeDialogState::ResetTimer() {
    _timer = _dialogData.Timer;
    DialogController()->ResetProgressBar();
}

void SaveMeDialogState::RevealBoostersWhenDue() {
    if (!_wasDialogShown || !_saveMeBoostersData->AreBoostersEnabled) return;
    _boostersRevealDelay += Engine::Time::Delta();
    // The delay counts from the moment the dialog is shown. Once it has passed, this call repeats
    // on later updates, so TryShowBoosters has to cope with being called again.
    if (_boostersRevealDelay >= SaveMeManager->BoostersRevealDelayDuration()) DialogController()->TryShowBoosters();
}

void SaveMeDialogState::CountDown() {
    if (!_initialInfiniteSaveMeOfferShown) {
        // The share of time left: with 5 seconds in total and 2 remaining the bar stands at 0.4.
        // It stays untouched while the large infinite offer is on screen.
        _dialogData.Progress = Math::InverseLerp(0, _dialogData.Timer, _timer);
        DialogController()->UpdateProgressBar();
    }
    // The time is used up in one update and acted on in the next, so the bar is drawn once more at
    // its end before the run is lost.
    if (_timer > 0) {
        _timer -= Engine::Time::Delta();
    } else if (_initialInfiniteSaveMeOfferShown) {
        // The large offer waits for an answer.
        DialogController()->ShowCloseButton();
    } else {
        Run().CurrentStatus = Outcome::Crashed;
        TryToOpenInterstitialOrGoToGameOver();
    }
}

void SaveMeDialogState::OnDialogShown() {
    // With boosters the countdown goes on waiting, so the player doesn't lose time before they
    // appear.
    _disableTimer = _saveMeBoostersData->AreBoostersEnabled;
    _wasDialogShown = true;
    if (!_part && !_isTutorialCurrentlyShown) DialogController()->EnableClickOnBackground();
}

void SaveMeDialogState::OnBoostersShown() {
    _disableTimer = false;
    DialogController()->EnableClickOnBackground();
}

void SaveMeDialogState::OnPurchaseCancelOrError() {
    _isInfiniteSaveMePurchaseInProgress = false;
    ResetTimer();
}

// Back and close are ignored until the screen has fully appeared and while the tutorial runs.
// After that a part may still refuse.
bool SaveMeDialogState::CanCloseDialog() const {
    return _wasDialogShown && !_isTutorialCurrentlyShown && (!_part || _part->CanClose(_dialogData));
}

void SaveMeDialogState::TryToOpenInterstitialOrGoToGameOver() {
    // A purchase that never came back must not hold the next crash's countdown.
    _isInfiniteSaveMePurchaseInProgress = false;
    RunnerState& runner = *GameStateManager->RunnerState;
    const std::string& currentName = Need(GameStateManager->CurrentState()).Name();
    // A popup that is due between the run and the game-over screen goes first. The runner state is
    // then asked to end the game, and no game-over action is fired from here.
    if (BrskMasterPopupManager::Instance()->TryOpenNextMasterPopup(currentName, runner.GameOverState()->Name())) {
        runner.TryToEndGame();
        AntiAddictionManager->OnTransition("*", "InterstitialDialogState");
        return;
    }
    DialogStateManager->CloseDialogOnMainStateExit();
    GameStateManager->FireAction(GameAction::GameOver);
}

// Writes a currency entry with a price of 0, so free continues appear in the run's list beside the
// paid ones.
void SaveMeDialogState::ContinueForFree() {
    AddContinueRunOfferEvent(OfferStep::PopupClick, false);
    ExtendGame();
    AddContinueRunOfferEvent(OfferStep::Complete, false);
    AddContinueRunCurrencyEvent(0);
    CloseAsContinued(Outcome::SavedFree);
}

void SaveMeDialogState::ContinueWithSingleButton() {
    // The flag is still set if the player presses the button after buying the infinite offer. It
    // is cleared here, since it would otherwise hold the countdown at the next crash.
    if (std::exchange(_isInfiniteSaveMePurchaseInProgress, false)) {
        DialogController()->EnableClickOnBackground();
        DialogController()->InfiniteSaveMeIAPController->InfiniteSaveMeIAPBought();
    }
    ExtendGame();
    AddContinueRunCurrencyEvent(0);
    CloseAsContinued(Outcome::SavedByInfiniteSave);
}

void SaveMeDialogState::ContinueWithVideo() {
    AddContinueRunOfferEvent(OfferStep::PopupClick, true);
    if (AppPlugin::IsNetworkAvailable()) {
        Run().GroupRunSegmentData();
        // The payload takes its own reference to the boosters before OnExit drops the dialog's.
        ChangeState(DialogStateManager->SaveMeWatchVideoDialogState, _saveMeBoostersData);
        Run().CurrentStatus = Outcome::SavedByVideo;
    } else {
        // Nothing is watched offline, so nothing is saved by it.
        ChangeState(DialogStateManager->NoInternetConnectionDialogState);
    }
    UserClickedOnSaveMe();
}

// Pays at once if the balance allows it. Otherwise the player is sent to buy a pack for the
// missing amount: success continues the run, failure returns to the dialog before. Without a
// fitting pack the error is logged and this dialog stays open.
void SaveMeDialogState::TryBuySaveMeWithDynamites() {
    AddContinueRunOfferEvent(OfferStep::PopupClick, false);
    if (PurchaseHelper->HasEnoughDynamitesToSpend(Option().SaveMePrice)) {
        PurchaseContinueRunning();
        CloseAsContinued(Outcome::SavedByDynamites);
        return;
    }

    const auto pack = PackForMissingDynamite(Option());
    if (!pack) {
        BqLogger::LogError("Tried to continue run with iap pack for dynamites but there is no available iap");
        return;
    }
    NoDynamiteDelegates delegates{
        .PurchaseSuccessful = [this] { ContinueAfterBuyingDynamite(); },
        .PurchaseUnsuccessful = [this] { GoToPreviousDialogState(); },
    };
    ChangeState(DialogStateManager->NoDynamiteCurrencyDialogState,
                std::make_shared<NoDynamiteDialogData>(delegates, pack));
}

/// The reward dialog of the purchase has emptied the dialog machine already. The continue counts as one paid
/// directly, so that the next crash asks the ladder's next price.
void SaveMeDialogState::ContinueAfterBuyingDynamite() {
    // Checks the balance again, because the purchased dynamites must have arrived before the run
    // is marked as saved.
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(Option().SaveMePrice)) return;
    PurchaseContinueRunning();
    RecordContinue(Outcome::SavedByPack);
}

// The dialog closes first and the outcome is recorded after it. ContinueAfterBuyingDynamite calls
// RecordContinue directly, as it has no dialog left to close.
void SaveMeDialogState::CloseAsContinued(Outcome outcome) {
    ChangeState(nullptr);
    RecordContinue(outcome);
}

void SaveMeDialogState::RecordContinue(Outcome outcome) {
    Run().CurrentStatus = outcome;
    Run().GroupRunSegmentData();
    UserClickedOnSaveMe();
}

// Choosing a way to continue shows that the player has understood the dialog, so the tutorial is
// marked as done even if it was never shown.
void SaveMeDialogState::UserClickedOnSaveMe() {
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::SaveMeTutorial);
}

// What the dialog lends its parts

RunnerStateData& SaveMeDialogPart::Run() const {
    return Dialog.Run();
}

// Hands out the dialog's live data and not a copy, so what a part changes shows up in the dialog
// at once. FillDialogData replaces the contents on every entry.
SaveMeDialogData& SaveMeDialogPart::Data() const {
    return Dialog._dialogData;
}

// Writable, because a part's CountDown runs in place of the dialog's and has to move the time
// itself.
float& SaveMeDialogPart::Timer() const {
    return Dialog._timer;
}

bool SaveMeDialogPart::IsVideoAvailable() const {
    return Dialog.IsVideoAvailable();
}

bool SaveMeDialogPart::IsTutorialCurrentlyShown() const {
    return Dialog._isTutorialCurrentlyShown;
}

void SaveMeDialogPart::ForgetInitialInfiniteSaveMeOfferShown() const {
    Dialog._initialInfiniteSaveMeOfferShown = false;
}

void SaveMeDialogPart::CloseAsContinued(Outcome outcome) const {
    Dialog.CloseAsContinued(outcome);
}

bool SaveMeDialogPart::ChangeState(Dep<BaseDialogState> next, Payload data) const {
    return Dialog.ChangeState(next, std::move(data));
}

} // namespace Korvalen::Brisklane
