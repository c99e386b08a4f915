#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"
#include "engine/core/Ref.h"
#include "foundation/util/collections/PartList.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Trackable;
}

namespace Korvalen::Brisklane {

class BaseGameState;
class BaseHomeState;
class BuilderGoController;
class HomeState;
class HomeUiController;
class HomeUiNotificationsController;
class MainCharacterAnimationController;
class YardController;

/// What home leaves out or adds on a yard that a mode keeps for its own runs, where it differs from a street yard.
struct HomeYard {
    /// The robber waits in the yard.
    bool Robber = true;
    /// The character plays its idle actions.
    bool IdleActions = true;
    /// The ride parked in the yard, and its button.
    bool ParkedRide = true;
    /// Pop-ups may open over it.
    bool Popups = true;
    /// The buttons of the modes that run for a limited time.
    bool TimedModes = true;
    /// The rankings' button shows whatever the store, and opens the rankings themselves.
    bool Rankings = false;
    /// A crowd murmurs there.
    bool Crowd = false;
};

/// What a mode or event does at home beyond refreshing its button. Home calls it at the moments of a visit below, in
/// the order in which each group lists them, and asks it about a yard of its own. Each moment does nothing, and each
/// question has no answer, unless the part says otherwise.
class HomePart {
public:
    virtual ~HomePart() = default;

    // Entering home: OnArrive, OnVisit, OnCharacterAnimation, then home's refresh (below), OnEnter, OnYardShown with
    // no previous yard, OnEntered.
    /// As home is entered, before it listens to anything or shows the player's progress.
    virtual void OnArrive(HomeState&) {}
    /// As a visit starts: what it listens to while the player stays, for as long as `visit` lives.
    virtual void OnVisit(HomeState&, const Engine::Trackable&) {}
    /// As the visit hooks up to the character's animation, once its idle actions are set.
    virtual void OnCharacterAnimation(HomeState&, MainCharacterAnimationController&) {}
    /// As home is entered, with what it was entered with.
    virtual void OnEnter(HomeState&, const Payload&) {}
    /// Last of the entry, with what home was entered with.
    virtual void OnEntered(HomeState&, const Payload&) {}

    // Home's refresh of its controls, on entry, after a move between yards and as a dialog closes: OnRefreshScreen,
    // OnRefreshButtons, OnEventButtons, OnRefresh, OnRefreshed.
    /// With the refresh that home's states share, once the leaderboards' button is set.
    virtual void OnRefreshScreen(BaseHomeState&, HomeUiController&) {}
    /// With home's refresh, once the missions' button is set.
    virtual void OnRefreshButtons(HomeState&, HomeUiController&) {}
    /// With each refresh of the events' buttons, in home's refresh and each frame's late update, before the buttons
    /// that only refresh.
    virtual void OnEventButtons(HomeState&, HomeUiController&) {}
    /// With home's refresh of its controls, once the events' buttons are refreshed.
    virtual void OnRefresh(HomeState&, HomeUiController&) {}
    /// Last of home's refresh of its controls, once its own buttons are refreshed.
    virtual void OnRefreshed(HomeState&, HomeUiController&) {}

    // Each frame that home runs whole: OnEarlyUpdate, OnMidUpdate, OnUpdate; then its late update: OnEventButtons,
    // OnLateUpdate, OnLateUpdated.
    /// Each frame that home runs whole, before its own updates.
    virtual void OnEarlyUpdate(HomeState&) {}
    /// Each frame that home runs whole, once the notification banner has had its turn.
    virtual void OnMidUpdate(HomeState&, HomeUiController&) {}
    /// Each frame that home runs whole.
    virtual void OnUpdate(HomeState&, HomeUiController&) {}
    /// After each frame, once the events' buttons are refreshed.
    virtual void OnLateUpdate(HomeState&, HomeUiController&) {}
    /// Last of each frame's late update, once home's own buttons are refreshed.
    virtual void OnLateUpdated(HomeState&, HomeUiController&) {}

    // A move between yards: OnYardChosen, OnYardShown once the scene shows the new yard, OnYardReached, then home's
    // refresh.
    /// As home sets out for the yard at `index`, before it moves; `source` is what asked, for the analytics.
    virtual void OnYardChosen(HomeState&, int /*index*/, const std::string& /*source*/) {}
    /// Once home has moved to the yard that it set out for, before it refreshes.
    virtual void OnYardReached(HomeState&) {}
    /// As the scene shows its current yard, after `previousYard` (none as home is entered).
    virtual void OnYardShown(HomeState&, const Ref<YardController>& /*previousYard*/) {}

    // Leaving home: OnOpenLobby where it leaves for a lobby, OnLeave, OnExit.
    /// As home leaves for a lobby.
    virtual void OnOpenLobby(BaseHomeState&) {}
    /// As home is left, before the scene is taken down.
    virtual void OnLeave(HomeState&) {}
    /// As home is left for the given screen, once the visit's analytics are reported.
    virtual void OnExit(HomeState&, const BaseGameState*) {}

    // At any time of a visit
    /// As the app comes back to the foreground.
    virtual void OnResume(HomeState&) {}
    /// Allows or refuses its badges on home's buttons, which home then shows together.
    virtual void OnBadges(HomeUiNotificationsController&) {}

    // A yard of the part's own: the first part that answers is heard.
    /// The kind of run that Go starts on the yard shown, where that yard is this part's own.
    virtual std::optional<RunnerMode> YardMode(const HomeState&) const { return std::nullopt; }
    /// What home leaves out or adds on the yard shown, where that yard is this part's own.
    virtual std::optional<HomeYard> YardShown(const BaseHomeState&) const { return std::nullopt; }
    /// The yard that the way left from the first yard leads to, where it is this part's own and open.
    virtual std::optional<int> YardLeftOfFirst(const HomeState&) const { return std::nullopt; }
    /// Its yard at the far left of the street, once the player may go there.
    virtual std::optional<int> YardLeftOfStreet(const BaseHomeState&) const { return std::nullopt; }
    /// The yard that the way right from the yard shown leads back to, where the yard shown is this part's own.
    virtual std::optional<int> WayBackFromYard(const BaseHomeState&) const { return std::nullopt; }
    /// Whether the left arrow of the main street shows for this part's yard.
    virtual bool ShowsLeftArrow(const BaseHomeState&) const { return false; }
    /// Whether the yard shown is this part's own, which keeps home's score panel and some events' buttons off it.
    virtual bool ClearsYard(const BaseHomeState&) const { return false; }
    /// The score that the score panel shows on its yard in place of the high score.
    virtual std::optional<int> YardScore(const BaseHomeState&) const { return std::nullopt; }
    /// Gives Go its look on its yard; false leaves Go its usual one.
    virtual bool DressGoButton(const BaseHomeState&, BuilderGoController&) const { return false; }
    /// Whether `screen` is one of its own that shows home's character where home stood it, and leaves it there.
    virtual bool KeepsCharacterStanding(const BaseGameState* /*screen*/) const { return false; }

    // Go on a yard of the part's own
    /// The kind of run that Go's `data` asks for, where the data is this part's own (having granted what it pays).
    virtual std::optional<RunnerMode> OnPlayData(BaseHomeState&, const Payload&) { return std::nullopt; }
    /// Plays the outro of this part's yard, which leads on to its run's first screen.
    virtual void OnPlayYardOutro(BaseHomeState&) {}
};

/// The buttons that the modes and events put on home: each one's join fills its place in home's template and adds
/// here what home does with it on every refresh (whether it shows, and what it shows), in the joins' order, and any
/// part that it plays at the other moments of a visit. The parts are run and asked as a `PartList`, as in
/// `ModeButtons.Each(&HomePart::OnResume, *this)`; a part added by reference is owned by its join's managers.
class HomeButtons : public Enterprise::PartList<HomePart> {
public:
    using Refresh = std::function<void(HomeState& home, HomeUiController& ui)>;

    using PartList::Add;
    void Add(Refresh refresh);
    /// Refreshes the events' buttons: the parts' first, then those that only refresh.
    void RefreshAll(HomeState& home, HomeUiController& ui) const;

    /// What home leaves out or adds on the yard shown, where a part keeps it for its own runs.
    std::optional<HomeYard> YardShown(const BaseHomeState& home) const { return First(&HomePart::YardShown, home); }

private:
    std::vector<Refresh> _buttons;
};

} // namespace Korvalen::Brisklane
