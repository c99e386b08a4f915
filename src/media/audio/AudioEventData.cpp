/*
 * Describes audio events to the content loader and answers the small questions that playback asks
 * of them. Loading fills the fields by name, completes a clip's tempo from its asset and rejects
 * an event without clips. At play time the ranges are drawn from, a clip is resolved from its own
 * recipe or its path, and the source settings are copied onto a voice.
 */
#include "media/audio/AudioEventData.h"

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/math/Random.h"

namespace Korvalen::Audio {

using Engine::LoadContext;
using Engine::Node;

namespace {

// A tempo of 0 counts as not given, so one written in the event wins over the clip's. This
// resolves the clip while the event is still being read.
void TakeTempoFromClip(AudioEventDataClip& entry, const Node& node, LoadContext&) {
    const Engine::AudioClip* clip = entry.Clip();
    if (clip && entry.BeatsPerMinute == 0) entry.BeatsPerMinute = clip->BeatsPerMinute;
}

void CheckClips(AudioEventData& data) {
    if (data.AudioDefinitions.empty()) throw Engine::ContentError("the audio event {} has no clips", data.Name);
}

} // namespace

DESCRIBE_ENUM(EPlayMode, Sequential, Probability, RandomNoRepeat, UserDefined, Custom);
DESCRIBE_ENUM(ELoopMode, OneShot, LoopSingle, LoopCycle);
DESCRIBE_ENUM(EPriority, Low, Normal, High, Epic);
DESCRIBE_ENUM(EAudioEventDataAttributes, None, StopOnSceneChange);

DESCRIBE(AudioEventDataFade) {
    FIELD(FadeInTime);
    FIELD(FadeOutTime);
    FIELD(FadeInCurve);
    FIELD(FadeOutCurve);
}

DESCRIBE(AudioEventDataClip) {
    REQUIRED(ClipReference);
    FIELD(Probability);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(StartPoints);
    FIELD(BeatsPerMinute);
    FIELD(LeadInLength);
    FIELD(LeadOutLength);
    type.Shorthand({"ClipReference"});
    type.AfterRead(&TakeTempoFromClip);
}

DESCRIBE(AudioSourceData) {
    FIELD(MixerGroup);
    FIELD(bypassEffects);
    FIELD(bypassListenerEffects);
    FIELD(bypassReverbZones);
    FIELD(dopplerLevel);
    FIELD(panStereo);
    FIELD(spatialBlend);
    FIELD(spread);
    FIELD(reverbZoneMix);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(rolloffMode);
    FIELD(RolloffCurve);
    FIELD(ReverbZoneMixCurve);
    FIELD(SpatialBlendCurve);
    FIELD(SpreadCurve);
}

DESCRIBE(CustomPlayModeEntry) {
    FIELD(PlayMode);
    FIELD(Value);
}

DESCRIBE(AbstractAudioEventData, Engine::Asset) {}

DESCRIBE(AudioEventData, AbstractAudioEventData) {
    // Content calls this list Clips, unlike the member, so the name is given by hand.
    type.Field("Clips", &AudioEventData::AudioDefinitions);
    FIELD(SourceData);
    FIELD(PlayMode);
    FIELD(LoopMode);
    FIELD(Priority);
    FIELD(InstanceLimit);
    FIELD(CustomPlayModeList);
    FIELD(OverlappingLimitRelativeLength);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(FadeInOut);
    FIELD(CrossFade);
    FIELD(Attributes);
    // Group, FadeIn and FadeOut are short keys that write into the nested settings, so simple
    // content need not spell out SourceData or FadeInOut.
    type.Key("Group", [](AudioEventData& data, const Node& node, LoadContext& context) {
        ReadValue(data.SourceData.MixerGroup, node, context);
    });
    type.Key("FadeIn", [](AudioEventData& data, const Node& node, LoadContext& context) {
        ReadValue(data.FadeInOut.FadeInTime, node, context);
    });
    type.Key("FadeOut", [](AudioEventData& data, const Node& node, LoadContext& context) {
        ReadValue(data.FadeInOut.FadeOutTime, node, context);
    });
    // Selection and playback rely on at least one entry, so an empty list fails at loading rather
    // than at the first play.
    type.Check(&CheckClips);
}

// Replaces only the drawn range; the limits keep the values of the field's declaration.
void ReadValue(AudioMinMax& value, const Node& node, LoadContext& context) {
    const auto range = Engine::Read<Vector2>(node, context);
    value.Min = range.x;
    value.Max = range.y;
}

// A fixed value is returned without using up a random number. Otherwise two calls may differ, so a
// caller that needs one value throughout must keep it.
float AudioMinMax::Value() const {
    return Min == Max ? Min : Engine::Random::Range(Min, Max);
}

Engine::AudioClip* AudioEventDataClip::Clip() const {
    return OwnClip ? OwnClip.get() : Engine::Assets::Load<Engine::AudioClip>(ClipReference.Path);
}

// Without start points the clip plays from its beginning.
float AudioEventDataClip::GetRandomStartPoint() const {
    return StartPoints.empty() ? 0 : StartPoints[Engine::Random::Range(0, static_cast<int>(StartPoints.size()))];
}

double AudioEventDataClip::GetBeatsPerMinuteTimer() const {
    // At 120 beats per minute this is 60 / 120 * 4 = 2 seconds.
    return BeatsPerMinute != 0 ? 60.0 / BeatsPerMinute * 4 : Math::Infinity;
}

// Voices are reused, so these assignments also replace what the previous event left on the source.
// A voice applies them to both of its sources, which keeps the sound alike across a hand-over.
void AudioSourceData::ApplyTo(Engine::AudioSource& source) const {
    source.DopplerLevel = dopplerLevel;
    source.MaxDistance = maxDistance;
    source.MinDistance = minDistance;
    source.PanStereo = panStereo;
    source.SpatialBlend = spatialBlend;
    source.Spread = spread;
    source.BypassEffects = bypassEffects;
    source.BypassListenerEffects = bypassListenerEffects;
    source.BypassReverbZones = bypassReverbZones;
    source.RolloffMode = rolloffMode;
    source.Output = MixerGroup;
}

} // namespace Korvalen::Audio
