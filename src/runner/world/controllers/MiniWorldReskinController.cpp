/*
 * Shows one of two sets of renderers, picked once at creation by the football reskin flag. Both
 * lists are written, so the enabled state saved in the scene does not matter.
 */
#include "runner/world/controllers/MiniWorldReskinController.h"

#include "engine/assets/Describe.h"
#include "events/RunnerReskinManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(MiniWorldReskinController, Engine::Component) {
    FIELD(DefaultMeshRenderers);
    FIELD(ReskinMeshRenderers);
}

void MiniWorldReskinController::OnCreated() {
    const bool isReskinned = RunnerReskinManager::EnableMiniWorldFootballReskin();
    for (const auto& renderer : ReskinMeshRenderers) renderer->SetEnabled(isReskinned);
    for (const auto& renderer : DefaultMeshRenderers) renderer->SetEnabled(!isReskinned);
}

} // namespace Korvalen::Brisklane
