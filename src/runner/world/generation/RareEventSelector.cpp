/*
 * Decides which rare world comes next by walking a list sorted by priority and starting over at
 * its end. Initialize builds the list, and SetLastRareEvent records the world that
 * GetNextRareEventWorldId continues from. That record is shared by all selectors and kept in
 * UserPrefs, so the rotation carries on after a restart.
 */
#include "runner/world/generation/RareEventSelector.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/RunnerConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Static.h"
#include "engine/core/math/Random.h"
#include "engine/core/math/Sort.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

namespace {

struct Memory {
    /// Empty until it is loaded.
    std::string LastRareEvent;
};

} // namespace

// Writes both places: the memory serves this launch, the preference the next one.
void RareEventSelector::SetLastRareEvent(const std::string& worldName) {
    Engine::Static<Memory>().LastRareEvent = worldName;
    UserPrefs::SetString(LastRareEventKey, worldName);
}

bool RareEventSelector::RandomTrueOrFalse() {
    return Engine::Random::Range(0, 2) == 0;
}

void RareEventSelector::Initialize(const UniverseConfig& universe, std::map<std::string, int> priorities) {
    // The lower number goes first, so by default the boss fight at 2 precedes the chase at 5.
    if (priorities.empty()) priorities = {{"bossfightworld", 2}, {"chasesideworld", 5}};

    _rareWorldsSorted.clear();
    for (const WorldConfig* world : {universe.BossFightWorld, universe.RacoonChaseWorld}) {
        // Looking up a missing name adds it with 0, so a world without a priority is left out, as
        // is one with a negative priority. The map is a copy, so the caller's is not changed.
        if (world && priorities[world->WorldName] > 0) _rareWorldsSorted.push_back(world->WorldName);
    }
    Engine::InsertionSort(_rareWorldsSorted, [&](const std::string& name) { return priorities[name]; });
}

std::string RareEventSelector::GetLowestPriorityRareEventWorldId() const {
    return _rareWorldsSorted.empty() ? "" : _rareWorldsSorted.front();
}

std::string RareEventSelector::GetNextRareEventWorldId() const {
    std::string& last = Engine::Static<Memory>().LastRareEvent;
    if (last.empty()) last = UserPrefs::GetString(LastRareEventKey);

    const auto played = std::ranges::find(_rareWorldsSorted, last);
    // With the boss fight and the chase in the list, a last event of boss fight has 2 entries to
    // the end, so the chase follows. After the chase 1 is left, and an unknown or empty name
    // leaves 0; both start again at the front.
    return _rareWorldsSorted.end() - played > 1 ? played[1] : GetLowestPriorityRareEventWorldId();
}

// A null world throws. Otherwise the run must not have had a rare world yet, the vault tutorial
// must be done and it must be this world's turn. Both rare worlds are then timed by the same two
// counters of runs and time.
bool RareEventSelector::RareEventReadyToSpawn(const RunnerStateData& run, const RunnerConfiguration& configuration,
                                              const WorldConfig* world) const {
    if (!world) throw Engine::ArgumentError("world");
    if (run.WasInRareWorld || !run.IsVaultTutorialDone || world->WorldName != GetNextRareEventWorldId()) return false;
    return configuration.RareEventSpawnConfig.IsDue(run.RunsSinceLastCoonChaseFinish, run.TimeSinceLastCoonChaseFinish);
}

} // namespace Korvalen::Brisklane
