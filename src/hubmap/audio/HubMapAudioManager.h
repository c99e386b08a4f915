/*
 * Declares the hub's sound system in three layers: a facade with static calls, a replaceable
 * backend interface, and an engine backend that plays through pooled components. A backend needs
 * `Initialize` before it plays anything, then regular `OnUpdate` calls, and `HandleStateExit` at
 * the end. The facade makes these calls on the one shared backend.
 */
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class AudioListener;
class AudioSource;
class SceneObject;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class HubMapAudioEventData;

struct HubMapAudioBackendContext {
    Ref<Engine::Transform> ControllerTransform;
    Ref<Engine::SceneObject> AudioListenerObject;
    // For backends that load sound banks; the engine backend does not read it.
    std::vector<std::string> BanksToLoad;
};

/// Where the hub's sounds go.
class IHubMapAudioBackend {
public:
    // The shared backend is deleted through this interface, so the destructor must be virtual.
    virtual ~IHubMapAudioBackend() = default;

    virtual void Initialize(const HubMapAudioBackendContext& context) = 0;
    virtual void Play2DEvent(HubMapAudioEventData* event) = 0;
    virtual void Play3DEvent(HubMapAudioEventData* event, const Ref<Engine::Transform>& emitter) = 0;
    virtual void HandleStateExit() = 0;
    virtual void OnUpdate() = 0;
};

/// One pooled sound source of the hub.
class HubMapEngineAudioEvent : public Engine::Component {
public:
    const std::string& EventName() const;
    // Null until the first `Play`, and kept after `Stop`.
    HubMapAudioEventData* Data() const { return _data; }
    // Valid only once `OnCreated` has added the source.
    Engine::AudioSource& Source() const { return *_source; }
    void Play(HubMapAudioEventData* data);
    void SetMute(bool mute);
    void Stop();

protected:
    void OnCreated() override;

private:
    Ref<Engine::AudioSource> _source;
    // Not owned. It must stay alive while the sound is active, since the name comparison and the
    // loop check read it.
    HubMapAudioEventData* _data = nullptr;
    Engine::AudioMixerGroup _output;
};

/// Plays the hub's sounds on pooled sources routed to the host's sound-effects group; one voice per sound name.
class HubMapEngineAudioBackend : public IHubMapAudioBackend {
public:
    // A starting size, not a limit: more sources are made when the pool runs empty, and they join
    // it afterwards.
    static constexpr int InitialPoolSize = 10;

    void Initialize(const HubMapAudioBackendContext& context) override;
    void Play2DEvent(HubMapAudioEventData* event) override;
    void Play3DEvent(HubMapAudioEventData* event, const Ref<Engine::Transform>& emitter) override;
    void HandleStateExit() override;
    void OnUpdate() override;

    size_t PoolSize() const { return _eventsPool.size(); }
    const std::vector<Ref<HubMapEngineAudioEvent>>& ActiveEvents() const { return _activeEvents; }

private:
    Ref<HubMapEngineAudioEvent> TakeFromPool();
    Ref<HubMapEngineAudioEvent> CreateEvent();
    void StopDuplicates(const HubMapAudioEventData& event);
    void ReturnToPool(const Ref<HubMapEngineAudioEvent>& audio);
    void Play(const Ref<HubMapEngineAudioEvent>& audio, HubMapAudioEventData* event, bool spatial);

    // Sounds in the order they were started. A source is taken out of the pool before it is listed
    // here.
    std::vector<Ref<HubMapEngineAudioEvent>> _activeEvents;
    std::deque<Ref<HubMapEngineAudioEvent>> _eventsPool;
    // Home of the idle sources and of flat sounds; spatial ones move to their emitter while they
    // play.
    Ref<Engine::Transform> _audioEventsParent;
    Ref<Engine::AudioListener> _audioListener;
    // Set by `Initialize`; while it is false, sounds are played muted.
    bool _audioEnabled = false;
};

/// The hub's sound facade, made on each visit. The static calls do nothing while no visit runs.
class HubMapAudioManager {
public:
    HubMapAudioManager(const Ref<Engine::Transform>& controllerTransform,
                       const Ref<Engine::SceneObject>& listenerObject, std::vector<std::string> banksToLoad);

    static void Play2DEvent(HubMapAudioEventData* event);
    static void Play3DEvent(HubMapAudioEventData* event, const Ref<Engine::Transform>& emitter);
    static void HandleStateExit();
    void OnUpdate();

    /// The running backend, or null.
    static IHubMapAudioBackend* Backend();
};

} // namespace Korvalen::Enterprise
