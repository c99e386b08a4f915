#pragma once

#include <string_view>

namespace Korvalen::Engine {

/// Writes to the standard error stream, for the last words of a program or a report on a failure. Never throws: text
/// that the stream cannot take (a full disk, a reader that has gone) is lost, since nothing is left to tell it to, and
/// a throw from a destructor or a handler that reports an error would end the program on the spot.
void WriteToStandardError(std::string_view text) noexcept;

} // namespace Korvalen::Engine
