#pragma once

#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class WorldConfig;

enum class SpecialSideWorldSelectorMode { FirstRandomThenAlwaysDifferentAsBefore, Probability };

/// Chooses where the next special entrance leads: by probability when every world has one, otherwise in turn.
class SpecialSideWorldSelector {
public:
    void Initialize(std::vector<WorldConfig*> specialSideWorlds, std::map<std::string, float> probabilityForWorld);

    SpecialSideWorldSelectorMode Mode() const { return _mode; }
    /// These three give none when there is no special world.
    WorldConfig* GetNextSpecialWorldForTransition();
    WorldConfig* GetDifferentSpecialWorld();
    WorldConfig* GetSpecialWorldByProbability(float chance) const;

private:
    bool IsProbabilityDefinedForAllSpecialWorlds() const;

    std::vector<WorldConfig*> _specialSideWorlds;
    std::map<std::string, float> _probabilityForWorld;
    int _numberOfSpecialSideWorldsOffered = 0;
    SpecialSideWorldSelectorMode _mode{};
};

} // namespace Korvalen::Brisklane
