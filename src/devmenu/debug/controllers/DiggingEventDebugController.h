#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BaseHomeState;
class BrskGameStateManager;
class DiggingEventManager;

enum class DiggingEventType { None = -1, pirate_treasures = 0, COUNT = 1 };

/// The server ids of the digging events that the developer menu can mock.
struct DiggingEventTypeRepo {
    static const std::map<DiggingEventType, std::string>& Types();
};

/// Starts a mock digging event from the developer menu, changes the running one and steps its board.
class DiggingEventDebugController {
public:
    /// `onMock` is raised with each mock document before the digging event takes it.
    DiggingEventDebugController(Engine::Event<const Config::GameBackendConfiguration&>& onMock,
                                Brisklane::DiggingEventManager& diggingEventManager,
                                Brisklane::BrskGameStateManager& gameStateManager, std::vector<double> endInSeconds);

    int ForceEndTimeIndex = 0;
    Brisklane::DiggingEventManager& DiggingEventManager;
    DiggingEventType SelectedDiggingEventType = DiggingEventType::pirate_treasures;
    Brisklane::BrskGameStateManager& GameStateManager;
    int DurationValue = 1;
    std::string DiggingEventLabel;
    std::string DurationLabel;
    std::string EndTimeLabel;
    std::string CurrentLevel;

    int DiggingEventSlider() const { return static_cast<int>(SelectedDiggingEventType); }
    void SetDiggingEventSlider(int value);
    int DurationValueSlider() const { return DurationValue; }
    void SetDurationValueSlider(int value);
    int ForceEndDiggingEventInSlider() const { return ForceEndTimeIndex; }
    void SetForceEndDiggingEventInSlider(int value);

    void Activate();
    void UpdateSelectedDiggingEvent();
    void TryUpdateDuration();
    void TryUpdateEndTime();
    void PreviousLevel();
    void NextLevel();
    void ClearDiggingPrefs();
    /// Breaks the whole board; only on the digging event's own screen.
    void ClearBoard();
    void UpdateDiggingEventDebugLabels();
    void UpdateValues();
    void RefreshUi();

private:
    bool OnDiggingScreen() const;
    /// Shows the event's button on home as the event now stands, off the special-mode yards.
    void ShowHideDiggingEventPanel(BaseHomeState& home) const;

    std::vector<double> _endInLabelValuePairs;
    Engine::Event<const Config::GameBackendConfiguration&>& _onMock;
};

} // namespace Korvalen::Brisklane
