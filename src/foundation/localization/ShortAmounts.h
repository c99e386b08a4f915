#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Enterprise {

/// A large amount as the player's language shortens it, in thousands below a million and in millions from there, to
/// one decimal that is cut off, never rounded up, and left out when it is 0: "12.5K", "3,8К", "100 ألف", and "1.2만",
/// "1.2万" and "1.2萬" in Korean, Japanese and Traditional Chinese, which count in ten thousands. Every figure that the
/// game shortens goes through it; the caller decides from where. Arabic comes shaped unless `rightToLeft` is false, for
/// a figure that goes into another text first. Main thread only, once the texts have loaded.
std::string ShortAmount(int64_t amount, bool rightToLeft = true);

} // namespace Korvalen::Enterprise
