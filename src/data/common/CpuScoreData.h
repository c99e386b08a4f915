#pragma once

#include "engine/assets/Assets.h"

#include <vector>

namespace Korvalen::Brisklane {

/// Rates a processor by the kinds of core it has.
struct CpuScoreData : Engine::Asset {
    enum class CpuQuality { Low, Medium, High };

    struct CpuScoreDataEntry {
        /// The micro-architecture's number in the processor-information library.
        int Arch = 0;
        CpuQuality Quality = CpuQuality::Low;
    };

    struct Cluster {
        int Arch = 0;
        int CoreCount = 0;
    };

    static constexpr int KryoArch = 0x400102;

    /// A micro-architecture that is not listed counts as good.
    std::vector<CpuScoreDataEntry> Entries;

    CpuQuality GetScore(const std::vector<Cluster>& clusters, int& badCores, int& midCores, int& goodCores) const;
};

} // namespace Korvalen::Brisklane
