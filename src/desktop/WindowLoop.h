#pragma once

namespace Korvalen::Desktop {

/// Opens the window and plays the game in it, in real time, until it is closed or the process is asked to end.
/// Returns the exit code.
int PlayInWindow();

struct DataFolderRefused;
/// Opens the window and shows in it why the game cannot start, until that notice or the window is closed. Returns
/// the exit code, which is 1.
int ShowRefusalInWindow(const DataFolderRefused& refusal);

} // namespace Korvalen::Desktop
