#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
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

/// What a mode or event does at home beyond refreshing its button, at the moments of a visit at which home asks
/// for it. Each moment does nothing unless the part says otherwise.
class HomePart {
public:
    virtual ~HomePart() = default;

    /// As home is entered, with what it was entered with.
    virtual void OnEnter(HomeState&, const Payload&) {}
    /// As a visit starts: what it listens to while the player stays, for as long as `visit` lives.
    virtual void OnVisit(HomeState&, const Engine::Trackable&) {}
    /// With home's refresh of its controls.
    virtual void OnRefresh(HomeState&, HomeUiController&) {}
    /// With each refresh of the events' buttons, before the buttons that only refresh.
    virtual void OnEventButtons(HomeState&, HomeUiController&) {}
    /// Each frame that home runs whole.
    virtual void OnUpdate(HomeState&, HomeUiController&) {}
    /// After each frame, once the events' buttons are refreshed.
    virtual void OnLateUpdate(HomeState&, HomeUiController&) {}
    /// As the app comes back to the foreground.
    virtual void OnResume(HomeState&) {}
    /// As home is left for the given screen, once the visit's analytics are reported.
    virtual void OnExit(HomeState&, const BaseGameState*) {}
    /// Allows or refuses its badges on home's buttons, which home then shows together.
    virtual void OnBadges(HomeUiNotificationsController&) {}
    /// As home is entered, before it listens to anything or shows the player's progress.
    virtual void OnArrive(HomeState&) {}
    /// Last of the entry, with what home was entered with.
    virtual void OnEntered(HomeState&, const Payload&) {}
    /// As home is left, before the scene is taken down.
    virtual void OnLeave(HomeState&) {}
    /// Each frame that home runs whole, before its own updates.
    virtual void OnEarlyUpdate(HomeState&) {}
    /// Last of home's refresh of its controls, once its own buttons are refreshed.
    virtual void OnRefreshed(HomeState&, HomeUiController&) {}
    /// Last of each frame's late update, once home's own buttons are refreshed.
    virtual void OnLateUpdated(HomeState&, HomeUiController&) {}
    /// As home sets out for the yard at `index`, before it moves; `source` is what asked, for the analytics.
    virtual void OnYardChosen(HomeState&, int /*index*/, const std::string& /*source*/) {}
    /// Once home has moved to the yard that it set out for, before it refreshes.
    virtual void OnYardReached(HomeState&) {}
    /// As the scene shows its current yard, after `previousYard` (none as home is entered).
    virtual void OnYardShown(HomeState&, const Ref<YardController>& /*previousYard*/) {}
    /// The kind of run that Go starts on the yard shown, where that yard is this part's own.
    virtual std::optional<RunnerMode> YardMode(const HomeState&) const { return std::nullopt; }
    /// The yard that the way left from the first yard leads to, where it is this part's own and open.
    virtual std::optional<int> YardLeftOfFirst(const HomeState&) const { return std::nullopt; }
    /// The yard that the way right from the yard shown leads back to, where the yard shown is this part's own.
    virtual std::optional<int> WayBackFromYard(const BaseHomeState&) const { return std::nullopt; }
    /// Whether the left arrow of the main street shows for this part's yard.
    virtual bool ShowsLeftArrow(const BaseHomeState&) const { return false; }
    /// Whether the yard shown is this part's own, which keeps home's score panel and some events' buttons off it.
    virtual bool ClearsYard(const BaseHomeState&) const { return false; }
    /// Plays the outro of this part's yard, which leads on to its run's first screen.
    virtual void OnPlayYardOutro(BaseHomeState&) {}
    /// The kind of run that Go's `data` asks for, where the data is this part's own (having granted what it pays).
    virtual std::optional<RunnerMode> OnPlayData(BaseHomeState&, const Payload&) { return std::nullopt; }
    /// What home leaves out or adds on the yard shown, where that yard is this part's own.
    virtual std::optional<HomeYard> YardShown(const BaseHomeState&) const { return std::nullopt; }
    /// Its yard at the far left of the street, once the player may go there.
    virtual std::optional<int> YardLeftOfStreet(const BaseHomeState&) const { return std::nullopt; }
    /// Whether `screen` is one of its own that shows home's character where home stood it, and leaves it there.
    virtual bool KeepsCharacterStanding(const BaseGameState* /*screen*/) const { return false; }
    /// The score that the score panel shows on its yard in place of the high score.
    virtual std::optional<int> YardScore(const BaseHomeState&) const { return std::nullopt; }
    /// Gives Go its look on its yard; false leaves Go its usual one.
    virtual bool DressGoButton(const BaseHomeState&, BuilderGoController&) const { return false; }
    /// With the refresh that home's states share, once the leaderboards' button is set.
    virtual void OnRefreshScreen(BaseHomeState&, HomeUiController&) {}
    /// With home's refresh, once the missions' button is set.
    virtual void OnRefreshButtons(HomeState&, HomeUiController&) {}
    /// Each frame that home runs whole, once the notification banner has had its turn.
    virtual void OnMidUpdate(HomeState&, HomeUiController&) {}
    /// As the visit hooks up to the character's animation, once its idle actions are set.
    virtual void OnCharacterAnimation(HomeState&, MainCharacterAnimationController&) {}
    /// As home leaves for a lobby.
    virtual void OnOpenLobby(BaseHomeState&) {}
};

/// The buttons that the modes and events put on home: each one's join fills its place in home's template and adds
/// here what home does with it on every refresh (whether it shows, and what it shows), in the joins' order, and any
/// part that it plays at the other moments of a visit.
class HomeButtons {
public:
    using Refresh = std::function<void(HomeState& home, HomeUiController& ui)>;

    void Add(Refresh refresh);
    void Add(std::unique_ptr<HomePart> part);
    /// Adds a part that its join's managers own.
    void Add(HomePart& part);
    /// Refreshes the events' buttons: the parts' first, then those that only refresh.
    void RefreshAll(HomeState& home, HomeUiController& ui) const;

    /// Runs one moment of every part in the joins' order, as in `ModeButtons.Each(&HomePart::OnResume, *this)`.
    template <class... Parameters, class... Arguments>
    void Each(void (HomePart::*moment)(Parameters...), Arguments&&... arguments) const {
        for (HomePart* part : _parts) (part->*moment)(arguments...);
    }

    /// The first part's answer, in the joins' order, to a question that a part answers only of its own.
    template <class Answer, class... Parameters, class... Arguments>
    std::optional<Answer> First(std::optional<Answer> (HomePart::*question)(Parameters...),
                                Arguments&&... arguments) const {
        for (HomePart* part : _parts)
            if (std::optional<Answer> answer = (part->*question)(arguments...)) return answer;
        return std::nullopt;
    }
    template <class Answer, class... Parameters, class... Arguments>
    std::optional<Answer> First(std::optional<Answer> (HomePart::*question)(Parameters...) const,
                                Arguments&&... arguments) const {
        for (const HomePart* part : _parts)
            if (std::optional<Answer> answer = (part->*question)(arguments...)) return answer;
        return std::nullopt;
    }

    /// Whether any part says yes.
    template <class... Parameters, class... Arguments>
    bool Any(bool (HomePart::*question)(Parameters...) const, Arguments&&... arguments) const {
        for (const HomePart* part : _parts)
            if ((part->*question)(arguments...)) return true;
        return false;
    }

    /// What home leaves out or adds on the yard shown, where a part keeps it for its own runs.
    std::optional<HomeYard> YardShown(const BaseHomeState& home) const { return First(&HomePart::YardShown, home); }

private:
    std::vector<Refresh> _buttons;
    std::vector<std::unique_ptr<HomePart>> _owned;
    /// Every part, owned here or not, in the order added.
    std::vector<HomePart*> _parts;
};

} // namespace Korvalen::Brisklane
