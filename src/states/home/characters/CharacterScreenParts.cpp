/*
 * Keeps the added parts in their order and offers a carousel action to one after another, stopping
 * at the first that takes it.
 */
#include "states/home/characters/CharacterScreenParts.h"

#include <algorithm>

namespace Korvalen::Brisklane {

void CharacterScreenParts::Add(std::unique_ptr<CharacterScreenPart> part) {
    _parts.push_back(std::move(part));
}

bool CharacterScreenParts::Run(CharacterSelectionState& screen, GameAction action, const Payload& data) const {
    return std::ranges::any_of(_parts, [&](const auto& part) { return part->OnAction(screen, action, data); });
}

} // namespace Korvalen::Brisklane
