#pragma once

#include "engine/core/Dep.h"
#include "events/lava/IFloorIsLavaHud.h"
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Brisklane {

class FloorIsLavaProgressBarController;
class RunnerDifficultyUiController;

/// Floor is lava's part of the run's HUD: the bar of its tokens and the meter of its difficulty.
class FloorIsLavaHud : public RunnerHudPart, public IFloorIsLavaHud {
public:
    // The HUD's objects, found under the HUD's keys as a run starts
    Ref<Brisklane::RunnerDifficultyUiController> RunnerDifficultyUiController;
    Ref<Brisklane::FloorIsLavaProgressBarController> FloorIsLavaProgressBarController;

    void OnHudJoined(RunnerUiController& hud) override;
    void OnRunStart(RunnerUiController& hud, RunnerStateData& run) override;
    void TryInitFloorIsLavaUi(const FloorIsLavaMilestone* firstMilestone,
                              const FloorIsLavaMilestone* lastUnlockedMilestone, int currentTokensAmount,
                              bool isLavaPassBought, const FloorIsLavaThemeConfig* theme) override;
    void TryDeInitFloorIsLavaUi() override;
    void TryUpdateFloorIsLavaProgressBar(int tokens) override;
    void TryIncreaseDifficulty(int newDifficulty) override;

private:
    bool ShowsLavaBar() const;

    Dep<RunnerStateData> _run;
};

} // namespace Korvalen::Brisklane
