/*
 * Finds mixer groups and snapshots by name and works out how loud a group is. A handle is a mixer
 * and an index into its list, so the lists must keep their order while handles are in use. Nothing
 * is stepped per frame: a transition stores its start levels, target levels and start time, and
 * Gain derives the present level from the audio clock when asked.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Describe.h"
#include "engine/audio/Audio.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// A group that a snapshot leaves out gets 0 dB, which changes nothing.
float LevelIn(const std::map<std::string, float>& levels, const std::string& group) {
    const auto found = levels.find(group);
    return found != levels.end() ? found->second : 0;
}

// Parents must come earlier in the list, which rules out cycles, so the recursion in Gain can end.
void CheckGroupNames(AudioMixer& mixer, const Node& node, LoadContext&) {
    for (int index = 0; const AudioMixer::Group& group : mixer.Groups) {
        const AudioMixerGroup parent = mixer.FindGroup(group.Parent);
        if (!group.Parent.empty() && (!parent || parent.Index >= index))
            node.Fail("the parent of " + group.Name + " must be an earlier group");
        ++index;
    }
    for (const AudioMixer::Snapshot& snapshot : mixer.Snapshots) {
        for (const auto& [group, level] : snapshot.Levels) {
            if (!mixer.FindGroup(group)) node.Fail("unknown mixer group " + group);
        }
    }
}

} // namespace

DESCRIBE(AudioMixer::Group) {
    REQUIRED(Name);
    FIELD(Parent);
    FIELD(Level);
}

DESCRIBE(AudioMixer::Snapshot) {
    REQUIRED(Name);
    FIELD(Levels);
}

DESCRIBE(AudioMixer, Asset) {
    FIELD(Groups);
    FIELD(Snapshots);
    type.AfterRead(&CheckGroupNames);
}

void ReadValue(AudioMixerGroup& value, const Node& node, LoadContext&) {
    value = node ? AudioMixer::Default().FindGroup(node.Text()) : AudioMixerGroup();
    if (node && !value) node.Fail("unknown mixer group " + node.Text());
}

void ReadValue(AudioMixerSnapshot& value, const Node& node, LoadContext&) {
    value = node ? AudioMixer::Default().FindSnapshot(node.Text()) : AudioMixerSnapshot();
    if (node && !value) node.Fail("unknown mixer snapshot " + node.Text());
}

float AudioMixerGroup::Gain() const {
    if (!Mixer) return 1;
    const AudioMixer::Group& group = Mixer->Groups.at(Index);
    // Decibels become a factor, and the factors multiply up the tree: -6 dB under a parent of -6
    // dB gives about 0.5 * 0.5 = 0.25. At -80 dB or less the result is exactly 0.
    const float decibels = group.Level + Mixer->SnapshotLevel(group.Name);
    if (decibels <= AudioMixer::Silence) return 0;
    return std::pow(10.0f, decibels / 20) * Mixer->FindGroup(group.Parent).Gain();
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    AudioMixer& mixer = Need(Mixer);
    // Records the present levels before the fields that SnapshotLevel reads are overwritten, so a
    // transition that interrupts another starts from where that one had got to.
    for (const AudioMixer::Group& group : mixer.Groups) mixer._fromLevels[group.Name] = mixer.SnapshotLevel(group.Name);
    mixer._toLevels = mixer.Snapshots.at(Index).Levels;
    mixer._transitionStart = Audio::DspTime();
    mixer._transitionSeconds = seconds;
}

AudioMixer& AudioMixer::Default() {
    return Assets::Require<AudioMixer>("Audio/Mixer");
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(Groups, name, &Group::Name);
    if (found == Groups.end()) return {};
    return {this, static_cast<int>(found - Groups.begin())};
}

AudioMixerSnapshot AudioMixer::FindSnapshot(std::string_view name) {
    const auto found = std::ranges::find(Snapshots, name, &Snapshot::Name);
    if (found == Snapshots.end()) return {};
    return {this, static_cast<int>(found - Snapshots.begin())};
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) {
    const AudioMixerGroup group = FindGroup(name);
    // The group's own level, without the snapshot's part.
    return group ? std::optional(Groups[group.Index].Level) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const AudioMixerGroup group = FindGroup(name);
    if (group) Groups[group.Index].Level = decibels;
    return static_cast<bool>(group);
}

float AudioMixer::SnapshotLevel(const std::string& group) const {
    // Without a duration the target counts at once. A 2 s transition from 0 to -20 dB has a
    // progress of 0.25 after 0.5 s, which gives -5 dB.
    const double progress = _transitionSeconds > 0 ? (Audio::DspTime() - _transitionStart) / _transitionSeconds : 1;
    return Math::Lerp(LevelIn(_fromLevels, group), LevelIn(_toLevels, group), static_cast<float>(progress));
}

} // namespace Korvalen::Engine
