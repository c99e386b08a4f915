#pragma once

#include <string_view>

namespace Korvalen::Engine {
class AudioMixer;
}

namespace Korvalen::Audio {

/// Counted mutes of mixer groups, and timed blends of the mixer's parameters.
class AudioMixerExtension {
public:
    static void OnInit();
    static void OnUpdate(float deltaTime);

    /// Moves a parameter to `targetValue` within `blendTime` seconds; false when the mixer does not expose it.
    static bool SetFloat(Engine::AudioMixer* mixer, std::string_view name, float targetValue, float blendTime);
    /// Adds one mute to a group or lifts one. The group sounds again when the last is lifted.
    static void Mute(Engine::AudioMixer* mixer, std::string_view name, bool mute, bool instant = false);
    static bool IsMuted(Engine::AudioMixer* mixer, std::string_view name);
};

} // namespace Korvalen::Audio
