#pragma once

#include "foundation/util/ActiveComponent.h"
#include "foundation/util/AssetReference.h"
#include "runner/world/pools/TemplatePoolsConfig.h"
#include <map>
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

    /// While this holds, the pools count their hand-outs, returns, overflows and peaks. The obstacle arena's
    /// measurement of its stages switches it on.
    bool IsObstacleArenaPoolTelemetryActive() const { return _isObstacleArenaPoolTelemetryActive; }
    /// Forgets the report of the last measured tournament, if one waits; called when the player is back home.
    static void FlushPendingObstacleArenaPoolTelemetry();
    /// The obstacle arena's measurement: a stage attempt begins with the stage's name and ends with its outcome and
    /// world; the tournament's end writes one report of all its attempts to the log, and keeps it as the pending one.
    void BeginObstacleArenaPoolTelemetry(const std::string& stage);
    void ReportObstacleArenaStagePoolTelemetry(const std::string& outcome, const std::string& world);
    void ReportObstacleArenaTournamentPoolTelemetry(const std::string& outcome);
    /// Ends the tournament of whichever manager measures one.
    static void FinalizeActiveObstacleArenaPoolTelemetry(const std::string& outcome);
    /// The report of the last measured tournament; empty once flushed.
    static const std::string& PendingObstacleArenaPoolTelemetryReport();

    const std::map<int, TemplatePool>& Pools() const { return _pools; }
    const std::vector<AssetReference>& OnDemandWorldConfigRefs() const { return _onDemandWorldConfigRefs; }

    /// Byte counts.
    struct PoolMemorySnapshot {
        int64_t Allocated = 0, Reserved = 0, UnusedReserved = 0, ManagedUsed = 0, ManagedHeap = 0;
        static PoolMemorySnapshot Now();
        static PoolMemorySnapshot Max(const PoolMemorySnapshot& a, const PoolMemorySnapshot& b);
    };
    struct ObstacleArenaPoolTelemetryRecord {
        int Key = 0;
        std::string Owner, Template;
        int Configured = 0, MaxTotal = 0, PeakUsed = 0, EndUsed = 0, Spawns = 0, Despawns = 0, Overflows = 0;
        int AttemptsUsed = 0, FirstAttemptUsed = 0, LastAttemptUsed = 0;
        int Excess() const { return std::max(0, Configured - PeakUsed); }
    };
    static std::string SanitizeTelemetryValue(const std::string& value);

private:
    struct ObstacleArenaStageTelemetryReport {
        int Attempt = 0;
        std::string Stage, Outcome, World;
        std::vector<ObstacleArenaPoolTelemetryRecord> Records;
        PoolMemorySnapshot Memory, BaselineMemory, PeakCheckpointMemory;
    };

    std::vector<ObstacleArenaPoolTelemetryRecord> CollectStageTelemetryRecords() const;
    void MergeIntoTournamentTelemetry(const std::vector<ObstacleArenaPoolTelemetryRecord>& records);
    static void SortTelemetryRecords(std::vector<ObstacleArenaPoolTelemetryRecord>& records);
    std::string BuildTelemetryReport(const std::string& type, const ObstacleArenaStageTelemetryReport& report,
                                     bool withDetails) const;

    void RepopulateOnDemandWorldConfigs();
    bool InitializePool(const TemplatePool& entry);
    WorldTemplatePoolsConfig& GetOrLoadOnDemandWorldConfig(WorldConfig& world);

    std::map<int, TemplatePool> _pools;
    std::map<int, int> _globalCounts;
    std::set<int> _specialPoolKeys;
    std::map<const WorldConfig*, WorldTemplatePoolsConfig*> _loadedWorldConfigs;
    std::vector<AssetReference> _onDemandWorldConfigRefs;
    bool _isObstacleArenaPoolTelemetryActive = false;
    bool _obstacleArenaStageTelemetryOpen = false;
    std::map<int, std::string> _obstacleArenaPoolOwners;
    /// Keyed as the records are: by the pool's hash id.
    std::map<int, ObstacleArenaPoolTelemetryRecord> _obstacleArenaTournamentPoolTelemetry;
    std::vector<ObstacleArenaStageTelemetryReport> _obstacleArenaStageTelemetryReports;
    std::string _obstacleArenaPoolTelemetrySessionId;
    std::string _currentObstacleArenaTelemetryStage;
    int _obstacleArenaTelemetryAttempt = 0;
    PoolMemorySnapshot _obstacleArenaTournamentStartMemory;
    PoolMemorySnapshot _obstacleArenaStageStartMemory;
    PoolMemorySnapshot _obstacleArenaTournamentPeakCheckpointMemory;
};

} // namespace Korvalen::Brisklane
