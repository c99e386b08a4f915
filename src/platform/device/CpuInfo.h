#pragma once

#include "platform/device/UArch.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

namespace Cpu {

/// Cores of one design that share a clock.
struct Cluster {
    uint32_t ProcessorStart = 0;
    uint32_t ProcessorCount = 0;
    uint32_t CoreStart = 0;
    uint32_t CoreCount = 0;
    uint32_t ClusterId = 0;
    Enterprise::Vendor Vendor{};
    Enterprise::UArch UArch{};
    uint32_t CpuId = 0;
    uint32_t Midr = 0;
    uint64_t Frequency = 0;

    bool operator==(const Cluster&) const = default;
};

/// A physical core. `CpuId` is set on x86 and `Midr` on Arm.
struct Core {
    uint32_t ProcessorStart = 0;
    uint32_t ProcessorCount = 0;
    uint32_t CoreId = 0;
    std::optional<Cpu::Cluster> Cluster;
    Enterprise::Vendor Vendor{};
    Enterprise::UArch UArch{};
    uint32_t CpuId = 0;
    uint32_t Midr = 0;
    uint64_t Frequency = 0;

    bool operator==(const Core&) const = default;
};

/// A logical processor.
struct Processor {
    /// The hardware thread's number within its core.
    uint32_t SmtId = 0;
    std::optional<Cpu::Core> Core;

    bool operator==(const Processor&) const = default;
};

/// A chip.
struct Package {
    std::string Name;
    uint32_t ProcessorStart = 0;
    uint32_t ProcessorCount = 0;
    uint32_t CoreStart = 0;
    uint32_t CoreCount = 0;
    uint32_t ClusterStart = 0;
    uint32_t ClusterCount = 0;

    bool operator==(const Package&) const = default;
};

} // namespace Cpu

/// The device's processor topology. It is read once and shared for as long as any `CpuInfo` lives. Main thread only.
class CpuInfo {
public:
    CpuInfo();

    /// False when the topology could not be read; the lists are empty then.
    bool Valid() const { return !Processors().empty(); }

    const std::vector<Cpu::Processor>& Processors() const { return _topology->Processors; }
    const std::vector<Cpu::Core>& Cores() const { return _topology->Cores; }
    const std::vector<Cpu::Cluster>& Clusters() const { return _topology->Clusters; }
    const std::vector<Cpu::Package>& Packages() const { return _topology->Packages; }

private:
    struct Topology {
        std::vector<Cpu::Processor> Processors;
        std::vector<Cpu::Core> Cores;
        std::vector<Cpu::Cluster> Clusters;
        std::vector<Cpu::Package> Packages;
    };

    static Topology ReadTopology();

    std::shared_ptr<const Topology> _topology;
};

namespace CpuUtils {
inline CpuInfo GetCpuInfo() {
    return {};
}
} // namespace CpuUtils

} // namespace Korvalen::Enterprise
