#pragma once

#include "engine/audio/AudioMixer.h"
#include "unbuilt/states/UnbuiltState.h"

#include <optional>

namespace Korvalen::Brisklane {

/// The town map that promotes other apps.
class HubMapState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    /// Makes the map's objects, ahead of entering the state.
    void LoadTemplatedScene() {}
    /// Where the map's sounds play; none while its screen is not loaded.
    std::optional<Engine::AudioMixerGroup> HubMapSfxOutput() const { return std::nullopt; }
};

} // namespace Korvalen::Brisklane
