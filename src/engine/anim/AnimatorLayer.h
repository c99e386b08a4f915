#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/EventCursor.h"
#include "engine/anim/PoseBlender.h"

namespace Korvalen::Engine {

/// One layer of a running `Animator`. A frame is cut into slices that end wherever an event or an exit time is due,
/// so that what happens, and in which order, does not depend on the frame's length.
class AnimatorLayer {
public:
    using State = AnimatorController::State;

    AnimatorLayer(Animator& animator, const AnimatorController::Layer& data, int index);

    float Weight;

    /// Back to before the default state was entered. A running `Advance` ends.
    void Reset();
    void Advance(double deltaTime);
    int FindState(AnimatorId state) const;
    void RequestState(int state, std::optional<float> normalizedTime) { _request = {state, normalizedTime}; }

    const State& CurrentState() const { return *_playing.back().Data; }
    AnimatorStateInfo CurrentInfo() const;
    bool IsFading() const { return _playing.size() > 1; }
    void CollectInputs(std::vector<PoseBlender::Input>& inputs) const;
    void CollectBehaviours(std::vector<StateBehaviour*>& behaviours) const;
    /// The animator has written the pose at the layer's present times.
    void PoseWritten() { _hasUnwrittenTime = false; }

private:
    using Transition = AnimatorController::Transition;
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    struct Playing {
        const State* Data;
        /// In seconds of the clip.
        double Time = 0;
        /// The time before the last slice.
        double LastTime = 0;
        /// For a state that fades out: its weight when the fade began.
        float Weight = 1;
        std::optional<EventCursor> Events;
    };

    struct Request {
        int State;
        std::optional<float> NormalizedTime;
    };

    Playing Start(int state, float normalizedTime) const;
    bool EnterPendingState();
    bool FireDueEvent();
    bool TakeTransition();
    bool IsOpen(const Transition& transition, bool isFromAnyState) const;
    double NextExitTime(const Transition& transition) const;
    double TimeToNextStop(double limit) const;
    void MoveTime(double seconds);
    void ChangeState(int state, float normalizedTime, float fadeSeconds);
    float FadeProgress() const;
    void Notify(bool isEntering);

    Animator& _animator;
    const AnimatorController::Layer& _data;
    int _index;
    Behaviours _layerBehaviours;
    std::vector<Behaviours> _stateBehaviours;

    /// The states that fade out, then the current one.
    std::vector<Playing> _playing;
    double _fadeDuration = 0;
    double _fadeElapsed = 0;
    std::optional<Request> _request;
    bool _hasEntered = false;
    bool _wasReset = false;
    /// Time has moved since the pose was last written.
    bool _hasUnwrittenTime = false;
};

} // namespace Korvalen::Engine
