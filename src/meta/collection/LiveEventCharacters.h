#pragma once

#include <string>

namespace Korvalen::Brisklane {

struct CharacterData;

/// What the collection asks of the live event whose prizes are characters, which stands above it: which characters
/// the event keeps to itself. Its join offers it; without one no character is kept back.
class LiveEventCharacters {
public:
    /// For a character shown only during an event: whether its event runs now.
    virtual bool ShowsDuringEvent(const CharacterData& character) const = 0;
    /// The running event's prize is never lent.
    virtual bool KeepsFromRenting(const std::string& id) const = 0;

protected:
    ~LiveEventCharacters() = default;
};

} // namespace Korvalen::Brisklane
