#include "states/home/CharacterSelectionState.h"

namespace Korvalen::Brisklane {

void CharacterSelectionState::SelectCharacter(const std::string&, bool) {}

} // namespace Korvalen::Brisklane
