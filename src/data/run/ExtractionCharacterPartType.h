#pragma once

namespace Korvalen::Brisklane {

/// The two parts of the extraction's character that its runs scatter on the track, each an account of its own.
enum class ExtractionCharacterPartType { Type0, Type1 };

} // namespace Korvalen::Brisklane
