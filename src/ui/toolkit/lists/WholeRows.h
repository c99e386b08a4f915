#pragma once

#include "engine/canvas/widgets/ScrollRect.h"

namespace Korvalen::Brisklane {

/// Where a list that the game scrolls to its foot stops, as a normalized position: with the row that the top of its
/// view crosses there shown whole or not at all, never as a sliver of buttons under the list's header. A row that
/// would show less than half moves out of sight, on bottom padding that grows just enough from `footPadding`; one
/// that would show more comes down whole. A list may stand between its own rows only where a row is shorter than the
/// view: a taller one counts by its own rows.
float WholeRowsAtFoot(Engine::ScrollRect& list, float footPadding);

} // namespace Korvalen::Brisklane
