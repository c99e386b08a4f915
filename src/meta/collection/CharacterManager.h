#pragma once

#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class CachedSprite;

/// The player's characters.
class CharacterManager {
public:
    /// False when the player already owns the character for good.
    bool TryUnlockCharacterCustomization(const std::string& customizationId);
    /// The caller disposes it.
    std::shared_ptr<CachedSprite> GetSpriteForCharacter(const std::string& customizationId);
};

} // namespace Korvalen::Brisklane
