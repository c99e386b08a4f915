#pragma once

namespace Korvalen::Desktop {

/// Makes sure that the data folder can hold a save, and that no other launch is using it: one writer per folder. Then
/// removes the drafts of files that earlier launches were killed while writing.
/// Throws IoError, naming the folder and why, when it cannot be used. The claim lasts as long as the process; the
/// system lets go of it when the process ends, however it ends. Calling it again for the same folder does nothing.
void ClaimDataFolder();

} // namespace Korvalen::Desktop
