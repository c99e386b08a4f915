#pragma once

#include "engine/core/Enum.h"

namespace Korvalen::Enterprise {

/// Where a record is saved to, or restored from.
enum class PersistenceType { None = 0, Disk = 1, Backend = 2, Cloud = 4, All = 7 };
FLAGS_ENUM(PersistenceType);

} // namespace Korvalen::Enterprise
