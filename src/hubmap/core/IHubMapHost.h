#pragma once

#include "engine/audio/AudioMixer.h"

#include <optional>
#include <string>

namespace Korvalen::Enterprise {

/// What the hub asks of the game that embeds it.
class IHubMapHost {
public:
    virtual ~IHubMapHost() = default;

    virtual std::string Localize(const std::string& key) = 0;
    /// Whether the game's remove-ads offer may be shown.
    virtual bool IsRemoveAdsAvailable() = 0;
    virtual void OpenRemoveAdsPopup() = 0;
};

/// A host whose mixer takes the hub's sound effects.
class IHubMapEngineAudioHost {
public:
    virtual ~IHubMapEngineAudioHost() = default;

    /// None while the hub's screen is not loaded.
    virtual std::optional<Engine::AudioMixerGroup> HubMapSfxOutput() = 0;
};

} // namespace Korvalen::Enterprise
