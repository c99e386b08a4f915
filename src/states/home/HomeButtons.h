#pragma once

#include "engine/core/Payload.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvalen::Engine {
class Trackable;
}

namespace Korvalen::Brisklane {

class BaseGameState;
class HomeState;
class HomeUiController;
class HomeUiNotificationsController;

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

private:
    std::vector<Refresh> _buttons;
    std::vector<std::unique_ptr<HomePart>> _parts;
};

} // namespace Korvalen::Brisklane
