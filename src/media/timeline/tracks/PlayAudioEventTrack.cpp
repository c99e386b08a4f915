// A track whose clips play audio events: one-shots, or sounds that last as long as their clip and follow its weight.

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "media/audio/AudioEventManager.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

class PlayAudioEventClip : public TimelineClipBase {
public:
    Audio::AudioEventData* Sound = nullptr;
    /// Started once and left to finish by itself.
    bool IsTrigger = true;

    ClipCaps Caps() const override { return ClipCaps::Blending; }

    double DefaultDuration() const override {
        // The timeline's end stops every sound, so by default a clip gives its one-shot the time it needs.
        const bool hasClip = Sound && IsTrigger && !Sound->AudioDefinitions.empty();
        const Engine::AudioClip* clip = hasClip ? Sound->AudioDefinitions.front().Clip() : nullptr;
        return clip ? clip->Length() : 1;
    }

protected:
    Playable& CreateScriptPlayable(PlayableGraph& graph) override;
};

class PlayAudioEventBehaviour : public PlayableBehaviourBase {
public:
    explicit PlayAudioEventBehaviour(const PlayAudioEventClip& clip) : _clip(clip) {}
    ~PlayAudioEventBehaviour() override { Stop(); }

    void Follow(float weight) {
        if (!_clip.Sound) return;
        if (weight > 0) Play();
        if (_clip.IsTrigger) return;
        if (weight <= 0) Stop();
        if (_audioEvent) _audioEvent->SetVolume(weight);
    }

    void Stop() {
        const auto event = std::exchange(_audioEvent, nullptr);
        if (!event) return;
        event->Stop(false);
        event->Release();
    }

    void OnGraphStop(Playable&) override { _wasTriggered = false; }
    bool HasFinished() const { return _clip.IsTrigger && !(_audioEvent && _audioEvent->IsPlaying()); }

private:
    void Play() {
        if (_audioEvent || (_clip.IsTrigger && _wasTriggered)) return;
        _wasTriggered = true;
        _audioEvent =
            Audio::AudioEventManager::CreateAudioEvent(_clip.Sound, nullptr, Audio::EAudioEventAttributes::None);
        if (_audioEvent) _audioEvent->Play();
    }

    const PlayAudioEventClip& _clip;
    Ref<Audio::AudioEvent> _audioEvent;
    bool _wasTriggered = false;
};

Playable& PlayAudioEventClip::CreateScriptPlayable(PlayableGraph& graph) {
    return graph.Add<PlayAudioEventBehaviour>(*this);
}

class PlayAudioEventMixerBehaviour : public Engine::PlayableBehaviour {
public:
    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object*) override {
        if (!frame.Advanced) return;
        for (const Playable* input : mixer.Inputs()) {
            auto& sound = input->Behaviour<PlayAudioEventBehaviour>();
            // A one-shot that is over gives its voice back, or a long timeline would use them all up.
            if (sound.HasFinished()) sound.Stop();
            sound.Follow(input->Weight);
        }
    }

    void OnBehaviourPause(Playable& mixer) override { StopAllAudios(mixer); }
    void OnPlayableDestroy(Playable& mixer) override { StopAllAudios(mixer); }

private:
    static void StopAllAudios(const Playable& mixer) {
        for (const Playable* input : mixer.Inputs()) input->Behaviour<PlayAudioEventBehaviour>().Stop();
    }
};

class PlayAudioEventTrack : public TrackAssetBase {
public:
    const std::type_info* DefaultClipType() const override { return &typeid(PlayAudioEventClip); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return graph.Add<PlayAudioEventMixerBehaviour>();
    }
};

DESCRIBE(PlayAudioEventClip, TimelineClipBase) {
    FIELD(Sound);
    FIELD(IsTrigger);
}

DESCRIBE(PlayAudioEventTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
