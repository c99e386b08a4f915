/*
 * Drives the layers of one machine and owns what changes while it plays. Init copies the machine's
 * layers and parameters into _instance and sizes _layerStates to match; until then there are no
 * layers and the per-layer loops do nothing. Update hands the layers in turn to a short-lived
 * LayerController, then resets the triggers of the transitions listed as active. PlayerChance
 * makes the random choices, and the check functions test event receivers without playing anything.
 */
#include "animation/player/AnimationStateMachinePlayer.h"

#include "animation/player/LayerController.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"

#include <numeric>

namespace Korvalen::AnimationStateMachine {
namespace {

void CheckEvents(std::initializer_list<const std::vector<InvokeEvent>*> lists,
                 const Engine::EventReceivers& receivers) {
    for (const std::vector<InvokeEvent>* events : lists) {
        for (const InvokeEvent& event : *events) event.CheckReceivedBy(receivers);
    }
}

void CheckClips(const AnimationClipGroup& clips, const Engine::EventReceivers& receivers) {
    for (const AnimationClipObject& object : clips) {
        const AnimationClipWrapper clip(&Engine::Assets::Require<Engine::Asset>(object.GetClipReferenceKey()));
        CheckEvents({&clip.EnterEvents(), &clip.TimeEvents(), &clip.ExitEvents()}, receivers);
    }
}

void CheckState(const State& state, const Engine::EventReceivers& receivers) {
    CheckEvents({&state.EnterEvents, &state.ExitEvents, &state.RestartLoopEvents}, receivers);
    for (const BlendTreePoint& point : state.BlendTreePoints) {
        for (const SetClips& set : point.Sets) {
            CheckClips(set.Clips, receivers);
            for (const AnimationClipGroup& group : set.Groups) CheckClips(group, receivers);
        }
    }
}

void CheckPlayer(AnimationStateMachinePlayer& player) {
    // The same fallback as in Init, so events are checked against the receivers they would have in
    // play.
    const auto receivers = player.EventObjects.empty() ? Engine::ComponentsOf(player.Owner()) : player.EventObjects;
    for (const Context* context : player.Machine->AllContexts) {
        for (const State& state : context->States) CheckState(state, receivers);
        for (const Transition& transition : context->Transitions)
            CheckEvents({&transition.PreEnterEvents, &transition.PostEnterEvents}, receivers);
    }
}

} // namespace

DESCRIBE(AnimationStateMachinePlayer, Engine::Component) {
    REQUIRED(Machine);
    FIELD(EventObjects);
    FIELD(TargetSkeletonAnimators);
    FIELD(ActiveAnimationSetIndices);
    FIELD(InitOnAwake);
    type.Check(&CheckPlayer);
}

// Keyed by address, because the condition is shared between players while each has its own draw.
// With a range of 2 to 4, a Next of 0.25 stores 2.5.
void PlayerChance::UpdateRandomValue(const Condition& condition) {
    if (condition.RandomMode != ConditionRandomMode::None)
        _randomValues[&condition] = Math::Lerp(condition.RandomMinMax.x, condition.RandomMinMax.y, Next());
}

float PlayerChance::RandomValueOf(const Condition& condition) const {
    return _randomValues.contains(&condition) ? _randomValues.at(&condition) : 0;
}

// The candidates must not be empty. By index, a number past the end wraps, so 7 among 3 clips
// takes clip 1, while a negative remainder makes at throw.
AnimationClipObject& PlayerChance::Choose(AnimationClipGroup& candidates, RandomMode mode, int index) {
    if (mode == RandomMode::Shuffle) return candidates[NextShuffled(candidates)];
    return candidates.at(mode == RandomMode::Weight ? NextWeighted(candidates) : index % std::ssize(candidates));
}

int PlayerChance::NextShuffled(const AnimationClipGroup& candidates) {
    ShuffleList& list = _shuffleLists[&candidates];
    // True on first use, when both sides are 0, and after each full round. The assignment below
    // also sets ShuffleIndex back to 0. A new round may begin with the clip that ended the last
    // one.
    if (list.ShuffleIndex >= list.Items.size()) {
        list = {std::vector<int>(candidates.size())};
        std::iota(list.Items.begin(), list.Items.end(), 0);
        Random.Shuffle(list.Items);
    }
    return list.Items[list.ShuffleIndex++];
}

int PlayerChance::NextWeighted(const AnimationClipGroup& candidates) {
    float sum = 0;
    for (const AnimationClipObject& candidate : candidates) sum += candidate.Weight;
    float remaining = sum * Next();
    int index = 0;
    // With weights 1, 2, 1 and a draw of 0.5, remaining starts at 2, falls to 1 after the first
    // clip and stops at index 1, as 2 is more than 1. Ending at the last clip keeps rounding from
    // running past the list.
    for (; index + 1 < std::ssize(candidates) && candidates[index].Weight <= remaining; ++index)
        remaining -= candidates[index].Weight;
    return index;
}

void AnimationStateMachinePlayer::Init() {
    // Or the clips of an earlier start would play on for ever.
    Reset();
    // Reset has to come before this, while _instance still describes the layers being left. The
    // setters then change this copy and not the asset.
    _instance = Need(Machine);
    _layerStates.resize(_instance.Layers.size());
    // This replaces the random source too, so one given through SetRandom lasts only if it is set
    // after Init.
    _chance = {};
    if (EventObjects.empty()) EventObjects = Engine::ComponentsOf(Owner());
}

void AnimationStateMachinePlayer::Update(float deltaTime) {
    for (int index = 0; index < GetLayerCount() && Life().IsAlive(); ++index) UpdateLayer(index, deltaTime);
    for (LayerState& layer : _layerStates) {
        // Done after the layer loop, so that one trigger can serve several layers in the same
        // update. UpdateLayer called by itself does not reach this step.
        for (const Transition* transition : layer.ActiveTransitions) transition->ResetTriggers(_instance.Parameters);
        layer.ActiveTransitions.clear();
    }
}

void AnimationStateMachinePlayer::UpdateLayer(int index, float deltaTime) {
    LayerController(*this, index).OnUpdate(_instance.Speed * deltaTime);
}

void AnimationStateMachinePlayer::ResetParameters() {
    std::ranges::for_each(_instance.Parameters, &Parameter::ResetTrigger);
}

void AnimationStateMachinePlayer::Reset() {
    ResetParameters();
    for (int index = 0; index < GetLayerCount(); ++index) LayerController(*this, index).Reset();
}

void AnimationStateMachinePlayer::ResetToNullStates() {
    for (int index = 0; index < GetLayerCount(); ++index) LayerController(*this, index).ResetToNullState();
}

int AnimationStateMachinePlayer::GetLayerStateAttributeMask(int layerIndex) const {
    const State* state = _layerStates.at(layerIndex).Current.Playing;
    return state ? state->AttributeMask : 0;
}

void AnimationStateMachinePlayer::RemoveExtraTargetSkeletonAnimator(int index) {
    const Ref<SkeletonAnimator> animator = TargetSkeletonAnimators.at(index);
    const auto dropIfOnAnimator = [&animator](const ActiveAnimation& animation) {
        if (animation.Animator != animator) return false;
        // An animator that is gone has no layer to remove, but the clip still has to be unloaded.
        if (animator) animator->RemoveLayer(animation.SkeletonAnimationLayer);
        animation.ClipObject->Unload();
        return true;
    };
    for (LayerState& layer : _layerStates) {
        std::erase_if(layer.Previous.ActiveAnimations, dropIfOnAnimator);
        std::erase_if(layer.Current.ActiveAnimations, dropIfOnAnimator);
    }
    TargetSkeletonAnimators.erase(TargetSkeletonAnimators.begin() + index);
    // The set list may be shorter than the animator list. Erasing the same position keeps the
    // later animators paired with their sets.
    if (index < std::ssize(ActiveAnimationSetIndices))
        ActiveAnimationSetIndices.erase(ActiveAnimationSetIndices.begin() + index);
}

std::string AnimationStateMachinePlayer::ToString() const {
    std::string text = fmt::format("[ {}, {}", ObjectName(), Machine ? Machine->Name : "");
    for (int index = 0; index < GetLayerCount(); ++index)
        text += fmt::format("(Layer:{} {} {}", index, GetLayer(index).Name, GetLayer(index).ToString());
    return text + "]";
}

void AnimationStateMachinePlayer::OnCreated() {
    if (InitOnAwake) Init();
}

void AnimationStateMachinePlayer::OnFrame() {
    Update(Engine::Time::Delta());
}

void AnimationStateMachinePlayer::OnDestroyed() {
    for (int index = 0; index < GetLayerCount(); ++index) LayerController(*this, index).UnloadStates();
}

} // namespace Korvalen::AnimationStateMachine
