/*
 * Lends out a pool of voices and drives the ones that play. Creating an event checks the limits,
 * takes a free voice, or one from a less important event, and binds it to the data; deleting it
 * undoes this and returns the voice. Once a frame the playing voices are updated first, then
 * stopped ones marked AutoDelete are collected. Such a voice must therefore be started before the
 * next update, or it is taken back unplayed.
 */
#include "media/audio/AudioEventManager.h"

#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "media/audio/AudioMixerExtension.h"

#include <algorithm>

namespace Korvalen::Audio {
namespace {

using Events = std::vector<Ref<AudioEvent>>;

// A lent voice is in Used from creation to deletion, and also in Active from its start to its
// stop. Lost counts lent voices that died with their object and still need a replacement.
struct VoicePool {
    int Size = 8;
    int Lost = 0;
    Events Free;
    Events Used;
    Events Active;
    Ref<Engine::SceneObject> GroupParent;
    /// What a walk goes through, since events leave the lists on the way.
    Events Walked;
};

VoicePool& Pool() {
    return Engine::Static<VoicePool>();
}

void DropDestroyed(Events& events) {
    std::erase_if(events, [](const Ref<AudioEvent>& event) { return !event; });
}

void Attach(AudioEvent& event, const Ref<Engine::Transform>& parent) {
    event.GetTransform().SetParent(parent, Engine::Keep::Local);
    event.GetTransform().SetLocalPosition(Math::Zero);
}

Ref<Engine::AudioSource> AddSource(Engine::SceneObject& object) {
    const auto source = object.AddComponent<Engine::AudioSource>();
    source->PlayOnCreated = false;
    return source;
}

// The overlap test looks at how far others have played: with a share of 0.25 and clips of 4
// seconds, a new event is refused while another of the same data is before 1 second.
bool IsOverLimit(const AudioEventData& data) {
    if (data.InstanceLimit <= 0) return false;
    if (data.InstanceCounter >= data.InstanceLimit) return true;
    if (data.OverlappingLimitRelativeLength <= 0) return false;
    return std::ranges::any_of(Pool().Active, [&](const Ref<AudioEvent>& event) {
        return event && event->EventData() == &data &&
               event->GetSourceTime() < event->GetSourceLength() * data.OverlappingLimitRelativeLength;
    });
}

/// The first of the least important fire-and-forget events below this priority.
Ref<AudioEvent> FindVictim(EPriority priority) {
    Ref<AudioEvent> victim;
    for (const Ref<AudioEvent>& event : Pool().Used) {
        if (!event || !event->IsAutoDelete() || event->EventData()->Priority >= priority) continue;
        victim = event;
        // Lowering the bar to the victim's priority means that only a still less important event
        // can replace it. For a High request among Normal, Low, Low, the first Low is chosen.
        priority = event->EventData()->Priority;
    }
    return victim;
}

} // namespace

// Cleans up first, so a repeated call replaces the pool instead of adding to it.
void AudioEventManager::Init(int poolSize) {
    Cleanup();
    Pool().Size = poolSize;
    for (int i = 0; i < poolSize; ++i) Pool().Free.push_back(CreateAudioEventInstance());
    AudioMixerExtension::OnInit();
}

void AudioEventManager::Cleanup() {
    // Walks a copy, because each deletion removes its voice from Used. The voices land in Free, so
    // that list must be emptied second.
    for (const Ref<AudioEvent>& event : Events(Pool().Used)) DeleteAudioEvent(event);
    Pool().Used.clear();
    Pool().Lost = 0;
    // Free is emptied before the objects are destroyed, since their destruction calls back into
    // DeleteAudioEvent.
    for (const Ref<AudioEvent>& event : std::exchange(Pool().Free, {})) {
        if (event) Engine::Destroy(&event->Owner());
    }
}

void AudioEventManager::OnUpdate() {
    const float deltaTime = Engine::Time::Delta();
    AudioMixerExtension::OnUpdate(deltaTime);

    VoicePool& pool = Pool();
    DropDestroyed(pool.Active);
    pool.Walked = pool.Active;
    for (const Ref<AudioEvent>& event : pool.Walked) event->Update(deltaTime, true);

    DropDestroyed(pool.Used);
    pool.Walked = pool.Used;
    for (const Ref<AudioEvent>& event : pool.Walked) {
        if (event && !event->IsPlaying() && event->IsAutoDelete()) DeleteAudioEvent(event);
    }
}

// Voices hang under one shared parent that outlives scene changes, and it is made again if it is
// gone.
Ref<AudioEvent> AudioEventManager::CreateAudioEventInstance() {
    Ref<Engine::SceneObject>& group = Pool().GroupParent;
    if (!group) {
        group = Engine::SceneObject::Create("AudioEvents");
        Engine::Scenes::SurviveLoads(*group);
    }
    const auto object = Engine::SceneObject::Create("AudioEvent", &group->GetTransform());
    const auto event = object->AddComponent<AudioEvent>();
    event->SourceMain = AddSource(*object);
    event->SourceAux = AddSource(*object);
    event->ResetForPool();
    return event;
}

void AudioEventManager::ReplaceDestroyedVoices() {
    // A voice dies with the object that it was attached to; without this the game would fall silent bit by bit.
    VoicePool& pool = Pool();
    DropDestroyed(pool.Free);
    for (; pool.Lost > 0; --pool.Lost) pool.Free.push_back(CreateAudioEventInstance());
}

// Not a mere query: with no free voice it stops a less important event to make room. The limits
// are tested first, so a refused sound costs nobody a voice.
bool AudioEventManager::CanPlay(const AudioEventData* eventData) {
    if (!eventData || IsOverLimit(*eventData)) return false;
    ReplaceDestroyedVoices();
    if (Pool().Free.empty()) DeleteAudioEvent(FindVictim(eventData->Priority));
    return !Pool().Free.empty();
}

Ref<AudioEvent> AudioEventManager::CreateAudioEvent(AudioEventData* eventData, const Ref<Engine::Transform>& transform,
                                                    EAudioEventAttributes attributes) {
    if (!CanPlay(eventData)) return nullptr;
    VoicePool& pool = Pool();
    // Taken from the front while returned voices join at the back, so the one that has rested
    // longest is reused first.
    const Ref<AudioEvent> event = pool.Free.front();
    pool.Free.erase(pool.Free.begin());
    pool.Used.push_back(event);

    event->EventAttributes = attributes;
    if (transform) Attach(*event, transform);
    event->Initialize(eventData);
    // Paired with the decrement in DeleteAudioEvent; the instance limit depends on the two staying
    // in balance.
    ++eventData->InstanceCounter;
    return event;
}

// Takes its own reference, since the caller's may be an element of a list that changes here.
// Listeners are told first, while the voice still has its data and state.
void AudioEventManager::DeleteAudioEvent(Ref<AudioEvent> event) {
    VoicePool& pool = Pool();
    if (!event || !pool.GroupParent) return;
    event->OnEventDestroy.Raise(event.Get());
    event->Stop(true);
    // A voice that is not lent out ends here, so a second call cannot lower the instance count
    // twice.
    if (std::erase(pool.Used, event) == 0) return;

    // Must come before the reset, which clears the data pointer.
    --Need(event->EventData()).InstanceCounter;
    event->ResetForPool();
    if (event->IsBeingDestroyed()) {
        ++pool.Lost;
        return;
    }
    // Moves the voice away from the object it followed, so it does not die with that object while
    // it is free.
    Attach(*event, &pool.GroupParent->GetTransform());
    pool.Free.push_back(event);
}

void AudioEventManager::PlayOneShot(AudioEventData* eventData, const Ref<Engine::Transform>& transform) {
    PlayOneShot(eventData, 0, transform);
}

// The delay is a time on the audio clock, not a duration, so 0 plays at once. A sound that gets no
// voice is dropped quietly.
void AudioEventManager::PlayOneShot(AudioEventData* eventData, double delay, const Ref<Engine::Transform>& transform) {
    if (const auto event = CreateAudioEvent(eventData, transform, EAudioEventAttributes::AutoDelete))
        event->PlayFullArg(true, 0, nullptr, delay, true, false);
}

void AudioEventManager::RegisterActiveAudioEvent(const Ref<AudioEvent>& event) {
    Events& active = Pool().Active;
    // A voice listed twice would be updated twice a frame, and its fades would run at double
    // speed.
    if (std::find(active.begin(), active.end(), event) == active.end()) active.push_back(event);
}

void AudioEventManager::UnregisterActiveAudioEvent(const Ref<AudioEvent>& event) {
    std::erase(Pool().Active, event);
}

// The size asked for in Init, not a count of the voices alive.
int AudioEventManager::PoolSize() {
    return Pool().Size;
}

// This and the next two return the live lists, so a caller that stops or deletes events while
// walking one must copy it first.
const Events& AudioEventManager::AudioEventPoolFree() {
    return Pool().Free;
}

const Events& AudioEventManager::AudioEventPoolUsed() {
    return Pool().Used;
}

const Events& AudioEventManager::ActiveAudioEvents() {
    return Pool().Active;
}

} // namespace Korvalen::Audio
