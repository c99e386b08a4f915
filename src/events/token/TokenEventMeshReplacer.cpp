/*
 * Swaps a renderer's mesh to suit the token event of the current run: activation reads the event
 * id from the game's run events and hands it to the lookup in the replace list.
 */
#include "events/token/TokenEventMeshReplacer.h"

#include "data/events/TokenEventConfig.h"
#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "events/RunEvents.h"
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
    // Without a controller, run events or an event id nothing is set, not even the default mesh,
    // so the renderer keeps what it has.
    if (!game || !game->RunEvents) return;
    if (const auto eventId = game->RunEvents->TokenEventId()) TryReplaceMesh(*eventId);
}

void TokenEventMeshReplacer::TryReplaceMesh(const std::string& tokenEventId) {
    const auto found = std::ranges::find(ReplaceList, tokenEventId, &ReplaceData::TokenEventId);
    SkinnedMeshRenderer->SetMesh(found == ReplaceList.end() ? DefaultMesh : found->ReplaceItem);
}

} // namespace Korvalen::Brisklane
