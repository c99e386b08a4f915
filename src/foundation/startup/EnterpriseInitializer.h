#pragma once

#include "foundation/Enterprise.h"

/// The first code of the framework to run: it brings up crash reporting before any scene or manager exists.
namespace Korvalen::Enterprise::EnterpriseInitializer {

/// The application calls it at start-up. Later calls do nothing.
void Init();

} // namespace Korvalen::Enterprise::EnterpriseInitializer
