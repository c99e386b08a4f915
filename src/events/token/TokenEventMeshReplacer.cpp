#include "events/token/TokenEventMeshReplacer.h"

#include "data/events/TokenEventConfig.h"
#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "events/token/TokenEventManager.h"
#include "runner/GameController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(TokenEventMeshReplacer::ReplaceData) {
    FIELD(TokenEventId);
    FIELD(ReplaceItem);
    type.Shorthand({"TokenEventId", "ReplaceItem"});
}

DESCRIBE(TokenEventMeshReplacer, Engine::Component) {
    REQUIRED(SkinnedMeshRenderer);
    REQUIRED(DefaultMesh);
    REQUIRED(ReplaceList);
}

void TokenEventMeshReplacer::OnActivated() {
    const auto game = GameController::Instance();
    if (!game || !game->TokenEventManager || !game->TokenEventManager->Enabled()) return;
    if (const auto configuration = game->TokenEventManager->Configuration()) TryReplaceMesh(configuration->Id);
}

void TokenEventMeshReplacer::TryReplaceMesh(const std::string& tokenEventId) {
    const auto found = std::ranges::find(ReplaceList, tokenEventId, &ReplaceData::TokenEventId);
    SkinnedMeshRenderer->SetMesh(found == ReplaceList.end() ? DefaultMesh : found->ReplaceItem);
}

} // namespace Korvalen::Brisklane
