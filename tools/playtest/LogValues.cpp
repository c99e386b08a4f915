#include "playtest/Extensions.h"

// What the game has written to its log.
namespace Korvalen::Playtest {
namespace {

/// "warnings.TEXT" counts the warnings logged since the game started whose message contains TEXT, as
/// "warnings.refused" counts the pictures from outside that were refused; "warnings." counts them all.
const Value Warnings("warnings.",
                     [](std::string_view text) -> Reading { return std::to_string(WarningsContaining(text)); });

} // namespace
} // namespace Korvalen::Playtest
