#pragma once

#include "ui/toolkit/tween/TweenDataSO.h"
#include "ui/toolkit/tween/TweenEvent.h"

namespace Korvalen::Brisklane {

/// Counts the tweens that a sequencer has started down to its completion callback.
class TweenSequencerBase : public Engine::Component {
public:
    /// Only a play with a completion counts.
    bool IsPlaying() const { return _tweensToComplete > 0; }

    /// Ignored while playing. `completion` is dropped when its owner dies, and never called without any tweens.
    void Play(const Engine::Trackable* owner, std::function<void()> completion);
    void Play(std::function<void()> completion) { Play(this, std::move(completion)); }

protected:
    /// Plays every item so that it reports to `onTweenComplete`, and tells `Await` how many tweens will.
    virtual void PlayReporting(const std::function<void()>& onTweenComplete) = 0;
    void Await(int tweenCount);

private:
    void OnTweenComplete();

    int _tweensToComplete = 0;
    bool _isStarting = false;
    std::function<void()> _completionCallback;
};

/// Plays several tween components together.
class TweenSequencer : public TweenSequencerBase {
public:
    std::vector<Ref<TweenEvent>> TweenEvents;
    /// Adds every tween component on or below this element that has the same `Sequence`.
    std::string Sequence;

    using TweenSequencerBase::Play;
    void Play() { Play(false); }
    void Play(bool ignorePlaying);
    /// Those that are listed, and those of its sequence.
    std::vector<Ref<TweenEvent>> Members() const;

protected:
    void PlayReporting(const std::function<void()>& onTweenComplete) override;
    void CollectSequence(const Engine::Transform& element, std::vector<Ref<TweenEvent>>& members) const;
};

/// Plays several tween assets together, each on its own element.
class TweenSequencerSO : public TweenSequencerBase {
public:
    struct TweenEventItem {
        TweenDataSO* TweenEvent = nullptr;
        Ref<Engine::Transform> Transform;
        /// Replaces the asset's delay.
        std::optional<float> CustomDelay;
    };

    std::vector<TweenEventItem> TweenEvents;

    using TweenSequencerBase::Play;
    void Play();

protected:
    void PlayReporting(const std::function<void()>& onTweenComplete) override;
};

} // namespace Korvalen::Brisklane
