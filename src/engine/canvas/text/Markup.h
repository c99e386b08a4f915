#pragma once

#include "engine/canvas/text/TextLayout.h"

namespace Korvalen::Engine {

/// Fills `characters` with the code points of `text` and the style that its tags give each. A tag that is not
/// understood stays as text.
void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<CharacterBox>& characters);

} // namespace Korvalen::Engine
