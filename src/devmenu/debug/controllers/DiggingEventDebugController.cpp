/*
 * Starts a mock digging event from the developer menu, edits the running one and steps through its
 * levels. Activation builds a document with one event, raises it to the listeners, gives it to the
 * event manager and then rebuilds the labels from the manager's new state. The duration and
 * end-time changes write into the running config and need an enabled event. Level steps and
 * clearing the board depend on the current game state instead: away from the digging screen they
 * do nothing.
 */
#include "devmenu/debug/controllers/DiggingEventDebugController.h"

#include "config/records/DiggingEventRecords.h"
#include "data/events/DiggingEventConfig.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "engine/core/Cast.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/YardManager.h"
#include "states/events/DiggingEventState.h"
#include "states/home/BaseHomeState.h"
#include "ui/events/digging/DiggingEventHomeButton.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace DebugControllers;

const std::map<DiggingEventType, std::string>& DiggingEventTypeRepo::Types() {
    static const std::map<DiggingEventType, std::string> types{
        {DiggingEventType::pirate_treasures, "pirate-treasures"}};
    return types;
}

// The manager, the game state manager and the event are kept as references, so they must outlive
// this controller. The list of end times is its own.
DiggingEventDebugController::DiggingEventDebugController(Engine::Event<const Config::GameBackendConfiguration&>& onMock,
                                                         Brisklane::DiggingEventManager& diggingEventManager,
                                                         Brisklane::BrskGameStateManager& gameStateManager,
                                                         std::vector<double> endInSeconds)
    : DiggingEventManager(diggingEventManager), GameStateManager(gameStateManager),
      _endInLabelValuePairs(std::move(endInSeconds)), _onMock(onMock) {}

void DiggingEventDebugController::SetDiggingEventSlider(int value) {
    // The label update looks the id up with at(), so a value without an entry, such as 1 for
    // COUNT, is stored and then throws.
    SelectedDiggingEventType = static_cast<DiggingEventType>(value);
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::SetDurationValueSlider(int value) {
    DurationValue = value;
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::SetForceEndDiggingEventInSlider(int value) {
    // Stores a row index, not a time. The running event keeps its end until TryUpdateEndTime
    // applies the row.
    ForceEndTimeIndex = value;
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::Activate() {
    // The event goes first because the duration and end labels read the config that it leaves in
    // the manager.
    UpdateSelectedDiggingEvent();
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::UpdateSelectedDiggingEvent() {
    Config::LiveOpsDiggingEventBackendConfig event;
    // A type without an id throws here, before any listener or the manager has seen a document.
    event.Id = DiggingEventTypeRepo::Types().at(SelectedDiggingEventType);
    event.StartTime = NowOnLocalClockMilliseconds();
    // The window is one day long whatever duration is selected; the duration travels separately in
    // DurationInDays.
    event.EndTime = DaysFromNowOnLocalClockMilliseconds(1);
    event.DurationInDays = DurationValue;
    Config::GameBackendConfiguration document = DocumentWithLiveOps();
    Items(document.ConfigKv->NewLiveOpsEvents->DiggingEvent).push_back(event);
    _onMock.Raise(document);
    DiggingEventManager.OnGridUpdate(document);
    UpdateValues();
}

void DiggingEventDebugController::TryUpdateDuration() {
    if (!DiggingEventManager.Enabled()) return;
    // The number goes through text: 2 becomes "2", which parses as two days. The end time is left
    // alone.
    DiggingEventManager.DiggingEventConfig()->Duration = TimeSpan::TryParse(std::to_string(DurationValue));
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::TryUpdateEndTime() {
    if (!DiggingEventManager.Enabled()) return;
    // With rows of 1, 10 and 600 seconds, index 2 ends the event ten minutes from now. An index
    // outside the rows throws before the config is touched.
    const double seconds = _endInLabelValuePairs.at(ForceEndTimeIndex);
    DiggingEventManager.DiggingEventConfig()->EndTime = EventTime::Now() + TimeSpan::FromSeconds(seconds);
    UpdateDiggingEventDebugLabels();
}

void DiggingEventDebugController::ShowHideDiggingEventPanel(BaseHomeState& home) const {
    Need(home.UiController()->Joined.Find<DiggingEventHomeButtonController>("DiggingEventButton"))
        .SetVisibility(!home.YardManager->IsOnSpecialModeYard() && DiggingEventManager.Enabled());
}

bool DiggingEventDebugController::OnDiggingScreen() const {
    return Engine::CastTo<const DiggingEventState>(GameStateManager.CurrentState());
}

// The screen and the manager's own limit are both tested first, so at the first level the call
// changes nothing. The step is saved before the screen and the level label are refreshed from the
// manager. NextLevel follows the same order.
void DiggingEventDebugController::PreviousLevel() {
    if (!OnDiggingScreen() || !DiggingEventManager.CanSetPreviousLevel()) return;
    DiggingEventManager.SetPreviousLevel();
    DiggingEventManager.SaveUserState();
    RefreshUi();
    UpdateValues();
}

void DiggingEventDebugController::NextLevel() {
    if (!OnDiggingScreen() || !DiggingEventManager.CanSetNextLevel()) return;
    DiggingEventManager.SetNextLevel();
    DiggingEventManager.SaveUserState();
    RefreshUi();
    UpdateValues();
}

void DiggingEventDebugController::ClearDiggingPrefs() {
    DiggingEventManager.ClearProgress();
}

void DiggingEventDebugController::ClearBoard() {
    // The state is tested first because Need demands that the cast succeeds; elsewhere the call is
    // simply ignored.
    if (OnDiggingScreen())
        Engine::Need(Engine::CastTo<DiggingEventState>(GameStateManager.CurrentState())).ClearBoard();
}

void DiggingEventDebugController::UpdateDiggingEventDebugLabels() {
    DiggingEventLabel = "Digging event Id: " + DiggingEventTypeRepo::Types().at(SelectedDiggingEventType);
    // Leaves before the config is read, since the lines below dereference it.
    if (!DiggingEventManager.Enabled()) {
        DurationLabel = Grey("Duration: -");
        EndTimeLabel = Grey("End Time: -");
        return;
    }
    const auto config = DiggingEventManager.DiggingEventConfig();
    // An event without a duration shows the bare caption "Duration: ".
    DurationLabel = "Duration: " + (config->Duration ? config->Duration->ToString() : "");
    // The end in force, not the end that the selected row would give.
    EndTimeLabel = "End Time: " + TimeOfDay(config->EndTime);
}

void DiggingEventDebugController::UpdateValues() {
    // The manager counts levels from 0 and the label from 1, so index 0 reads "Lvl:1".
    CurrentLevel = fmt::format("Lvl:{}", DiggingEventManager.CurrentLevelIndex() + 1);
}

void DiggingEventDebugController::RefreshUi() {
    // Home only needs its event button shown or hidden, while the digging screen redraws itself.
    // In any other state there is nothing to refresh.
    if (auto* home = Engine::CastTo<BaseHomeState>(GameStateManager.CurrentState()))
        ShowHideDiggingEventPanel(*home);
    else if (OnDiggingScreen())
        Engine::Need(Engine::CastTo<DiggingEventState>(GameStateManager.CurrentState())).RefreshUi();
}

} // namespace Korvalen::Brisklane
