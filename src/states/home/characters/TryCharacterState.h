#pragma once

#include "flow/states/BaseDynamicState.h"
#include "ui/home/characters/CharacterPosterUiController.h"

namespace Korvalen::Brisklane {

/// Shows off a character that was just bought or rented. Enter it with a `TryCharacterStateData`.
class TryCharacterState : public BaseDynamicState<TryCharacterUiController> {
public:
    using BaseDynamicState::BaseDynamicState;

    bool IsOverOnceLeft() const override { return true; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

protected:
    std::string TemplateName() const override { return "TryCharacter"; }

private:
    std::string _previousSelectedCharacterId;
    std::string _characterId;
};

} // namespace Korvalen::Brisklane
