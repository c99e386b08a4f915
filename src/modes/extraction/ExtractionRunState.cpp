/*
 * Ties an extraction run to the event's manager and to the extraction point tutorial. Questions
 * about the layout and loot go to the manager, while the start, pause, resume and end of the run
 * are passed on to the tutorial. The tutorial exists from construction but gets the game's UI and
 * the character's path only in StartRun, so that comes before the other run calls.
 */
#include "modes/extraction/ExtractionRunState.h"

#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionPointTutorialController.h"
#include "runner/GameController.h"
#include "runner/session/RunnerManager.h"

namespace Korvalen::Brisklane {

ExtractionRunState::ExtractionRunState(GameController& game)
    : ExtractionModeManager(game.RunnerManager->ExtractionModeManager),
      ExtractionPointTutorialController(std::make_unique<Brisklane::ExtractionPointTutorialController>()), _game(game) {
}

// Defined here because the unique_ptr must see the whole tutorial controller to delete it, and the
// header only declares that type.
ExtractionRunState::~ExtractionRunState() = default;

ExtractionRunState& ExtractionRunState::Of(const GameController& game) {
    auto* extraction = Engine::CastTo<ExtractionRunState>(&game.ModeState());
    if (!extraction) throw Engine::InvalidOperationError("The run is not an extraction run");
    return *extraction;
}

std::shared_ptr<ExtractionModeLiveOpsConfig> ExtractionRunState::ExtractionEvent() const {
    return ExtractionModeManager->ExtractionModeConfig();
}

Ref<PlaceableObject> ExtractionRunState::MissionPointLoot(ExtractionModeStage stage) {
    return ExtractionModeManager->GetMissionSpawnPointPickup(stage);
}

void ExtractionRunState::StartRun() {
    ExtractionPointTutorialController->Init(_game.UiController, _game.CharacterPathKinematics, &_game);
}

void ExtractionRunState::Pause() {
    ExtractionPointTutorialController->Pause();
}

void ExtractionRunState::Resume() {
    ExtractionPointTutorialController->Resume();
}

void ExtractionRunState::OnExtractionPointEntered() {
    ExtractionPointTutorialController->TryCompleteTutorial();
    ExtractionPointTutorialController->CleanupTutorialRestrictions();
}

void ExtractionRunState::EndRun() {
    ExtractionPointTutorialController->EndRun();
}

} // namespace Korvalen::Brisklane
