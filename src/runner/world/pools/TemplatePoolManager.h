#pragma once

#include "foundation/util/ActiveComponent.h"
#include "foundation/util/AssetReference.h"
#include "runner/world/pools/PoolCounting.h"
#include "runner/world/pools/TemplatePoolsConfig.h"
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class UniverseConfig;

/// Owns every pooled instance on the track, and hands them out by their template's hash id.
class TemplatePoolManager : public ActiveComponent {
public:
    TemplatePoolsConfig* GlobalConfig = nullptr;
    Brisklane::UniverseConfig* UniverseConfig = nullptr;

    /// Creates the global pools, giving the frame back after every `poolsPerFrame`.
    Engine::Task<> Init(int poolsPerFrame);

    /// None when no pool has this id.
    Ref<PoolTemplateBase> Spawn(int hashId);
    /// The same; an instance of another class throws.
    template <class T>
    Ref<T> Spawn(int hashId) {
        const Ref<PoolTemplateBase> instance = Spawn(hashId);
        if (instance && !instance.As<T>())
            throw Engine::InvalidCastError("{} is not of the expected class", instance->ObjectName());
        return instance.As<T>();
    }
    void Despawn(PoolTemplateBase& instance);
    bool IsInPool(int hashId) const { return _pools.contains(hashId); }
    /// None when no pool has this id.
    const TemplatePool* FindPool(int hashId) const;

    /// Pools an object that was assembled in code, which becomes the template. Its `HashId` changes if that is taken.
    void CreateSpecialPool(const Ref<PoolTemplateBase>& instance);

    void LoadWorldTemplatePools(WorldConfig& world);
    /// The world's pools stay until `ResetTemplatePools`.
    void UnloadWorldTemplatePools(WorldConfig& world);
    /// Trims the pools back to the global configuration and the special ones.
    void ResetTemplatePools();

    /// While this holds, the pools count their hand-outs, returns, overflows and peaks.
    bool IsCounting() const { return _counting && _counting->IsCounting(); }
    /// The measurement that the pools report to, or none; the manager keeps it from then on.
    PoolCounting* Counting() const { return _counting.get(); }
    void SetCounting(std::unique_ptr<PoolCounting> counting) { _counting = std::move(counting); }
    /// Starts every pool's counts afresh, from what each has in use now.
    void ResetPoolCounters();

    const std::map<int, TemplatePool>& Pools() const { return _pools; }
    const std::vector<AssetReference>& OnDemandWorldConfigRefs() const { return _onDemandWorldConfigRefs; }

    /// Byte counts.
    struct PoolMemorySnapshot {
        int64_t Allocated = 0, Reserved = 0, UnusedReserved = 0, ManagedUsed = 0, ManagedHeap = 0;
        static PoolMemorySnapshot Now();
        static PoolMemorySnapshot Max(const PoolMemorySnapshot& a, const PoolMemorySnapshot& b);
    };
    static std::string SanitizeTelemetryValue(const std::string& value);

private:
    void RepopulateOnDemandWorldConfigs();
    bool InitializePool(const TemplatePool& entry);
    WorldTemplatePoolsConfig& GetOrLoadOnDemandWorldConfig(WorldConfig& world);

    std::map<int, TemplatePool> _pools;
    std::map<int, int> _globalCounts;
    std::set<int> _specialPoolKeys;
    std::map<const WorldConfig*, WorldTemplatePoolsConfig*> _loadedWorldConfigs;
    std::vector<AssetReference> _onDemandWorldConfigRefs;
    std::unique_ptr<PoolCounting> _counting;
};

} // namespace Korvalen::Brisklane
