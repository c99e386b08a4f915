/*
 * Moves the clocks and weights of a layer's two states on by one update. OnUpdateWeights first
 * settles how far the fade has come, then advances the current state and after it the previous one
 * with the remainder of the weight. Both go through UpdateAnimationTime, which steps the
 * normalized time, handles loops, places each clip and fires its time events. Those events may
 * reset the layer, so values needed later are read beforehand and IsInterrupted is asked again
 * after them.
 */
#include "animation/player/LayerController.h"
#include "animation/player/StateController.h"

namespace Korvalen::AnimationStateMachine {
namespace {

/// An additive clip's first thirtieth of a second is only its reference pose.
constexpr float AdditiveMinEventTime = 0.033334333f;
constexpr float NegligibleWeight = 1e-6f;

/// Where a time lies among a clip's blend markers.
struct MarkerPhase {
    int Interval = 0;
    float Along = 0;

    // Markers must be in ascending order. With markers 0.25 and 0.75, time 0.5 gives interval 0
    // and 0.5 along it; time 0.1 lies before the first marker and gives interval -1, measured from
    // 0. After the last marker the interval runs to 1.
    static MarkerPhase Of(float time, const std::vector<float>& markers) {
        if (markers.empty()) return {};
        const auto next = std::ranges::upper_bound(markers, time);
        const float start = next == markers.begin() ? 0 : *(next - 1);
        return {static_cast<int>(next - markers.begin()) - 1,
                Math::InverseLerp(start, next == markers.end() ? 1 : *next, time)};
    }
};

} // namespace

void LayerController::OnUpdateWeights(float deltaTime, float fadeDeltaTime) {
    float& weight = _state.CurrentStateWeight;
    if (_layer.Speed > 0) {
        const float rate = _layer.Speed * _state.TransitionSpeed;
        // A TransitionSpeed of 4 (a fade of 0.25 s) and a step of 0.05 s add 0.2 at layer speed 1.
        // A transition speed of 0 means no fade, so the weight jumps to 1.
        weight = rate > 0 ? Math::MoveTowards(weight, 1, rate * fadeDeltaTime) : 1;
    }
    if (weight >= 1) _state.CurrentTransition = nullptr;
    _state.Current.MaxWeight = weight;

    // Checked after a finished fade has cleared the transition, so the clock runs again in the
    // same update in which full weight is reached.
    const bool isFrozen = _state.CurrentTransition && !_state.CurrentTransition->Is(TransitionFlags::UpdateTime);
    OnUpdateCurrentStateTime(isFrozen ? 0 : deltaTime);
    // A reset by an event of the current state leaves Playing null here, so this test also covers
    // interruption.
    if (_state.Previous.Playing) OnUpdatePreviousStateTime(deltaTime);
}

void LayerController::OnUpdateCurrentStateTime(float deltaTime) {
    LayerStateData& current = _state.Current;
    const State& state = *current.Playing;
    // Read before the clips advance, because their events may empty the list.
    const bool countsSeconds = current.ActiveAnimations.empty() || state.Is(StateFlags::TimeInSeconds);
    if (UpdateAnimationTime(current, deltaTime)) ++_state.LoopCount;
    if (IsInterrupted()) return;
    // After two loops, a normalized time of 0.3 is published as 2.3.
    TimeParameter() = countsSeconds ? TimeParameter() + deltaTime : current.NormalizedTime + _state.LoopCount;
    for (const ActiveAnimation& animation : current.ActiveAnimations) {
        ISkeletonAnimatorLayer& layer = *animation.SkeletonAnimationLayer;
        // Scales the weight that the layer holds at this moment, so a second run over the same
        // weight would apply the fade twice.
        layer.SetWeight(layer.GetWeight() * _state.CurrentStateWeight * state.Weight);
    }
}

void LayerController::OnUpdatePreviousStateTime(float deltaTime) {
    LayerStateData& previous = _state.Previous;
    // With the current state at 0.75 and a MaxWeight of 0.8, the share is 0.25 * 0.8 = 0.2.
    const float share = (1 - _state.CurrentStateWeight) * previous.MaxWeight;
    // Playing is read before the update below, whose events may set it to null.
    const float weight = share * previous.Playing->Weight;
    UpdateAnimationTime(previous, deltaTime);
    for (const ActiveAnimation& animation : previous.ActiveAnimations)
        animation.SkeletonAnimationLayer->SetWeight(animation.PreservedWeight * weight);
    // Tests the share and not the final weight, so a state whose own weight is 0 still fades for
    // its full time.
    if (share <= NegligibleWeight) {
        StopAnimationStates(previous);
        previous = {.NormalizedSpeed = 0};
    }
}

bool LayerController::UpdateAnimationTime(LayerStateData& data, float deltaTime) {
    if (data.ActiveAnimations.empty()) return false;
    const State& state = *data.Playing;
    float& time = data.NormalizedTime;
    data.LastNormalizedTime = time;
    // For clips with a blended length of 2 s, NormalizedSpeed is 0.5, and 0.1 s moves the time by
    // 0.05.
    time += state.Speed * data.NormalizedSpeed * _layer.Speed * deltaTime;

    const bool looped = state.Is(StateFlags::Loop) && time >= state.LoopRange.y;
    if (looped) {
        const float loopLength = state.LoopRange.y - state.LoopRange.x;
        // Keeps the overshoot: in a range from 0 to 1, 1.05 becomes 0.05. An empty range pins the
        // time to its start.
        time = loopLength > 0 ? time - loopLength : state.LoopRange.x;
        if (state.Is(StateFlags::RestartLoopOnEnd)) RestartLoop(data);
    } else if (!state.Is(StateFlags::Loop)) {
        time = std::min(time, state.PlayRange.y);
    }

    MarkerPhase phase;
    // The first clip leads, and the others are fitted to its place among the markers. The size is
    // read on each pass, so the loop ends if an event empties the list.
    for (size_t index = 0; index < data.ActiveAnimations.size(); ++index) {
        // A copy, because an event may empty the list.
        const ActiveAnimation animation = data.ActiveAnimations[index];
        const float clipTime = UpdateAnimationState(animation, data, looped);
        if (index == 0)
            phase = MarkerPhase::Of(clipTime, *animation.BlendMarkers);
        else if (!IsInterrupted())
            StateController::FixBlendTreeTimes(*animation.SkeletonAnimationLayer, *animation.BlendMarkers, phase.Along,
                                               phase.Interval);
    }
    return looped;
}

void LayerController::RestartLoop(LayerStateData& data) {
    const State& state = *data.Playing;
    // A fading state keeps the weights it was left with.
    if (&data == &_state.Current) PreserveWeights(data);
    // Stopping empties the list, but the old weights and the old length are still needed below.
    const std::vector<ActiveAnimation> old = data.ActiveAnimations;
    StopAnimationStates(data);
    Fire(state.RestartLoopEvents);
    if (IsInterrupted() || !StateController(_player, _layerIndex, data).OnEnter() || data.ActiveAnimations.empty())
        return;

    if (const float length = data.ActiveAnimations.front().Clip.Length(); length > 0)
        data.NormalizedTime *= old.front().Clip.Length() / length;
    for (size_t index = 0; index < std::min(old.size(), data.ActiveAnimations.size()); ++index) {
        data.ActiveAnimations[index].PreservedWeight = old[index].PreservedWeight;
        data.ActiveAnimations[index].SkeletonAnimationLayer->SetWeight(old[index].PreservedWeight);
    }
}

float LayerController::UpdateAnimationState(const ActiveAnimation& animation, const LayerStateData& data, bool looped) {
    const float time = data.NormalizedTime;
    const float clipTime = data.Playing->Is(StateFlags::Loop) ? Math::Repeat(time, 1) : time;
    animation.SkeletonAnimationLayer->SetNormalizedTime(clipTime);

    const float length = animation.Clip.Length();
    const float minTime = _layer.IsAdditive() ? AdditiveMinEventTime : 0;
    const float start = length * data.LastNormalizedTime;
    // A loop is reported as two spans. A 2 s clip going from 0.9 to 0.1 covers 1.8 to 2 s here and
    // 0 to 0.2 s below.
    if (looped) animation.Clip.UpdateTimeEvents(start, length, minTime, _player.EventObjects);
    if (!IsInterrupted())
        animation.Clip.UpdateTimeEvents(looped ? 0 : start, length * time, minTime, _player.EventObjects);
    return clipTime;
}

void LayerController::StopAnimationStates(LayerStateData& data) {
    // The list is emptied before any exit event runs, so a reset from such an event cannot stop
    // the same clips again. Events and unloading also happen for clips whose animator is gone.
    for (const ActiveAnimation& animation : std::exchange(data.ActiveAnimations, {})) {
        if (animation.Animator) {
            animation.SkeletonAnimationLayer->SetAnimationWeightSet(nullptr);
            animation.Animator->RemoveLayer(animation.SkeletonAnimationLayer);
        }
        InvokeEvents(animation.Clip.ExitEvents(), _player.EventObjects);
        animation.ClipObject->Unload();
    }
}

void LayerController::PreserveWeights(LayerStateData& data) {
    for (ActiveAnimation& animation : data.ActiveAnimations)
        animation.PreservedWeight = animation.SkeletonAnimationLayer->GetWeight();
}

} // namespace Korvalen::AnimationStateMachine
