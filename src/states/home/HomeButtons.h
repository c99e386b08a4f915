#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"

#include <functional>
#include <memory>
#include <optional>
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

/// What home shows on a yard that a mode keeps for its own runs, where it differs from a street yard.
struct HomeYard {
    /// The kind of run that Go plays there.
    RunnerMode Mode = RunnerMode::InfiniteRun;
    /// The street yard that the way back leads to.
    int WayBack = 0;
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

    /// The yard that it keeps for its own runs, while home shows it; none on any other yard.
    virtual std::optional<HomeYard> YardShown(const BaseHomeState&) const { return std::nullopt; }
    /// Its yard left of the street, once the player may go there.
    virtual std::optional<int> YardLeftOfStreet(const BaseHomeState&) const { return std::nullopt; }
    /// Whether `screen` is one of its own that shows home's character where home stood it, and leaves it there.
    virtual bool KeepsCharacterStanding(const BaseGameState* screen) const { return false; }
    /// The score that the score panel shows on its yard in place of the high score.
    virtual std::optional<int> YardScore(const BaseHomeState&) const { return std::nullopt; }
    /// Gives Go its look on its yard; false leaves Go its usual one.
    virtual bool DressGoButton(const BaseHomeState&, BuilderGoController&) const { return false; }
    /// With the refresh that home's states share, once the leaderboards' button is set.
    virtual void OnRefreshScreen(BaseHomeState&, HomeUiController&) {}
    /// With home's refresh, once the missions' button is set.
    virtual void OnRefreshButtons(HomeState&, HomeUiController&) {}
    /// Each frame that home runs whole, once the notification banner has had its turn.
    virtual void OnEarlyUpdate(HomeState&, HomeUiController&) {}
    /// As the visit hooks up to the character's animation, once its idle actions are set.
    virtual void OnCharacterAnimation(HomeState&, MainCharacterAnimationController&) {}
    /// As home sets off for the yard `index`, before it moves there.
    virtual void OnGoToYard(HomeState&, int index) {}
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
    /// Refreshes the events' buttons: the parts' first, then those that only refresh.
    void RefreshAll(HomeState& home, HomeUiController& ui) const;

    /// Runs one moment of every part in the joins' order, as in `ModeButtons.Each(&HomePart::OnResume, *this)`.
    template <class... Parameters, class... Arguments>
    void Each(void (HomePart::*moment)(Parameters...), Arguments&&... arguments) const {
        for (const std::unique_ptr<HomePart>& part : _parts) ((*part).*moment)(arguments...);
    }

    /// The first part's answer to a question that most parts leave unanswered, in the joins' order.
    template <class Answer, class... Parameters, class... Arguments>
    std::optional<Answer> First(std::optional<Answer> (HomePart::*question)(Parameters...) const,
                                Arguments&&... arguments) const {
        for (const std::unique_ptr<HomePart>& part : _parts)
            if (std::optional<Answer> answer = ((*part).*question)(arguments...)) return answer;
        return std::nullopt;
    }

    /// Whether any part says yes; those after it are not asked.
    template <class... Parameters, class... Arguments>
    bool Any(bool (HomePart::*question)(Parameters...) const, Arguments&&... arguments) const {
        for (const std::unique_ptr<HomePart>& part : _parts)
            if (((*part).*question)(arguments...)) return true;
        return false;
    }

    /// The yard that a part keeps for its own runs, while home shows it.
    std::optional<HomeYard> YardShown(const BaseHomeState& home) const { return First(&HomePart::YardShown, home); }

    /// The part of class `Part` that a join added, for the join's own actions; none if it added none.
    template <class Part>
    Part* Find() const {
        for (const std::unique_ptr<HomePart>& part : _parts)
            if (auto* found = dynamic_cast<Part*>(part.get())) return found;
        return nullptr;
    }

private:
    std::vector<Refresh> _buttons;
    std::vector<std::unique_ptr<HomePart>> _parts;
};

} // namespace Korvalen::Brisklane
