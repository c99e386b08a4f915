#pragma once

#include "data/common/Nickname.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Korvalen::Engine {
class Payload;
}

namespace Korvalen::Brisklane {

class BaseDialogState;
class BaseGameState;
class BrskDialogStateManager;
class BrskGameStateManager;
class CharacterPathKinematics;
class CollidableObject;
class GameAudioEventManager;
class GameController;
class IRunnerHud;
class RunnerManager;
class RunModeState;
class WorldConfig;
class WorldStage;
enum class GameAction;
enum class TransitionType;
struct ArenaStageSetup;
struct GameStates;
struct RunStart;
struct RunnerEntryData;
struct RunnerStateData;

/// The panels of the HUD that a kind of run shows.
struct RunHud {
    /// The score, the multiplier and the gold bars.
    bool Score = false;
    /// The tokens of a running token or digging event.
    bool EventTokens = false;
    /// The player's place among the racers, as a number and on the map.
    bool Place = false;
    bool Time = false;
    bool Overdrive = false;
    /// The overdrive button's burst when it fills, which also plays where the button is hidden.
    bool OverdriveBurst = false;
    bool Health = false;
    /// The players left in an arena stage.
    bool ArenaPlayers = false;
    bool LavaBar = false;
    bool GatheredLoot = false;
};

/// What a kind's rules ask of home as the player leaves it for a run of that kind: each kind leaves in its own way.
/// The states that show the home scene are the ones.
class RunHome {
public:
    virtual void StartInfiniteRun(bool restart) = 0;
    /// The lobby of a race or a contest.
    virtual void OpenConsumableSelectionUi(RunnerMode mode, bool restart) = 0;
    /// Plays the outro of the yard that the player stands on, which leads on to the run's first screen.
    virtual void PlayYardOutro() = 0;
    /// Whether a race may start: it needs the network and a nickname, and opens the dialog that asks for what lacks.
    virtual bool CheckCanRace() = 0;
    /// Takes away the hands that point at home's buttons, for a kind that leaves without them.
    virtual void DismissTutorialHands() = 0;

protected:
    ~RunHome() = default;
};

/// What a kind's rules ask of the screen on which its run is played: the run, its HUD, the machines that change the
/// screen and open dialogs, and the run manager, which keeps the run's record. The run state is the one.
class RunScreen {
public:
    /// The run's controller, while the screen is up.
    virtual Ref<GameController> Game() const = 0;
    virtual IRunnerHud& Hud() const = 0;
    virtual BrskGameStateManager& States() const = 0;
    virtual BrskDialogStateManager& Dialogs() const = 0;
    virtual RunnerManager& Runs() const = 0;
    /// Ends the run and leaves it for `nextState`.
    virtual void EndRunAndChangeState(BaseGameState* nextState) = 0;

protected:
    ~RunScreen() = default;
};

/// The rules of one kind of run. The run manager picks the kind's rules when it prepares a run and keeps them in the
/// run's record, and everything that differs between kinds of run asks them: how home starts one, how it opens, what a
/// crash, a continue, a checkpoint and a finish line do, where it ends, what it pays and what its HUD shows. The
/// endless run is one kind; every other kind lives with its mode and calls that mode's own managers and controllers.
/// The bodies here are what most kinds share. Rules hold no state: what a run keeps lives in its record. They stand
/// below the screens, which they reach through home (`RunHome`) and the run's screen (`RunScreen`), and name a mode's
/// own screens through what its join says they are to the kind (its lobby, the screen after it, its dialogs).
class RunMode {
public:
    /// The rules of that kind, which its mode's join hands in. Throws for a value that names no kind.
    static const RunMode& Of(RunnerMode kind);

    explicit RunMode(RunnerMode kind) : _kind(kind) {}
    RunMode(const RunMode&) = delete;
    RunMode& operator=(const RunMode&) = delete;
    virtual ~RunMode() = default;

    RunnerMode Kind() const { return _kind; }

    // Home
    /// Leaves home for a run of this kind, or for what comes before one (a lobby, a stage map).
    virtual void Play(RunHome& home, bool restart) const;
    /// The lobby in which the player chooses what to start with: the one that the kind's join made. Throws for a kind
    /// that has none.
    virtual BaseGameState* Lobby(const GameStates& states) const;

    // Preparing the run's record
    virtual WorldConfig* StartWorld(const RunnerManager& runs) const = 0;
    /// The intro that a run with a camera to blend from plays.
    virtual IntroType Intro() const;
    /// A run that nobody plays: it trains the route agent, with no tutorials, HUD, pause or continue.
    virtual bool IsUnattended() const { return false; }
    /// Counts in the player's number of runs.
    virtual bool CountsAsRun() const { return true; }
    /// Missions, head starts, the speed personalisation, the run's tutorial and side worlds belong to the endless run.
    virtual bool IsEndless() const { return false; }
    virtual bool AllowsBanner() const { return true; }
    /// The field of players and the pace at which they drop out that the record is reset for: a kind that eliminates
    /// players gives its stage's; every other kind has none.
    virtual ArenaStageSetup EliminationSetup(const RunnerManager& runs) const;
    /// Fills what the mode adds to the record, after the record has been reset.
    virtual void Prepare(RunnerManager& runs, RunnerStateData& run) const;
    /// Called by the run state as it enters, before the record is prepared.
    virtual void OnEnter(RunScreen& screen, const RunnerEntryData& entry) const {}
    /// Called by the run state once the record is ready and before the run starts.
    virtual void PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData& entry) const {}
    virtual void PlayMusic(GameAudioEventManager& audio) const;
    /// Whether the mode's own tutorial wants the hand shown at the start.
    virtual bool NeedsTutorialHand(const RunnerStateData& run) const { return false; }

    // Starting the run
    /// What a run of this kind keeps while it runs, made as the controller is given the run, before `Bind`.
    virtual std::unique_ptr<RunModeState> CreateState(GameController& game) const;
    /// Right after the controller has been given the run.
    virtual void Bind(GameController& game) const {}
    /// The intro that the player's character plays.
    virtual IntroType PlayerIntro(const RunnerStateData& run) const;
    /// After the world has started streaming: picks the track and readies the mode's own players.
    virtual void StartStreaming(GameController& game) const {}
    /// The intro, or what the mode opens with instead.
    virtual void StartOpening(GameController& game) const;
    virtual void StartCamera(GameController& game, const RunStart& start) const;
    virtual void StartRecording(GameController& game) const {}
    /// Puts on the transport that the start world is run with, even when the run did not choose its world.
    virtual bool AttachesStartWorldTransport() const { return false; }

    // Running
    /// The runner is boosted and bumped instead of crashing, and runs for a finish line.
    virtual bool RunsForFinishLine() const { return false; }
    /// Bots that replay recorded runs race the player.
    virtual bool HasOpponents() const { return false; }
    /// Keeps to the stage that it starts on, with no turns.
    virtual bool IsOnFixedTrack() const { return false; }
    /// The blocks before the finish line, which give the track's length; 0 for a run whose length is not measured.
    virtual int BlocksInTrack() const { return 0; }
    /// Opens with the van and has checkpoint stages.
    virtual bool HasVanAndCheckpoints() const { return false; }
    /// Every stage owes its checkpoint before the next stage begins.
    virtual bool HasCheckpointPerStage() const { return false; }
    /// The checkpoints that pay a reward as the runner passes.
    virtual bool HasCheckpointRewards() const { return true; }
    /// Holes are lava: falling in burns, and the crash is a fall into lava.
    virtual bool IsOverLava() const { return false; }
    /// The runner's breath runs out unless water and checkpoints refill it.
    virtual bool DrainsBreath() const { return false; }
    /// The helmet shows on the runner while it is on.
    virtual bool ShowsHelmet() const { return false; }
    /// Whether crossing the finish line with this result is a win, which the line cheers.
    virtual bool IsWonAtFinishLine(const RunnerStateData& run) const { return false; }
    virtual bool ForbidsTransports(const GameController& game) const { return false; }
    virtual bool StartsTransportsAfterIntro() const { return true; }
    /// The next transition that the world offers.
    virtual TransitionType NextTransition(const GameController& game, const WorldStage& stage) const;
    /// A transition must come next, whatever the draw.
    virtual bool IsTransitionForced(const GameController& game) const { return false; }
    /// Whether a transition restarts the count towards the next one.
    virtual bool CountsTransitions() const { return true; }
    /// True when the mode's own tutorial took the trigger.
    virtual bool TryPauseTutorialOnTrigger(GameController& game) const { return false; }
    virtual void OnCheckpoint(GameController& game) const {}
    /// A mission's spawn point places the run's loot instead of a mission's item.
    virtual bool PlacesLootAtMissionPoints() const { return false; }
    virtual void OnFinishLine(GameController& game) const;
    /// The player has set off the overdrive, which empties its meter.
    virtual void OnOverdrive(RunnerManager& runs) const;
    /// Called by the run state each frame, after the controller and the HUD.
    virtual void OnUpdate(RunScreen& screen, RunnerStateData& run) const {}
    /// True when the mode has ended the run's frame: it saw its end and fired its action.
    virtual bool TryEndFrame(RunScreen& screen, RunnerStateData& run) const { return false; }

    /// Called by the run state as it opens the pause dialog.
    virtual void OnPause(RunScreen& screen) const {}
    /// The ordinary pause dialog's way out of the run, through the game's states. Throws for a kind that it cannot
    /// end.
    virtual void GiveUp(BrskGameStateManager& states, RunnerManager& runs) const;

    // The HUD
    virtual RunHud Hud() const { return {}; }
    /// Called by the run state once the HUD has been given the run.
    virtual void StartHud(RunScreen& screen, IRunnerHud& hud) const {}
    virtual void EndHud(IRunnerHud& hud) const {}

    // Crash and continue
    virtual void OnCrash(GameController& game) const {}
    /// The camera keeps its height when the runner crashes, as it goes on watching the runner.
    virtual bool KeepsCameraOnCrash() const { return false; }
    /// A crash into water splashes.
    virtual bool SplashesOnFall() const { return true; }
    /// Over lava a continue puts in a fresh block and lifts the runner onto it, instead of clearing the road.
    virtual bool ContinuesOnNewBlock() const { return false; }
    virtual void ClearObstaclesOnSaveMe(GameController& game) const;
    /// Clears the road for `seconds` of running ahead, or, for a kind that continues on a new block, puts one in.
    void ClearObstaclesAhead(GameController& game, float seconds) const;
    virtual bool StartsTransportsOnContinue() const { return true; }

    // The save-me dialog
    virtual bool OffersSaveMe() const { return !IsUnattended(); }
    /// The arena's continues: free ones, then ones paid with tickets, in place of the usual offer.
    virtual bool ContinuesWithTickets() const { return false; }
    /// The character's extra lives pay for continues.
    virtual bool UsesExtraLives() const { return true; }
    virtual bool ShowsSaveMeTutorial() const { return true; }
    /// How the analytics name a continue for a video.
    virtual const char* VideoContinueName() const { return "video"; }

    // The end
    virtual void EndRun(GameController& game) const {}
    /// The state that follows the run: the one that the kind's join made for it. Throws for a kind that has none.
    virtual BaseGameState* NextState(const RunScreen& screen, const RunnerStateData& run) const;
    /// The dialog that the kind's join made to pause it, or else the ordinary pause dialog.
    virtual BaseDialogState* PauseDialog(const RunScreen& screen) const;
    /// How the ad reports name the kind.
    virtual const char* AdReportName() const { return "run"; }
    /// Called when the run state settles the run, before the controller's end.
    virtual void OnSettle(RunScreen& screen, RunnerStateData& run) const {}
    /// Called when the run state leaves the run, after the run has been settled.
    virtual void OnExit(RunScreen& screen, const BaseGameState* nextState) const {}
    /// Called first when the run's screen ends the run to leave it for another state, before the run's own end.
    virtual void OnLeave(RunScreen& screen) const {}

    // Settlement, by the run manager
    /// Marks the tutorials that a run of this kind completes.
    virtual void SettleTutorials(RunnerManager& runs) const {}
    /// Pays what has been picked up since the last call: when the run is settled, and when the app goes to the
    /// background and may never come back.
    virtual void PayCollected(RunnerManager& runs, bool isSettling) const;
    /// The name under which the player stands in the results.
    virtual std::optional<Nickname> PlayerName(const RunnerManager& runs) const;
    /// Records the result and pays what it earned.
    virtual void PayResult(RunnerManager& runs) const;
    /// Last, once the shared settlement is done.
    virtual void Settle(RunnerManager& runs) const {}
    /// How fast the runner runs this frame when neither a jet pack nor a water stream carries him.
    virtual float RunnerSpeed(const CharacterPathKinematics& runner) const;
    /// Whether a run that locks its world's stage starts on the start stage of the stage it was given.
    virtual bool StartsOnGivenStage() const { return false; }
    /// Takes an action that the kind's own run or dialogs fire at the run's screen; false leaves it to the screen.
    virtual bool TakeAction(RunScreen& screen, GameAction action, const Engine::Payload& data) const { return false; }
    /// Whether hitting `hitObject` only bumps the runner, who runs on; false where the hit crashes him.
    virtual bool BumpsOnHit(GameController& game, CollidableObject* hitObject) const { return false; }

private:
    RunnerMode _kind;
};

} // namespace Korvalen::Brisklane
