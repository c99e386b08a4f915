/*
 * Passes a run's tokens and difficulty on to two HUD widgets, the progress bar and the difficulty
 * meter. OnHudJoined must have found both widgets and OnRunStart must have stored the run before
 * the other methods are called, since these rely on them. The run's mode decides whether set-up,
 * tear-down and token updates do anything.
 */
#include "ui/events/lava/FloorIsLavaHud.h"

#include "data/run/RunnerStateData.h"
#include "engine/assets/JoinedFields.h"
#include "runner/RunMode.h"
#include "ui/events/lava/FloorIsLavaProgressBarController.h"
#include "ui/events/lava/RunnerDifficultyUiController.h"
#include "ui/run/RunnerUiController.h"

namespace Korvalen::Brisklane {

namespace {

// Each key serves both to register its part and to find it in OnHudJoined, so the two uses cannot
// drift apart.
constexpr std::string_view MeterKey = "RunnerDifficultyUiController";
constexpr std::string_view BarKey = "FloorIsLavaProgressBarController";

// The HUD's content names the meter and the bar as its own.
[[maybe_unused]] const bool MeterJoined =
    Engine::JoinRequiredPart<RunnerDifficultyUiController>(&RunnerUiController::Joined, MeterKey);
[[maybe_unused]] const bool BarJoined =
    Engine::JoinRequiredPart<FloorIsLavaProgressBarController>(&RunnerUiController::Joined, BarKey);

} // namespace

void FloorIsLavaHud::OnHudJoined(RunnerUiController& hud) {
    // The member hides the type of the same name inside this class, hence the Brisklane:: in front
    // of the type.
    RunnerDifficultyUiController = hud.Joined.Find<Brisklane::RunnerDifficultyUiController>(MeterKey);
    FloorIsLavaProgressBarController = hud.Joined.Find<Brisklane::FloorIsLavaProgressBarController>(BarKey);
}

void FloorIsLavaHud::OnRunStart(RunnerUiController&, RunnerStateData& run) {
    _run = &run;
}

void FloorIsLavaHud::TryInitFloorIsLavaUi(const FloorIsLavaMilestone* firstMilestone,
                                          const FloorIsLavaMilestone* lastUnlockedMilestone, int currentTokensAmount,
                                          bool isLavaPassBought, const FloorIsLavaThemeConfig* theme) {
    if (!ShowsLavaBar()) return;
    RunnerDifficultyUiController->Init();
    RunnerDifficultyUiController->ApplyTheme(theme);
    RunnerDifficultyUiController->SetDifficulty(_run->Difficulty);

    Brisklane::FloorIsLavaProgressBarController& bar = *FloorIsLavaProgressBarController;
    bar.Init(firstMilestone, lastUnlockedMilestone, isLavaPassBought);
    bar.ApplyTheme(theme);
    bar.SetActive(true);
    // The starting multiplier is set at once, from the same difficulty as the meter; later rises
    // go through SetMultiplier instead.
    bar.SetMultiplierInstantly(_run->Difficulty);
    bar.SetProgressBarValue(currentTokensAmount);
}

void FloorIsLavaHud::TryDeInitFloorIsLavaUi() {
    if (!ShowsLavaBar()) return;
    RunnerDifficultyUiController->DeInit();
    // The bar is hidden before it is torn down, the reverse of set-up, where it is shown only
    // after Init and the theme.
    FloorIsLavaProgressBarController->SetActive(false);
    FloorIsLavaProgressBarController->DeInit();
}

void FloorIsLavaHud::TryUpdateFloorIsLavaProgressBar(int tokens) {
    if (ShowsLavaBar()) FloorIsLavaProgressBarController->TrySetProgressBarValue(tokens);
}

void FloorIsLavaHud::TryIncreaseDifficulty(int newDifficulty) {
    RunnerDifficultyUiController->TryIncreaseDifficulty(newDifficulty);
    FloorIsLavaProgressBarController->SetMultiplier(newDifficulty);
}

bool FloorIsLavaHud::ShowsLavaBar() const {
    return _run->RunMode->Hud().LavaBar;
}

} // namespace Korvalen::Brisklane
