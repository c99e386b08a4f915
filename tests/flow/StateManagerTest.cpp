/*
 * Drives a game machine and a dialog machine through small recording steps and compares the order
 * and data of their hooks. The two machines are linked and share one limit on accepted actions per
 * frame, so the tests end a frame by calling AfterUpdate themselves. Each test starts with home as
 * the current game state.
 */
#include "flow/machine/StateManager.Impl.h"
#include "support/EngineTest.h"

namespace Korvalen::Enterprise {
namespace {

enum class Action { Go, Echo };
DESCRIBE_ENUM(Action, Go, Echo);

/// Writes what happens to it into a shared log, as "name:hook(data)".
struct Step : StateManager<Step, Action>::State, IDialogState, IAutoOpenState {
    Step(StateManager<Step, Action>& machine, std::string name, std::string& log)
        : State(machine), Machine(machine), Name(std::move(name)), Log(log) {}

    void Note(const char* hook, const Payload& data) { Log += fmt::format("{}:{}({}) ", Name, hook, data.ToString()); }
    void OnEnter(Step*, const Payload& data) override { Note("enter", data); }
    void OnExit(Step*, const Payload& data) override { Note("exit", data); }
    // Returning another step diverts the change to it, and the step that diverted logs nothing.
    Step* OnPreEnter(Step*, const Payload&) override { return Reroute ? Reroute : this; }
    // Echo fires a second action while the first is still being handled. Go hands no data to
    // ChangeState, so data in the log came with the action itself.
    void OnAction(Action action, const Payload&) override {
        if (action == Action::Echo)
            Machine.FireAction(Action::Go);
        else
            ChangeState(Next);
    }
    bool BlockOtherDialogs(IDialogState*) override { return Blocks; }
    bool CanOpen() override { return true; }
    using State::EnqueueStateChange;

    StateManager<Step, Action>& Machine;
    std::string Name;
    std::string& Log;
    std::string Level;
    Step* Next = nullptr;
    Step* Reroute = nullptr;
    bool Blocks = false;
};

struct Game : GameStateManager<Step, Action> {
    Step* Entry = nullptr;

    // Reads the next state, so it needs a pending change; an empty Level means a change without a
    // scene load.
    bool CanLoadLevel() const override { return !NextState()->Level.empty(); }
    std::string LoadLevelName() const override { return NextState()->Level; }
    Pair<Step*, Payload> GetEntryStateAndData() override { return {Entry, "boot"}; }
    bool OnBackPress() override { return false; }
    void ToNullState() override {}
};

struct Dialogs : DialogStateManager<Step, Action> {
    bool OnBackPress() override { return false; }
};

class StateManagerTest : public EngineTest {
protected:
    StateManagerTest() {
        game.Entry = &home;
        // Links the machines, so that leaving a game state can close the open dialog.
        game.DialogStateManager = &dialogs;
        home.Next = &shop;
        shop.Next = &home;
        // After these two calls the log already holds "home:enter(boot)", which a test comparing
        // the log must expect or take first.
        game.Init();
        game.OnLevelWasLoaded();
    }

    std::string TakeLog() { return std::exchange(log, {}); }

    // Stands ahead of the steps, which keep references to it and to their machines.
    std::string log;
    Game game;
    Dialogs dialogs;
    Step home{game, "home", log}, shop{game, "shop", log}, run{game, "run", log};
    Step pause{dialogs, "pause", log}, toast{dialogs, "toast", log};
};

TEST_F(StateManagerTest, AnActionsDataFollowsTheChangeThroughAReroute) {
    shop.Reroute = &run;
    // Home's Next is shop, but shop reroutes to run, so 7 reaches home's exit and run's enter and
    // shop stays out of the log.
    EXPECT_TRUE(game.FireAction(Action::Go, 7));
    EXPECT_EQ(TakeLog(), "home:enter(boot) home:exit(7) run:enter(7) ");
}

TEST_F(StateManagerTest, OnlyOneActionAFrameIsAcceptedAcrossTheMachines) {
    dialogs.OpenDialog(&pause);
    EXPECT_TRUE(dialogs.FireAction(Action::Go));
    // The dialog's action has used up the frame for the game machine too.
    EXPECT_FALSE(game.FireAction(Action::Go));
    StateManagerBase::AfterUpdate();
    EXPECT_TRUE(game.FireAction(Action::Go));
}

TEST_F(StateManagerTest, AnActionFromInsideAnActionThrowsAndLeavesTheMachineUsable) {
    EXPECT_THROW(game.FireAction(Action::Echo), Engine::ArgumentError);
    // Still the same frame: the action that threw neither leaves the machine busy nor counts as
    // the accepted one.
    EXPECT_TRUE(game.FireAction(Action::Go));
}

TEST_F(StateManagerTest, WhileASceneLoadsChangesAreRefusedAndAQueuedOneIsRetried) {
    AddContent("Scenes/Market", "{}");
    shop.Level = "Market";
    game.ChangeState(&shop);
    // Begins a new frame, so the refusals below come from the running load and not from the action
    // limit.
    StateManagerBase::AfterUpdate();
    EXPECT_FALSE(game.FireAction(Action::Go));
    EXPECT_FALSE(dialogs.OpenDialog(&toast));
    EXPECT_EQ(game.CurrentState(), &home);

    game.OnLevelWasLoaded();
    EXPECT_TRUE(shop.EnqueueStateChange(&run));
    // A change is already queued, so this one is refused and run stays the target.
    EXPECT_FALSE(shop.EnqueueStateChange(&home));
    EXPECT_EQ(game.CurrentState(), &shop);
    StateManagerBase::AfterUpdate();
    game.Update();
    EXPECT_EQ(game.CurrentState(), &run);
}

TEST_F(StateManagerTest, ADialogReplacesAnotherUnlessBlockedAndCanCloseWithTheGameState) {
    TakeLog();
    toast.Blocks = true;
    EXPECT_TRUE(dialogs.OpenDialog(&pause));
    EXPECT_TRUE(dialogs.OpenDialog(&toast));
    EXPECT_FALSE(dialogs.OpenDialog(&pause));
    // Changes nothing yet: toast exits with "bye" once home is being left, ahead of home's own
    // exit.
    dialogs.CloseDialogOnMainStateExit("bye");
    game.ChangeState(&shop);
    EXPECT_EQ(TakeLog(), "pause:enter() pause:exit() toast:enter() toast:exit(bye) home:exit() shop:enter() ");
}

} // namespace
} // namespace Korvalen::Enterprise
