#pragma once

namespace Korvalen::Engine::Detail {

/// Refuses further work for the main thread, cancels every blocked `Send`, and joins the workers.
void CloseThreads();
/// Accepts work again after a shutdown.
void ReopenThreads();

} // namespace Korvalen::Engine::Detail
