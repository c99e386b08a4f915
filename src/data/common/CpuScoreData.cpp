/*
 * Rates a processor in two steps: the cores of its clusters are summed into three counts by the
 * quality listed for their architecture, then the counts decide the grade. The counts also go back
 * to the caller, who need not clear them first.
 */
#include "data/common/CpuScoreData.h"

#include "engine/assets/Describe.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CpuScoreData::CpuQuality, Low, Medium, High);

DESCRIBE(CpuScoreData::CpuScoreDataEntry) {
    FIELD(Arch);
    FIELD(Quality);
}

DESCRIBE(CpuScoreData, Engine::Asset) {
    FIELD(Entries);
}

CpuScoreData::CpuQuality CpuScoreData::GetScore(const std::vector<Cluster>& clusters, int& badCores, int& midCores,
                                                int& goodCores) const {
    badCores = midCores = goodCores = 0;
    for (const Cluster& cluster : clusters) {
        const auto entry = std::ranges::find(Entries, cluster.Arch, &CpuScoreDataEntry::Arch);
        switch (entry == Entries.end() ? CpuQuality::High : entry->Quality) {
        case CpuQuality::Low: badCores += cluster.CoreCount; break;
        case CpuQuality::Medium: midCores += cluster.CoreCount; break;
        case CpuQuality::High: goodCores += cluster.CoreCount; break;
        }
    }

    // The four-core chips of this family are slower than the later ones that report the same micro-architecture.
    const bool allKryo = std::ranges::all_of(clusters, [](const Cluster& cluster) { return cluster.Arch == KryoArch; });
    // An empty list passes `all_of` too, but its sum is 0, so it ends as Low below.
    if (allKryo && badCores + midCores + goodCores == 4) return CpuQuality::Medium;

    // One good core among seven low ones gives Medium, and so do two medium cores; a single medium
    // core with no good one gives Low.
    if (goodCores > 1) return CpuQuality::High;
    return midCores > 1 || goodCores == 1 ? CpuQuality::Medium : CpuQuality::Low;
}

} // namespace Korvalen::Brisklane
