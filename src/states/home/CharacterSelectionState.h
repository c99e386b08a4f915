#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The carousel in which the player picks, buys and upgrades characters.
class CharacterSelectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    void SelectCharacter(const std::string& characterId, bool animate);
};

} // namespace Korvalen::Brisklane
