#pragma once

namespace Korvalen::Desktop {

/// Makes the device what the settings describe (language, screen, network, time zone).
void ApplyDeviceSettings();

/// Starts the game, with or without a window. The settings and the data folder must be in place. Throws, saying why,
/// when the data folder cannot be used or the first scene does not exist.
void StartGame();

} // namespace Korvalen::Desktop
