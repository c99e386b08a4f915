/*
 * Measures how a manager's object pools are used over an arena tournament and turns the counts
 * into one text batch. Beginning a stage opens the session if none is running and resets the pool
 * counters; reporting the stage copies the counters into records, folds them into the tournament
 * totals and keeps a stage report. The tournament report then writes the kept stage reports and
 * the totals to the log, leaves the same text as the pending batch and ends the session. A static
 * state shared by all instances holds that batch and the manager being measured, so a session can
 * be finalized without knowing whose it is.
 */
#include "modes/arena/ObstacleArenaPoolTelemetry.h"

#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/math/Random.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/AppPlugin.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// Printed as `schema=` near the top of each report, next to the fields whose layout it numbers.
constexpr int SchemaVersion = 2;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

/// The manager whose pools measure a tournament now, and the text that the last measured one left.
struct PoolTelemetryState {
    // Set whenever a stage begins, so the last manager to begin one holds it; empty again after
    // that manager's tournament report.
    Ref<TemplatePoolManager> Active;
    std::string Pending;
};

// Takes differences as well as sizes, so the result may be negative: -1572864 bytes gives "-1.5".
std::string Megabytes(int64_t bytes) {
    return fmt::format("{:.1f}", bytes / BytesPerMegabyte);
}

} // namespace

// Gives the telemetry attached to these pools, attaching a new one when their counting object is
// not of this type. The reference is taken before the move, since the local pointer is empty once
// the pools own the object.
ObstacleArenaPoolTelemetry& ObstacleArenaPoolTelemetry::Of(TemplatePoolManager& pools) {
    if (auto* telemetry = Engine::CastTo<ObstacleArenaPoolTelemetry>(pools.Counting())) return *telemetry;
    auto telemetry = std::make_unique<ObstacleArenaPoolTelemetry>(pools);
    ObstacleArenaPoolTelemetry& made = *telemetry;
    pools.SetCounting(std::move(telemetry));
    return made;
}

// `hashId` has to be the key under which the manager lists the pool, because the stage records
// look the owner up by it. Loading the same key again replaces the name, and the names outlast a
// tournament.
void ObstacleArenaPoolTelemetry::OnWorldPoolLoaded(int hashId, const std::string& worldName) {
    _obstacleArenaPoolOwners[hashId] = worldName;
}

// Starts one attempt at a stage. The first call opens a session, and later calls within it add
// attempts, so playing one stage twice gives attempts 1 and 2. A stage begun again before it was
// reported leaves no report, though its attempt number is spent.
void ObstacleArenaPoolTelemetry::BeginObstacleArenaPoolTelemetry(const std::string& stage) {
    Engine::Static<PoolTelemetryState>().Active = &_pools;
    if (!_isObstacleArenaPoolTelemetryActive) {
        _isObstacleArenaPoolTelemetryActive = true;
        // Padding to 16 digits guarantees that there are eight to cut, even when the random number
        // is small.
        _obstacleArenaPoolTelemetrySessionId = fmt::format("{:016x}", Engine::Random::NextBits()).substr(0, 8);
        _obstacleArenaTelemetryAttempt = 0;
        _obstacleArenaTournamentPoolTelemetry.clear();
        _obstacleArenaStageTelemetryReports.clear();
        // The peak starts at the opening snapshot and is raised when a stage or the tournament is
        // reported, so a spike between those moments goes unseen.
        _obstacleArenaTournamentStartMemory = _obstacleArenaTournamentPeakCheckpointMemory = PoolMemorySnapshot::Now();
    }
    _currentObstacleArenaTelemetryStage = stage.empty() ? "unknown" : stage;
    ++_obstacleArenaTelemetryAttempt;
    _obstacleArenaStageTelemetryOpen = true;
    _obstacleArenaStageStartMemory = PoolMemorySnapshot::Now();
    // The merge adds a stage's spawns, despawns and overflows to the totals, so counts carried
    // over from an earlier stage would be added twice.
    _pools.ResetPoolCounters();
}

void ObstacleArenaPoolTelemetry::ReportObstacleArenaStagePoolTelemetry(const std::string& outcome,
                                                                       const std::string& world) {
    // Closing the stage below makes a second report of it do nothing, which keeps its counts from
    // being merged twice.
    if (!_isObstacleArenaPoolTelemetryActive || !_obstacleArenaStageTelemetryOpen) return;
    auto records = CollectStageTelemetryRecords();
    // Merging has to come before the records are moved into the stage report, and before another
    // stage begins, because it reads the current attempt number.
    MergeIntoTournamentTelemetry(records);
    SortTelemetryRecords(records);
    const PoolMemorySnapshot now = PoolMemorySnapshot::Now();
    // The stage report carries the tournament's peak so far, not its own: with 500 MB allocated at
    // the start, 620 after the first stage and 580 after the second, the second report shows 580
    // and a peak of 620.
    _obstacleArenaTournamentPeakCheckpointMemory =
        PoolMemorySnapshot::Max(_obstacleArenaTournamentPeakCheckpointMemory, now);
    _obstacleArenaStageTelemetryReports.push_back(
        {_obstacleArenaTelemetryAttempt, _currentObstacleArenaTelemetryStage, outcome, world, std::move(records), now,
         _obstacleArenaStageStartMemory, _obstacleArenaTournamentPeakCheckpointMemory});
    _obstacleArenaStageTelemetryOpen = false;
}

std::vector<ObstacleArenaPoolTelemetry::ObstacleArenaPoolTelemetryRecord>
ObstacleArenaPoolTelemetry::CollectStageTelemetryRecords() const {
    std::vector<ObstacleArenaPoolTelemetryRecord> records;
    for (const auto& [key, pool] : _pools.Pools()) {
        const auto owner = _obstacleArenaPoolOwners.find(key);
        const bool owned = owner != _obstacleArenaPoolOwners.end();
        // A pool that a world loaded is recorded even when idle, so that it counts as unused in
        // the summary. A pool without an owner is left out unless something happened in it.
        if (!owned && pool.TelemetrySpawnCount == 0 && pool.TelemetryPeakUsedCount == 0 &&
            pool.TelemetryOverflowCount == 0)
            continue;
        // Use of an attempt means a spawn during it. A pool with a peak of 3 but no spawns is
        // still recorded, with zeros in its three attempt fields.
        const bool used = pool.TelemetrySpawnCount > 0;
        records.push_back({.Key = key,
                           .Owner = owned ? owner->second : "Shared",
                           .Template = pool.TemplateSource ? pool.TemplateSource->ObjectName() : "null",
                           .Configured = pool.Count,
                           .MaxTotal = pool.TotalCount(),
                           .PeakUsed = pool.TelemetryPeakUsedCount,
                           .EndUsed = pool.UsedCount(),
                           .Spawns = pool.TelemetrySpawnCount,
                           .Despawns = pool.TelemetryDespawnCount,
                           .Overflows = pool.TelemetryOverflowCount,
                           .AttemptsUsed = used ? 1 : 0,
                           .FirstAttemptUsed = used ? _obstacleArenaTelemetryAttempt : 0,
                           .LastAttemptUsed = used ? _obstacleArenaTelemetryAttempt : 0});
    }
    return records;
}

// Combines a stage with the totals per pool key. With 5 spawns and a peak of 4 in one stage, then
// 3 spawns and a peak of 2 in the next, the total shows 8 spawns and a peak of 4.
void ObstacleArenaPoolTelemetry::MergeIntoTournamentTelemetry(
    const std::vector<ObstacleArenaPoolTelemetryRecord>& records) {
    for (const ObstacleArenaPoolTelemetryRecord& record : records) {
        auto [entry, created] = _obstacleArenaTournamentPoolTelemetry.try_emplace(record.Key);
        ObstacleArenaPoolTelemetryRecord& total = entry->second;
        if (created) total = {.Key = record.Key, .Owner = record.Owner, .Template = record.Template};
        // A later record marked "Shared" must not wipe out the name of a world that owned the pool
        // earlier.
        if (record.Owner != "Shared") total.Owner = record.Owner;
        total.Template = record.Template;
        total.Configured = std::max(total.Configured, record.Configured);
        total.MaxTotal = std::max(total.MaxTotal, record.MaxTotal);
        total.PeakUsed = std::max(total.PeakUsed, record.PeakUsed);
        // The latest stage wins here, as this is a level at a moment and not a count; a pool
        // missing from later stages keeps its last value.
        total.EndUsed = record.EndUsed;
        total.Spawns += record.Spawns;
        total.Despawns += record.Despawns;
        total.Overflows += record.Overflows;
        if (record.AttemptsUsed > 0) {
            ++total.AttemptsUsed;
            // Zero can mean "not used yet" because attempts are numbered from 1.
            if (total.FirstAttemptUsed == 0) total.FirstAttemptUsed = _obstacleArenaTelemetryAttempt;
            total.LastAttemptUsed = _obstacleArenaTelemetryAttempt;
        }
    }
}

// Puts the pools that overflowed most first, then those with the largest excess; the template name
// settles ties so that reports are easier to compare.
void ObstacleArenaPoolTelemetry::SortTelemetryRecords(std::vector<ObstacleArenaPoolTelemetryRecord>& records) {
    std::ranges::sort(records, [](const auto& a, const auto& b) {
        if (a.Overflows != b.Overflows) return a.Overflows > b.Overflows;
        if (a.Excess() != b.Excess()) return a.Excess() > b.Excess();
        return a.Template < b.Template;
    });
}

// Ends the session, after which the next stage begun opens a new one. A stage still open is not
// reported here, so its counts are missing from the batch and the totals unless it was reported
// beforehand.
void ObstacleArenaPoolTelemetry::ReportObstacleArenaTournamentPoolTelemetry(const std::string& outcome) {
    if (!_isObstacleArenaPoolTelemetryActive) return;
    ObstacleArenaStageTelemetryReport tournament{
        .Attempt = _obstacleArenaTelemetryAttempt, .Stage = _currentObstacleArenaTelemetryStage, .Outcome = outcome};
    for (const auto& [key, record] : _obstacleArenaTournamentPoolTelemetry) tournament.Records.push_back(record);
    SortTelemetryRecords(tournament.Records);
    tournament.Memory = PoolMemorySnapshot::Now();
    _obstacleArenaTournamentPeakCheckpointMemory =
        PoolMemorySnapshot::Max(_obstacleArenaTournamentPeakCheckpointMemory, tournament.Memory);
    tournament.BaselineMemory = _obstacleArenaTournamentStartMemory;
    tournament.PeakCheckpointMemory = _obstacleArenaTournamentPeakCheckpointMemory;

    const std::string& session = _obstacleArenaPoolTelemetrySessionId;
    std::string batch;
    batch.reserve(16384 + 8192 * (_obstacleArenaStageTelemetryReports.size() + 1));
    // The extra one is the tournament's own report: three stage reports give `reports=4`.
    batch += fmt::format("OA_POOL_TELEMETRY_BATCH_BEGIN session={} reports={}\n", session,
                         _obstacleArenaStageTelemetryReports.size() + 1);
    for (const auto& stage : _obstacleArenaStageTelemetryReports)
        batch += BuildTelemetryReport("stage", stage, false) + "\n";
    batch += BuildTelemetryReport("tournament", tournament, true) + "\n";
    batch += "OA_POOL_TELEMETRY_BATCH_END session=" + session;

    // Logging comes before the move below, which gives the text away. The new batch replaces an
    // earlier one that was still pending.
    Engine::Log::Info(batch);
    PoolTelemetryState& state = Engine::Static<PoolTelemetryState>();
    state.Pending = std::move(batch);
    _isObstacleArenaPoolTelemetryActive = _obstacleArenaStageTelemetryOpen = false;
    _currentObstacleArenaTelemetryStage.clear();
    _obstacleArenaTournamentPoolTelemetry.clear();
    _obstacleArenaStageTelemetryReports.clear();
    // Another manager may have begun a stage since, and its claim must stay.
    if (state.Active.Get() == &_pools) state.Active = nullptr;
}

// Writes one report as lines between a BEGIN and an END marker, without a final newline, which the
// caller adds. Text values go through the sanitizer because spaces, `=` and `|` separate the
// fields.
std::string ObstacleArenaPoolTelemetry::BuildTelemetryReport(const std::string& type,
                                                             const ObstacleArenaStageTelemetryReport& report,
                                                             bool withDetails) const {
    const auto clean = TemplatePoolManager::SanitizeTelemetryValue;
    std::string text;
    text.reserve(4096 + 96 * report.Records.size());
    const auto line = [&](const std::string& part) { text += part + "\n"; };
    const PoolMemorySnapshot& memory = report.Memory;
    line("OA_POOL_TELEMETRY_BEGIN");
    line(fmt::format("schema={} report={} session={} attempt={} stage={} outcome={} world={}", SchemaVersion,
                     clean(type), clean(_obstacleArenaPoolTelemetrySessionId), report.Attempt, clean(report.Stage),
                     clean(report.Outcome), clean(report.World)));
    line(fmt::format("app={} platform={} device={} systemMemoryMB={} quality={}",
                     clean(Enterprise::AppPlugin::AppVersion()), clean(Enterprise::SystemInfo::OperatingSystem()),
                     clean(Enterprise::SystemInfo::DeviceModel()), Enterprise::SystemInfo::SystemMemorySize(),
                     clean("default")));
    // The delta is measured from the report's own baseline: the stage's start for a stage, the
    // tournament's start for the tournament. It is negative when memory was released.
    line(fmt::format("memoryMB allocated={} reserved={} unusedReserved={} managedUsed={} managedHeap={} "
                     "deltaAllocated={} peakCheckpointAllocated={}",
                     Megabytes(memory.Allocated), Megabytes(memory.Reserved), Megabytes(memory.UnusedReserved),
                     Megabytes(memory.ManagedUsed), Megabytes(memory.ManagedHeap),
                     Megabytes(memory.Allocated - report.BaselineMemory.Allocated),
                     Megabytes(report.PeakCheckpointMemory.Allocated)));
    // `peaks` adds up peaks that pools may have reached at different times: peaks of 4 and 6 give
    // 10, even if the two were never in use together.
    int64_t configured = 0, maxTotal = 0, peaks = 0, endUsed = 0, excess = 0, spawns = 0, despawns = 0, overflows = 0;
    int unused = 0;
    for (const auto& record : report.Records) {
        configured += record.Configured;
        maxTotal += record.MaxTotal;
        peaks += record.PeakUsed;
        endUsed += record.EndUsed;
        excess += record.Excess();
        spawns += record.Spawns;
        despawns += record.Despawns;
        overflows += record.Overflows;
        unused += record.PeakUsed == 0;
    }
    line(fmt::format("summary pools={} unusedPools={} configured={} maxTotal={} sumPoolPeaks={} endUsed={} "
                     "excessVsPeak={} spawns={} despawns={} overflows={}",
                     report.Records.size(), unused, configured, maxTotal, peaks, endUsed, excess, spawns, despawns,
                     overflows));
    if (withDetails) {
        // The names must stay in the order of the values in the row format below, 13 of each.
        line("columns=owner|template|configured|maxTotal|peakUsed|endUsed|spawns|despawns|overflows|excess|"
             "attemptsUsed|firstAttempt|lastAttempt");
        for (const auto& r : report.Records) {
            line(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", clean(r.Owner), clean(r.Template), r.Configured,
                             r.MaxTotal, r.PeakUsed, r.EndUsed, r.Spawns, r.Despawns, r.Overflows, r.Excess(),
                             r.AttemptsUsed, r.FirstAttemptUsed, r.LastAttemptUsed));
        }
    } else {
        // Stage reports stay short by listing just the pools that were in use, as `template:peak`
        // pairs.
        std::string peaksText;
        for (const auto& record : report.Records) {
            if (record.PeakUsed == 0) continue;
            if (!peaksText.empty()) peaksText += ",";
            peaksText += fmt::format("{}:{}", clean(record.Template), record.PeakUsed);
        }
        line("activePeaks=" + (peaksText.empty() ? std::string("none") : peaksText));
    }
    text += "OA_POOL_TELEMETRY_END session=" + _obstacleArenaPoolTelemetrySessionId;
    return text;
}

// Does nothing when no manager is being measured. The reference is copied out first because the
// report clears the shared one while it runs.
void ObstacleArenaPoolTelemetry::FinalizeActiveObstacleArenaPoolTelemetry(const std::string& outcome) {
    if (const Ref<TemplatePoolManager> active = Engine::Static<PoolTelemetryState>().Active)
        Of(*active).ReportObstacleArenaTournamentPoolTelemetry(outcome);
}

// Discards the kept batch without sending it anywhere, so a caller that needs the text has to take
// it first.
void ObstacleArenaPoolTelemetry::FlushPendingObstacleArenaPoolTelemetry() {
    Engine::Static<PoolTelemetryState>().Pending.clear();
}

// Empty until a tournament has been reported and after a flush. The reference is to the shared
// text itself, which the next tournament report overwrites, so copy it to keep it.
const std::string& ObstacleArenaPoolTelemetry::PendingObstacleArenaPoolTelemetryReport() {
    return Engine::Static<PoolTelemetryState>().Pending;
}

} // namespace Korvalen::Brisklane
