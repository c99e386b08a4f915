#pragma once

#include "animation/player/AnimationStateMachinePlayer.h"

namespace Korvalen::AnimationStateMachine {

/// One operation on one layer of a player. An event may reset the layer or destroy the player; the operation then ends.
class LayerController {
public:
    /// Raised around every regular transition of every player, with the layer, its previous state and the destination.
    struct Hooks {
        Event<const Layer*, const State*, const State*> OnPreStateChange, OnPostStateChange;
    };
    static Hooks& GlobalHooks();

    LayerController(AnimationStateMachinePlayer& player, int layerIndex);

    void OnUpdate(float deltaTime);
    void ResetToNullState();
    void Reset();
    /// Releases the clips in the cache, without events and without touching the animators.
    void UnloadStates();

private:
    /// Returns the number of regular transitions taken.
    int StepTransitions();
    bool IsFadeAtomic() const;
    std::optional<DynamicContextDesc> TakeDynamicRequest();
    const Transition* CheckStateTransitions(const State& state) const;
    bool IsAtExitTime(const Transition& transition) const;
    void EnterSubStateMachine(State& target);
    void LeaveSubStateMachine(const State& exitState);
    void TakeTransition(const Transition& transition);
    void OnTransition(const Transition& transition);
    void HandOverToPrevious();
    void SetBlendRate(const Transition& transition, const State* left, const State& destination);
    void EnterTransitions(const State& state);

    void OnUpdateWeights(float deltaTime, float fadeDeltaTime);
    void OnUpdateCurrentStateTime(float deltaTime);
    void OnUpdatePreviousStateTime(float deltaTime);
    /// Returns whether it looped.
    bool UpdateAnimationTime(LayerStateData& data, float deltaTime);
    void RestartLoop(LayerStateData& data);
    float UpdateAnimationState(const ActiveAnimation& animation, const LayerStateData& data, bool looped);
    void StopAnimationStates(LayerStateData& data);
    static void PreserveWeights(LayerStateData& data);

    void Fire(std::span<const InvokeEvent> events) const;
    bool IsInterrupted() const { return _state.ResetCount != _resetCount; }
    float& TimeParameter() { return _player.ParameterAt(2 * _layerIndex).ValueFloat; }

    AnimationStateMachinePlayer& _player;
    int _layerIndex;
    const Layer& _layer;
    LayerState& _state;
    int _resetCount;
};

} // namespace Korvalen::AnimationStateMachine
