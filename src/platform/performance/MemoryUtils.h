#pragma once

#include "foundation/Enterprise.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvalen::Enterprise {

/// Sizes are in bytes; a figure that cannot be read is -1.
struct ProcessMemoryInfo {
    int64_t VirtualMemorySize = -1;
    /// Resident plus swapped out.
    int64_t RealMemorySize = -1;
    /// Major page faults since the process began.
    int64_t SwapInCounter = -1;

    int64_t SwapInSize() const;
};

struct SystemMemoryInfo {
    int64_t FreeResidentMemorySize = -1;
};

/// Memory figures from the proc file system. Nothing here throws.
namespace MemoryUtils {

ProcessMemoryInfo GetProcessMemoryInfo(bool includeSwapIn);
SystemMemoryInfo GetSystemMemoryInfo();
int64_t PageSize();

/// The last readings, without reading again.
int64_t GetProcessVirtualMemory();
int64_t GetProcessRealMemory();
int64_t GetProcessSwapInCounter();
int64_t GetFreeResidentSystemMemory();

/// The number after `name` on the line that starts with it, in a status or meminfo text.
std::optional<int64_t> ParseField(std::string_view text, std::string_view name);
/// A numeric entry of a process's stat line, counted from 0.
std::optional<int64_t> ParseStatEntry(std::string_view line, int entry);

} // namespace MemoryUtils

} // namespace Korvalen::Enterprise
