#pragma once

namespace Korvalen::Desktop {

/// Answers the bridge's preference class from the engine's key-value stores in the data folder.
void InstallPreferenceStore();

} // namespace Korvalen::Desktop
