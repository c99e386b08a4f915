/*
 * Swaps the mesh of the hub's kart racer for the one that matches the selected character. The
 * choice is read anew at each activation, through the game state manager's services.
 */
#include "ui/hubmap/HubPlayerRacer.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "meta/collection/CharacterManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(HubPlayerRacer, Engine::Component) {
    REQUIRED(Racers);
}

int HubPlayerRacer::SelectedKind() {
    const Dep<BrskGameStateManager> machine = BrskGameStateManager::Instance();
    const CharacterManager* characters =
        machine && machine->Services ? machine->Services->Find<CharacterManager>() : nullptr;
    // Without a state manager, services or a character manager, kind 0 stands in, as it does below
    // for a selection whose data is missing.
    if (!characters) return 0;
    const Ref<CharacterInstance>& selected = characters->SelectedCharacter;
    if (!selected || !selected->CharacterData) return 0;
    return selected->CharacterData->CharacterAudioIndex;
}

void HubPlayerRacer::OnActivated() {
    const int kind = SelectedKind();
    // With three racers, kinds 0 to 2 pass; a kind of 3, or an empty list, leaves the renderer's
    // mesh as it is.
    if (kind < 0 || kind >= std::ssize(Racers)) return;
    if (const auto renderer = Owner().GetComponent<Engine::MeshRenderer>()) renderer->SetMesh(Racers[kind]);
}

} // namespace Korvalen::Brisklane
