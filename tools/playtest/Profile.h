#pragma once

#include <string>

namespace Korvalen::Playtest {

/// Leaves a saved game in the data folder by playing tests/profiles/<name>.play there, in a process of its own.
/// Since the game itself writes it, a profile always has the current format.
void InstallProfile(const std::string& name);

} // namespace Korvalen::Playtest
