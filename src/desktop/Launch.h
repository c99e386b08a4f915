#pragma once

namespace Korvalen::Desktop {

/// Makes the device what the settings describe (language, screen, network, time zone).
void ApplyDeviceSettings();

/// Starts the game, with or without a window. The settings and the data folder must be in place.
void StartGame();

} // namespace Korvalen::Desktop
