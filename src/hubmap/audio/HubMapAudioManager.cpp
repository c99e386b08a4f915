/*
 * Plays hub sounds by moving pooled sources between a queue of idle ones and a list of active
 * ones. The facade's static calls reach one shared backend, which takes a source, stops any active
 * sound of the same name, plays the new one and lists it as active. `OnUpdate` must run regularly,
 * since it restarts looping sounds and returns finished ones to the queue. `HandleStateExit`
 * destroys the sources and drops the backend, so the next visit builds a new one.
 */
#include "hubmap/audio/HubMapAudioManager.h"

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Static.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/audio/HubMapAudioEventData.h"
#include "hubmap/core/HubMapManager.h"

namespace Korvalen::Enterprise {
namespace {

// The one slot that the constructor fills, the static calls read and `HandleStateExit` empties.
std::unique_ptr<IHubMapAudioBackend>& TheBackend() {
    return Engine::Static<std::unique_ptr<IHubMapAudioBackend>>();
}

} // namespace

DESCRIBE(HubMapAudioClipData) {
    FIELD(Clip);
    FIELD(Volume);
    FIELD(Pitch);
    type.Shorthand({"Clip"});
}

DESCRIBE(HubMapAudioEventData, Engine::Asset) {
    FIELD(Loop);
    FIELD(Clips);
    FIELD(FmodEventPath);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(RolloffMode);
    type.Check([](HubMapAudioEventData& event) {
        if (event.Clips.empty()) throw Engine::ContentError("A hub sound needs at least one clip");
    });
}

DESCRIBE(HubMapEngineAudioEvent, Engine::Component) {}

const HubMapAudioClipData& HubMapAudioEventData::GetRandomClipData() {
    const int count = static_cast<int>(Clips.size());
    if (count == 0) throw Engine::ContentError("The hub sound {} has no clip", Name);
    if (count == 1) return Clips[0];
    int index = Engine::Random::Range(0, count);
    // A repeat moves on to the next clip and wraps at the end: with 3 clips, drawing 1 again gives
    // 2, and drawing 2 again gives 0. The starting value of -1 matches no draw, so the first one
    // stands.
    if (index == _lastPlayedIndex) index = index + 1 == count ? 0 : index + 1;
    _lastPlayedIndex = index;
    return Clips[static_cast<size_t>(index)];
}

void HubMapEngineAudioEvent::OnCreated() {
    _source = Owner().AddComponent<Engine::AudioSource>();
    _source->PlayOnCreated = false;
    // Without a group from the host, `_output` keeps its default value.
    if (auto output = HubMapManager::GetEngineAudioSfxOutput()) _output = *output;
}

const std::string& HubMapEngineAudioEvent::EventName() const {
    // The result is a reference, so a source that has not played yet needs an empty string that
    // outlives the call.
    static const std::string none;
    return _data ? _data->EventName() : none;
}

void HubMapEngineAudioEvent::Play(HubMapAudioEventData* data) {
    _data = data;
    _source->SetTime(0);
    const HubMapAudioClipData& clip = data->GetRandomClipData();
    _source->SetClip(clip.Clip);
    // Set on every play, because a reused source still holds the values of its previous sound.
    _source->Output = _output;
    _source->Volume = clip.Volume;
    _source->Pitch = clip.Pitch;
    _source->Play();
}

void HubMapEngineAudioEvent::SetMute(bool mute) {
    _source->Mute = mute;
}

void HubMapEngineAudioEvent::Stop() {
    _source->Stop();
}

void HubMapEngineAudioBackend::Initialize(const HubMapAudioBackendContext& context) {
    _audioEnabled = true;
    _activeEvents.clear();
    // The parent must exist before the pool is filled, since `CreateEvent` attaches each new
    // source to it.
    _audioEventsParent = &Engine::SceneObject::Create("HubAudioEvents", context.ControllerTransform)->GetTransform();
    _eventsPool.clear();
    for (int i = 0; i < InitialPoolSize; ++i) _eventsPool.push_back(CreateEvent());
    if (context.AudioListenerObject)
        _audioListener = context.AudioListenerObject->GetOrAddComponent<Engine::AudioListener>();
}

Ref<HubMapEngineAudioEvent> HubMapEngineAudioBackend::CreateEvent() {
    const auto object = Engine::SceneObject::Create("HubAudioEvent", _audioEventsParent);
    return object->AddComponent<HubMapEngineAudioEvent>();
}

// Takes from the front while returned sources join at the back, so the one idle longest is used
// first. References that have become empty are dropped on the way, and an exhausted pool grows by
// a new source.
Ref<HubMapEngineAudioEvent> HubMapEngineAudioBackend::TakeFromPool() {
    while (!_eventsPool.empty()) {
        Ref<HubMapEngineAudioEvent> audio = _eventsPool.front();
        _eventsPool.pop_front();
        if (audio) return audio;
    }
    return CreateEvent();
}

void HubMapEngineAudioBackend::StopDuplicates(const HubMapAudioEventData& event) {
    // Walks backwards so that erasing does not disturb what is still to come: removing entry 2 of
    // 5 shifts only entries 3 and 4, which have been visited.
    for (size_t i = _activeEvents.size(); i-- > 0;) {
        const Ref<HubMapEngineAudioEvent> audio = _activeEvents[i];
        if (!audio || audio->EventName() != event.EventName()) continue;
        audio->Stop();
        ReturnToPool(audio);
        _activeEvents.erase(_activeEvents.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HubMapEngineAudioBackend::ReturnToPool(const Ref<HubMapEngineAudioEvent>& audio) {
    if (!audio) return;
    _eventsPool.push_back(audio);
    // Brings a source that was placed on an emitter back under the common parent. The caller
    // removes it from the active list.
    if (_audioEventsParent) audio->Owner().GetTransform().SetParent(_audioEventsParent);
}

void HubMapEngineAudioBackend::Play(const Ref<HubMapEngineAudioEvent>& audio, HubMapAudioEventData* event,
                                    bool spatial) {
    // Runs before `audio` joins the active list, so the new sound cannot stop itself. Sounds match
    // by name, so two assets with the same name also replace each other.
    StopDuplicates(*event);
    if (!_audioEnabled) audio->SetMute(true);
    Engine::AudioSource& source = audio->Source();
    // Written for flat sounds too, because the source may have been spatial in its last use.
    source.SpatialBlend = spatial ? 1.0f : 0.0f;
    if (spatial) {
        source.MinDistance = event->MinDistance;
        source.MaxDistance = event->MaxDistance;
        source.RolloffMode = event->RolloffMode;
    }
    audio->Play(event);
    _activeEvents.push_back(audio);
}

void HubMapEngineAudioBackend::Play2DEvent(HubMapAudioEventData* event) {
    if (!event) return;
    Play(TakeFromPool(), event, false);
}

void HubMapEngineAudioBackend::Play3DEvent(HubMapAudioEventData* event, const Ref<Engine::Transform>& emitter) {
    if (!event || !emitter) return;
    const Ref<HubMapEngineAudioEvent> audio = TakeFromPool();
    Engine::Transform& transform = audio->Owner().GetTransform();
    // As a child at local position zero, the source sits on the emitter and follows it.
    transform.SetParent(emitter, Engine::Keep::Local);
    transform.SetLocalPosition(Engine::Vector3(0));
    Play(audio, event, true);
}

void HubMapEngineAudioBackend::OnUpdate() {
    for (size_t i = _activeEvents.size(); i-- > 0;) {
        const Ref<HubMapEngineAudioEvent> audio = _activeEvents[i];
        if (!audio) {
            _activeEvents.erase(_activeEvents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool loops = audio->Data() && audio->Data()->Loop;
        // Looping is done by playing again here, so each round draws a new clip and may change
        // volume and pitch with it.
        if (loops && !audio->Source().IsPlaying()) audio->Play(audio->Data());
        // A looping sound stays active even when the replay did not start; it leaves through
        // `StopDuplicates` or `HandleStateExit`.
        if (!audio->Source().IsPlaying() && !loops) {
            ReturnToPool(audio);
            _activeEvents.erase(_activeEvents.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void HubMapEngineAudioBackend::HandleStateExit() {
    for (const auto& audio : _activeEvents) {
        if (!audio) continue;
        audio->Stop();
        // Active sources go back to the pool first, so the loop below destroys idle and active
        // ones alike.
        ReturnToPool(audio);
    }
    _activeEvents.clear();
    while (!_eventsPool.empty()) {
        if (const auto audio = _eventsPool.front()) Engine::Destroy(&audio->Owner());
        _eventsPool.pop_front();
    }
    _audioEventsParent = nullptr;
}

HubMapAudioManager::HubMapAudioManager(const Ref<Engine::Transform>& controllerTransform,
                                       const Ref<Engine::SceneObject>& listenerObject,
                                       std::vector<std::string> banksToLoad) {
    // A backend that is already in place is kept and initialised again.
    if (!TheBackend()) TheBackend() = std::make_unique<HubMapEngineAudioBackend>();
    TheBackend()->Initialize({controllerTransform, listenerObject, std::move(banksToLoad)});
}

IHubMapAudioBackend* HubMapAudioManager::Backend() {
    return TheBackend().get();
}

void HubMapAudioManager::Play2DEvent(HubMapAudioEventData* event) {
    if (Backend()) Backend()->Play2DEvent(event);
}

void HubMapAudioManager::Play3DEvent(HubMapAudioEventData* event, const Ref<Engine::Transform>& emitter) {
    if (Backend()) Backend()->Play3DEvent(event, emitter);
}

void HubMapAudioManager::HandleStateExit() {
    if (!Backend()) return;
    Backend()->HandleStateExit();
    // Comes after the backend's own cleanup; from here on `Backend()` returns null.
    TheBackend().reset();
}

void HubMapAudioManager::OnUpdate() {
    if (Backend()) Backend()->OnUpdate();
}

} // namespace Korvalen::Enterprise
