/*
 * Supplies the pool measurement with memory figures, text fit for its records, and a fresh start
 * of all counters.
 */
#include "runner/world/pools/TemplatePoolManager.h"

#include "platform/performance/MemoryUtils.h"

#include <algorithm>

namespace Korvalen::Brisklane {

TemplatePoolManager::PoolMemorySnapshot TemplatePoolManager::PoolMemorySnapshot::Now() {
    // The game has no managed heap: those two figures stay 0.
    const auto process = Enterprise::MemoryUtils::GetProcessMemoryInfo(false);
    // Negative readings count as 0. With 300 resident and 500 reserved, 200 are unused.
    const int64_t resident = std::max<int64_t>(process.RealMemorySize, 0);
    const int64_t reserved = std::max<int64_t>(process.VirtualMemorySize, 0);
    return {.Allocated = resident, .Reserved = reserved, .UnusedReserved = std::max<int64_t>(reserved - resident, 0)};
}

TemplatePoolManager::PoolMemorySnapshot TemplatePoolManager::PoolMemorySnapshot::Max(const PoolMemorySnapshot& a,
                                                                                     const PoolMemorySnapshot& b) {
    // Each figure is compared on its own, so the result may combine peaks from different moments.
    return {std::max(a.Allocated, b.Allocated), std::max(a.Reserved, b.Reserved),
            std::max(a.UnusedReserved, b.UnusedReserved), std::max(a.ManagedUsed, b.ManagedUsed),
            std::max(a.ManagedHeap, b.ManagedHeap)};
}

std::string TemplatePoolManager::SanitizeTelemetryValue(const std::string& value) {
    if (value.empty()) return "none";
    std::string clean = value;
    // Pipes and line breaks are replaced one for one, so "a|b" becomes "a/b" and the length stays
    // the same.
    std::ranges::replace(clean, '|', '/');
    std::ranges::replace(clean, '\r', ' ');
    std::ranges::replace(clean, '\n', ' ');
    return clean;
}

void TemplatePoolManager::ResetPoolCounters() {
    for (auto& [key, pool] : _pools) pool.ResetTelemetryCounters();
}

} // namespace Korvalen::Brisklane
