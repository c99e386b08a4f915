#pragma once

#include <cstddef>

namespace Korvalen::Engine::Detail {

/// Refuses further work for the main thread, cancels every blocked `Send`, and joins the workers.
void CloseThreads();
/// Accepts work again after a shutdown.
void ReopenThreads();
/// The threads of this process besides the calling one, none of which should be left once the game has closed. A
/// sanitizer's own threads, which run from start to end, are not counted.
size_t OtherThreads();

} // namespace Korvalen::Engine::Detail
