#pragma once

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class RunnerStateData;
class UniverseConfig;
class WorldConfig;

struct RunnerConfiguration;

/// Lets the boss fight and the robber chase take turns, also from one launch to the next.
class RareEventSelector {
public:
    static constexpr const char* LastRareEventKey = "LastRareEvent";

    static void SetLastRareEvent(const std::string& worldName);
    static bool RandomTrueOrFalse();

    /// Lower priorities come first; a world without one never comes. An empty map stands for the usual order.
    void Initialize(const UniverseConfig& universe, std::map<std::string, int> priorities);

    /// These two are empty when there is no rare world.
    std::string GetNextRareEventWorldId() const;
    std::string GetLowestPriorityRareEventWorldId() const;
    bool RareEventReadyToSpawn(const RunnerStateData& run, const RunnerConfiguration& configuration,
                               const WorldConfig* world) const;

private:
    std::vector<std::string> _rareWorldsSorted;
};

} // namespace Korvalen::Brisklane
