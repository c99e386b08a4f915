#pragma once

#include "engine/core/Dep.h"
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Brisklane {

class CurrentPlaceUiController;
class PlayerMapController;
class TimeImageTextController;

/// The race-like runs' part of the run's HUD (a race's and the contest's kinds): the player's place, the clock since
/// the start, and the track as a line with a marker for each runner.
class RaceHud : public RunnerHudPart {
public:
    // The HUD's objects, found under the HUD's keys as a run starts
    Ref<CurrentPlaceUiController> CurrentPlaceController;
    Ref<CurrentPlaceUiController> CurrentPlaceControllerMap;
    Ref<Brisklane::PlayerMapController> PlayerMapController;
    Ref<Engine::SceneObject> TimePanel;
    Ref<TimeImageTextController> TimeTextController;

    void OnHudJoined(RunnerUiController& hud) override;
    void OnRunStart(RunnerUiController& hud, RunnerStateData& run) override;
    void ShowPanels(const RunHud& panels) override;
    void OnUpdate() override;

private:
    Dep<RunnerStateData> _run;
};

} // namespace Korvalen::Brisklane
