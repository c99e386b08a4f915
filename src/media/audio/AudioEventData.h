#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Audio {

enum class EPlayMode { Sequential, Probability, RandomNoRepeat, UserDefined, Custom };
enum class ELoopMode { OneShot, LoopSingle, LoopCycle };
enum class EPriority { Low, Normal, High, Epic };
enum class EAudioEventDataAttributes { None = 0, StopOnSceneChange = 1 };
FLAGS_ENUM(EAudioEventDataAttributes);

namespace AudioEventConstants {
/// Seconds by which a queued clip without lead-in starts before the current one ends.
constexpr double StichingOverlappingOffset = 0;
/// Seconds by which a delayed fade-out starts early.
constexpr double FadeCompensation = 0;
} // namespace AudioEventConstants

/// A range to draw from, inside the limits that make sense for it. In content: a number or `[min, max]`.
struct AudioMinMax {
    float MinLimit = 0;
    float MaxLimit = 1;
    float Min = 1;
    float Max = 1;

    float Value() const;
};

void ReadValue(AudioMinMax& value, const Engine::Node& node, Engine::LoadContext& context);

/// The times, in seconds, and the shapes of a fade in and out.
struct AudioEventDataFade {
    AudioMinMax FadeInTime{0, 10, 0, 0};
    AudioMinMax FadeOutTime{0, 10, 0, 0};
    Engine::Curve FadeInCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Curve FadeOutCurve = Engine::Curve::EaseInOut(0, 1, 1, 0);
};

/// One clip that an audio event may choose.
struct AudioEventDataClip {
    Engine::AssetPath ClipReference;
    /// A recipe that was written into the event itself; it takes the place of the reference.
    std::shared_ptr<Engine::AudioClip> OwnClip;
    float Probability = 100;
    float Volume = 1;
    float Pitch = 1;
    std::vector<float> StartPoints;
    float BeatsPerMinute = 0;
    /// Seconds before the musical start, and after the musical end.
    float LeadInLength = 0;
    float LeadOutLength = 0;

    /// None when the reference leads to no clip.
    Engine::AudioClip* Clip() const;
    float GetRandomStartPoint() const;
    /// The seconds of one bar of four beats; infinite without a tempo.
    double GetBeatsPerMinuteTimer() const;
};

/// The settings of the sources that play an event. The reverb mix and the curves are carried but not applied.
struct AudioSourceData {
    Engine::AudioMixerGroup MixerGroup;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float dopplerLevel = 0;
    float panStereo = 0;
    float spatialBlend = 0;
    float spread = 0;
    float reverbZoneMix = 0.5f;
    float minDistance = 0;
    float maxDistance = 100;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Linear;
    Engine::Curve RolloffCurve = Engine::Curve::Linear(0, 1, 1, 0);
    Engine::Curve ReverbZoneMixCurve = Engine::Curve::Linear(0, 1, 1, 1);
    Engine::Curve SpatialBlendCurve = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve SpreadCurve = Engine::Curve::Linear(0, 1, 1, 1);

    void ApplyTo(Engine::AudioSource& source) const;
};

/// One step of a `Custom` programme.
struct CustomPlayModeEntry {
    EPlayMode PlayMode = EPlayMode::Sequential;
    /// How many selections it lasts, or the clip of a `UserDefined` entry. A negative one lasts for good.
    int Value = 0;
};

class AudioEventData;

/// What everything that makes a sound refers to; it yields the concrete data when it is played.
class AbstractAudioEventData : public Engine::Asset {
public:
    virtual AudioEventData* GetAudioEventData() = 0;
};

/// A sound or a piece of music: its clips, how they are chosen, looped and faded, and how many may sound at once.
class AudioEventData : public AbstractAudioEventData {
public:
    std::vector<AudioEventDataClip> AudioDefinitions;
    AudioSourceData SourceData;
    EPlayMode PlayMode = EPlayMode::Sequential;
    ELoopMode LoopMode = ELoopMode::OneShot;
    EPriority Priority = EPriority::Normal;
    /// 0 or less allows any number, and also switches the overlap test off.
    int InstanceLimit = 0;
    std::vector<CustomPlayModeEntry> CustomPlayModeList;
    /// The events that were made from this data and are not back in the pool.
    int InstanceCounter = 0;
    /// A new event is refused while another has played less than this share of its clip.
    float OverlappingLimitRelativeLength = 0;
    AudioMinMax Volume;
    AudioMinMax Pitch;
    AudioEventDataFade FadeInOut;
    /// Between the clips of a `LoopCycle`.
    AudioEventDataFade CrossFade;
    EAudioEventDataAttributes Attributes = EAudioEventDataAttributes::None;

    AudioEventData* GetAudioEventData() override { return this; }
};

} // namespace Korvalen::Audio
