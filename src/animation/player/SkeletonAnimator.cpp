/*
 * Plays the clips of the state machine on either of two animation back ends behind one interface.
 * AddLayer starts a clip and returns a handle, through which the caller sets time and weight;
 * RemoveLayer takes the same handle back and ends the clip. The Ozz variant passes the order on to
 * its animator, while the engine variant gives each clip a numbered layer from a limited pool.
 */
#include "animation/player/SkeletonAnimator.h"

#include "animation/skeletal/OzzAnimator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"

namespace Korvalen::AnimationStateMachine {

DESCRIBE(SkeletonAnimator, Engine::Component) {}

DESCRIBE(OzzSkeletonAnimator, SkeletonAnimator) {
    REQUIRED(Animator);
}

DESCRIBE(EngineSkeletonAnimator, SkeletonAnimator) {
    REQUIRED(Animation);
}

namespace {

void ApplyFlags(SkeletonAnimatorLayerFlags flags, Engine::AnimationBlendMode& mode) {
    if (flags == SkeletonAnimatorLayerFlags::Interpolate)
        mode = Engine::AnimationBlendMode::Blend;
    else if (flags == SkeletonAnimatorLayerFlags::Additive)
        mode = Engine::AnimationBlendMode::Additive;
}

struct OzzSkeletonAnimatorLayer : ISkeletonAnimatorLayer {
    Ozz::StatePtr State;

    void SetWeight(float weight) override { State->Weight = weight; }
    float GetLength() const override { return State->Clip()->Duration(); }
    float GetWeight() const override { return State->Weight; }
    void SetFlags(SkeletonAnimatorLayerFlags flags) override { ApplyFlags(flags, State->BlendMode); }
    // This state keeps seconds, so 0.5 of a 2 s clip is stored as 1.
    void SetNormalizedTime(float time) override { State->Time = GetLength() * time; }
    int GetLayerIndex() const override { return State->Order(); }
    void SetSpeed(float speed) override { State->Speed = speed; }
    void SetAnimationWeightSet(const std::vector<float>* weights) override {
        // Null only switches the mask off; the stored weights stay until the next set is copied
        // over them.
        State->Weights.Enabled = weights != nullptr;
        if (weights) State->Weights.Weights = *weights;
    }
};

struct EngineSkeletonAnimatorLayer : ISkeletonAnimatorLayer {
    Ref<Engine::ClipState> State;
    int LayerIndex = 0;

    float GetLength() const override { return State->Length(); }
    float GetWeight() const override { return State->Weight; }
    void SetFlags(SkeletonAnimatorLayerFlags flags) override { ApplyFlags(flags, State->BlendMode); }
    void SetNormalizedTime(float time) override { State->SetNormalizedTime(time); }
    int GetLayerIndex() const override { return LayerIndex; }
    void SetSpeed(float speed) override { State->Speed = speed; }
    void SetAnimationWeightSet(const std::vector<float>*) override {}
    void SetWeight(float weight) override {
        State->Weight = weight;
        // The player stops its clips when its object is switched off, but the machine plays on afterwards.
        State->Enabled = true;
    }
};

// Handles travel as the common interface, so each animator checks that a handle is of its own kind
// before using its state.
template <class Layer>
Layer& OwnLayer(const SkeletonLayerPtr& layer) {
    auto* own = Engine::CastTo<Layer>(layer.get());
    if (!own) throw Engine::InvalidCastError("The layer belongs to another kind of skeleton animator");
    return *own;
}

} // namespace

SkeletonLayerPtr OzzSkeletonAnimator::AddLayer(int order, const AnimationClipWrapper& clip) {
    const auto layer = std::make_shared<OzzSkeletonAnimatorLayer>();
    layer->State = Animator->AddAnimationState(&Need(clip.SkeletalClip));
    layer->State->SetOrder(order);
    layer->State->SetEnabled(true);
    return layer;
}

void OzzSkeletonAnimator::RemoveLayer(const SkeletonLayerPtr& layer) {
    Animator->RemoveAnimationState(OwnLayer<OzzSkeletonAnimatorLayer>(layer).State);
}

void OzzSkeletonAnimator::Sample() {
    Animator->Evaluate();
}

void OzzSkeletonAnimator::RemoveClip(std::string_view name) {
    const auto& states = Animator->AnimationStates;
    const auto found = std::ranges::find_if(
        states, [name](const Ozz::StatePtr& state) { return state->Clip() && state->Clip()->Name == name; });
    if (found != states.end()) Animator->RemoveAnimationStateAt(static_cast<int>(found - states.begin()));
}

void OzzSkeletonAnimator::RemoveAllClips() {
    Animator->ClearAnimationStates();
}

void EngineSkeletonAnimator::Init() {
    // Running twice would offer every number a second time, including those in use, and two clips
    // could share a layer.
    if (std::exchange(_isInitialized, true)) return;
    for (int number = 0; number < LayerCount; ++number) _availableLayers.push_back(number);
}

// The order is ignored; the layer number comes from the pool.
SkeletonLayerPtr EngineSkeletonAnimator::AddLayer(int, const AnimationClipWrapper& wrapper) {
    // The clip is resolved before a number is taken, so a failure here does not use one up.
    Engine::AnimationClip& clip = Need(wrapper.EngineClip);
    Init();
    if (_availableLayers.empty())
        throw Engine::InvalidOperationError("{} plays {} clips already", ObjectName(), LayerCount);
    const auto layer = std::make_shared<EngineSkeletonAnimatorLayer>();
    // The number freed last is reused first. In a fresh pool the first clip gets 99 and the next
    // 98.
    layer->LayerIndex = _availableLayers.back();
    _availableLayers.pop_back();

    // A clip that fades into itself needs a second name.
    const std::string name =
        Animation->State(clip.Name) ? fmt::format("{}_{}", clip.Name, layer->LayerIndex) : clip.Name;
    // If a clip named Run is already there, a second one on layer 98 becomes Run_98. The number is
    // held by one clip at a time, which keeps such names apart.
    layer->State = &Animation->AddClip(clip, name);
    layer->State->Enabled = true;
    layer->State->Layer = layer->LayerIndex;
    // The layer controller wraps the time of looping states itself, so the clip has to hold its
    // end pose instead of starting over.
    layer->State->Wrap = Engine::WrapMode::ClampForever;
    return layer;
}

void EngineSkeletonAnimator::RemoveLayer(const SkeletonLayerPtr& layer) {
    const auto& own = OwnLayer<EngineSkeletonAnimatorLayer>(layer);
    // Call this once per handle, because the number goes back to the pool each time. It is
    // returned even if the clip state has already gone, for example through RemoveClip.
    _availableLayers.push_back(own.LayerIndex);
    if (own.State) Animation->RemoveClip(own.State->Name);
}

void EngineSkeletonAnimator::Sample() {
    Animation->Sample();
}

// Removes the clip only; its layer number stays taken until RemoveLayer receives the handle.
void EngineSkeletonAnimator::RemoveClip(std::string_view name) {
    Animation->RemoveClip(name);
}

void EngineSkeletonAnimator::RemoveAllClips() {
    for (const Ref<Engine::ClipState>& state : Animation->States()) Animation->RemoveClip(state->Name);
}

} // namespace Korvalen::AnimationStateMachine
