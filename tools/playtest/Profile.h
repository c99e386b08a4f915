#pragma once

#include <string>

namespace Korvalen::Playtest {

/// Writes the saved game tests/profiles/<name>.yaml, a map of store names to their keys and values, into the stores.
void InstallProfile(const std::string& name);

} // namespace Korvalen::Playtest
