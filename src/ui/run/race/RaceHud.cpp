/*
 * Joins the place, map and clock widgets to the run HUD's content during static initialisation,
 * then drives them through a run. OnHudJoined finds the widgets and must come first, since the
 * other steps dereference them. OnRunStart stores the run, which both ShowPanels and OnUpdate
 * read, so it has to precede them.
 */
#include "ui/run/race/RaceHud.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/JoinedFields.h"
#include "engine/scene/SceneObject.h"
#include "runner/RunMode.h"
#include "ui/run/RunnerUiController.h"
#include "ui/run/hud/RaceWidgets.h"
#include "ui/toolkit/text/ImageTextController.h"

namespace Korvalen::Brisklane {

namespace {

// Each key is used twice, to join the part and to find it again, and is also the name that the
// content uses; changing one means changing the content too.
constexpr std::string_view PlaceKey = "CurrentPlaceController";
constexpr std::string_view PlaceOnMapKey = "CurrentPlaceControllerMap";
constexpr std::string_view MapKey = "PlayerMapController";
constexpr std::string_view ClockPanelKey = "TimePanel";
constexpr std::string_view ClockKey = "TimeTextController";

// The HUD's content names the place, the map and the clock as its own.
[[maybe_unused]] const bool PlaceJoined =
    Engine::JoinRequiredPart<CurrentPlaceUiController>(&RunnerUiController::Joined, PlaceKey);
[[maybe_unused]] const bool PlaceOnMapJoined =
    Engine::JoinRequiredPart<CurrentPlaceUiController>(&RunnerUiController::Joined, PlaceOnMapKey);
[[maybe_unused]] const bool MapJoined =
    Engine::JoinRequiredPart<PlayerMapController>(&RunnerUiController::Joined, MapKey);
[[maybe_unused]] const bool ClockPanelJoined =
    Engine::JoinRequiredPart<Engine::SceneObject>(&RunnerUiController::Joined, ClockPanelKey);
[[maybe_unused]] const bool ClockJoined =
    Engine::JoinRequiredPart<TimeImageTextController>(&RunnerUiController::Joined, ClockKey);

} // namespace

void RaceHud::OnHudJoined(RunnerUiController& hud) {
    CurrentPlaceController = hud.Joined.Find<CurrentPlaceUiController>(PlaceKey);
    CurrentPlaceControllerMap = hud.Joined.Find<CurrentPlaceUiController>(PlaceOnMapKey);
    PlayerMapController = hud.Joined.Find<Brisklane::PlayerMapController>(MapKey);
    TimePanel = hud.Joined.Find<Engine::SceneObject>(ClockPanelKey);
    TimeTextController = hud.Joined.Find<TimeImageTextController>(ClockKey);
    // The scene that includes the HUD wires the run to its root only.
    CurrentPlaceController->GameController = hud.GameController;
    CurrentPlaceControllerMap->GameController = hud.GameController;
    PlayerMapController->GameController = hud.GameController;
}

void RaceHud::OnRunStart(RunnerUiController&, RunnerStateData& run) {
    _run = &run;
}

void RaceHud::ShowPanels(const RunHud& panels) {
    CurrentPlaceController->Owner().SetActive(panels.Place);
    CurrentPlaceControllerMap->Owner().SetActive(panels.Place);
    TimePanel->SetActive(panels.Time);
    // The map gets the mode whatever the panel flags say, and reads it from the run stored by
    // OnRunStart.
    PlayerMapController->OnRunStart(_run->Mode);
}

void RaceHud::OnUpdate() {
    CurrentPlaceController->OnUpdate();
    CurrentPlaceControllerMap->OnUpdate();
    // In other modes the clock's text is left untouched.
    if (_run->RunMode->RunsForFinishLine()) {
        const RaceData& race = _run->RaceData;
        // The clock stops at the finish time once the race is finished. Before that it is the time
        // since the start: a start at 100 and a present time of 142.5 show 42.5 seconds.
        const float seconds = race.IsFinished() ? race.TimeAtFinish() : GameTime::Time() - race.GameTimeAtStart;
        TimeTextController->SetValue(TimeSpan::FromSeconds(seconds));
    }
    PlayerMapController->OnUpdate();
}

} // namespace Korvalen::Brisklane
