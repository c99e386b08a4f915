#pragma once

namespace Korvalen::Engine {

/// Gives the heap's free pages back to the system, on a worker thread: what a load frees on its way would otherwise
/// stay with the process. Nothing while an earlier one is still under way. Main thread only.
void ReturnFreeMemory();

} // namespace Korvalen::Engine
