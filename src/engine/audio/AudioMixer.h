#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <optional>

namespace Korvalen::Engine {

class AudioMixer;
class LoadContext;

/// One group of a mixer, or none. In content: the name of a group of the default mixer.
struct AudioMixerGroup {
    AudioMixer* Mixer = nullptr;
    int Index = 0;

    explicit operator bool() const { return Mixer != nullptr; }
    /// The factor by which it and the groups above it scale a sound now; 1 for none.
    float Gain() const;
    bool operator==(const AudioMixerGroup&) const = default;
};

/// One snapshot of a mixer, or none. In content: the name of a snapshot of the default mixer.
struct AudioMixerSnapshot {
    AudioMixer* Mixer = nullptr;
    int Index = 0;

    explicit operator bool() const { return Mixer != nullptr; }
    void TransitionTo(float seconds) const;
};

void ReadValue(AudioMixerGroup& value, const Node& node, LoadContext& context);
void ReadValue(AudioMixerSnapshot& value, const Node& node, LoadContext& context);

/// A tree of groups that sounds are routed through. Each group exposes its level, in decibels, as a parameter of its
/// own name; the current snapshot's level for the group is added to that.
class AudioMixer : public Asset {
public:
    static constexpr float Silence = -80;

    struct Group {
        std::string Name;
        std::string Parent;
        float Level = 0;
    };

    struct Snapshot {
        std::string Name;
        std::map<std::string, float> Levels;
    };

    std::vector<Group> Groups;
    std::vector<Snapshot> Snapshots;

    /// "Audio/Mixer".
    static AudioMixer& Default();

    AudioMixerGroup FindGroup(std::string_view name);
    AudioMixerSnapshot FindSnapshot(std::string_view name);

    /// None, and false, for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view name);
    bool SetFloat(std::string_view name, float decibels);

private:
    friend AudioMixerGroup;
    friend AudioMixerSnapshot;

    float SnapshotLevel(const std::string& group) const;

    std::map<std::string, float> _fromLevels;
    std::map<std::string, float> _toLevels;
    double _transitionStart = 0;
    double _transitionSeconds = 0;
};

} // namespace Korvalen::Engine
