/*
 * Presents a newly gained character and leads either to the carousel, opened on that character, or
 * back to the shop with the earlier character selected again. Both ids come from the entry data
 * and are kept for OnAction.
 */
#include "states/home/characters/TryCharacterState.h"

#include "data/common/StateEnterData.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void TryCharacterState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    const auto purchase = data.Shared<TryCharacterStateData>();
    // Without the entry data there is no character to show, so the poster is not set up.
    if (!purchase) return;
    _previousSelectedCharacterId = purchase->PreviousCharacterId;
    _characterId = purchase->PurchasedCharacterId;
    UiController()->SetupUi(_characterId, *CharacterManager);
}

void TryCharacterState::OnAction(GameAction action, const Payload& data) {
    if (action == GameAction::Close || action == GameAction::BackButton) {
        // An empty id means there is no earlier character to return to, and the selection is left
        // alone.
        if (!_previousSelectedCharacterId.empty())
            CharacterManager->SelectCharacter(_previousSelectedCharacterId, true);
        ChangeState(GameStateManager->ShopState);
    } else if (action == GameAction::TryCharacter) {
        const auto selection = std::make_shared<CharacterSelectionData>();
        selection->CharacterId = _characterId;
        ChangeState(GameStateManager->CharacterSelectionState, selection);
    } else {
        BaseDynamicState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
