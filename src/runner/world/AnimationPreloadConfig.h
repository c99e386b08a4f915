/*
 * Pairs a configured list of clips per prop with running counts of use, so overlapping requests
 * for one prop share a single load.
 */
#pragma once

#include "data/collection/TransportType.h"
#include "foundation/util/AssetReference.h"
#include "runner/world/PropType.h"
#include <map>

namespace Korvalen::Brisklane {

struct PropTypeAnimationsToPreloadConfig {
    // The type is written with its namespace because the member takes the same name.
    Brisklane::PropType PropType{};
    std::vector<AssetReference> Animations;
};

/// Keeps the clips of a prop loaded while any world or transport needs them.
class AnimationPreloadConfig : public Engine::Asset {
public:
    std::vector<PropTypeAnimationsToPreloadConfig> PropTypeAnimationsToPreloadConfigs;
    PropType CurrentSideWorldPropTypeLoadedAnimations = PropType::None;

    /// The game's one configuration.
    static AnimationPreloadConfig& Instance();

    const PropTypeAnimationsToPreloadConfig* GetAnimationsToPreloadConfigForPropType(PropType type) const;
    void TryPreloadAnimationsForPropType(PropType type);
    void TryPreloadAnimationsForPropType(TransportType transportType);
    void TryUnloadAnimationsForPropType(PropType type);
    // Only records the prop; the caller unloads the old clips and loads the new ones around it.
    void SetCurrentlyLoadedSideWorldPropType(PropType type) { CurrentSideWorldPropTypeLoadedAnimations = type; }
    void ForceUnloadAllPreloadedPropAnimations();

private:
    // An entry lives from a prop's first preload to its last unload.
    std::map<PropType, int> _loadCounts;
};

} // namespace Korvalen::Brisklane
