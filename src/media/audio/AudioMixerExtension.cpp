/*
 * Blends mixer parameters over time and counts mutes per group, with both lists in one shared
 * state. `SetFloat` either sets a value at once or queues a blend, which moves only when
 * `OnUpdate` is called. `Mute` rests on `SetFloat`, and calls it just when a group's count leaves
 * zero or returns to it.
 */
#include "media/audio/AudioMixerExtension.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Static.h"
#include "engine/core/math/Math.h"

#include <algorithm>

namespace Korvalen::Audio {
namespace {

constexpr float MuteFadeSeconds = 0.75f;
constexpr size_t InitialCapacity = 8;

struct AudioMixerGroupKey {
    Engine::AudioMixer* Mixer = nullptr;
    std::string Name;

    bool Is(const Engine::AudioMixer* mixer, std::string_view name) const { return Mixer == mixer && Name == name; }
};

struct AudioMixerGroupState {
    AudioMixerGroupKey Key;
    int MutedRefCount = 0;
    /// The group's level as the mixer had it before anything muted it, which the last unmute returns to.
    float OpenLevel = 0;
};

/// A parameter on its way to a value.
struct ParameterObject {
    AudioMixerGroupKey Key;
    float StartValue = 0;
    float TargetValue = 0;
    float BlendTime = 0;
    float BlendTimer = 0;

    void OnUpdate(float deltaTime) {
        BlendTimer += deltaTime;
        // `BlendTime` is above zero here, as `SetFloat` queues no other blend. After 0.3 of 0.75
        // seconds the value is 40% of the way.
        Key.Mixer->SetFloat(Key.Name, Math::Lerp(StartValue, TargetValue, BlendTimer / BlendTime));
    }

    bool IsFinished() const { return BlendTimer >= BlendTime; }
};

struct MixerState {
    std::vector<AudioMixerGroupState> AudioMixerGroupStates;
    std::vector<ParameterObject> ParameterObjectActive;
};

MixerState& State() {
    return Engine::Static<MixerState>();
}

// Adds the group on its first lookup with the level it has then, or 0 when the mixer gives none.
// The returned reference holds only until another group is added, which can move the vector's
// contents.
AudioMixerGroupState& FindGroupState(Engine::AudioMixer* mixer, std::string_view name) {
    auto& groups = State().AudioMixerGroupStates;
    const auto found = std::ranges::find_if(groups, [&](const auto& group) { return group.Key.Is(mixer, name); });
    if (found != groups.end()) return *found;
    const float level = Need(mixer).GetFloat(name).value_or(0);
    return groups.emplace_back(AudioMixerGroupKey{mixer, std::string(name)}, 0, level);
}

} // namespace

void AudioMixerExtension::OnInit() {
    State().AudioMixerGroupStates.reserve(InitialCapacity);
    State().ParameterObjectActive.reserve(InitialCapacity);
}

void AudioMixerExtension::OnUpdate(float deltaTime) {
    auto& blends = State().ParameterObjectActive;
    for (ParameterObject& blend : blends) blend.OnUpdate(deltaTime);
    // Erased after the update, so that a blend's last step still reaches the mixer.
    std::erase_if(blends, [](const ParameterObject& blend) { return blend.IsFinished(); });
}

bool AudioMixerExtension::SetFloat(Engine::AudioMixer* mixer, std::string_view name, float targetValue,
                                   float blendTime) {
    auto& blends = State().ParameterObjectActive;
    // Any running blend of this parameter goes first, even when the value is set at once, or it
    // would overwrite the new value on the next update.
    std::erase_if(blends, [&](const ParameterObject& blend) { return blend.Key.Is(mixer, name); });
    if (blendTime <= 0) return Need(mixer).SetFloat(name, targetValue);

    // Starts from where the parameter is now, so an unmute in mid-fade turns back without a jump.
    const std::optional<float> current = Need(mixer).GetFloat(name);
    if (current) blends.push_back({{mixer, std::string(name)}, *current, targetValue, blendTime});
    return current.has_value();
}

void AudioMixerExtension::Mute(Engine::AudioMixer* mixer, std::string_view name, bool mute, bool instant) {
    AudioMixerGroupState& group = FindGroupState(mixer, name);
    const int before = group.MutedRefCount;
    // Two mutes make 2; the first unmute leaves 1 and the group silent, the second gives 0 and
    // opens it.
    group.MutedRefCount = mute ? before + 1 : std::max(before - 1, 0);
    // Only a change between muted and not moves the level: an unmatched unmute must not fade in a group that was
    // never muted.
    if ((before > 0) != (group.MutedRefCount > 0))
        SetFloat(mixer, name, mute ? Engine::AudioMixer::Silence : group.OpenLevel, instant ? 0 : MuteFadeSeconds);
}

bool AudioMixerExtension::IsMuted(Engine::AudioMixer* mixer, std::string_view name) {
    return FindGroupState(mixer, name).MutedRefCount > 0;
}

} // namespace Korvalen::Audio
