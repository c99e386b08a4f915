/*
 * Plays a group of tweens together and calls one completion when the last of them has finished.
 * The base class keeps the countdown: its Play resets it, the derived PlayReporting starts the
 * tweens and passes their number to Await, and each finished tween comes back through
 * OnTweenComplete. The numbers come from the counts that TweenFactory keeps per caller, so they
 * must be read after the tweens have started.
 */
#include "ui/toolkit/tween/TweenSequencer.h"

#include "engine/assets/Describe.h"
#include "ui/toolkit/tween/TweenFactory.h"

#include <set>

namespace Korvalen::Brisklane {

DESCRIBE(TweenSequencer, Engine::Component) {
    FIELD(TweenEvents);
    FIELD(Sequence);
    type.Shorthand({"Sequence"});
    // The cast picks the overload without arguments from several of the same name.
    type.Method("Play", static_cast<void (TweenSequencer::*)()>(&TweenSequencer::Play));
}

DESCRIBE(TweenSequencerSO::TweenEventItem) {
    REQUIRED(TweenEvent);
    REQUIRED(Transform);
    FIELD(CustomDelay);
    type.Shorthand({"TweenEvent", "Transform", "CustomDelay"});
}

DESCRIBE(TweenSequencerSO, Engine::Component) {
    FIELD(TweenEvents);
    type.Method("Play", static_cast<void (TweenSequencerSO::*)()>(&TweenSequencerSO::Play));
}

void TweenSequencerBase::Play(const Engine::Trackable* owner, std::function<void()> completion) {
    if (IsPlaying()) return;
    if (completion && owner) completion = Engine::Guarded(owner, std::move(completion));
    _completionCallback = std::move(completion);
    _tweensToComplete = 0;
    // A tween whose target is gone completes as it starts, before it could be counted.
    _isStarting = true;
    PlayReporting([this] { OnTweenComplete(); });
    _isStarting = false;
}

void TweenSequencerBase::Await(int tweenCount) {
    _tweensToComplete += tweenCount;
}

void TweenSequencerBase::OnTweenComplete() {
    // Completions during the start are skipped, as the counts read afterwards no longer include
    // them. With three tweens awaited, the third completion after the start brings the count to 0
    // and passes.
    if (_isStarting || --_tweensToComplete > 0) return;
    // Emptied before the call, so that a completion which plays this sequencer again does not lose
    // its new callback.
    if (const auto completion = std::exchange(_completionCallback, nullptr)) completion();
}

void TweenSequencer::Play(bool ignorePlaying) {
    for (const Ref<TweenEvent>& tween : Members()) tween->Play(ignorePlaying);
}

void TweenSequencer::PlayReporting(const std::function<void()>& onTweenComplete) {
    for (const Ref<TweenEvent>& tween : Members()) {
        tween->Play(this, onTweenComplete);
        // An adjustment of 0 only reads the count.
        Await(TweenFactory::AdjustTweenCount(tween->InstanceId(), 0));
    }
}

std::vector<Ref<TweenEvent>> TweenSequencer::Members() const {
    std::vector<Ref<TweenEvent>> members = TweenEvents;
    // Without this test, an empty Sequence would gather every component below that has none.
    if (!Sequence.empty()) CollectSequence(GetTransform(), members);
    return members;
}

void TweenSequencer::CollectSequence(const Engine::Transform& element, std::vector<Ref<TweenEvent>>& members) const {
    for (const Ref<TweenEvent>& tween : element.Owner().GetComponents<TweenEvent>()) {
        if (tween->Sequence == Sequence) members.push_back(tween);
    }
    // A dialog over a screen, say, has an exit of its own.
    const auto playsSequence = [this](const Ref<TweenSequencer>& other) { return other->Sequence == Sequence; };
    for (const Engine::Transform* child : element.Children()) {
        // A child whose own sequencer plays the same sequence is left out with everything below
        // it; one with a different sequence is still searched. The element that the search starts
        // from is not tested, since this sequencer would exclude itself.
        if (std::ranges::none_of(child->Owner().GetComponents<TweenSequencer>(), playsSequence))
            CollectSequence(*child, members);
    }
}

void TweenSequencerSO::Play() {
    for (const TweenEventItem& item : TweenEvents) item.TweenEvent->Play(item.Transform, item.CustomDelay);
}

void TweenSequencerSO::PlayReporting(const std::function<void()>& onTweenComplete) {
    // Several items may share an asset, and with it one count.
    std::set<int> assets;
    for (const TweenEventItem& item : TweenEvents) {
        item.TweenEvent->Play(item.Transform, this, onTweenComplete, item.CustomDelay);
        assets.insert(item.TweenEvent->InstanceId());
    }
    // Read once per asset after the loop: two items that share an asset and start one tween each
    // give 2. Reading inside the loop would add 1 and then 2, and the completion would wait for a
    // third tween.
    for (const int asset : assets) Await(TweenFactory::AdjustTweenCount(asset, 0));
}

} // namespace Korvalen::Brisklane
