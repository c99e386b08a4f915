/*
 * Declares the state behind the token event page of the developer menu. Sliders and switches write
 * the selected values, the action methods apply them through the managers, and the label strings
 * carry the outcome back for display.
 */
#pragma once

#include "data/events/TokenEventDealDefaults.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class TimeSpan;
}

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

namespace Config {
struct TokenLiveOpsEvent;
}

class BrskDialogStateManager;
class DiggingEventManager;
class TokenEventManager;
// Declared without its enumerators, which is enough to store and cast the value here. The
// underlying type is int, and the full definition must agree.
enum class TokenEventType;

/// Starts a mock token event from the developer menu and changes the running one: its duration, end, stage, tokens
/// and double-up window.
class TokenEventDebugController {
public:
    TokenEventDebugController(std::vector<double> endInSeconds, Brisklane::TokenEventManager& tokenEventManager,
                              Brisklane::DiggingEventManager& diggingEventManager,
                              BrskDialogStateManager& dialogStateManager, Enterprise::IPreferences& preferences);

    // The member shares its class's name, so inside this class the type has to be written with its
    // namespace. The four references are not owned, and their targets must outlive the controller.
    Brisklane::TokenEventManager& TokenEventManager;
    Brisklane::DiggingEventManager& DiggingEventManager;
    BrskDialogStateManager& DialogStateManager;
    Enterprise::IPreferences& Preferences;
    // Can hold a value that is no known type, since the slider casts without a check.
    TokenEventType SelectedTokenEventType;
    TokenEventDealsVariation SelectedVariation = TokenEventDealsVariation::Short;
    int DurationValue = 1;
    // Index into _endInLabelValuePairs, not a time.
    int ForceEndTimeIndex = 0;
    // Read when a mock event is built; switching it does not alter an event that is already
    // running.
    bool EnableDoubleUp = false;
    bool EnablePartnershipLogo = false;
    std::string TokenEventLabel;
    std::string VariationLabel;
    std::string DurationLabel;
    std::string EndTimeLabel;

    int TokenEventSlider() const { return static_cast<int>(SelectedTokenEventType); }
    void SetTokenEventSlider(int value);
    int VariationSlider() const { return static_cast<int>(SelectedVariation); }
    void SetVariationSlider(int value);
    int DurationValueSlider() const { return DurationValue; }
    void SetDurationValueSlider(int value);
    int ForceEndTokenEventInSlider() const { return ForceEndTimeIndex; }
    void SetForceEndTokenEventInSlider(int value);
    bool IsValidTokenEventIndex() const;
    // Gives 0 when no event is enabled, which looks the same as the first rung.
    int StageSlider() const;
    void SetStageSlider(int value);

    void ActivateSelectedTokenEvent();
    void UpdateSelectedTokenEvent();
    Config::TokenLiveOpsEvent CreateMockEvent() const;
    void TryUpdateDuration();
    void TryUpdateEndTime();
    void ResetEvent();
    /// From now for 30 minutes, as times of day; a window that passes midnight ends at midnight.
    void DoubleUp30Min();
    /// The window of `DoubleUp30Min` from a time of day.
    static std::pair<Engine::TimeSpan, Engine::TimeSpan> DoubleUpWindow(Engine::TimeSpan start);
    void OpenTokenRewardDialog();
    void Open3XTokenRewardDialog();
    static void DeleteTokenEventCachedData();
    void UpdateTokenEventDebugLabels();

private:
    void OpenRewardDialog(const std::vector<int>& amounts);

    // Offsets from now in seconds, in the order of the slider that picks them.
    std::vector<double> _endInLabelValuePairs;
};

} // namespace Korvalen::Brisklane
