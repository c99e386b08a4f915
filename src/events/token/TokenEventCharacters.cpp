/*
 * Decides which characters the collection shows or keeps from rent by asking TokenEventManager
 * whether the event bound to a character is active and whether a skin is its reward.
 */
#include "events/token/TokenEventCharacters.h"

#include "data/collection/CharacterData.h"
#include "events/token/TokenEventManager.h"
#include "foundation/util/Assert.h"

namespace Korvalen::Brisklane {

bool TokenEventCharacters::ShowsDuringEvent(const CharacterData& character) const {
    return ShouldShowTokenEventCharacter(character.BoundTokenEventId, character.Customization.Id);
}

bool TokenEventCharacters::ShouldShowTokenEventCharacter(const std::string& tokenId, const std::string& id) const {
    // Checked first, so a character bound to no event is told by its own id, which serves the
    // message alone.
    Assert::HasText(tokenId, "tokenId",
                    "BoundTokenEventId cannot be null or empty if ShowDuringEventOnly is true. Please check the "
                    "CharacterData for {0}",
                    id);
    return TokenEventManager->IsActive(tokenId);
}

bool TokenEventCharacters::IsSkinInActiveTokenEvent(const std::string& id) const {
    return TokenEventManager && TokenEventManager->IsActiveTokenEventRewardSkin(id);
}

} // namespace Korvalen::Brisklane
