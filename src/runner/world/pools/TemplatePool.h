#pragma once

#include "runner/world/pools/PoolTemplateBase.h"

namespace Korvalen::Brisklane {

/// The instances of one template. It grows by one whenever it is asked while empty, and keeps what it takes back, so a
/// despawned instance may still be read.
class TemplatePool {
public:
    Ref<PoolTemplateBase> TemplateSource;
    /// What the pool is expected to need. It neither limits nor fills the pool.
    int Count = 10;
    /// Counted only while the manager measures its pools.
    int TelemetryPeakUsedCount = 0;
    int TelemetrySpawnCount = 0;
    int TelemetryDespawnCount = 0;
    /// Hand-outs that found the pool empty and made an instance.
    int TelemetryOverflowCount = 0;

    /// Pools are never filled ahead of use: an instance is made the first time one more is needed.
    static constexpr bool PrewarmPools = false;

    Ref<PoolTemplateBase> New(TemplatePoolManager& manager);
    /// Ignores an instance that is not handed out.
    void Delete(PoolTemplateBase& instance, TemplatePoolManager& manager);
    bool TryDestroyFreeInstance();
    /// Starts a measurement from the instances in use now.
    void ResetTelemetryCounters();
    /// Destroys every instance, also those in use.
    void Destroy();

    int FreeCount() const { return static_cast<int>(_free.size()); }
    int UsedCount() const { return static_cast<int>(_used.size()); }
    int TotalCount() const { return FreeCount() + UsedCount(); }
    std::string ToString() const;

private:
    Ref<PoolTemplateBase> CreateInstance(TemplatePoolManager& manager) const;

    std::vector<Ref<PoolTemplateBase>> _free;
    std::vector<Ref<PoolTemplateBase>> _used;
};

} // namespace Korvalen::Brisklane
