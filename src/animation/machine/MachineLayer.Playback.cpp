/*
 * Plays the clips of a layer's states and moves them on at every update. Play fills
 * CurrentActiveAnimations; after that UpdateWeights works out the fade, advances the current state
 * and then the one fading out. Either advance goes through UpdateAnimationTime, which wraps loops,
 * fires events and poses the clips, and only then are the clip weights scaled. An event may reset
 * the layer in the middle of this and empty both lists, so the methods ask step.IsInterrupted()
 * before they go on.
 */
#include "animation/clips/AnimationClipEvent.h"
#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/core/math/Random.h"

namespace Korvalen::Animation {
namespace {

constexpr float AdditiveCutTime = AnimationStateMachineOld::AdditiveCutTime;
constexpr int BankSize = AnimationStateMachineOld::MaxAnimationsPerLayer;
/// Just after the cut, so that an event at the start of an additive clip still fires.
constexpr float AdditiveMinEventTime = 0.0333343f;
constexpr float NegligibleWeight = 1e-6f;

// Multiplies in place, so a second call in the same update would apply its factor on top of the
// first. A weight of 0 stays 0.
void ScaleWeights(const ActiveAnimations& animations, float factor) {
    for (const ActiveAnimation& animation : animations) animation.AnimationState->Weight *= factor;
}

// Clips that were never loaded have no AnimationClipInfo and are passed over, so a score change
// reaches only what PlayClip or another load has filled in.
template <class Visitor>
void ForEachLoadedClip(std::vector<MachineState>& states, Visitor visit) {
    for (MachineState& state : states) {
        state.ForEachClipInfo([&visit](ClipInfo& clip) {
            if (clip.AnimationClipInfo) visit(*clip.AnimationClipInfo);
        });
    }
}

// Turns a failed load into an error before the player is touched. The message names the first
// missing link: the info itself, its asset, or the clip in the asset.
Engine::AnimationClip& RequireClip(const ClipInfo& clip, const MachineState& state) {
    const AnimationClipInfo* info = clip.AnimationClipInfo.get();
    if (info && info->AnimationClip()) return *info->AnimationClip();
    const char* missing = !info ? "" : !info->AnimationClipAsset ? ".AnimationClipAsset" : ".AnimationClip";
    throw Engine::Error("PlayClip AnimationClipInfo{} {} for state {}", missing,
                        clip.AnimationClipReference.ResourcePath, state.Name);
}

} // namespace

// Expects CurrentActiveAnimations to be empty, as both callers stop the old clips first. False
// means that the state has no valid first point or that an enter event interrupted the update; the
// callers then leave out what depends on the new clips.
bool MachineLayer::Play(const Step& step, bool withEnterEvents) {
    std::vector<BlendTreePoint>& points = CurrentState->BlendTreePoints;
    if (points.empty() || !points.front().IsValid(0)) return false;

    // Drawn once for the whole blend tree, so that all its points are asked for the same variant.
    const int variant = ChooseVariant(step);
    for (int index = 0; index < std::ssize(points); ++index) {
        ClipInfo* clip = points[index].GetClipInfo(step.Machine.CurrentAnimationSetIndex, variant);
        // Set 0 is the fallback for a point that the current animation set does not cover.
        if (!clip || !clip->AnimationClipReference.IsValid()) clip = points[index].GetClipInfo(0, variant);
        if (!clip) continue;
        // Each layer owns two banks of BankSize player layers, one for each AnimationIndex. Layer
        // 1 on bank 1 puts its third point at 3 * BankSize + 2, so a state fading in never shares
        // a player layer with the one fading out as long as the index stays below BankSize.
        CurrentActiveAnimations.push_back(
            PlayClip(step, *clip, (2 * step.LayerIndex + AnimationIndex) * BankSize + index));
        clip->AnimationClipInfo->ResetPlayScore();
        if (const AnimationClipEvent* events = clip->AnimationClipInfo->AnimationClipEvent(); events && withEnterEvents)
            events->OnEnter(step.Machine.CallbackComponents);
        // The reset has already stopped the clips pushed so far, and CurrentState is null, so the
        // loop must not go on.
        if (step.IsInterrupted()) return false;
    }
    // Every loaded clip of the layer loses a point, including those whose score was reset just
    // above.
    ChangePlayScoreForAllAnimations(-1);
    return true;
}

// A parameter that holds 0 or more picks the variant. A negative value, or no parameter at all,
// leaves it to chance.
int MachineLayer::ChooseVariant(const Step& step) const {
    const int parameter = CurrentState->ParameterIndexIndex;
    const int chosen = parameter >= 0 ? step.Machine.GetIntParameter(parameter) : -1;
    return chosen >= 0 ? chosen : Engine::Random::Range(0, 100);
}

ActiveAnimation MachineLayer::PlayClip(const Step& step, ClipInfo& clip, int playerLayer) {
    // The shared pointer is stored in the ClipInfo itself, which keeps the clip loaded and lets
    // later calls read its events without another load.
    clip.AnimationClipInfo =
        step.Machine.Callbacks.LoadAnimationClipInfo(clip.AnimationClipReference.ResourcePath, CurrentState->Priority);
    Engine::AnimationClip& animationClip = RequireClip(clip, *CurrentState);
    Engine::ClipPlayer& player = *step.Machine.TargetAnimation;

    ActiveAnimation animation = AnimationManager::PopActiveAnimation();
    std::string name = clip.AnimationClipInfo->ClipName;
    const Ref<Engine::ClipState> namesake = player.State(name);
    // The player finds clips by name. If the name is in use on another player layer or still
    // playing, as when a state fades into one with the same clip, this one gets a pooled instance
    // with its own name. A stopped namesake on the same layer does not stand in the way.
    if (namesake && (namesake->Layer != playerLayer || namesake->Enabled)) {
        animation.AnimationClipInstance = AnimationManager::PopAnimationClipInstance(animationClip, name);
        name = animation.AnimationClipInstance->ClipName;
    }

    Engine::ClipState& state = player.AddClip(animationClip, name);
    state.BlendMode = AnimationBlendMode;
    state.Wrap = Engine::WrapMode::ClampForever;
    state.Layer = playerLayer;
    for (const MixTransform& part : MixTransforms) {
        if (part.Transform) state.AddMixingTransform(part.Transform, part.Recursive);
    }
    player.Play(name);
    // Speed 0 because Pose sets the time at every update. Weight 0 keeps the clip unseen until a
    // weight is given to it.
    state.Speed = 0;
    state.Weight = 0;

    animation.Player = &player;
    animation.AnimationState = &state;
    // The pointer outlives this call, so the blend-tree points must not be moved while the clip
    // plays.
    animation.ClipInfo = &clip;
    return animation;
}

void MachineLayer::StopAnimationStates(ActiveAnimations& animations) {
    for (ActiveAnimation& animation : animations) {
        // The clip leaves the player before its instance goes back to the pool, where the next
        // PlayClip may take it. On an empty list the whole method does nothing.
        if (animation.Player && animation.AnimationState) animation.Player->RemoveClip(animation.AnimationState->Name);
        if (animation.AnimationClipInstance)
            AnimationManager::PushAnimationClipInstance(*animation.AnimationClipInstance);
        AnimationManager::PushActiveAnimation(std::move(animation));
    }
    animations.clear();
}

void MachineLayer::SetActiveAnimationsUsed(const ActiveAnimations& animations) {
    // The info needs no check here: PlayClip throws rather than return an animation without one.
    for (const ActiveAnimation& animation : animations) animation.ClipInfo->AnimationClipInfo->SetUsed();
}

void MachineLayer::SetPlayScoreForAllAnimations(float score) {
    ForEachLoadedClip(States, [score](AnimationClipInfo& info) { info.SetPlayScore(score); });
}

void MachineLayer::ChangePlayScoreForAllAnimations(float delta) {
    ForEachLoadedClip(States, [delta](AnimationClipInfo& info) { info.ChangePlayScore(delta); });
}

// With a fade of 0.5 seconds the speed is 2, so an update of 0.1 seconds moves the weight from 0
// to 0.2. Speed 0 stands for a cut and jumps to the target.
float MachineLayer::UpdateWeight(float weight, float target, float speed, float deltaTime) {
    return speed > 0 ? Math::MoveTowards(weight, target, speed * deltaTime) : target;
}

// The two times differ in the update that takes a transition: the state gets 0 and so begins at
// its start, while the fade already moves by the full time.
void MachineLayer::UpdateWeights(const Step& step, float stateDeltaTime, float fadeDeltaTime) {
    CurrentStateWeight = UpdateWeight(CurrentStateWeight, 1, Speed * TransitionSpeed, fadeDeltaTime);
    const bool hasCurve = CurrentTransition && CurrentTransition->AnimationCurve;
    MaxCurrentStateWeight =
        hasCurve ? CurrentTransition->AnimationCurve->Evaluate(CurrentStateWeight) : CurrentStateWeight;
    if (MaxCurrentStateWeight >= 1) CurrentTransition = nullptr;

    // A transition without UpdateTime holds the new state still until its fade has ended, which
    // the line above marks by clearing CurrentTransition.
    UpdateCurrentState(step, CurrentTransition && !CurrentTransition->UpdateTime ? 0 : stateDeltaTime);
    if (PreviousState && !step.IsInterrupted()) UpdatePreviousState(step, stateDeltaTime);
}

void MachineLayer::UpdateCurrentState(const Step& step, float deltaTime) {
    // A state without clips has no length to measure by, so its time simply counts seconds.
    if (CurrentActiveAnimations.empty()) {
        step.TimeParameter() += deltaTime;
        return;
    }
    UpdateAnimationTime(step, Role::Current, CurrentNormalizedSpeed * CurrentState->Speed * Speed * deltaTime);
    if (step.IsInterrupted()) return;
    // Conditions see the loops as whole numbers: a quarter into the third pass reads 2.25.
    step.TimeParameter() =
        CurrentState->TimeInSeconds ? step.TimeParameter() + deltaTime : CurrentNormalizedTime + LoopCount;
    ScaleWeights(CurrentActiveAnimations, MaxCurrentStateWeight * CurrentState->Weight);
}

void MachineLayer::UpdatePreviousState(const Step& step, float deltaTime) {
    UpdateAnimationTime(step, Role::Previous, PreviousNormalizedSpeed * PreviousState->Speed * Speed * deltaTime);
    // A state left at weight 0.5 while the new one stands at 0.6 gets 0.4 * 0.5 = 0.2, so a state
    // that was never fully in does not jump up when it is left.
    const float fadeWeight = (1 - MaxCurrentStateWeight) * MaxPreviousStateWeight;
    ScaleWeights(PreviousActiveAnimations, fadeWeight * PreviousState->Weight);
    if (fadeWeight <= NegligibleWeight) DropPreviousState();
}

void MachineLayer::DropPreviousState() {
    StopAnimationStates(PreviousActiveAnimations);
    PreviousNormalizedSpeed = PreviousNormalizedTime = MaxPreviousStateWeight = 0;
    PreviousState = nullptr;
}

void MachineLayer::UpdateAnimationTime(const Step& step, Role role, float advance) {
    const bool isCurrent = role == Role::Current;
    const MachineState& state = isCurrent ? *CurrentState : *PreviousState;
    const ActiveAnimations& animations = isCurrent ? CurrentActiveAnimations : PreviousActiveAnimations;
    float& time = isCurrent ? CurrentNormalizedTime : PreviousNormalizedTime;

    // The old time is read after this, so a state steered by its owner has the same start and end
    // time. A previous state keeps the time at which it was left.
    if (state.UseNormalizedTime && isCurrent) time = NormalizedTime;
    const float oldTime = time;
    bool looped = false;
    if (!state.UseNormalizedTime) {
        const float length = animations.size() == 1 ? animations.front().AnimationState->Length() : 0;
        // An additive clip is posed only from the cut onwards, so its 0 to 1 covers less than its
        // length and must run faster to keep its pace. With a cut of 0.5 in a length of 2 the
        // factor would be 2 / 1.5, about 1.33. With several clips the length is 0 and the advance
        // stays as it is.
        time += IsAdditive() && length > AdditiveCutTime ? advance * length / (length - AdditiveCutTime) : advance;
        if (state.Loop)
            looped = WrapLoop(step, role);
        else
            time = std::min(time, state.PlayRange.y);
    }

    const float last = state.TimeAnimationCurve.Evaluate(oldTime);
    const float now = state.TimeAnimationCurve.Evaluate(time);
    // The size is read anew each time, because RestartLoop may have replaced the clips and an
    // event may empty the list.
    for (size_t index = 0; index < animations.size() && !step.IsInterrupted(); ++index)
        UpdateAnimationState(step, animations[index], role, last, now, looped);

    if (IsAdditive() && looped) {
        for (const ActiveAnimation& animation : animations)
            time = std::max(time, animation.AnimationState->NormalizedTime());
    }
}

bool MachineLayer::WrapLoop(const Step& step, Role role) {
    const bool isCurrent = role == Role::Current;
    const MachineState& state = isCurrent ? *CurrentState : *PreviousState;
    float& time = isCurrent ? CurrentNormalizedTime : PreviousNormalizedTime;
    if (time < state.LoopRange.y) return false;

    const float loopLength = state.LoopRange.y - state.LoopRange.x;
    // With a loop from 0.2 to 1, time 1.05 becomes 0.25, so the overshoot is kept. One loop length
    // at most is taken off per update. An empty range pins the time to its start.
    time = loopLength > 0 ? time - loopLength : state.LoopRange.x;
    if (isCurrent) ++LoopCount;
    if (isCurrent && state.RestartOnLoopEnd) RestartLoop(step);
    return true;
}

// Plays the state anew, perhaps with another variant. The list is not empty here, since
// UpdateCurrentState returns early when it is; length and weight must be read before the clips are
// stopped.
void MachineLayer::RestartLoop(const Step& step) {
    const float oldLength = CurrentActiveAnimations.front().AnimationState->Length();
    const float weight = CurrentActiveAnimations.front().AnimationState->Weight;
    StopAnimationStates(CurrentActiveAnimations);
    // On the state's own bank: on the other one, the next state would cut these clips off instead of fading them.
    AnimationIndex = 1 - AnimationIndex;
    const bool played = Play(step, false);
    AnimationIndex = 1 - AnimationIndex;
    if (!played) return;
    if (const float length = CurrentActiveAnimations.front().AnimationState->Length(); length > 0)
        CurrentNormalizedTime *= oldLength / length;
    // This update's UpdateBlendTree has already run and PlayClip left the weights at 0, so without
    // this the clips would vanish for one update.
    for (const ActiveAnimation& animation : CurrentActiveAnimations) animation.AnimationState->Weight = weight;
}

void MachineLayer::UpdateAnimationState(const Step& step, const ActiveAnimation& animation, Role role, float last,
                                        float now, bool looped) {
    const AnimationClipInfo& clip = *animation.ClipInfo->AnimationClipInfo;
    if (IsAdditive()) {
        const float cut = clip.ooLength * AdditiveCutTime;
        last = Math::LerpUnclamped(cut, 1, last);
        now = Math::LerpUnclamped(cut, 1, now);
    }
    // Only the current state fires events, so a state that is fading out cannot interrupt the
    // update through its clips.
    const AnimationClipEvent* events = role == Role::Current ? clip.AnimationClipEvent() : nullptr;
    if (!events || events->Events.empty()) {
        // Nothing runs between here and the pose, so the list stays as it is: no copies, which every figure would
        // otherwise make for every clip of every frame.
        if (Engine::ClipState* state = animation.AnimationState.Get()) Pose(*state, now);
        return;
    }
    // Copies, because an event may empty the list that `animation` is in.
    const Ref<Engine::ClipState> state = animation.AnimationState;
    // Holds the info that `events` comes from, even if an event makes the ClipInfo load again or
    // let go of it.
    const std::shared_ptr<AnimationClipInfo> keptEvents = animation.ClipInfo->AnimationClipInfo;
    const float length = state->Length();
    const auto fire = [&](float from, float to) {
        events->UpdateEvents(from * length, to * length, IsAdditive() ? AdditiveMinEventTime : 0,
                             step.Machine.CallbackComponents, [&step] { return step.IsInterrupted(); });
    };
    // A pass over the loop end is fired in two parts: from 0.9 to 0.1 in a clip of 2 seconds gives
    // 1.8 to 2, then 0 to 0.2.
    if (looped) fire(last, 1);
    fire(looped ? 0 : last, now);
    // A reset from an event removes the clip from the player, so the reference is asked again
    // before posing.
    if (state) Pose(*state, now);
}

void MachineLayer::Pose(Engine::ClipState& state, float normalizedTime) {
    state.SetNormalizedTime(normalizedTime);
    // A player that was switched off and on in the meantime has stopped its clips.
    state.Enabled = true;
}

} // namespace Korvalen::Animation
