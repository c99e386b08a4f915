/*
 * Copies what the cpuinfo library knows of the processors into records of its own, so that the
 * result does not depend on the library's tables. The constructor shares one topology among the
 * CpuInfo objects alive at the same time and reads it only when there is none.
 */
#include "platform/device/CpuInfo.h"

#include "engine/core/Static.h"

#include <cpuinfo.h>
#include <span>

namespace Korvalen::Enterprise {
namespace {

/// Cores and clusters describe their design with the same fields.
template <class Record, class Source>
Record WithDesignOf(const Source& source) {
    Record record;
    record.ProcessorStart = source.processor_start;
    record.ProcessorCount = source.processor_count;
    record.Vendor = static_cast<Vendor>(source.vendor);
    record.UArch = static_cast<UArch>(source.uarch);
    record.Frequency = source.frequency;
#if CPUINFO_ARCH_X86 || CPUINFO_ARCH_X86_64
    // The library's structs have this field only on x86, and `midr` only on ARM, so the choice has
    // to be made by the preprocessor.
    record.CpuId = source.cpuid;
#elif CPUINFO_ARCH_ARM || CPUINFO_ARCH_ARM64
    record.Midr = source.midr;
#endif
    return record;
}

Cpu::Cluster Copy(const cpuinfo_cluster& source) {
    auto cluster = WithDesignOf<Cpu::Cluster>(source);
    cluster.CoreStart = source.core_start;
    cluster.CoreCount = source.core_count;
    cluster.ClusterId = source.cluster_id;
    return cluster;
}

Cpu::Core Copy(const cpuinfo_core& source) {
    auto core = WithDesignOf<Cpu::Core>(source);
    core.CoreId = source.core_id;
    // Copied by value: each core carries its own cluster record, or none where the library gives
    // no cluster.
    if (source.cluster) core.Cluster = Copy(*source.cluster);
    return core;
}

Cpu::Processor Copy(const cpuinfo_processor& source) {
    return {source.smt_id, source.core ? std::optional(Copy(*source.core)) : std::nullopt};
}

Cpu::Package Copy(const cpuinfo_package& source) {
    return {source.name,       source.processor_start, source.processor_count, source.core_start,
            source.core_count, source.cluster_start,   source.cluster_count};
}

template <class Source>
auto CopyAll(const Source* first, uint32_t count) {
    // The Copy overload for the source type decides the record type. The overloads must stay above
    // this template, because the library's types lie in the global namespace and would not lead
    // the lookup to later ones.
    std::vector<decltype(Copy(*first))> records;
    for (const Source& source : std::span(first, count)) records.push_back(Copy(source));
    return records;
}

} // namespace

CpuInfo::CpuInfo() {
    auto& shared = Engine::Static<std::weak_ptr<const Topology>>();
    _topology = shared.lock();
    // `_topology` takes ownership first; a weak pointer set from the bare temporary would expire
    // at once. When the last owner goes, the next CpuInfo reads again.
    if (!_topology) shared = _topology = std::make_shared<Topology>(ReadTopology());
}

CpuInfo::Topology CpuInfo::ReadTopology() {
    // On failure the topology is empty, and it is shared like any other.
    if (!cpuinfo_initialize()) return {};

    Topology topology{CopyAll(cpuinfo_get_processors(), cpuinfo_get_processors_count()),
                      CopyAll(cpuinfo_get_cores(), cpuinfo_get_cores_count()),
                      CopyAll(cpuinfo_get_clusters(), cpuinfo_get_clusters_count()),
                      CopyAll(cpuinfo_get_packages(), cpuinfo_get_packages_count())};
    // Comes after the copies, which read through the library's pointers.
    cpuinfo_deinitialize();
    return topology;
}

} // namespace Korvalen::Enterprise
