#pragma once

#include "app/Injection.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/GameStates.h"
#include "flow/Services.h"
#include "flow/dialogs/BrskDialogStateManager.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Korvalen::Enterprise {
class AntiAddictionStateTransitions;
}

namespace Korvalen::Brisklane {

/// The steps of Main's start-up at which the joins start their managers.
enum class JoinPhase {
    /// With the state machines and the timed events.
    Events,
    /// With the offers and the races, once the ads and the videos have started.
    Offers,
    /// With the modes, once the player's progress is in.
    Modes,
    /// With the modes that start after the player's own settings (personalisation).
    LateModes,
};

class BrskDeveloperMenuSections;
class CharacterScreenParts;
class HomeActions;
class HomeButtons;
class MainBreakdownHelper;
class RunMode;
class RunnerAnalytics;
class RunnerHudParts;

/// Makes a join's managers as Main makes its own: Main owns them, offers each by its class and injects them with the
/// others.
class ManagerMaker {
public:
    using Keep = std::function<void(std::shared_ptr<void> manager, std::function<void()> injectServices)>;

    ManagerMaker(Services& services, Keep keep) : _services(services), _keep(std::move(keep)) {}

    template <class Manager, class... Arguments>
    Manager& Make(Arguments&&... arguments) {
        auto owned = std::make_shared<Manager>(std::forward<Arguments>(arguments)...);
        Manager& manager = *owned;
        _services.Provide(manager);
        _keep(std::move(owned), [&services = _services, &manager] { Inject(services, manager); });
        return manager;
    }

    /// Offers a manager made here under a class of its that code below it names, too.
    template <class Base, class Manager>
    void Offer(Manager& manager) {
        _services.Provide<Base>(manager);
    }

    /// What Main offers from the start (the editor's catalogues), for a manager that is made with it.
    template <class Shared>
    Shared& Given() const {
        Shared* shared = nullptr;
        _services.Fill(shared);
        return *shared;
    }

private:
    Services& _services;
    Keep _keep;
};

/// One mode or timed event as it joins the game: its managers, its screens and what opens them, in one file of this
/// folder named after it. A join keeps nothing; `ModeJoins()` lists them all, and Main and the state machine call
/// each one at the same points of the start-up.
class ModeJoin {
public:
    virtual ~ModeJoin() = default;

    virtual void CreateManagers(ManagerMaker&) const {}
    /// Offers its settings, which the configuration document's templates hold, with the rest of the shared data.
    virtual void ProvideSettings(Services&, const MainBreakdownHelper&) const {}
    /// Starts the managers that `CreateManagers` made; called once for each phase.
    virtual void InitManagers(JoinPhase, const Services&) const {}
    /// Makes its screens with `MakeState`.
    virtual void CreateStates(BrskGameStateManager&) const {}
    /// Starts the screens that `CreateStates` made, once every screen has its collaborators.
    virtual void InitStates(const GameStates&) const {}
    /// Makes its dialogs with `MakeDialog`.
    virtual void CreateDialogs(BrskDialogStateManager&) const {}
    /// Adds what home does on its buttons' actions that open none of its screens by themselves.
    virtual void AddHomeActions(HomeActions&) const {}
    /// Adds its button on home, whose place its file adds to home's template, and what shows it.
    virtual void AddHomeButtons(HomeButtons&, const Services&) const {}
    /// Adds the analytics of its kinds of run (`RunnerAnalytics::AddKind`), once every manager is made.
    virtual void AddRunAnalytics(RunnerAnalytics&, const Services&) const {}
    /// Adds its parts of the developer menu's chapters; only a development build has the menu, and calls it.
    virtual void AddDeveloperMenuSections(BrskDeveloperMenuSections&) const {}
    /// Adds its parts of the character carousel: its look, its offers of a character and the actions that it takes.
    virtual void AddCharacterScreenParts(CharacterScreenParts&, const Services&) const {}
    /// Adds its parts of the run's HUD, whose objects its file joins to the HUD's content.
    virtual void AddRunnerHudParts(RunnerHudParts&, const Services&) const {}
    /// Adds its parts of the shared dialogs (its kind's own offer to continue), once every dialog has its
    /// collaborators.
    virtual void AddDialogParts(BrskDialogStateManager&, const Services&) const {}
    /// Hands in the rules of its kinds of run, by which `RunMode::Of` finds them.
    virtual void AddRunModes(std::vector<const RunMode*>&) const {}
    /// Adds the changes of screen around its kinds of run at which the platform's playtime limit may interrupt.
    virtual void AddInterruptibleTransitions(Enterprise::AntiAddictionStateTransitions&) const {}

protected:
    /// Makes a screen as the machine makes its own, opened by home's `openedBy` (entered with `enterData`) and, by
    /// itself, by `linkedBy`.
    template <class State>
    static void MakeState(BrskGameStateManager& machine, GameAction openedBy = GameAction::None,
                          std::optional<DeepLinkType> linkedBy = std::nullopt, Payload enterData = {}) {
        MakeJoinedState<State>(machine,
                               {.OpenedBy = openedBy, .LinkedBy = linkedBy, .EnterData = std::move(enterData)});
    }

    /// Makes the lobby of runs of `kind`, which home leaves for before such a run.
    template <class State>
    static void MakeLobby(BrskGameStateManager& machine, RunnerMode kind) {
        MakeJoinedState<State>(machine, {.LobbyOf = kind});
    }

    /// Makes the screen that follows runs of `kind`.
    template <class State>
    static void MakeScreenAfter(BrskGameStateManager& machine, RunnerMode kind) {
        MakeJoinedState<State>(machine, {.Follows = kind});
    }

    /// Makes a dialog as the dialogs' machine makes its own.
    template <class Dialog>
    static void MakeDialog(BrskDialogStateManager& machine, JoinedDialog joined = {}) {
        auto owned = std::make_unique<Dialog>(machine);
        Dialog* dialog = owned.get();
        machine.Adopt(std::move(owned), [&machine, dialog] { Inject(*machine.Services, *dialog); }, joined);
    }

    /// Makes the dialog that pauses runs of `kind`.
    template <class Dialog>
    static void MakePauseDialog(BrskDialogStateManager& machine, RunnerMode kind) {
        MakeDialog<Dialog>(machine, {.Pauses = kind});
    }

    /// Makes the dialog that offers to leave runs of `kind` where the runner has reached a way out.
    template <class Dialog>
    static void MakeExitDialog(BrskDialogStateManager& machine, RunnerMode kind) {
        MakeDialog<Dialog>(machine, {.ExitsFrom = kind});
    }

    /// The joined screen of class `State`, which its join made.
    template <class State>
    static State* FindState(const GameStates& states) {
        for (const JoinedState& joined : states.JoinedStates)
            if (auto* state = Engine::CastTo<State>(joined.State)) return state;
        return nullptr;
    }

    /// The manager of class `Manager` that a join made.
    template <class Manager>
    static Manager& Find(const Services& services) {
        Manager* manager = nullptr;
        services.Fill(manager);
        return *manager;
    }

private:
    template <class State>
    static void MakeJoinedState(BrskGameStateManager& machine, JoinedState joined) {
        auto owned = std::make_unique<State>(machine, *machine.BrskDialogStateManager);
        State* state = owned.get();
        joined.State = state;
        machine.Adopt(std::move(owned), [&machine, state] { Inject(*machine.Services, *state); }, std::move(joined));
    }
};

/// Every join, in the order in which the game makes and starts them (ModeJoins.cpp).
std::span<const ModeJoin* const> ModeJoins();

} // namespace Korvalen::Brisklane
