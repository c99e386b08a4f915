/*
 * Chooses worlds from the list handed to Initialize, which also settles the mode once for all
 * later picks. With a probability for each world, GetNextSpecialWorldForTransition draws a random
 * number and walks the running sum; otherwise a counter steps through the list and wraps. The
 * selector keeps plain pointers, so the worlds must outlive it.
 */
#include "runner/world/generation/SpecialSideWorldSelector.h"

#include "engine/core/math/Random.h"
#include "foundation/util/StaticRandom.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

void SpecialSideWorldSelector::Initialize(std::vector<WorldConfig*> specialSideWorlds,
                                          std::map<std::string, float> probabilityForWorld) {
    using enum SpecialSideWorldSelectorMode;
    _specialSideWorlds = std::move(specialSideWorlds);
    _probabilityForWorld = std::move(probabilityForWorld);
    _mode = IsProbabilityDefinedForAllSpecialWorlds() ? Probability : FirstRandomThenAlwaysDifferentAsBefore;

    const int worlds = static_cast<int>(_specialSideWorlds.size());
    _numberOfSpecialSideWorldsOffered = _mode == Probability ? 0 : Engine::Random::Range(0, worlds);
}

bool SpecialSideWorldSelector::IsProbabilityDefinedForAllSpecialWorlds() const {
    const auto hasProbability = [&](const WorldConfig* world) {
        return _probabilityForWorld.contains(world->WorldName);
    };
    // Equal sizes rule out leftover names in the map, and also two worlds sharing one name, since
    // the map holds that name once.
    return _probabilityForWorld.size() == _specialSideWorlds.size() &&
           std::ranges::all_of(_specialSideWorlds, hasProbability);
}

WorldConfig* SpecialSideWorldSelector::GetNextSpecialWorldForTransition() {
    return _mode == SpecialSideWorldSelectorMode::Probability ? GetSpecialWorldByProbability(StaticRandom::NextFloat())
                                                              : GetDifferentSpecialWorld();
}

WorldConfig* SpecialSideWorldSelector::GetDifferentSpecialWorld() {
    if (_specialSideWorlds.empty()) return nullptr;
    // The counter moves before it is used: from 1 with three worlds, the picks are 2, 0, 1. A
    // single world repeats.
    return _specialSideWorlds[++_numberOfSpecialSideWorldsOffered % _specialSideWorlds.size()];
}

WorldConfig* SpecialSideWorldSelector::GetSpecialWorldByProbability(float chance) const {
    float sum = 0;
    for (WorldConfig* world : _specialSideWorlds) {
        sum += _probabilityForWorld.at(world->WorldName);
        if (chance < sum) return world;
    }
    // Reached when the probabilities add up to no more than the chance, as rounding can cause; the
    // last world takes the remainder.
    return _specialSideWorlds.empty() ? nullptr : _specialSideWorlds.back();
}

} // namespace Korvalen::Brisklane
