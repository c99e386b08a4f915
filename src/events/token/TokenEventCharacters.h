#pragma once

#include "engine/core/Dep.h"
#include "meta/collection/LiveEventCharacters.h"

namespace Korvalen::Brisklane {

class TokenEventManager;

/// The token event's part in the collection: its event-only characters show while it runs, and its prize is not for
/// rent.
class TokenEventCharacters final : public LiveEventCharacters {
public:
    Dep<Brisklane::TokenEventManager> TokenEventManager;

    bool ShowsDuringEvent(const CharacterData& character) const override;
    bool KeepsFromRenting(const std::string& id) const override { return IsSkinInActiveTokenEvent(id); }

    bool ShouldShowTokenEventCharacter(const std::string& tokenId, const std::string& id) const;
    /// The prize of the running token event is never for rent.
    bool IsSkinInActiveTokenEvent(const std::string& id) const;
};

} // namespace Korvalen::Brisklane
