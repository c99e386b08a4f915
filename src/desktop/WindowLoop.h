#pragma once

namespace Korvalen::Desktop {

/// Opens the window and plays the game in it, in real time, until it is closed or the process is asked to end.
/// Returns the exit code.
int PlayInWindow();

} // namespace Korvalen::Desktop
