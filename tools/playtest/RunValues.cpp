#include "app/Main.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "playtest/Extensions.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/tutorial/RunTutorials.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The current or last run.
const Value Run("run.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game) return std::nullopt;

    const RunnerStateData& run = Need(Main::Instance()->RunnerManager->RunnerStateData);
    const CharacterPathKinematics& runner = *game->CharacterPathKinematics;
    if (key == "score") return std::to_string(run.Score);
    if (key == "distance") return std::to_string(run.DistanceTravelled);
    if (key == "gold") return std::to_string(run.GoldBarsCollectedAndCredited());
    if (key == "lane") return std::to_string(runner.CurrentLane);
    if (key == "height") return fmt::format("{:.2f}", runner.WorldSpacePosition.y);
    if (key == "speed") return fmt::format("{:.2f}", runner.CurrentSpeed);
    if (key == "world") return run.AnalyticsLastWorldName;
    if (key == "dizzy") return std::string(runner.IsInWobble ? "yes" : "no");
    if (key == "tutorial") {
        // The move that the tutorial stands waiting for, whether it is still going on, or its last step.
        const BaseTutorialController& tutorial = *game->RunnerTutorialController;
        if (!tutorial.IsTutorialInProgress) return std::string("none");
        if (tutorial.CurrentTutorialStep == BaseTutorialController::TutorialStepEnum::Go) return std::string("go");
        if (!tutorial.TutorialPause) return std::string("running");
        constexpr std::string_view Steps[] = {"enable-up", "up",          "enable-down", "down", "enable-right",
                                              "right",     "enable-left", "left",        "go"};
        return std::string(Steps[static_cast<int>(tutorial.CurrentTutorialStep)]);
    }
    if (key == "goals") return std::to_string(run.GoalsScored);
    if (key == "crashed") return runner.GameOver ? "yes" : "no";
    // What the run analytics will say of the stretch now run, the continues so far, the stretches between them that
    // they will send, and the last thing run into.
    if (key == "status") return Engine::EnumName(run.CurrentStatus);
    if (key == "continues") return std::to_string(run.ExtendGameCounter);
    if (key == "stretches") return std::to_string(run.PassedSegments.size());
    if (key == "crashed-into") return run.CrashedObstacleId.empty() ? Reading() : Reading(run.CrashedObstacleId);
    if (key == "on") {
        // What the track is doing with the runner: one word, the first that holds.
        if (runner.IsOnJumpRamp) return std::string("kicker");
        if (runner.IsOnCorkscrewRamp) return "corkscrew";
        if (runner.IsOnGirder) return "girder";
        if (runner.AscendingHalfPipe) return "halfpipe";
        if (runner.InFullPipeLoopCollider) return "fullpipe";
        return runner.IsOnGround ? "ground" : "air";
    }
    throw Engine::ArgumentError("There is no key run.{}", key);
});

const WayOn Running([] {
    const auto states = BrskGameStateManager::Instance();
    return states && states->CurrentState() == states->RunnerState.Get() &&
           !BrskDialogStateManager::Instance()->CurrentState();
});

} // namespace
} // namespace Korvalen::Playtest
