#pragma once

namespace Korvalen::Desktop {

struct DataFolderRefused;

/// Makes the device what the settings describe (language, screen, network, time zone).
void ApplyDeviceSettings();

/// Starts the game, with or without a window. The settings and the data folder must be in place. Throws, saying why,
/// when the data folder cannot be used or the first scene does not exist.
void StartGame();

/// Starts no game where the data folder cannot be used: a notice of the device says why and what the player can do
/// about it, so that a launch from an icon, with nobody to read standard error, is not stopped in silence. Closing it
/// quits with status 1.
void ShowRefusal(const DataFolderRefused& refusal);

} // namespace Korvalen::Desktop
