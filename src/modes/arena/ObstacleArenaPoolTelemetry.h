#pragma once

#include "runner/world/pools/PoolCounting.h"
#include "runner/world/pools/TemplatePoolManager.h"

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// The arena's measurement of the template pools: a stage attempt begins with the stage's name and ends with its
/// outcome and world; the tournament's end writes one report of all its attempts to the log, and keeps it as the
/// pending one.
class ObstacleArenaPoolTelemetry final : public PoolCounting {
public:
    using PoolMemorySnapshot = TemplatePoolManager::PoolMemorySnapshot;

    explicit ObstacleArenaPoolTelemetry(TemplatePoolManager& pools) : _pools(pools) {}

    /// The measurement of these pools, made and handed to them the first time.
    static ObstacleArenaPoolTelemetry& Of(TemplatePoolManager& pools);

    bool IsCounting() const override { return IsObstacleArenaPoolTelemetryActive(); }
    /// Loaded while measuring: the pool is put down to the world that brought it.
    void OnWorldPoolLoaded(int hashId, const std::string& worldName) override;

    bool IsObstacleArenaPoolTelemetryActive() const { return _isObstacleArenaPoolTelemetryActive; }
    /// Forgets the report of the last measured tournament, if one waits; called when the player is back home.
    static void FlushPendingObstacleArenaPoolTelemetry();
    void BeginObstacleArenaPoolTelemetry(const std::string& stage);
    void ReportObstacleArenaStagePoolTelemetry(const std::string& outcome, const std::string& world);
    void ReportObstacleArenaTournamentPoolTelemetry(const std::string& outcome);
    /// Ends the tournament of whichever pools measure one.
    static void FinalizeActiveObstacleArenaPoolTelemetry(const std::string& outcome);
    /// The report of the last measured tournament; empty once flushed.
    static const std::string& PendingObstacleArenaPoolTelemetryReport();

    struct ObstacleArenaPoolTelemetryRecord {
        int Key = 0;
        std::string Owner, Template;
        int Configured = 0, MaxTotal = 0, PeakUsed = 0, EndUsed = 0, Spawns = 0, Despawns = 0, Overflows = 0;
        int AttemptsUsed = 0, FirstAttemptUsed = 0, LastAttemptUsed = 0;
        int Excess() const { return std::max(0, Configured - PeakUsed); }
    };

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

    TemplatePoolManager& _pools;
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
