/*
 * Drives a layered state machine: each frame it works out a time step, updates the layers in order
 * and raises the owner's hooks around them. `OnCreated` binds the layers to the target and gathers
 * the event receivers, `OnActivated` starts from a reset, and `OnDeactivated` resets the layers
 * again so that they give back what they borrowed. Clips come through `LoadAnimationClipInfo`,
 * from the owner's delegate or from `AnimationManager`. The helper at the end loads ahead the
 * clips that must stay in memory.
 */
#include "animation/machine/AnimationStateMachineOld.h"

#include "animation/machine/MachineReader.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"

#include <numeric>

namespace Korvalen::Animation {

DESCRIBE_ENUM(AnimationStateMachineOld::DebugInfoType, None, Default, Detailed, AnimTestMode);

DESCRIBE(AnimationStateMachineOld, Engine::Component) {
    FIELD(TargetAnimation);
    FIELD(UserDefinedCallbackComponents);
    FIELD(Speed);
    FIELD(CurrentAnimationSetIndex);
    FIELD(UpdateTime);
    FIELD(UpdateIfPaused);
    FIELD(SmoothDeltaTimeEnabled);
    FIELD(DebugInfo);
    type.Key("Machine", &ReadMachine);
    type.Check(&CheckMachine);
}

void SmoothDeltaTime::Update(float newDeltaTime) {
    // With a window of 10, the eleventh value pushes out the first. Until the window is full, the
    // mean covers just the values so far. The window must be at least 1, since the oldest value is
    // erased before the new one is added.
    if (_deltaTimes.size() == _windowSize) _deltaTimes.erase(_deltaTimes.begin());
    _deltaTimes.push_back(newDeltaTime);
    DeltaTime = std::accumulate(_deltaTimes.begin(), _deltaTimes.end(), 0.0f) / _deltaTimes.size();
}

std::shared_ptr<AnimationClipInfo>
AnimationStateMachineCallbacks::LoadAnimationClipInfo(const std::string& name,
                                                      MachineState::PriorityEnum statePriority) const {
    // The delegate replaces the default entirely, so it also decides the play score; only the
    // default path derives one from the priority.
    if (OnLoadAnimationClipInfo) return OnLoadAnimationClipInfo(name, statePriority);
    return AnimationManager::LoadFromResources(name, MachineState::GetPlayScoreFromStatePriority(statePriority));
}

void AnimationStateMachineOld::Reset() {
    for (Parameter& parameter : Parameters) parameter.ResetTrigger();
    // The triggers were reset directly, past the setters that count changes, so the change is
    // reported here.
    ParametersChanged();
    for (Layer& layer : Layers) layer.Reset(*this);
    Callbacks.OnResetEvent.Raise();
}

void AnimationStateMachineOld::CustomUpdate(float deltaTime) {
    // Asked again for every layer, because an event may destroy or deactivate the object.
    const auto canRun = [this] { return Life().IsAlive() && TargetAnimation && Owner().IsActiveInHierarchy(); };
    if (!canRun()) return;
    Callbacks.OnPreUpdateEvent.Raise();
    for (int index = 0; index < std::ssize(Layers) && canRun(); ++index) {
        // Set before the hook is raised, so that hooks and events can already read which layer is
        // running.
        CurrentLayerIndex = index;
        Callbacks.OnPreUpdateLayerEvent.Raise(index);
        // `Speed` scales the step here, so it also applies to owners that call `CustomUpdate`
        // themselves: at speed 2, a step of 0.02 advances the layer by 0.04.
        Layers[index].Update(*this, index, Speed * deltaTime);
        Callbacks.OnPostUpdateLayerEvent.Raise(index);
    }
    // A separate pass, so that no layer's `PostUpdate` runs before the layer updates are over.
    for (Layer& layer : Layers) layer.PostUpdate(*this);
    Callbacks.OnPostUpdateEvent.Raise();
}

void AnimationStateMachineOld::SetTargetAnimation(Ref<Engine::ClipPlayer> animation) {
    TargetAnimation = animation;
    if (!animation) return;
    Engine::Transform& root = animation->GetTransform();
    // The parts are stored by name, so they are looked up again in each new target's hierarchy,
    // where the root itself may be the match.
    for (Layer& layer : Layers) {
        for (MixTransform& part : layer.MixTransforms)
            part.Transform = root.ObjectName() == part.TransformName ? &root : root.FindDescendant(part.TransformName);
    }
}

// Takes a snapshot: components added to the object later receive no events until this is called
// again.
void AnimationStateMachineOld::UpdateComponents() {
    CallbackComponents = Engine::ComponentsOf(Owner());
    std::ranges::copy(UserDefinedCallbackComponents, std::back_inserter(CallbackComponents));
}

int AnimationStateMachineOld::GetLayerStateAttributeMask(int layer) const {
    const State* state = Layers.at(layer).CurrentState;
    return state ? state->AttributeMask : 0;
}

void AnimationStateMachineOld::GetLayerAnimationTime(int layer, float& time, float& length) const {
    const ActiveAnimations& animations = Layers.at(layer).CurrentActiveAnimations;
    time = animations.empty() ? 0 : animations.front().AnimationState->Time;
    length = animations.empty() ? 0 : animations.front().AnimationState->Length();
}

void AnimationStateMachineOld::OnCloned(const Component& original, const Engine::CloneMap&) {
    const auto& source = static_cast<const AnimationStateMachineOld&>(original);
    Parameters = source.Parameters;
    AnimationSets = source.AnimationSets;
    // Each layer is built from the `MachineLayerData` of its source, not from the running layer.
    // They are appended, so layer indices match the source's only if `Layers` was empty.
    for (const MachineLayerData& layer : source.Layers) Layers.emplace_back(layer);
}

void AnimationStateMachineOld::OnCreated() {
    // Not redundant: the field may have been filled by loading, which does not look up the mix
    // transforms.
    SetTargetAnimation(TargetAnimation);
    UpdateComponents();
}

void AnimationStateMachineOld::OnActivated() {
    if (TargetAnimation) Reset();
}

void AnimationStateMachineOld::OnFrame() {
    // When the owner advances the machine itself, the mean is not fed either.
    if (!UpdateTime) return;
    const float deltaTime = Engine::Time::Delta();
    _smoothDeltaTime.Update(deltaTime);
    // The mean can only shorten a step. After nine frames of 0.016, one of 0.1 gives a mean of
    // 0.0244, and the machine advances by that; a frame shorter than the mean passes unchanged.
    CustomUpdate(SmoothDeltaTimeEnabled ? std::min(deltaTime, _smoothDeltaTime.DeltaTime) : deltaTime);
}

void AnimationStateMachineOld::OnDeactivated() {
    // Also when the target has been destroyed first: the clip instances must go back to their pools.
    for (Layer& layer : Layers) {
        layer.SetPlayScoreForAllAnimations(0);
        layer.Reset(*this);
    }
}

// Sets the initial score along with the current one, because `ResetPlayScore` copies the initial
// one back and would undo the protection.
void AnimationStateMachineHelper::PreloadAllGameStateAnimations(AnimationStateMachineOld& machine,
                                                                AnimationClipInfoMap& clipInfosByName) {
    for (MachineLayer& layer : machine.Layers) {
        for (MachineState& state : layer.States) {
            if (state.Priority != MachineState::PriorityEnum::AlwaysLoaded) continue;
            state.ForEachClipInfo([&clipInfosByName](const ClipInfo& clip) {
                const std::string& path = clip.AnimationClipReference.ResourcePath;
                // A path already in the map is skipped, so a clip that several states share is
                // handled once. A map kept from an earlier call has the same effect.
                if (clip.AllowManualUnloading || path.empty() || clipInfosByName.contains(path)) return;
                std::shared_ptr<AnimationClipInfo> info =
                    AnimationManager::LoadFromResources(path, AnimationClipInfo::NeverUnload);
                // Another machine may have loaded the clip first, with a score that runs out; the sweep would then
                // unload it under this machine, which plays it without loading it again.
                info->InitialPlayScore = info->PlayScore = AnimationClipInfo::NeverUnload;
                clipInfosByName.emplace(path, std::move(info));
            });
        }
    }
}

} // namespace Korvalen::Animation
