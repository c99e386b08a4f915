/*
 * Plays one-shot and looping sounds for animation clips and keeps hold of them so that they can be
 * cut off together. One-shots go into a growing list and return to their pool by themselves; loops
 * sit in numbered slots until they are stopped and released here. Deactivation, destruction, a
 * reset and both ends of a game state change all lead to `ClearSounds`.
 */
#include "character/animation/BaseAnimationEvents.h"

#include "engine/assets/Describe.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/StaticRandom.h"
#include "media/audio/AudioEventManager.h"

namespace Korvalen::Brisklane {
namespace {

using Audio::EAudioEventAttributes;

Ref<Audio::AudioEvent> CreateEvent(BaseAnimationEvents::Sound* sound, EAudioEventAttributes attributes) {
    if (!sound) return nullptr;
    return Audio::AudioEventManager::CreateAudioEvent(sound->GetAudioEventData(), nullptr, attributes);
}

} // namespace

DESCRIBE(BaseAnimationEvents, Engine::Component) {
    using Self = BaseAnimationEvents;
    FIELD(AudioEnabled);
    // The two overloads share one name, so their signatures are spelled out to tell them apart.
    type.Method<void, Self, Self::Sound*>("PlayOneShotAudioEvent", &Self::PlayOneShotAudioEvent);
    type.Method<void, Self, Self::Sound*, float>("PlayOneShotAudioEvent", &Self::PlayOneShotAudioEvent);
    METHOD(PlayOneShotAudioEventWithRandomVolume);
    METHOD(PlayLoopAudioEvent);
    METHOD(StopLoopAudioEvent);
    METHOD(ClearSounds);
}

DESCRIBE(IntroAnimationEvents, BaseAnimationEvents) {}

void BaseAnimationEvents::OnCreated() {
    const auto states = BrskGameStateManager::Instance();
    if (!states) return;
    states->OnStatePreEnter.Add(this, &BaseAnimationEvents::OnGameStateChange);
    states->OnStatePreExit.Add(this, &BaseAnimationEvents::OnGameStateChange);
}

void BaseAnimationEvents::OnDestroyed() {
    ClearSounds();
}

void BaseAnimationEvents::OnUpdate() {
    for (LoopSlot& slot : _loopAudioEvents) {
        if (slot.IsStopRequested) slot.Stop();
    }
}

void BaseAnimationEvents::ClearSounds() {
    for (const OneShot& shot : _audioEvents) {
        // A voice that has gone back to the pool may be playing for someone else by now, and
        // stopping it would cut off their sound.
        if (shot.IsOurs()) shot.Event->Stop(false);
    }
    _audioEvents.clear();
    for (LoopSlot& slot : _loopAudioEvents) slot.Stop();
}

void BaseAnimationEvents::PlayOneShotAudioEvent(Sound* sound, float volume) {
    if (!AudioEnabled) return;
    const auto event = CreateEvent(sound, EAudioEventAttributes::AutoDelete);
    if (!event) return;

    event->SetVolume(volume);
    // The voices that have gone back to the pool make room, so that the list, once grown, stays its size.
    std::erase_if(_audioEvents, [](const OneShot& shot) { return !shot.IsOurs(); });
    // The count is noted before playing; once the voice goes back it no longer matches, and the
    // entry counts as spent.
    _audioEvents.push_back({event, event->TimesReturned()});
    event->Play();
}

void BaseAnimationEvents::PlayOneShotAudioEventWithRandomVolume(Sound* sound, float minimum, float maximum) {
    PlayOneShotAudioEvent(sound, StaticRandom::NextFloat(minimum, maximum));
}

bool BaseAnimationEvents::OneShot::IsOurs() const {
    return Event && Event->TimesReturned() == TimesReturned;
}

void BaseAnimationEvents::PlayLoopAudioEvent(int slot, Sound* sound) {
    if (!AudioEnabled) return;

    LoopSlot& loop = Slot(slot);
    // Starting a loop withdraws a stop asked for earlier in the frame. A slot that still has an
    // event keeps it, even if `sound` is a different one.
    loop.IsStopRequested = false;
    if (!loop.Event) loop.Event = CreateEvent(sound, EAudioEventAttributes::None);
    if (loop.Event && !loop.Event->IsPlaying()) loop.Event->Play();
}

BaseAnimationEvents::LoopSlot& BaseAnimationEvents::Slot(int index) {
    if (index < 0 || index >= MaxLoopAudioEvents) throw Engine::OutOfRangeError("There is no loop slot {}", index);
    return _loopAudioEvents[index];
}

void BaseAnimationEvents::LoopSlot::Stop() {
    IsStopRequested = false;
    // The slot is emptied first, so a second stop finds nothing and the event is released just
    // once.
    if (const auto event = std::exchange(Event, nullptr)) {
        event->Stop(false);
        event->Release();
    }
}

} // namespace Korvalen::Brisklane
