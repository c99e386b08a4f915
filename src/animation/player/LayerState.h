#pragma once

#include "animation/player/AnimationStateMachine.h"
#include "animation/player/SkeletonAnimator.h"

namespace Korvalen::AnimationStateMachine {

/// One clip that a state is playing on one animator.
struct ActiveAnimation {
    Ref<SkeletonAnimator> Animator;
    SkeletonLayerPtr SkeletonAnimationLayer;
    AnimationClipObject* ClipObject;
    AnimationClipWrapper Clip;
    int PointIndex;
    const std::vector<float>* BlendMarkers;
    /// The weight it had when its state was left, or when its loop restarted.
    float PreservedWeight = 0;
};

/// A state with its clips and its clock.
struct LayerStateData {
    State* Playing = nullptr;
    int StateIndex = -1;
    std::vector<ActiveAnimation> ActiveAnimations;
    /// The state that started the clips. Entering or leaving a sub-state machine changes the state but not the clips.
    const State* ClipsOf = nullptr;
    float LastNormalizedTime = 0;
    float NormalizedTime = 0;
    /// 1 / the blended length of the clips.
    float NormalizedSpeed = 1;
    /// The fade weight that it has reached.
    float MaxWeight = 0;
};

struct DynamicContextDesc {
    Context* Graph = nullptr;
    bool Pop = false;
};

/// Where one layer of one player stands.
struct LayerState {
    LayerStateData Current, Previous;
    /// None before the first update.
    Context* CurrentContext = nullptr;
    /// Where to return to from each sub-state machine: the graph, and the state that led into it.
    std::vector<std::pair<Context*, State*>> ContextStack;
    std::vector<DynamicContextDesc> DynamicContexts;
    /// Stands for a pushed context in the graph that it was pushed onto.
    State DynamicContextTransitionState;
    /// Leads into the default state.
    Transition InitialTransition;

    /// The transition that is still fading in.
    const Transition* CurrentTransition = nullptr;
    float TransitionSpeed = 1;
    float CurrentStateWeight = 1;
    /// The fade gathered on the way through switches in this update.
    float AccumulatedDuration = 0;
    int LoopCount = 0;
    /// Taken in this frame; their triggers are cleared at its end.
    std::vector<const Transition*> ActiveTransitions;
    /// Lets an update notice that one of its events has reset the layer.
    int ResetCount = 0;

    void PushDynamicContext(Context& context) { DynamicContexts.push_back({&context, false}); }
    void PopDynamicContext(Context& context) { DynamicContexts.push_back({&context, true}); }
    bool IsDynamicTransitionPending() const { return !DynamicContexts.empty(); }
    /// Empties the queue and returns its last request, once neighbours that undo each other are struck out.
    std::optional<DynamicContextDesc> RemoveDynamicContextTransition();
};

} // namespace Korvalen::AnimationStateMachine
