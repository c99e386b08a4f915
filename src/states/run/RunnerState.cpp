/*
 * Plays a run frame by frame and brings it to its end. OnUpdate first looks for a finished crash
 * or race, flagged in the shared run record, and fires it as an action; OnAction then offers to
 * save the player or moves on to the next state. The dialog listeners pause and resume the
 * controller, so code that opens a dialog doesn't pause the run itself. TryToEndGame settles the
 * run and may be reached both from a pop-up and from OnExit, with GameCompleted making the second
 * call do nothing. Whatever differs between modes is asked of the record's RunMode.
 */
#include "states/run/RunnerState.h"

#include "backend/persistence/UserPrefs.h"
#include "bots/agent/RunnerPathAgentController.h"
#include "character/model/CharacterInstance.h"
#include "data/run/GameTime.h"
#include "data/run/SaveMeConfig.h"
#include "dialogs/run/PauseDialogStates.h"
#include "dialogs/run/SaveMeDialogState.h"
#include "dialogs/video/WatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/threading/MainExecutor.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/RunnerAnalytics.h"
#include "modes/missions/MissionManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/EndlessRunState.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "services/ads/BrskAdManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "services/gamecenter/GameCenterActivitiesManager.h"
#include "states/gameover/GameOverState.h"
#include "states/home/HomeController.h"
#include "states/home/HomeRestartState.h"
#include "states/home/HomeState.h"
#include "ui/run/bossfight/RaccoonFightUiController.h"
#include "ui/run/race/OverdriveUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view LastTutorialBlockName = "Orrin1_Tutorial_02";

} // namespace

// Dereferences without a check, so a record must have been prepared. IsPathTrainingRun is the one
// caller that tests for it first.
RunnerStateData& RunnerState::Run() const {
    return *RunnerManager->RunnerStateData;
}

bool RunnerState::IsPathTrainingRun() const {
    return RunnerManager && RunnerManager->RunnerStateData && Run().RunMode->IsUnattended();
}

// Without a banner config the banner goes to the top.
Enterprise::BannerPosition RunnerState::AdBannerPosition() const {
    const auto& config = RunnerManager->BannerConfig;
    return config && config->ShowBannerOnBottom ? Enterprise::BannerPosition::Bottom : Enterprise::BannerPosition::Top;
}

BaseGameState* RunnerState::GameOverState() const {
    return Run().RunMode->NextState(*this, Run());
}

BaseDialogState* RunnerState::GamePauseDialogState() const {
    return Run().RunMode->PauseDialog(*this);
}

void RunnerState::OnUpdate() {
    // A frame that handles an ending does nothing else: the clock, the frame count, the controller
    // and the HUD all stand still.
    if (TryToStartCrashOrEndSequence()) return;

    RunnerStateData& run = Run();
    // The clock moves first, so that the controller, the HUD and the mode all see this frame's
    // time.
    GameTime::Advance(Engine::Time::Delta());
    ++run.FrameCount;
    LogicController()->PreUpdate();
    LogicController()->OnUpdate();
    UiController()->OnUpdate();
    if (const auto home = GameStateManager->HomeState->LogicController()) home->OnYardActiveUpdate();
    run.RunMode->OnUpdate(*this, run);
}

// An action can be refused, so each flag stays up until its action has been accepted.
bool RunnerState::TryToStartCrashOrEndSequence() {
    RunnerStateData& run = Run();
    // A crash goes before a race end: if both flags are up, RaceEnded waits for a later frame.
    // While a dialog is open the crash isn't fired, but the method still returns true, so the run
    // stays frozen until the dialog has gone.
    if (run.CrashEnded) {
        if (IsPathTrainingRun()) {
            ConsumeTrainingCrash();
        } else if (!DialogStateManager->CurrentState()) {
            // First, because the action may settle the run.
            RecordFirstCrashTimingIfNeeded();
            run.CrashEnded = !GameStateManager->FireAction(GameAction::Crash);
        }
        return true;
    }
    if (run.RaceEnded) {
        run.RaceEnded = !GameStateManager->FireAction(GameAction::RaceOver);
        return true;
    }
    return run.RunMode->TryEndFrame(*this, run);
}

// A training run is never offered a save. The agent, if there is one, takes the crash, and the
// flag is cleared here in either case; otherwise OnUpdate would find the same crash again on the
// next frame.
void RunnerState::ConsumeTrainingCrash() {
    RecordFirstCrashTimingIfNeeded();
    if (const auto& agent = LogicController()->RunnerPathAgentController) agent->TryConsumeTrainingCrashEnd();
    Run().CrashEnded = false;
}

// Zero stands for "not recorded yet", so only the first crash counts. After a crash at 12000 ms, a
// continued run and a second crash at 30000 ms, the field still holds 12000.
void RunnerState::RecordFirstCrashTimingIfNeeded() {
    RunnerStateData& run = Run();
    if (run.RunDurationMsUntilFirstCrash == 0)
        run.RunDurationMsUntilFirstCrash = static_cast<float>(run.RunDurationMs());
    // Its readers take this one for seconds.
    if (run.RunDurationMsUntilFirstCrashScaled == 0) run.RunDurationMsUntilFirstCrashScaled = GameTime::Time();
}

// Close, back and pause all lead to the pause screen. An action without a case goes to the mode
// first and reaches the base class only if the mode doesn't take it.
void RunnerState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton:
    case GameAction::Pause: ShowPauseScreen(); break;
    case GameAction::ExtendGame: ContinueAfterSaveMe(data); break;
    case GameAction::GameOver:
        LogicController()->OnRunEnd();
        // Settling isn't done here; OnExit does it through TryToEndGame.
        ChangeState(GameOverState());
        break;
    case GameAction::Power:
        if (BuildConfig::IsProdOrDevel && UiController()->IsDebugMode)
            LogicController()->CharacterBoostController->TogglePowerDebug(data.As<int>());
        break;
    case GameAction::Crash: OfferSaveMe(); break;
    case GameAction::RaceOver: TryShowInterstitialOrGameOver(); break;
    case GameAction::HeadStart: BuyHeadStart(); break;
    case GameAction::Overdrive: TriggerOverdrive(); break;
    case GameAction::SpaceKey:
        // A key press can come whatever the HUD is showing, so the overdrive must exist, be
        // available and be visible before the key counts.
        if (const auto overdrive = UiController()->OverdriveUiController;
            overdrive && overdrive->IsOverDriveAvailableAndVisible())
            TriggerOverdrive();
        break;
    case GameAction::UpArrowKey: TryMoveCharacter(MoveActions::Jump); break;
    case GameAction::DownArrowKey: TryMoveCharacter(MoveActions::Down); break;
    case GameAction::LeftArrowKey: TryMoveCharacter(MoveActions::Left); break;
    case GameAction::RightArrowKey: TryMoveCharacter(MoveActions::Right); break;
    case GameAction::Home: EndRunAndChangeState(GameStateManager->HomeState.Get()); break;
    default:
        if (!Run().RunMode->TakeAction(*this, action, data)) CommonGameState::OnAction(action, data);
    }
}

void RunnerState::ShowPauseScreen() {
    // Neither a training run nor a head start can be paused by the player. The controller itself
    // is paused by OnDialogStateEnter once the dialog opens.
    if (IsPathTrainingRun() || LogicController()->ModeState().InHeadStart()) return;
    Run().RunMode->OnPause(*this);
    MissionManager->OnAppPause();
    DialogStateManager->OpenDialog(GamePauseDialogState());
}

// The boosters may be null, when the payload holds none. The shared pointer keeps them alive while
// raw pointers to them are passed on. The clock isn't restarted here, since OnDialogStateExit does
// that when the last dialog closes.
void RunnerState::ContinueAfterSaveMe(const Payload& data) {
    const auto boosters = data.Shared<SaveMeBoostersData>();
    LogicController()->PayToContinue(Run().ActiveCharacter);
    LogicController()->TryGiveBoosters(boosters.get());
    GameAudioEventMng->SetMusicState(MusicState::Play);
    RunnerAnalytics->AddBqEventRunContinueRun(Run(), boosters.get());
}

void RunnerState::OfferSaveMe() {
    if (IsPathTrainingRun())
        ConsumeTrainingCrash();
    else if (!DialogStateManager->OpenDialog(DialogStateManager->SaveMeDialogState))
        TryShowInterstitialOrGameOver();
}

void RunnerState::BuyHeadStart() {
    // A repeated press must not pay twice.
    if (UiController()->WasHeadStartPressed) return;
    // At the price that the offer shows, which it shows only to a balance that holds it as the run starts; one spent
    // meanwhile buys nothing.
    if (!RunnerManager->BuyHeadStart(Run().HeadStartPrice)) return UiController()->TriggerHeadStartClose();
    UiController()->TriggerHeadStart();
    EndlessRunState::Of(*LogicController()).TriggerHeadStart();
}

void RunnerState::TriggerOverdrive() {
    LogicController()->ActivateOverdrive();
    RunnerManager->TriggerOverdrive();
}

CharacterPathKinematics& RunnerState::Player() const {
    return *LogicController()->CharacterPathKinematics;
}

// Returns false and drops the move while the raccoon chase fight is in progress. The fight's
// controller may be null, which counts as no fight.
bool RunnerState::TryMoveCharacter(MoveActions move) {
    const auto fight = UiController()->RaccoonFightUiController;
    if (fight && fight->IsRacoonChaseFightInProgress()) return false;
    Player().QueueMoveAction(move, true);
    return true;
}

// Leaves a run without offering to save the player. The mode hears of it before the controller
// ends the run, and settling follows in OnExit.
void RunnerState::EndRunAndChangeState(BaseGameState* nextState) {
    Run().RunMode->OnLeave(*this);
    GameAudioEventMng->SetMusicState(MusicState::StopAll);
    LogicController()->OnRunEnd();
    ChangeState(nextState);
}

void RunnerState::TryShowInterstitialOrGameOver() {
    // Fetched before anything is settled, because the pop-up manager needs the name of the state
    // that would follow.
    BaseGameState* nextState = GameOverState();
    if (BrskMasterPopupManager->TryOpenNextMasterPopup(Name(), nextState->Name()))
        TryToEndGame(); // the pop-up leads on
    else
        ChangeState(nextState);
    Enterprise::UserPrefs::Save();
}

void RunnerState::OnDialogStateEnter(BaseDialogState* previousDialog, const Payload&) {
    // Only the first dialog of a chain pauses. If dialog A gives way to B, A's opening pauses, the
    // change to B neither resumes nor pauses again, and B's closing resumes.
    if (previousDialog) return;
    LogicController()->Pause(DialogStateManager->CurrentState() == DialogStateManager->SaveMeDialogState.Get());
}

void RunnerState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    // From a standstill the clock eases back up to full speed.
    if (!nextDialog) LogicController()->Resume(0);
}

void RunnerState::OnLevelBlockChanged(LevelBlockBehaviour* previous, LevelBlockBehaviour*) {
    // Taken on leaving the last tutorial block, not on entering it. The block left behind may be
    // null, which the checks allow for.
    if (previous && previous->LevelBlock && previous->LevelBlock->Name == LastTutorialBlockName)
        Run().RunDurationMsUntilTutorialDone = static_cast<float>(Run().RunDurationMs());
    BrskAdManager->RecheckBannersForState(CurrentState(), DialogStateManager->CurrentState());
}

// Also called from OnExit, for a run that ends before the van sequence does, so it has to bear
// being run twice.
void RunnerState::OnVanSequenceEnd() {
    // Whichever screen led into the run stops drawing: home, or the lobby that a kind's join made for it.
    const auto deactivate = [](BaseGameState* state) {
        if (auto* screens = Engine::CastTo<ControllerPairState>(state)) screens->Activate(false);
    };
    deactivate(GameStateManager->HomeState.Get());
    deactivate(GameStateManager->HomeRestartState.Get());
    // Counts from 0 up to and including PathTraining. That covers every lobby only while the
    // RunnerMode values have no gaps and PathTraining is the last; a mode added after it would be
    // skipped.
    for (int kind = 0; kind <= static_cast<int>(RunnerMode::PathTraining); ++kind)
        deactivate(GameStateManager->JoinedLobbyOf(static_cast<RunnerMode>(kind)));
}

void RunnerState::OnAppPause() {
    CommonGameState::OnAppPause();
    // The app may never come back.
    Run().RunMode->PayCollected(*RunnerManager, false);

    const bool inVideo = Engine::CastTo<WatchVideoDialogState>(DialogStateManager->CurrentState()) != nullptr;
    // No pause dialog during a head start, a video or a training run. The opening is posted rather
    // than done here, so the state may have changed by the time it runs.
    if (!LogicController()->ModeState().InHeadStart() && !inVideo && !IsPathTrainingRun())
        MainExecutor->Post({this, &RunnerState::OpenPauseDialogAfterAppPause});
    RunnerAnalytics->OnPauseAnalytics(Run());
}

// Checks again, because the posted call may arrive after the run has been left. A pause dialog
// that is already showing is kept.
void RunnerState::OpenPauseDialogAfterAppPause() {
    if (CurrentState() != this || IsPathTrainingRun()) return;
    if (DialogStateManager->CurrentState() != GamePauseDialogState())
        DialogStateManager->OpenDialog(GamePauseDialogState(), true);
}

// The run is settled before the mode's OnExit and before CleanupScene, since settling still needs
// the controller and its mode state. Each listener added in OnEnter is removed here with the same
// method; one added there needs its partner here, or the next run would get it twice.
void RunnerState::OnExit(BaseGameState* nextState, const Payload& data) {
    const Ref<GameController> game = LogicController();
    game->Pause(false);
    OnVanSequenceEnd();
    TryToEndGame();
    Run().RunMode->OnExit(*this, nextState);
    game->CleanupScene();

    DialogStateManager->OnStateEnter.Remove(this, &RunnerState::OnDialogStateEnter);
    DialogStateManager->OnStateExit.Remove(this, &RunnerState::OnDialogStateExit);
    game->OnVanSequenceEnd.Remove(this, &RunnerState::OnVanSequenceEnd);
    game->OnLevelBlockChanged.Remove(this, &RunnerState::OnLevelBlockChanged);

    UiController()->EndRun();
    Run().RunMode->EndHud(*UiController());
    CommonGameState::OnExit(nextState, data);
    TutorialHandHelper::TrySwitchToTutorialHand(false);
}

void RunnerState::TryToEndGame() {
    if (GameCompleted) return;

    RunnerStateData& run = Run();
    EndGameCenterActivity();
    ++PersistenceManager->UserEntity()->NumberOfFinishedRuns;
    run.RunMode->OnSettle(*this, run);
    // Set before the managers end the run, so a call that comes back here from one of them returns
    // at once instead of counting the run again.
    GameCompleted = true;

    LogicController()->EndRun();
    CharacterManager->EndRun(run.SelectedTransportType);
    RunnerManager->EndRun();
    LogicController()->ModeState().KeepResult();
    RunnerAnalytics->OnExitAnalytics(run);
    ReportAds();
    AchievementManager->AfterRun(run);

    // Saved after the steps above, so that what they put into the player's record, such as the
    // count of finished runs, is written too. OnRunSaved must stay behind it.
    PersistenceManager->Save(Enterprise::PersistenceType::Disk);
    OnRunSaved.Raise(*this);
}

void RunnerState::EndGameCenterActivity() {
    const int score = static_cast<int>(Run().GoldBarsCollected);
    // The score is recorded only if the activity accepts it; otherwise the record holds 0. It has
    // to be set before the activity is ended on the next line.
    Run().GameCenterActivityScore = GameCenterActivitiesManager->TrySetCurrentActivityScore(score) ? score : 0;
    GameCenterActivitiesManager->TryEndCurrentActivity();
}

void RunnerState::ReportAds() {
    const RunnerStateData& run = Run();
    const std::string runType = run.RunMode->AdReportName();
    // Goes by the spawned counts. A provider with 3 ads spawned and no entry among the shown ones
    // is reported as 3 and 0.
    for (const auto& [provider, spawned] : run.NumOfInGameAdsSpawned) {
        const int* shown = run.NumOfInGameAdsShown.Find(provider);
        BrskAdManager->AddRunAdsShownEvent(provider, spawned, shown ? *shown : 0, runType);
    }
    BrskAdManager->AddRunAdsImpressionsEvent(run.RunDurationMs(), run.NumOfInGameAdsImpressions);
}

} // namespace Korvalen::Brisklane
