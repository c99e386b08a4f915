/*
 * Runs the tournament map shown before, between and after the stages. On entry it copies stage and
 * status from the arena manager, then steps through phases: players gather or losers drop out,
 * rewards are paid, a helicopter moves the rest on, and the next run or home follows. The screen's
 * finish events and the closing of dialogs drive these steps; an event that arrives under an open
 * dialog is remembered in a flag and acted on once the dialog has closed. Payments check the
 * manager's uncollected rewards first, so reaching the same reward by two ways pays it once.
 */
#include "states/modes/arena/ObstacleArenaTournamentProgressionState.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/common/Pictures.h"
#include "data/rewards/RewardData.h"
#include "data/run/RunnerEntryData.h"
#include "data/run/RunnerStateData.h"
#include "data/shop/ShopConfiguration.h"
#include "data/shop/VaultConfig.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/math/Math.h"
#include "engine/io/KeyValueStore.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaController.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaPoolTelemetry.h"
#include "modes/arena/ObstacleArenaRunState.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "runner/GameController.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

namespace {

using Phase = ObstacleArenaProgressionPhase;
using Screens = ObstacleArenaProgressionScreenState;
using Stage = ObstacleArenaStage;

// Names the offer by where it came from: the watch button on the crash panel, or a continue for
// which the tickets did not suffice. The second one also adds details of the crash to its success
// event.
constexpr const char* TryAgainVideo = "obstacle-arena-try-again";
constexpr const char* TournamentSaveVideo = "obstacle-arena-tournament-save";

// Vaults count as cosmetic here, so they share the arena's own reward dialog with characters and
// vehicles. IsVault separates them again where they must be opened instead of equipped.
bool IsCosmeticType(RewardType type) {
    return type == RewardType::Character || type == RewardType::Transport || type == RewardType::DiamondVault ||
           type == RewardType::FreeVault;
}

bool IsVault(const Reward& reward) {
    return reward.Type == RewardType::DiamondVault || reward.Type == RewardType::FreeVault;
}

} // namespace

// Only the three played stages have a bookmark of this kind. The reward stage throws, so
// EnterPhase uses FinalRewardsBookmark for it.
std::string ObstacleArenaTournamentProgressionState::BookmarkOf(ObstacleArenaStage stage) {
    switch (stage) {
    case Stage::Stage1: return "Arena1";
    case Stage::Stage2: return "Arena2";
    case Stage::Stage3: return "Arena3";
    default: throw Engine::OutOfRangeError("stage: {}", static_cast<int>(stage));
    }
}

float ObstacleArenaTournamentProgressionState::CompletedPoseOf(ObstacleArenaStage completedStage) {
    switch (completedStage) {
    case Stage::Stage1: return Stage1CompletedPose;
    case Stage::Stage2: return Stage2CompletedPose;
    case Stage::Stage3: return Stage3CompletedPose;
    default: throw Engine::OutOfRangeError("stage: {}", static_cast<int>(completedStage));
    }
}

int ObstacleArenaTournamentProgressionState::CurrentPlayers() const {
    return ObstacleArenaManager->GlobalObstacleArenaConfig->GetPlayersForStage(_currentStage);
}

int ObstacleArenaTournamentProgressionState::TotalPlayers() const {
    // The size of the first stage is the total for the whole tournament, so the counter keeps the
    // same denominator as players drop out.
    return ObstacleArenaManager->GlobalObstacleArenaConfig->MaxPlayersStage1;
}

ObstacleArenaStage ObstacleArenaTournamentProgressionState::CompletedStage() const {
    // Nothing is finished at the start, and the subtraction below would give -1 there.
    if (_screenState == Screens::TournamentStart)
        throw Engine::InvalidOperationError("No completed stage for screen state: {}", Engine::EnumName(_screenState));
    // Screen states run one ahead of the stage they complete: a state with value 2 means the stage
    // with value 1 is done.
    return static_cast<Stage>(static_cast<int>(_screenState) - 1);
}

// An empty id stands in when no reward comes back, so the analytics calls need no case of their
// own for it.
std::string ObstacleArenaTournamentProgressionState::MainRewardId() {
    bool uncollected = false;
    const auto reward = ObstacleArenaManager->TryGetUncollectedFinalReward(uncollected);
    return reward ? reward->CurrencyId : std::string();
}

// Entering and leaving

void ObstacleArenaTournamentProgressionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
    // The session must exist before the platforms and the entry events below ask for its rewards.
    ObstacleArenaManager->EnsureTournamentRewardSession();

    // These three mutes last as long as the map is open; OnExit lifts each of them.
    GameAudioEventManager->SetGameMuteSfxGame(true);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    // Everything is stopped before the home music is chosen, so music from a run does not carry
    // on.
    GameAudioEventManager->SetMusicState(MusicState::StopAll);
    GameAudioEventManager->SetMusicState(MusicState::Home);

    // The game is looked up only after a run. From any other state it stays null, and the lookups
    // below fall through to their other branch.
    const bool fromRun = previousState == GameStateManager->RunnerState.Get();
    const Ref<GameController> game = fromRun ? GameStateManager->RunnerState->LogicController() : nullptr;
    // After an arena run its own controller clears the rivals. In all other cases, a run without
    // arena state included, the character manager destroys what is left.
    if (ObstacleArenaRunState* arena = game ? ObstacleArenaRunState::Find(*game) : nullptr) {
        arena->ObstacleArenaController->ClearBots();
    } else {
        Character3DManager->DestroyBots();
    }
    if (fromRun) {
        // A run may have changed the selected character and the environment's look; both are put
        // back before the map is drawn.
        CharacterManager->TryResetSelectedCharacter();
        if (game && game->EnvironmentShaderController)
            game->EnvironmentShaderController->ApplyDefaultEnvironmentConfig();
    }

    // Copies for the whole visit: the phases and PlayGame decide by these, even when the manager's
    // own stage or status is changed on the way into a run.
    _currentStage = ObstacleArenaManager->CurrentStage();
    _currentStatus = ObstacleArenaManager->CurrentStatus();
    _aliveUiCharactersInitialized = false;
    const int stage = static_cast<int>(_currentStage);
    // The stage number is reused as the screen state, so it has to be checked before the cast.
    if (stage < 0 || stage > 3) throw Engine::OutOfRangeError("screenState: {}", stage);
    _screenState = static_cast<Screens>(stage);
    // A tournament that a relaunch took up again at home plays on from its last stage's end, as after that run.
    const bool resumed = previousState == GameStateManager->HomeState.Get() && _screenState != Screens::TournamentStart;
    // A finished stage first shows who lost. Arriving any other way begins with the gathering,
    // which EnterPhase skips when a stage has already been completed.
    _phase = fromRun || resumed ? Phase::DroppingPlayersWhoLost : Phase::GatheringPlayers;

    _qualifiedNonPlayerCharacters.clear();
    if (_screenState == Screens::TournamentStart) {
        // At the start the shown stage is the one about to be played, with all its players.
        _displayStage = _currentStage;
        _displayPlayersCount = CurrentPlayers();
    } else {
        // The map opens on the finished stage with its old count. With 30 players in that stage
        // and 20 in the next it shows 30, falls to 20 once the losers have dropped, and prepares
        // 19 qualified rivals, as the player is the twentieth.
        _displayStage = CompletedStage();
        _displayPlayersCount = ObstacleArenaManager->GlobalObstacleArenaConfig->GetPlayersForStage(_displayStage);
        CreateNonPlayerCharacters(_currentStage, CurrentPlayers() - 1, _qualifiedNonPlayerCharacters);
    }

    Screen& screen = *UiController();
    screen.Init();
    screen.SetTicketBalance(ObstacleArenaManager->TicketManager->Balance());
    const Ref<CharacterInstance> selected = CharacterManager->SelectedCharacter;
    // Without a selected character or its data the first portrait is used. The clamp keeps the
    // index within 0 to 5, so 7 becomes 5.
    const int portrait = selected && selected->CharacterData ? selected->CharacterData->CharacterAudioIndex : 0;
    screen.SetPlayerCharacterSprite(std::clamp(portrait, 0, 5));
    ConfigurePlatformRewards();

    // Registered under this state after the screen's Init; OnExit removes all three by the same
    // key.
    DialogStateManager->OnDialogFullyClosed.Add(this, &ObstacleArenaTournamentProgressionState::OnDialogFullyClosed);
    screen.StageAnimationFinished.Add(this, &ObstacleArenaTournamentProgressionState::OnStageAnimationFinished);
    screen.ChopperDropOffFinished.Add(this, &ObstacleArenaTournamentProgressionState::OnChopperDropOffFinished);

    switch (_currentStatus) {
    case ObstacleArenaStatus::Crashed: ShowCrashedUi(); break;
    case ObstacleArenaStatus::Alive:
        ShowAliveUi();
        // The phase waits for OnEnterAfterAnimation, so its animations do not start during the
        // state's entrance. A crash enters no phase: its panel waits for the player to continue or
        // leave.
        _shouldEnterPhaseAfterAnimation = true;
        break;
    default: throw Engine::OutOfRangeError("status: {}", static_cast<int>(_currentStatus));
    }
    SendEntryAnalytics();
}

void ObstacleArenaTournamentProgressionState::OnEnterAfterAnimation() {
    BaseDynamicState::OnEnterAfterAnimation();
    // The exchange clears the flag as it is read, so the phase is entered once per visit and not
    // at all after a crash.
    if (std::exchange(_shouldEnterPhaseAfterAnimation, false)) EnterPhase(_phase);
}

void ObstacleArenaTournamentProgressionState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    // Queued reward dialogs may open at any update, also in the middle of an animation. That is
    // why the finish handlers look for an open dialog before going on.
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

// Reports how the last run ended. A crash sends only the failure, and the first stage sends
// nothing, as nothing was won yet. Reaching the reward stage sends both the won stage and the
// finished tournament.
void ObstacleArenaTournamentProgressionState::SendEntryAnalytics() {
    const std::string mainReward = MainRewardId();
    if (_currentStatus == ObstacleArenaStatus::Crashed)
        return ObstacleArenaBqEvents::AddStageFailBqEvent(ObstacleArenaManager->GetCurrentStageInt(), mainReward);
    if (_currentStage == Stage::Stage1) return;
    ObstacleArenaBqEvents::AddStageWonBqEvent(ObstacleArenaManager->GetPreviousStageInt(), mainReward);
    if (_currentStage != Stage::Reward) return;
    // Raised before the event, so that the event includes this tournament: the third one finished
    // reports 3.
    ObstacleArenaManager->IncreaseTotalTournamentsCompleted();
    ObstacleArenaBqEvents::AddTournamentFinishBqEvent(ObstacleArenaManager->GetTotalTournamentsCompleted(),
                                                      ObstacleArenaManager->GetTotalTournamentsStarted(), mainReward);
}

void ObstacleArenaTournamentProgressionState::OnExit(BaseGameState* nextState, const Payload& data) {
    DialogStateManager->OnDialogFullyClosed.RemoveAll(this);
    // The screen may already be gone on the way out, so its events and pause are touched only if
    // it is still there.
    if (const Ref<Screen> screen = UiController()) {
        screen->StageAnimationFinished.RemoveAll(this);
        screen->ChopperDropOffFinished.RemoveAll(this);
        screen->SetProgressionPaused(false);
    }
    GameAudioEventManager->SetGameMuteSfxGame(false);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventManager->SetGameMuteSfxGameOneshotVoiceBuilder(false);
    // Every pending step is dropped, since a flag left set would fire at the first dialog closed
    // on the next visit.
    _shouldEnterPhaseAfterAnimation = _shouldHandleStageAnimationFinishedAfterDialogClosed = false;
    _shouldContinueAfterChopperDropOffDialogClosed = _shouldContinueRewardCollectionAfterDialogClosed = false;
    _shouldCompleteTournamentAfterFinalRewardDialogClosed = _exitDialogOpen = false;
    _finalVaultRewardToOpenAfterDialogClosed = nullptr;
    _autoOpenTargetAfterTournament = HomeStateAutoOpenTarget::None;
    _autoOpenTargetIdAfterTournament.clear();
    _aliveUiCharactersInitialized = false;
    _qualifiedNonPlayerCharacters.clear();
    ReleasePlatformSprites();
    // A following run keeps the pool telemetry open. Any other way out closes it with a reason
    // built from the status and the next state's name, or "null" without one.
    if (nextState != GameStateManager->RunnerState.Get()) {
        ObstacleArenaPoolTelemetry::FinalizeActiveObstacleArenaPoolTelemetry(
            std::string(Engine::EnumName(_currentStatus)) + "-to-" + (nextState ? nextState->Name() : "null"));
    }
    BaseDynamicState::OnExit(nextState, data);
}

void ObstacleArenaTournamentProgressionState::Exit() {
    // Removed ahead of OnExit, so that the closing of the exit dialog cannot resume the map while
    // the player is leaving.
    DialogStateManager->OnDialogFullyClosed.RemoveAll(this);
    // Leaving after a crash is what makes the tournament count as failed; the crash itself was
    // reported as a failed stage on entry.
    if (_currentStatus == ObstacleArenaStatus::Crashed) {
        ObstacleArenaBqEvents::AddTournamentFailBqEvent(ObstacleArenaManager->GetTotalTournamentsCompleted(),
                                                        ObstacleArenaManager->GetTotalTournamentsStarted(),
                                                        ObstacleArenaManager->GetCurrentStageInt(), MainRewardId());
    }
    // Leaving the map gives the tournament up, as it always has.
    ObstacleArenaManager->ForgetTournamentStanding();
    ChangeState(GameStateManager->HomeState);
}

// Actions

void ObstacleArenaTournamentProgressionState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    // Swallowed instead of passed to the base. None is also what a failed video sends, which
    // leaves the crash panel as it was.
    case GameAction::None:
    case GameAction::Vault: return;
    case GameAction::Close:
    case GameAction::BackButton:
        if (HoldUntilArrived(action, data)) return;
        // Progression is paused only if the dialog really opened, because its closing is what
        // resumes it.
        if (DialogStateManager->OpenDialog(DialogStateManager->Joined<ObstacleArenaExitTournamentDialogState>())) {
            _exitDialogOpen = true;
            UiController()->SetProgressionPaused(true);
        }
        return;
    case GameAction::WatchVideo: return HandleWatchVideoAction(TryAgainVideo);
    // Sent by the video dialog as the success action that HandleWatchVideoAction gave it.
    case GameAction::VideoReward: return ContinueAfterVideo();
    case GameAction::PlayGame: return PlayGame();
    case GameAction::Home: return Exit();
    case GameAction::Claimed:
        // The payload is the claimed vault. It is paid here, but the tournament completes only
        // when the dialog has fully closed.
        if (const auto reward = data.Shared<Reward>()) {
            CollectFixedVault(*reward);
            _shouldCompleteTournamentAfterFinalRewardDialogClosed = true;
        }
        return;
    default: return BaseDynamicState::OnAction(action, data);
    }
}

// Figures and panels

void ObstacleArenaTournamentProgressionState::CreateNonPlayerCharacters(ObstacleArenaStage stage, int count,
                                                                        std::vector<NpcData>& list) {
    list.clear();
    // The screen decides the positions and thereby the number of rivals. Faces are drawn at
    // random, so each rebuild changes them.
    for (const Vector2& position : UiController()->GetNonPlayerCharacterNormalizedPositions(stage, count))
        list.push_back({Screen::GetRandomBotSpriteIndex(), position});
}

// The id "fox" of a character becomes "customization.fox", while vehicles ask their collection for
// the key. Other types have no title and give an empty key.
std::string ObstacleArenaTournamentProgressionState::TitleKeyOf(const Reward& reward) const {
    if (reward.Type == RewardType::Transport)
        return TransportMetaCollectionManager->GetTransportLocalizationKey(reward.CurrencyId);
    if (reward.Type == RewardType::Character) return "customization." + reward.CurrencyId;
    return {};
}

Engine::Sprite* ObstacleArenaTournamentProgressionState::CosmeticSprite(const Reward& reward,
                                                                        std::function<void()>& release) {
    std::shared_ptr<CachedSprite> picture;
    if (reward.Type == RewardType::Character) picture = CharacterManager->GetSpriteForCharacter(reward.CurrencyId);
    if (reward.Type == RewardType::Transport)
        picture = TransportMetaCollectionManager->GetSpriteForTransport(reward.CurrencyId);
    // Vaults and currencies have no picture here; release then stays empty, which is why callers
    // test it.
    if (!picture) return nullptr;
    // The closure shares ownership of the picture, so the sprite stays valid until the caller runs
    // it. A caller that drops it unused never disposes the picture.
    release = [picture] { DisposePicture(picture); };
    return picture->Sprite();
}

void ObstacleArenaTournamentProgressionState::ReleasePlatformSprites() {
    // The list is emptied before the first release runs, so no picture is released twice.
    for (const auto& release : std::exchange(_platformRewardSpriteDisposers, {}))
        if (release) release();
}

void ObstacleArenaTournamentProgressionState::ConfigurePlatformRewards() {
    // Called again after each collection, so the pictures of the previous set are let go before
    // new ones are fetched.
    ReleasePlatformSprites();
    using Display = ObstacleArenaTournamentProgressionPlatform::RewardDisplayData;
    // Shows at most two currency rewards per stage. Others are passed over without using up a
    // place: for currency, character, currency, the first and third are shown.
    const auto stageRewards = [this](Stage stage) {
        std::vector<Display> shown;
        for (const auto& reward : ObstacleArenaManager->GetSelectedRewardsForStage(stage, false)) {
            if (reward->Type != RewardType::Currency) continue;
            shown.push_back({.Reward = reward});
            if (shown.size() == 2) break;
        }
        return shown;
    };
    std::optional<Display> finalReward;
    if (const auto reward = ObstacleArenaManager->TryGetUncollectedFinalReward()) {
        std::function<void()> release;
        Engine::Sprite* sprite = CosmeticSprite(*reward, release);
        // Kept until the next rebuild or the exit, because the platform goes on showing the
        // sprite.
        if (release) _platformRewardSpriteDisposers.push_back(std::move(release));
        finalReward = Display{.Reward = reward, .Sprite = sprite, .TitleLocalizationKey = TitleKeyOf(*reward)};
    }
    UiController()->SetPlatformRewards(stageRewards(Stage::Stage1), stageRewards(Stage::Stage2),
                                       stageRewards(Stage::Stage3), finalReward);
}

void ObstacleArenaTournamentProgressionState::ShowAliveUi() {
    Screen& screen = *UiController();
    screen.ShowAliveUi();
    screen.SetTicketBalance(ObstacleArenaManager->TicketManager->Balance());
    screen.SetPlayersCount(_displayPlayersCount, TotalPlayers());
    // Every phase comes through here, but characters are placed only on the first call of a visit.
    // Later calls refresh the numbers alone and do not throw walking figures back to their
    // starting places.
    if (std::exchange(_aliveUiCharactersInitialized, true)) return;
    if (_screenState != Screens::TournamentStart) {
        // The list outlives a visit and is rebuilt only when the wanted number differs, so the
        // rivals otherwise keep their faces and positions.
        if (std::ssize(_nonPlayerCharacters) != DisplayNonPlayerCharactersCount())
            CreateNonPlayerCharacters(_currentStage, DisplayNonPlayerCharactersCount(), _nonPlayerCharacters);
        // Puts the timeline straight to the end of the finished stage, so the animations that
        // follow start from there.
        screen.SetProgressionScreenTimelinePose(CompletedPoseOf(CompletedStage()));
        screen.SetPlayerCharacterToCompletedStage(_currentStage);
        screen.SetNonPlayerCharactersToCompletedStage(_currentStage, _nonPlayerCharacters);
    } else {
        if (std::ssize(_nonPlayerCharacters) != DisplayNonPlayerCharactersCount())
            CreateNonPlayerCharacters(_displayStage, DisplayNonPlayerCharactersCount(), _nonPlayerCharacters);
        screen.SetPlayerCharacterToArea(_displayStage, true);
        screen.SetNonPlayerCharactersToArea(_displayStage, _nonPlayerCharacters);
    }
}

void ObstacleArenaTournamentProgressionState::ShowCrashedUi() {
    Screen& screen = *UiController();
    screen.SetTicketBalance(ObstacleArenaManager->TicketManager->Balance());
    // The continue has its own ticket price, so the check differs from the one for entering a
    // tournament.
    screen.ShowCrashedUi(ObstacleArenaManager->TicketManager->HasEnoughTicketsForContinueTournament());
}

// Phases

void ObstacleArenaTournamentProgressionState::EnterPhase(ObstacleArenaProgressionPhase phase) {
    // Set before anything is started, since the finish handlers decide by the current phase. The
    // cases may call this method again to skip a phase.
    _phase = phase;
    Screen& screen = *UiController();
    switch (phase) {
    case Phase::GatheringPlayers:
        ShowAliveUi();
        if (_screenState != Screens::TournamentStart) return EnterPhase(Phase::HelicopterTransportation);
        // The counter starts at 1, the player alone with the rivals hidden, and the intro brings
        // it up to the stage's number.
        screen.SetPlayersCount(1, TotalPlayers());
        screen.HideNonPlayerCharacters();
        screen.StartIntro(CurrentPlayers());
        return;
    case Phase::DroppingPlayersWhoLost:
        ShowAliveUi();
        if (_screenState == Screens::TournamentStart) return screen.StartPlaceholderPhaseAnimation();
        // The first number counts only the qualified rivals, the second includes the player.
        screen.PrepareCompletedStageResolution(std::ssize(_qualifiedNonPlayerCharacters), CurrentPlayers());
        screen.ResolveCompletedStageCharacters();
        return;
    case Phase::RewardsCollection: ShowAliveUi(); return StartRewardCollection(CompletedStage());
    case Phase::HelicopterTransportation:
        ShowAliveUi();
        // At the start no finished stage has to be cleared away. Having entered the phase is
        // enough for HandleChopperDropOff to accept the drop-off event.
        if (_screenState == Screens::TournamentStart) return;
        // After the last stage the timeline goes to the final rewards, and the drop onto the
        // platform is started from here. Earlier stages go to the bookmark of the stage about to
        // be played.
        if (_screenState == Screens::Stage3Completed) {
            screen.PrepareDropOffStage(Stage::Reward, &_qualifiedNonPlayerCharacters);
            screen.PlayProgressionScreenTimelineBookmark(FinalRewardsBookmark);
            screen.DropPlayersFromChopperToPlatform();
            return;
        }
        screen.PrepareDropOffStage(_currentStage, &_qualifiedNonPlayerCharacters);
        screen.PlayProgressionScreenTimelineBookmark(BookmarkOf(_currentStage));
        return;
    case Phase::Complete: return CompleteTournament();
    }
    throw Engine::OutOfRangeError("phase: {}", static_cast<int>(phase));
}

void ObstacleArenaTournamentProgressionState::OnStageAnimationFinished() {
    // Going on under a dialog would start the next phase behind it, so the step is left to
    // OnDialogFullyClosed.
    if (DialogStateManager->CurrentState()) {
        _shouldHandleStageAnimationFinishedAfterDialogClosed = true;
        return;
    }
    HandleStageAnimationFinished();
}

void ObstacleArenaTournamentProgressionState::HandleStageAnimationFinished() {
    switch (_phase) {
    case Phase::GatheringPlayers: return EnterPhase(Phase::HelicopterTransportation);
    case Phase::DroppingPlayersWhoLost:
        _displayPlayersCount = CurrentPlayers();
        // The order turns round at the end: earlier stages pay first and then fly on, while after
        // the third the players fly to the final platform and are paid there.
        return EnterPhase(_screenState == Screens::Stage3Completed ? Phase::HelicopterTransportation
                                                                   : Phase::RewardsCollection);
    default: return;
    }
}

void ObstacleArenaTournamentProgressionState::OnChopperDropOffFinished() {
    if (DialogStateManager->CurrentState()) {
        _shouldContinueAfterChopperDropOffDialogClosed = true;
        return;
    }
    HandleChopperDropOff();
}

void ObstacleArenaTournamentProgressionState::HandleChopperDropOff() {
    // A drop-off event that comes outside the helicopter phase is ignored, so it cannot start a
    // run.
    if (_phase != Phase::HelicopterTransportation) return;
    if (_screenState == Screens::Stage3Completed) return EnterPhase(Phase::RewardsCollection);
    // Starts the next stage by itself. At the beginning of a tournament this is the moment the
    // entry ticket is spent.
    PlayGame();
}

// Takes one pending step per closing, and each exchange clears its flag as it reads it. Postponed
// animation steps go on after any dialog; vault, completion and further rewards follow only the
// three dialogs that show rewards.
void ObstacleArenaTournamentProgressionState::OnDialogFullyClosed(BaseDialogState* dialog) {
    if (std::exchange(_exitDialogOpen, false)) UiController()->SetProgressionPaused(false);
    if (std::exchange(_shouldContinueAfterChopperDropOffDialogClosed, false)) return HandleChopperDropOff();
    if (std::exchange(_shouldHandleStageAnimationFinishedAfterDialogClosed, false))
        return HandleStageAnimationFinished();
    const bool isRewardDialog = Engine::CastTo<const ObstacleArenaRewardDialogState>(dialog) ||
                                dialog == DialogStateManager->RewardDialogState.Get() ||
                                dialog == DialogStateManager->VaultInfoDialogState.Get();
    if (!isRewardDialog) return;
    // The vault comes before completion, because opening it leads on to completion in its own way.
    if (const auto vault = std::exchange(_finalVaultRewardToOpenAfterDialogClosed, nullptr))
        return OpenFinalRewardVault(vault);
    if (std::exchange(_shouldCompleteTournamentAfterFinalRewardDialogClosed, false)) return CompleteTournament();
    if (std::exchange(_shouldContinueRewardCollectionAfterDialogClosed, false))
        StartRewardCollection(_rewardCollectionStage);
}

// Rewards

bool ObstacleArenaTournamentProgressionState::IsCosmetic(const Reward* reward) const {
    return reward && IsCosmeticType(reward->Type);
}

std::shared_ptr<Reward> ObstacleArenaTournamentProgressionState::CosmeticRewardFor(ObstacleArenaStage stage) {
    // The final reward belongs to the third stage alone. If it is plain currency this gives null,
    // and StartFinalRewardCollection pays it in its own dialog later.
    if (stage != Stage::Stage3) return nullptr;
    auto reward = ObstacleArenaManager->TryGetUncollectedFinalReward();
    return IsCosmetic(reward.get()) ? reward : nullptr;
}

// Entered again after each dialog until nothing is left, so many rewards are spread over several
// dialogs. With a limit of 2, three rewards would take two rounds.
void ObstacleArenaTournamentProgressionState::StartRewardCollection(ObstacleArenaStage stage) {
    _rewardCollectionStage = stage;
    if (!ObstacleArenaManager->GetUncollectedSelectedRewardsForStage(stage).empty() || CosmeticRewardFor(stage))
        return ShowStageCompletionRewardDialog();
    CompleteRewardCollection();
}

void ObstacleArenaTournamentProgressionState::CompleteRewardCollection() {
    if (_screenState == Screens::Stage3Completed) return StartFinalRewardCollection();
    EnterPhase(Phase::HelicopterTransportation);
}

void ObstacleArenaTournamentProgressionState::ShowStageCompletionRewardDialog() {
    const Stage stage = _rewardCollectionStage;
    ObstacleArenaCurrencyRewardDialogData::IndexedRewards shown;
    // The index is the reward's place in the stage's selection and travels with it, since it is
    // what marks the reward as collected.
    for (const auto& [index, reward] : ObstacleArenaManager->GetUncollectedSelectedRewardsForStage(stage)) {
        if (reward->Type != RewardType::Currency) continue;
        shown.emplace_back(index, reward);
        if (std::ssize(shown) == MaxRewardsPerDialog) break;
    }
    const std::shared_ptr<Reward> cosmetic = CosmeticRewardFor(stage);
    std::function<void()> release;
    Engine::Sprite* sprite = cosmetic ? CosmeticSprite(*cosmetic, release) : nullptr;
    std::function<void()> equip;
    // A vault gets no equip action, as there is nothing to wear or ride until it has been opened.
    if (cosmetic && !IsVault(*cosmetic)) {
        equip = [this, cosmetic] {
            // Equipping pays at once, and the dialog's closing then finds the reward collected.
            // The target and id are kept until CompleteTournament hands them to home.
            if (IsStillUncollectedFinalReward(*cosmetic)) CollectFinalReward(*cosmetic);
            _autoOpenTargetAfterTournament = cosmetic->Type == RewardType::Character
                                                 ? HomeStateAutoOpenTarget::CharacterSelection
                                                 : HomeStateAutoOpenTarget::TransportMetaCollection;
            _autoOpenTargetIdAfterTournament = cosmetic->CurrencyId;
        };
    }
    const auto data = std::make_shared<ObstacleArenaCurrencyRewardDialogData>(stage, shown);
    if (cosmetic) data->SetCosmeticReward(cosmetic, sprite, TitleKeyOf(*cosmetic), equip);
    // One holder is shared by the plain and the doubled data, which show the same picture.
    // Whichever closes first empties it, so the picture is released once.
    const auto releaseOnce = std::make_shared<std::function<void()>>(release);
    // A dialog's data holds its own delegate, so the delegate holds the data only weakly: the doubled rewards, which
    // close no dialog unless the video is watched, would otherwise outlive every tournament.
    const auto onClose = [this, weak = std::weak_ptr(data), cosmetic, releaseOnce] {
        if (const auto release = std::exchange(*releaseOnce, nullptr)) release();
        if (const auto shown = weak.lock()) OnStageRewardDialogClosed(shown, cosmetic);
    };
    data->OnCloseDelegate = onClose;
    ObstacleArenaCurrencyRewardDialogData::IndexedRewards doubledRewards;
    RewardList twice;
    // Doubled rewards are new objects, 50 becoming 100, so the originals keep their amounts. They
    // carry the same indices, so collecting one set also settles the other.
    for (const auto& [index, reward] : shown) {
        doubledRewards.emplace_back(index,
                                    std::make_shared<Reward>(reward->CurrencyId, reward->Amount * 2, reward->Type));
        twice.push_back(doubledRewards.back().second);
    }
    // A video is offered for the doubled rewards only where they would land whole: at the top of a balance it would
    // be watched for what the cap takes back.
    if (!shown.empty() && PrizeRoom::PaysWhole(*CurrencyManager, twice)) {
        const auto doubled = std::make_shared<ObstacleArenaCurrencyRewardDialogData>(stage, doubledRewards);
        doubled->RewardsDoubled = true;
        if (cosmetic) doubled->SetCosmeticReward(cosmetic, sprite, TitleKeyOf(*cosmetic), equip);
        doubled->OnCloseDelegate = [this, weak = std::weak_ptr(doubled), cosmetic, releaseOnce] {
            if (const auto release = std::exchange(*releaseOnce, nullptr)) release();
            if (const auto shown = weak.lock()) OnStageRewardDialogClosed(shown, cosmetic);
        };
        doubled->OnRewardsEarned = [this, weak = std::weak_ptr(doubled)] {
            if (const auto shown = weak.lock()) CollectShownRewards(*shown);
        };
        data->DoubledRewardData = doubled;
    }
    if (DialogStateManager->OpenDialog(DialogStateManager->Joined<ObstacleArenaRewardDialogState>(), Payload(data)))
        return;
    // No dialog means no closing event, so its work is done by hand: collect, then open a waiting
    // vault or go on with the next rewards. The flag is cleared because the continuation is called
    // directly.
    onClose();
    if (const auto vault = std::exchange(_finalVaultRewardToOpenAfterDialogClosed, nullptr))
        return OpenFinalRewardVault(vault);
    _shouldContinueRewardCollectionAfterDialogClosed = false;
    StartRewardCollection(stage);
}

void ObstacleArenaTournamentProgressionState::CollectShownRewards(const ObstacleArenaCurrencyRewardDialogData& shown) {
    // Lives until the end of the function, so the grants and their collected marks fall within the
    // same step.
    const Engine::KeyValueStore::Step step;
    // The doubled rewards are collected as their video ends, and their dialog's closing finds nothing left.
    const auto uncollected = ObstacleArenaManager->GetUncollectedSelectedRewardsForStage(shown.CompletedStage);
    for (const auto& [index, reward] : shown.RewardsToCollect) {
        // An index that is no longer uncollected has been paid already, by the video or an earlier
        // closing, and is skipped.
        if (std::ranges::find(uncollected, index, [](const auto& entry) { return entry.first; }) == uncollected.end())
            continue;
        ObstacleArenaManager->GrantStageCompletionReward(RewardCollectedSource, shown.CompletedStage, index, *reward);
        ObstacleArenaManager->MarkSelectedRewardCollected(shown.CompletedStage, index);
    }
    // Brings the platforms in line with what is still to be won.
    ConfigurePlatformRewards();
}

void ObstacleArenaTournamentProgressionState::OnStageRewardDialogClosed(
    const std::shared_ptr<ObstacleArenaCurrencyRewardDialogData>& shown, const std::shared_ptr<Reward>& cosmetic) {
    CollectShownRewards(*shown);
    const bool vaultCosmetic = cosmetic && IsVault(*cosmetic);
    // By default the next round of rewards follows this dialog. A vault instead takes over the
    // flow and is left unpaid here until it is opened.
    if (!vaultCosmetic) _shouldContinueRewardCollectionAfterDialogClosed = true;
    if (!cosmetic) return;
    if (vaultCosmetic) {
        _finalVaultRewardToOpenAfterDialogClosed = cosmetic;
        return;
    }
    // The equip action may have paid it before the dialog closed.
    if (IsStillUncollectedFinalReward(*cosmetic)) CollectFinalReward(*cosmetic);
    // With the cosmetic paid and no stage reward left, another round would be empty, so the
    // continuation is exchanged for completion.
    if (ObstacleArenaManager->GetUncollectedSelectedRewardsForStage(shown->CompletedStage).empty()) {
        _shouldContinueRewardCollectionAfterDialogClosed = false;
        _shouldCompleteTournamentAfterFinalRewardDialogClosed = true;
    }
}

bool ObstacleArenaTournamentProgressionState::IsStillUncollectedFinalReward(const Reward& reward) {
    const auto uncollected = ObstacleArenaManager->TryGetUncollectedFinalReward();
    // Compares with what the session still owes at this moment, so a reward held by an older
    // dialog's delegate is not paid a second time.
    return uncollected && ObstacleArenaManager::AreSameReward(*uncollected, reward);
}

void ObstacleArenaTournamentProgressionState::CollectFinalReward(const Reward& reward) {
    // Grant and mark belong to one step. Callers ask IsStillUncollectedFinalReward first, as this
    // method does not check.
    const Engine::KeyValueStore::Step step;
    ObstacleArenaManager->GrantFinalReward(FinalRewardCollectedSource, reward);
    ObstacleArenaManager->MarkFinalRewardCollected();
}

// Last stop before home. With nothing owed the tournament completes; a cosmetic is shown in the
// arena's dialog without currencies, anything else in the general reward dialog.
void ObstacleArenaTournamentProgressionState::StartFinalRewardCollection() {
    const auto reward = ObstacleArenaManager->TryGetUncollectedFinalReward();
    if (!reward) return EnterPhase(Phase::Complete);
    if (IsCosmetic(reward.get())) {
        std::function<void()> release;
        Engine::Sprite* sprite = CosmeticSprite(*reward, release);
        const auto data = std::make_shared<ObstacleArenaCurrencyRewardDialogData>(
            Stage::Stage3, ObstacleArenaCurrencyRewardDialogData::IndexedRewards());
        data->SetCosmeticReward(reward, sprite, TitleKeyOf(*reward), {});
        data->OnCloseDelegate = [this, weak = std::weak_ptr(data), reward, release] {
            if (release) release();
            if (const auto shown = weak.lock()) OnStageRewardDialogClosed(shown, reward);
        };
        if (DialogStateManager->OpenDialog(DialogStateManager->Joined<ObstacleArenaRewardDialogState>(), Payload(data)))
            return;
        // Without a dialog its delegate never runs, so the picture is released here and the reward
        // is opened or paid directly.
        if (release) release();
        if (IsVault(*reward)) return OpenFinalRewardVault(reward);
        if (IsStillUncollectedFinalReward(*reward)) CollectFinalReward(*reward);
        return EnterPhase(Phase::Complete);
    }
    // Pays when the dialog reports back, but leaves the change to home to OnDialogFullyClosed, so
    // the state is not left under an open dialog.
    const auto data = std::make_shared<RewardData>(reward, [this, reward] {
        if (IsStillUncollectedFinalReward(*reward)) CollectFinalReward(*reward);
        _shouldCompleteTournamentAfterFinalRewardDialogClosed = true;
    });
    if (DialogStateManager->OpenDialog(DialogStateManager->RewardDialogState, Payload(data))) return;
    if (IsStillUncollectedFinalReward(*reward)) CollectFinalReward(*reward);
    EnterPhase(Phase::Complete);
}

void ObstacleArenaTournamentProgressionState::OpenFinalRewardVault(const std::shared_ptr<Reward>& vault) {
    // These players see the vault's contents in an information dialog and stay on the map; the
    // Claimed action pays the vault. If the dialog does not open, it is paid here and the
    // tournament ends.
    if (VaultInfoDialogManager->UserIsLootHater()) {
        const auto info = VaultInfoDialogManager->GetClaimVaultInfo(vault);
        if (DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, Payload(info))) {
            _shouldCompleteTournamentAfterFinalRewardDialogClosed = true;
            return;
        }
        CollectFixedVault(*vault);
        return EnterPhase(Phase::Complete);
    }
    // Paid and the session cleared before leaving, because the way through the shop ends at home
    // and does not pass CompleteTournament.
    if (IsStillUncollectedFinalReward(*vault)) CollectFinalReward(*vault);
    ObstacleArenaManager->ClearTournamentRewardSession();
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = GameStateManager->HomeState.Get();
    // If the shop cannot be entered, the tournament still ends at home, with the vault already
    // granted.
    if (!ChangeState(GameStateManager->ShopState, Payload(shop))) EnterPhase(Phase::Complete);
}

void ObstacleArenaTournamentProgressionState::CollectFixedVault(const Reward& vault) {
    // A claim that arrives again finds the vault collected and leaves the last open type
    // untouched.
    if (!IsStillUncollectedFinalReward(vault)) return;
    const bool free = vault.Type == RewardType::FreeVault;
    // Set ahead of the grant: a free vault is recorded as Free and Free, a diamond vault as
    // Diamond and None.
    VaultManager->LastVaultOpenType = free ? VaultOpenType::Free : VaultOpenType::Diamond;
    VaultManager->LastVaultOpenSubtype = free ? VaultOpenType::Free : VaultOpenType::None;
    // The fixed contents are the vault's own: the player gets the vault, whose opening shows them.
    ObstacleArenaManager->GrantFinalReward(FinalRewardCollectedSource, vault);
    ObstacleArenaManager->MarkFinalRewardCollected();
}

void ObstacleArenaTournamentProgressionState::CompleteTournament() {
    ObstacleArenaManager->ClearTournamentRewardSession();
    auto home = std::make_shared<HomeStateData>();
    // Copied into the payload before the change of state, since OnExit resets both fields.
    home->AutoOpenTarget = _autoOpenTargetAfterTournament;
    home->AutoOpenTargetId = _autoOpenTargetIdAfterTournament;
    ChangeState(GameStateManager->HomeState, Payload(home));
}

// Runs and continues

void ObstacleArenaTournamentProgressionState::PlayGame() {
    // The reward stage has no run of its own.
    if (_currentStage == Stage::Reward) return;
    if (_currentStatus == ObstacleArenaStatus::Crashed) {
        // A crashed player pays with a ticket if possible, otherwise the video offer opens and the
        // run waits for its success action. The continue is counted only once the ticket is spent.
        if (!ObstacleArenaManager->TicketManager->TrySpendContinueTournamentTicket())
            return HandleWatchVideoAction(TournamentSaveVideo);
        CountSaveMe("ticket");
        return StartStageRun();
    }
    // The entry ticket is for the whole tournament: it is spent before the first stage, and later
    // stages start without one.
    const bool atStart = _currentStage == Stage::Stage1 && _screenState == Screens::TournamentStart;
    if (atStart && !ObstacleArenaManager->TicketManager->TrySpendTournamentEntryTicket()) {
        DialogStateManager->OpenDialog(DialogStateManager->Joined<ObstacleArenaNoTicketsDialogState>());
        return;
    }
    StartStageRun();
}

void ObstacleArenaTournamentProgressionState::StartStageRun() {
    // A stage that is under way when the game ends is lost, as a crash would lose it.
    ObstacleArenaManager->ForgetTournamentStanding();
    ObstacleArenaManager->MarkTournamentRunStarted();
    // Clears a crash in the manager, so a continued stage begins with the player alive.
    ObstacleArenaManager->ResetPlayerStatus();
    auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = RunnerMode::ObstacleArena;
    entry->StartTimeScale = 0;
    // The stage starts on the yard's lane, wherever the character was last put: from this screen it stands where
    // the last stage left it, or where this screen's reset put it.
    entry->OverrideCharacterStartPosition = true;
    entry->CharacterStartPositionOffset = ObstacleArenaManager->GlobalObstacleArenaConfig->CharacterStartPositionOffset;
    entry->ObstacleArenaStage = ObstacleArenaManager->CurrentStage();
    if (BuildConfig::IsProdOrDevel) PerformanceChecker::StopTimer("Time to fun");
    ChangeState(GameStateManager->RunnerState, Payload(entry));
}

void ObstacleArenaTournamentProgressionState::CountSaveMe(const std::string& continueType) {
    // Raised before the event, which so includes the present continue.
    ++ObstacleArenaManager->TournamentSaveMeCount;
    ObstacleArenaBqEvents::AddSaveMeEvent(ObstacleArenaManager->TournamentSaveMeCount,
                                          ObstacleArenaManager->GetCurrentStageInt(), continueType);
}

// The video has paid for this continue, so no ticket is touched.
void ObstacleArenaTournamentProgressionState::ContinueAfterVideo() {
    CountSaveMe("video");
    StartStageRun();
}

void ObstacleArenaTournamentProgressionState::HandleWatchVideoAction(const std::string& source) {
    // The click is reported before any check, so offers that fail for want of network or video are
    // counted as well. Only a missing video adds the no-fill event.
    ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", "object-click", source);
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    if (!VideoClipManager->CanShowVideoForReward()) {
        ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", "object-no-fill", source);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    auto video = std::make_shared<WatchVideoDialogData>();
    video->SuccessAction = GameAction::VideoReward;
    video->FailAction = GameAction::None;
    video->EventCustomData = JSONClass();
    video->AnalyticsOfferType = source;
    video->AnalyticsEntryPoint = Name();
    if (source == TournamentSaveVideo) {
        // The run's state is read after the run has ended and still describes the crash. It is
        // needed only for this offer, so other sources do not look at it.
        const RunnerStateData& run =
            *ObstacleArenaManager->GameStateManager->RunnerState->RunnerManager->RunnerStateData;
        JSONClass success;
        success.Add("worldId", JSONNode(run.AnalyticsLastWorldName));
        success.Add("crashedSegmentId", JSONNode(run.CurrentSegmentId));
        success.Add("crashedObstacleId", JSONNode(run.CrashedObstacleId));
        // The speed is rounded to a whole number and sent as text: 12.6 becomes "13".
        success.Add("speedAtCrash", JSONNode(std::to_string(Math::RoundToInt(run.SpeedAtCrash))));
        video->SuccessEventCustomData = success;
    }
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, Payload(video));
}

} // namespace Korvalen::Brisklane
