/*
 * Fills and runs the result screen of an endless run. Entering sets up a backdrop scene and the
 * base class, then passes the run's figures, the tutorial state and the vault state to the screen
 * and poses the character; leaving takes the handlers off and puts the character and scene back.
 * Button presses arrive as actions, which become changes of state or go on to the base class. The
 * vault is polled on every update while a screen is registered, but its state for analytics is
 * noted once and kept until the exit event reads it.
 */
#include "states/gameover/GameOverState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/collection/TransportData.h"
#include "data/rewards/RewardData.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Cast.h"
#include "engine/scene/Scenes.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/game/BqLogger.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "platform/native/GameCenterManager.h"
#include "platform/native/Publishing.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/AppsflyerPlugin.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"
#include "services/gamecenter/LeaderboardManager.h"
#include "states/home/HomeRestartState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/modes/LeaderboardsMenuState.h"
#include "states/modes/race/RankingsState.h"
#include "states/shop/ShopState.h"
#include "ui/run/gameover/GameOverUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view ScenePath = "TemplatedScenes/GameOver";
// The count must be greater than this, so the hand on the leaderboards button can first show at 5
// runs, not at 4.
constexpr int RunsBeforeLeaderboardsHint = 4;
// Tested for equality with the running total of wins: a total of 10 sends the event, while 9 and
// 11 do not.
constexpr int BossWinsToReport = 10;

// Pairs the name of the next state with the exit type that analytics receives. Both leaderboard
// states map to one type, because the same button opens one or the other depending on the store.
constexpr std::pair<std::string_view, std::string_view> ExitTypes[] = {
    {"YardUpgradeState", "build"},
    {"HomeRestartState", "run"},
    {"HomeState", "force-close"},
    {"LeaderboardsMenuState", "leaderboard"},
    {"RankingsState", "leaderboard"},
    {"ShopState", "shop"},
    {"CharacterSelectionState", "character-selection"},
};

// Called from the default branch of a switch, so a transport type that has no case there stops
// with its number in the message instead of passing unnoticed.
[[noreturn]] void ThrowUnknown(TransportType transport) {
    throw Engine::OutOfRangeError("Unknown transport type {}", static_cast<int>(transport));
}

} // namespace

// The screen type given here has to stay the one that `UiController` casts to.
GameOverState::GameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager)
    : BaseGameOverState(gameStateManager, dialogStateManager, typeid(GameOverUiController)) {}

Ref<GameOverUiController> GameOverState::UiController() const {
    return RegisteredUiController.As<GameOverUiController>();
}

// The base class enters before anything here asks for `UiController()`, which reads the registered
// screen. It also comes before `DoGameOverEnter`, which copies the doubling flags that the base
// class holds.
void GameOverState::OnEnter(BaseGameState* previousState, const Payload& data) {
    _instantiatedScene = Engine::Instantiate(&Engine::Assets::Require<Engine::SceneObject>(ScenePath));
    // The scene outlasts scene loads, so no load clears it away and `OnExit` has to destroy it.
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
    BaseGameOverState::OnEnter(previousState, data);

    DoGameOverEnter();
    PlayCharacterGameOverAnimation();
    ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>()->ApplyDefaultEnvironmentConfig();
    VideoClipManager->LoadRewardedAd();
    PrepareTutorials();
    // The character is posed by now, so the screen cannot ask for it to be shown before it has its
    // pose.
    UiController()->OnCharacterShow.Add(this, &GameOverState::OnCharacterShow);
    // The dialog manager is shared with other states, so a handler left on it would go on being
    // called after this screen is gone. `OnExit` takes it off.
    DialogStateManager->OnStateExit.Add(this, &GameOverState::OnDialogStateExit);
    TrySendAppsFlyerEvents();
}

// The screen is cleaned up before the base class exits, while it can still be reached. The
// character and the backdrop are put back after that.
void GameOverState::OnExit(BaseGameState* nextState, const Payload& data) {
    ResetTransport();
    DialogStateManager->OnStateExit.RemoveAll(this);
    GameOverUiController& screen = *UiController();
    screen.OnCharacterShow.RemoveAll(this);
    screen.ShowingHandOnVaultButton.RemoveAll(this);
    screen.ShowingHandOnLeaderboardsButton.RemoveAll(this);
    screen.ResetAnimatorStateBuildAndVaultFlash();
    screen.DeInitGoogleAd();
    BaseGameOverState::OnExit(nextState, data);

    CharacterManager->SelectedCharacter->Reset();
    Character3DManager->ResetCharacterPosition(CharacterManager->SelectedCharacter);
    // The member is cleared in the same step that hands the scene over, so it never points to a
    // destroyed scene.
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
}

void GameOverState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    // These actions end here. Without the cases they would fall to the default branch and reach
    // the base class.
    case GameAction::None:
    case GameAction::NativeAdBanner:
    case GameAction::Characters: break;
    case GameAction::Ok: UiController()->SkipCurrentAnimation(); break;
    case GameAction::Build: OpenBuilder(); break;
    case GameAction::Vault: OpenShop(); break;
    case GameAction::LeaderBoardMenu: OpenLeaderboards(); break;
    case GameAction::SpaceKey:
        if (CanUseKeyboardControlsToRestartRace()) CloseGameOverAndRestartRun();
        break;
    default:
        // The run events are asked first. An empty answer means that the action opens no token
        // screen, and the base class gets it.
        if (const std::optional<GameAction> screen = RunEvents->OpensTokensScreen(action))
            ChangeState(GameStateManager->JoinedScreen(*screen));
        else
            BaseGameOverState::OnAction(action, data);
    }
}

void GameOverState::OnUpdate() {
    BaseGameOverState::OnUpdate();
    // `UpdateVaultState` uses the screen without a check, so a missing one has to be caught here.
    if (UiController()) UpdateVaultState();
}

bool GameOverState::CanShowLeaderboards() const {
    return LeaderboardManager->CanShow() &&
           !Publishing::IsStoreGroupAnyOf(
               {StoreGroup::SubscriptionPartnerA, StoreGroup::SubscriptionPartnerB, StoreGroup::Huawei});
}

bool GameOverState::ShouldOpenRankingsDirectly() {
    return Publishing::Group() == StoreGroup::Amazon;
}

// Rankings that open directly do not need the game center. Elsewhere the button can be visible and
// still not open anything, which is why the screen is given both answers.
bool GameOverState::CanOpenLeaderboards() const {
    return CanShowLeaderboards() &&
           (ShouldOpenRankingsDirectly() || GameCenterManager->AreGameCenterFeaturesAvailable());
}

int GameOverState::NumberOfEarnedGoldBars() const {
    return Run().GoldBarsCollectedAndCredited();
}

// The first test that holds wins: with a free vault ready while another one counts down, the state
// is "free". The last branch clears the member, as it would otherwise still hold the value of an
// earlier run.
void GameOverState::DoEnterAnalytics() {
    if (VaultManager->FreeVaultAvailableAndReadyToOpen()) {
        _vaultState = "free";
    } else if (VaultManager->GetCountdownTimeLeft() > TimeSpan::Zero()) {
        _vaultState = "cracking";
    } else if (VaultManager->IsVaultReadyToOpen()) {
        _vaultState = "cracked";
    } else {
        _vaultState.reset();
    }
}

void GameOverState::DoExitAnalytics(BaseGameState* nextState) {
    // This is a yes or no sent as a number: three affordable upgrades still give 1.
    const int possibleUpgrades = YardManager->HasEnoughCurrencyForAnyUpgrade() ? 1 : 0;
    SharedEventsManager->AddGameOverEvent(false, OfferingVideoForDoubleBars, GetExitType(nextState),
                                          PurchaseHelper->GetVaultBalance(), possibleUpgrades, _vaultState);
}

// The fade has to be started before the state changes, because it is what keeps the screen on
// through that change.
void GameOverState::CloseGameOverAndRestartRun() {
    BaseGameOverState::CloseGameOverAndRestartRun();
    ChangeState(GameStateManager->HomeRestartState);
}

void GameOverState::DoGameOverEnter() {
    const RunnerStateData& run = Run();
    const auto currencies = CurrencyManager->CurrencyState();
    // The result carries a pointer to the run's data and not a copy, so that data has to stay
    // alive for as long as the screen reads it.
    const GameOverStateData result{
        .Score = run.Score,
        .Multiplier = run.Multiplier,
        .BricksEarned = NumberOfEarnedGoldBars(),
        .GlobalBricks = currencies->GetBalance(BrskCurrencyManager::GoldBarCurrencyId),
        .CanWatchVideoDoubleBars = OfferingVideoForDoubleBars,
        .IsHighScore = run.IsHighScoreReached,
        .VaultsAcquired = run.VaultsAcquired,
        .DiamondVaultAcquired = run.DiamondVaultAcquired,
        .RunnerStateData = &run,
    };
    GameOverUiController::Context context{
        .YardManager = YardManager,
        .TutorialManager = TutorialManager,
        .SharedEventsManager = SharedEventsManager,
        .CurrencyState = currencies,
        .VaultBalance = PurchaseHelper->GetVaultBalance(),
        .LeaderboardsActive = CanShowLeaderboards(),
        .CanOpenLeaderboards = CanOpenLeaderboards(),
        .DoubleItAlreadyUsed = DoubleItAlreadyUsed,
    };

    GameOverUiController& screen = *UiController();
    screen.Init();
    // With no token event the context keeps its defaults. The progress data is added just for an
    // event whose tokens climb rungs.
    if (const auto tokens = RunEvents->ResultTokens()) {
        context.TokenEventActive = true;
        screen.SetTokenButtonCreative(tokens->Token);
        if (tokens->ClimbsRungs) context.ProgressBarData = GetProgressBarControllerInitData();
    }
    screen.InitData(result, context);
    // Sets the vault button at once, so its first display does not wait for the next `OnUpdate`.
    UpdateVaultState();
}

std::optional<ProgressBarControllerInitData> GameOverState::GetProgressBarControllerInitData() const {
    const int tokens = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId);
    return RunEvents->RungProgress(tokens, Run().TokensCollected, true);
}

void GameOverState::PrepareTutorials() {
    GameOverUiController& screen = *UiController();
    const Brisklane::TutorialManager& tutorials = *TutorialManager;
    // Once the tutorial vault is picked up, its own tutorial decides; before that, the builder
    // tutorial does. With the vault picked up, its tutorial open and the builder's done, the value
    // passed is false.
    screen.ToggleButtonsForTutorial(tutorials.IsTutorialVaultPickedUp() ? tutorials.IsVaultTutorialDone()
                                                                        : tutorials.IsBuilderTutorialDone());
    screen.DisableButtonsIfVaultTutorialNotDone();
    screen.CanShowVaultTutorial = IsTutorialVaultWaiting();
    screen.CanShowHandOnLeaderboardsButton =
        tutorials.IsYardTutorialDone() && tutorials.IsVaultTutorialDone() &&
        PersistenceManager->UserEntity()->NumberOfAllRuns > RunsBeforeLeaderboardsHint;
    screen.ShowingHandOnVaultButton.Add(this, &GameOverState::ShowingHandOnVaultButton);
    screen.ShowingHandOnLeaderboardsButton.Add(this, &GameOverState::ShowingHandOnLeaderboardsButton);
}

bool GameOverState::IsTutorialVaultWaiting() const {
    return TutorialManager->IsTutorialVaultPickedUp() && !TutorialManager->IsVaultTutorialDone();
}

// The tutorial vault is passed as ready even when the vault manager reports none ready, which lets
// the tutorial go on.
void GameOverState::UpdateVaultState() {
    UiController()->UpdateVaultState(VaultManager->GetCountdownTimeLeft(),
                                     VaultManager->FreeVaultAvailableAndReadyToOpen(),
                                     VaultManager->IsVaultReadyToOpen() || IsTutorialVaultWaiting());
}

void GameOverState::PlayCharacterGameOverAnimation() {
    PoseCharacterForGameOver(TransportMetaCollectionManager->SelectedTransport->TransportType,
                             Run().IsHighScoreReached);
}

void GameOverState::OnCharacterShow() {
    ShowCharacterForGameOver();
}

// The skateboard is the one transport with something to undo here: it goes back to its regular
// attach transform.
void GameOverState::ResetTransport() {
    switch (const TransportType transport = TransportMetaCollectionManager->SelectedTransport->TransportType) {
    case TransportType::None:
    case TransportType::Bicycle: break;
    case TransportType::Skate:
        CharacterManager->SelectedCharacter->CharacterPropsController()
            ->SkateboardController->UseRegularAttachTransform();
        break;
    default: ThrowUnknown(transport);
    }
}

void GameOverState::OpenBuilder() {
    // Read once before the state changes, so hiding the hand and reporting the step agree even if
    // opening the builder moves the tutorial on.
    const bool isTutorial = !TutorialManager->IsBuilderTutorialDone();
    if (isTutorial) TutorialHandHelper::HideHand();
    FadeOut();
    ChangeState(GameStateManager->YardCustomizationState);
    if (isTutorial) YardManager->AddEventBuildTutorialStep(TutorialState::Complete, 1, Name());
}

void GameOverState::OpenShop() {
    // The payload is true from one vault upwards and false at a balance of 0.
    ChangeState(GameStateManager->ShopState, PurchaseHelper->GetVaultBalance() > 0);
    if (!TutorialManager->IsVaultTutorialDone())
        VaultManager->AddEventVaultTutorialStep(TutorialState::Complete, 1, Name());
}

void GameOverState::OpenLeaderboards() {
    if (ShouldOpenRankingsDirectly()) {
        ChangeState(GameStateManager->RankingsState);
    } else {
        ChangeState(GameStateManager->LeaderboardMenuState);
    }
    // Outside the leaderboard tutorial nothing is reported. Within it, this one tap both completes
    // step 1 and finishes the tutorial, so two events follow.
    if (!TutorialManager->CanShowLeaderboardTutorial()) return;
    LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Complete, 1, Name());
    LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Finished, 1, Name());
}

void GameOverState::ShowingHandOnVaultButton() {
    VaultManager->AddEventVaultTutorialStep(TutorialState::Show, 1, Name());
}

// True stores the tutorial as done and sends no event from here; false reports that the hand was
// shown and stores nothing.
void GameOverState::ShowingHandOnLeaderboardsButton(bool isTutorialDone) {
    if (isTutorialDone) {
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::LeaderboardTutorial);
    } else {
        LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Show, 1, Name());
    }
}

// Both arguments are ignored and the dialog is read from the manager. A video needs a connection,
// so after the dialog about a missing one the doubling offer moves to dynamite where possible.
void GameOverState::OnDialogStateExit(BaseDialogState*, const Payload&) {
    if (Engine::CastTo<NoInternetConnectionDialogState>(DialogStateManager->CurrentState()))
        ToggleDoubleItToDynamiteIfPossible();
}

// Looks in the table first, then asks the run events, and last logs an error and returns an empty
// string. A null next state is logged too, but counts as a forced close.
std::string GameOverState::GetExitType(const BaseGameState* nextState) const {
    if (!nextState) {
        BqLogger::LogError("Not valid ExitType, nextState is null");
        return "force-close";
    }
    for (const auto& [stateName, exitType] : ExitTypes) {
        if (stateName == nextState->Name()) return std::string(exitType);
    }
    if (auto exitType = RunEvents->ExitType(nextState->Name())) return *exitType;
    BqLogger::LogError("Not valid ExitType " + nextState->Name());
    return {};
}

void GameOverState::TrySendAppsFlyerEvents() const {
    // The longer time is tested first and at most one of the two is sent: 310 seconds gives
    // "run_300" alone, 150 seconds gives "run_120", and exactly 120 seconds gives neither. The
    // boss event below is independent and can go out as well.
    if (Run().RunDurationMs() > 300'000) {
        AppsflyerPlugin::ReportAppsflyerEvent("run_300");
    } else if (Run().RunDurationMs() > 120'000) {
        AppsflyerPlugin::ReportAppsflyerEvent("run_120");
    }
    if (Run().BossFightData.CumulativeBossFightWinCount == BossWinsToReport)
        AppsflyerPlugin::ReportAppsflyerEvent("boss_beaten_10x");
}

} // namespace Korvalen::Brisklane
