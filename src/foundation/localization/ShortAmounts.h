#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Enterprise {

/// A large amount as the player's language shortens it, in thousands below a million, in millions below a billion and
/// in billions from there, cut down to its three leading figures and never rounded up, its decimal left out when it is
/// 0: "12.5K", "999K", "3,8К", "100 ألف", "1B", "1 млрд", and "1.2만", "1.2万" and "10億" in Korean, Japanese and
/// Traditional Chinese, which count in ten thousands and hundred millions. Every figure that the game shortens goes
/// through it, so that one amount reads the same on every screen; the caller decides from where. Arabic comes shaped
/// unless `rightToLeft` is false, for a figure that goes into another text first. Main thread only, once the texts have
/// loaded.
std::string ShortAmount(int64_t amount, bool rightToLeft = true);

} // namespace Korvalen::Enterprise
