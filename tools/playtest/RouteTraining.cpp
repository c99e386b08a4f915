#include "bots/agent/RunnerPathAgentController.h"
#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathPolicyText.h"
#include "data/run/RunnerEntryData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "states/run/RunnerState.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

constexpr int MaxRuns = 20000;
constexpr int LaneCount = 3;

/// The arena's stage of that speed that draws the block, narrowed to it and made the arena's only stage, so that a
/// training run opens on it. A block of the easy arena is trained on its own world, which stands in for the arena's in
/// this process.
void NarrowArenaTo(const std::string& name, int speed, LevelBlockWithLane*& block) {
    UniverseConfig& universe = *GameController::Instance()->UniverseConfig;
    for (WorldConfig* world : {universe.ObstacleArenaWorld, universe.ObstacleArenaEasyWorld}) {
        for (WorldStage& stage : world->Stages) {
            if (!stage.LevelBlock() || Math::RoundToInt(stage.PlayerSpeed) != speed) continue;
            auto& items = stage.LevelBlock()->LevelBlockItems.SelectionItems;
            for (const auto& item : items) {
                auto* candidate = Engine::CastTo<LevelBlockWithLane>(item.ItemValue);
                if (!candidate || candidate->Name != name) continue;
                block = candidate;
                const LevelBlockItem kept = item;
                items = {kept};
                stage.LevelBlock()->LevelBlockItems.Reset();
                const WorldStage only = stage;
                world->Stages = {only};
                universe.ObstacleArenaWorld = world;
                return;
            }
        }
    }
    throw Failure("No stage of the arenas at speed {} draws a block named {}", speed, name);
}

/// Writes the policy's text to the file.
void Save(const std::string& text, const std::filesystem::path& file) {
    std::ofstream(file) << text;
}

/// One training of one block's policy from empty, in runs of the real game.
struct RouteTrainer {
    Session& Game;
    std::string BlockName;
    std::ofstream Log;
    RunnerPathBlockPolicy Policy;
    std::optional<RunnerPathTrainingResult> Result;
    /// Switched on beside those of the training configuration.
    bool KinematicsTrace = false;
    bool CollisionTrace = false;

    RunnerPathAgentController& Agent() { return *GameController::Instance()->RunnerPathAgentController; }

    /// One run: first from each timing-phase sample with each trigger bucket in turn, then from the start state that
    /// the policy asks for. False when no run is left to make.
    bool Attempt(const GlobalRunnerPathTrainingConfig& global, int sampleCount, int triggerCount, int run) {
        RunnerPathState start;
        start.Lane = 1;
        int phase = 0;
        if (run < sampleCount * triggerCount) {
            phase = run / triggerCount;
            start.TriggerBucket = triggerCount < 2 ? 0 : run % triggerCount;
        } else if (!Policy.TryChooseTrainingStartState(LaneCount, Policy.TimedObstacleBucketCount(), triggerCount,
                                                       sampleCount, start, phase)) {
            return false;
        }
        RunnerPathTrainingConfig config;
        config.TimeoutMultiplier = 3;
        config.ForcedStartLane = start.Lane;
        config.ForcedTimingPhaseSample = phase;
        config.ForcedTriggerBucket = start.TriggerBucket;
        config.TimingPhaseSampleCount = sampleCount;
        config.TimingPeriodSeconds = global.TimingPeriodSeconds;
        config.RunningSimulationSpeed = 1;
        config.LogTraining = Log.is_open();
        config.EnableKinematicsTrace = global.EnableKinematicsTrace || KinematicsTrace;
        config.EnableCollisionTrace = global.EnableCollisionTrace || CollisionTrace;
        config.TraceProgressBucket = global.TraceProgressBucket;
        config.TraceLane = global.TraceLane;
        Result.reset();
        Agent().TrainingLog = Log.is_open() ? [this](const std::string& line) { Log << line << '\n'; }
                                            : std::function<void(const std::string&)>{};
        LastConfig = config;
        Agent().StartTraining(&Policy, config, [this](const RunnerPathTrainingResult& result) { Result = result; });
        Run([this] { return Result.has_value(); });
        return true;
    }

    /// The edge that a state-aliasing stop left behind, forced once along each way there that the policy knows, in
    /// the run's own phase and trigger setting; each attempt's outcome beside what the policy has stored. The route
    /// bot's switch stays on meanwhile, as the run controller would otherwise end the probe.
    void Probe(const RunnerPathStateAliasProbePreset& preset) {
        RunnerPathStateAliasProbeOutcome stored;
        const bool hasStored = Policy.TryGetStateAliasProbeStoredOutcome(preset.SourceState, preset.Action, stored);
        fmt::print(stderr, "{}: probing {} {}, stored {}\n", BlockName, preset.SourceState.Text(),
                   Engine::EnumName(preset.Action), hasStored ? stored.Format() : std::string("nothing"));
        GameController& game = *GameController::Instance();
        const bool wasEnabled = std::exchange(game.RunnerPathAgentController->EnableRunnerPathBot, true);
        for (int attempt = 1; attempt <= ProbeAttempts; ++attempt) {
            std::optional<RunnerPathStateAliasProbeResult> probed;
            Agent().StartStateAliasProbe(&Policy, LastConfig,
                                         {preset.SourceState, preset.Action, ProbeAttempts, attempt},
                                         [&](const RunnerPathStateAliasProbeResult& result) { probed = result; });
            Run([&] { return probed.has_value(); });
            fmt::print(stderr, "{}:   attempt {}/{} route {}/{}: reached={} forced={} {} details='{}'\n", BlockName,
                       attempt, ProbeAttempts, probed->RouteVariantIndex + 1, std::max(probed->RouteVariantCount, 1),
                       probed->SourceReached ? "yes" : "no", probed->TargetEdgeForced ? "yes" : "no",
                       probed->Outcome.Format(), probed->Details);
            Agent().ClearStateAliasProbeState();
            // Only the ways there differ from one attempt to the next.
            if (attempt >= std::max(probed->RouteVariantCount, 1)) break;
        }
        game.RunnerPathAgentController->EnableRunnerPathBot = wasEnabled;
    }

    static constexpr int ProbeAttempts = 3;
    RunnerPathTrainingConfig LastConfig;

    /// One run of the block from home and back, until `ended` says that the agent has given its result.
    void Run(const std::function<bool()>& ended) {
        const auto states = BrskGameStateManager::Instance();
        const auto entry = std::make_shared<RunnerEntryData>();
        entry->Mode = RunnerMode::PathTraining;
        if (!Game.RunUntil([&] { return states->ChangeState(states->RunnerState, entry); }, 10))
            throw Failure("The training run did not start.");
        // The result is given inside the run controller's frame; the run is ended the frame after.
        // Nobody watches a training run: a dialog that opens over it is closed as a player would.
        const auto dialogs = BrskDialogStateManager::Instance();
        const auto settled = [&] {
            if (dialogs->CurrentState()) dialogs->CloseCurrentDialogIfPresent();
            return ended();
        };
        if (!Game.RunUntil(settled, 120)) throw Failure("A training run of {} never ended.", BlockName);
        Game.Frame();
        if (!Game.RunUntil([&] { return states->FireAction(GameAction::Home); }, 10) ||
            !Game.RunUntil([] { return Value::Of("state") == "HomeState"; }, 30))
            throw Failure("The training run did not go home.");
    }
};

/// `train-route BLOCK SPEED [runs N] [log FILE] [trace kinematics|collision]`: trains the policy of the arena block
/// named BLOCK on its stage of speed SPEED from empty, run after run of the game, until every edge that its starts can
/// reach is known, and writes it to `content/Policies/BLOCK_SPEED.policy`. Prints what it found. A trace, switched on
/// here or in the training configuration, writes its lines to the engine's log, and from there into the log FILE.
const Command TrainRoute(
    "train-route", "BLOCK SPEED [runs N] [log FILE] [trace kinematics|collision]",
    [](Session& session, Arguments& arguments) {
        const std::string name = arguments.Word();
        const int speed = static_cast<int>(arguments.Number());
        const std::string policyName = fmt::format("{}_{}", name, speed);
        int maxRuns = MaxRuns;
        std::string logFile;
        bool kinematicsTrace = false;
        bool collisionTrace = false;
        while (!arguments.IsEmpty()) {
            const std::string keyword = arguments.Word();
            if (keyword == "runs")
                maxRuns = static_cast<int>(arguments.Number());
            else if (keyword == "log")
                logFile = arguments.Word();
            else if (keyword == "trace") {
                const std::string kind = arguments.Word();
                if (kind == "kinematics")
                    kinematicsTrace = true;
                else if (kind == "collision")
                    collisionTrace = true;
                else
                    throw Failure("train-route traces kinematics or collision, not {}", kind);
            } else
                throw Failure("train-route takes runs N, log FILE and trace KIND, not {}", keyword);
        }

        RouteTrainer trainer{session, name, {}, {}, {}};
        trainer.KinematicsTrace = kinematicsTrace;
        trainer.CollisionTrace = collisionTrace;
        if (!logFile.empty()) trainer.Log.open(logFile);
        // The trace lines go to the engine's log; while a log file is kept they are copied into it.
        struct TraceListener {
            int Id = -1;
            ~TraceListener() {
                if (Id >= 0) Engine::Log::RemoveListener(Id);
            }
        } traceListener;
        if (trainer.Log.is_open())
            traceListener.Id = Engine::Log::AddListener([&trainer](const Engine::LogEntry& entry) {
                if (entry.Level == Engine::LogLevel::Info) trainer.Log << entry.Message << '\n';
            });
        LevelBlockWithLane* block = nullptr;
        NarrowArenaTo(name, speed, block);
        const auto& global = Engine::Assets::Require<GlobalRunnerPathTrainingConfig>("Data/RunnerPathTraining");
        const int sampleCount = block->GetRunnerPathTrainingFlags().UsesLoopableTiming ? 6 : 1;
        trainer.Policy.Name = policyName;
        trainer.Policy.Initialize(policyName, name, global.TrainingSignatureOf(block->RunnerPathLayoutSignature),
                                  global.CreatePolicyDimensions(LaneCount));

        const int triggerCount = block->GetRunnerPathTriggerBucketCount(&trainer.Policy);
        const auto began = std::chrono::steady_clock::now();
        std::set<std::string> aliasingStops;
        int runs = 0;
        for (; runs < maxRuns; ++runs) {
            trainer.Policy.RecalculateCoverage(LaneCount, trainer.Policy.TimedObstacleBucketCount(), triggerCount,
                                               sampleCount, {});
            if (trainer.Policy.CoverageComplete || !trainer.Attempt(global, sampleCount, triggerCount, runs)) break;
            if (const auto& result = *trainer.Result; result.StoppedByStateAliasing) {
                // The discretised state hides a difference there; met twice, training cannot get past it.
                const auto& preset = result.StateAliasProbePreset;
                const std::string stop = preset.SourceState.Text() + " " + Engine::EnumName(preset.Action);
                fmt::print(stderr, "{}: state aliasing at {}: {}\n", name, stop, result.StateAliasingReason);
                if (result.HasStateAliasProbePreset) trainer.Probe(preset);
                if (!aliasingStops.insert(stop).second)
                    throw Failure("{} stopped twice on state aliasing at {}", name, stop);
            }
            if (runs % 50 == 0)
                fmt::print(stderr, "{}: run {} resolved {}/{} edges\n", name, runs,
                           trainer.Policy.ResolvedReachableEdgeCount, trainer.Policy.ReachableEdgeCount);
            // Unfinished, it goes beside the log; only a policy with full coverage goes into the content.
            if ((runs + 1) % global.SavePolicyEveryRuns == 0 && !logFile.empty())
                Save(RunnerPathPolicyText::Write(trainer.Policy),
                     std::filesystem::path(logFile).replace_extension(".policy"));
        }
        trainer.Agent().ClearTrainingState();
        std::string error;
        if (trainer.Policy.CoverageComplete && !trainer.Policy.TryRebuildOABotRuntimeTable(LaneCount, error))
            throw Failure("{}: {}", name, error);
        const std::string text = RunnerPathPolicyText::Write(trainer.Policy);
        if (trainer.Policy.CoverageComplete) Save(text, fmt::format("content/Policies/{}.policy", policyName));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // Every start that training met must have a known way to the end.
        int stranded = 0;
        for (const auto& seed : trainer.Policy.SerializedObservedStartTimedObstacleBuckets)
            for (int trigger = 0; trigger < triggerCount; ++trigger)
                for (int lane = 0; lane < LaneCount; ++lane)
                    stranded += !trainer.Policy.HasKnownSuccessRoute(
                        {0, lane, seed.TimingPhaseSample, seed.TimedObstacleBucket, trigger, 0, 0, 0}, LaneCount, {},
                        {});
        fmt::print(
            "{} speed={} runs={} seconds={:.1f} reachableStates={} reachableEdges={} resolved={} timedBuckets={} "
            "bytes={} coverage={} startsWithoutRoute={}\n",
            name, speed, runs, seconds, trainer.Policy.ReachableStateCount, trainer.Policy.ReachableEdgeCount,
            trainer.Policy.ResolvedReachableEdgeCount, trainer.Policy.TimedObstacleBucketCount(), text.size(),
            trainer.Policy.CoverageComplete ? "yes" : "no", stranded);
        if (!trainer.Policy.CoverageComplete) throw Failure("{} reached no full coverage in {} runs", name, runs);
    });

} // namespace
} // namespace Korvalen::Playtest
