#pragma once

#include "media/audio/AudioEvent.h"

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Audio {

/// Plays music on a few tracks of its own and stings from the pool, changing between them on bar lines.
/// A volume or pitch of -1 keeps the present one. An invalid track makes an operation do nothing.
class AudioEventMusicController : public Engine::Component {
public:
    static constexpr std::string_view Tag = "AudioEventMusicController";

    Ref<Animation::AnimationStateMachineOld> Machine;
    int MaxTracks = 3;
    bool DebugInfo = false;
    std::string CurrentlySetTrigger;
    int CurrentlySetParameter = 0;
    std::vector<Ref<AudioEvent>> Tracks;
    std::vector<std::shared_ptr<AudioEventInfo>> TrackInfos;
    std::vector<Ref<AudioEvent>> Stings;

    void Init();

    void MusicSetTrackData(int track, AbstractAudioEventData* data);
    void MusicPlay(int track, float volume, float pitch);
    /// Starts `track1` at `delay` on the audio clock, and `track2` exactly where its clip ends.
    void MusicPlayStitch(int track1, int track2, float volume, float pitch, double delay);
    void MusicTweak(int track, float volume, float pitch);
    void MusicStop(int track, bool immediate);
    void MusicStopAll(bool immediate);
    /// Starts `trackToPlay` on the next bar of `trackToStop`. The track keeps its own volume and pitch.
    void MusicPlayOnMusicBeat(int trackToStop, bool stopMusic, bool stopMusicImmediate, int trackToPlay, float volume,
                              float pitch, bool resetPlayMode);

    void StingPlay(AbstractAudioEventData* data, float volume, float pitch);
    /// Whether the sting was placed on `track`. While that still waits to start, it is called off in favour of the
    /// track before it, `prevTracks`.
    bool StingPlayOnNextMusicBeat(AbstractAudioEventData* data, int track, int prevTracks, bool stopMusic,
                                  bool stopMusicImmediate, float volume, float pitch);
    /// Each sting fades out within a few hundredths of a second, and leaves `Stings` once it is silent.
    void StopAllStings();

    void MixerMute(Engine::AudioMixer* mixer, const std::string& parameterName, bool mute);
    void SetTrigger(const std::string& name, int parameter);
    void SetMixerSnapshot(Engine::AudioMixerSnapshot snapshot, float blendTime);
    /// The same for content, which names a snapshot of the default mixer.
    void SetMixerSnapshotByName(const std::string& name, float blendTime);

private:
    Ref<AudioEvent> TrackAt(int track) const;
    Ref<AudioEvent> PlayingTrackAt(int track) const;
    Ref<AudioEvent> PrepareForTrack(int track, float volume, float pitch);
    Ref<AudioEvent> CreateSting(AbstractAudioEventData* data, float volume, float pitch);
    void OnStingDestroy(AudioEvent* sting);
};

} // namespace Korvalen::Audio
