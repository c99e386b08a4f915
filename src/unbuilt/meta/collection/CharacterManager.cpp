/*
 * Refuses to unlock customizations and has no character sprites to give.
 */
#include "meta/collection/CharacterManager.h"

namespace Korvalen::Brisklane {

bool CharacterManager::TryUnlockCharacterCustomization(const std::string&) {
    return false;
}

// Null is returned for any id, so test it before drawing.
std::shared_ptr<CachedSprite> CharacterManager::GetSpriteForCharacter(const std::string&) {
    return nullptr;
}

} // namespace Korvalen::Brisklane
