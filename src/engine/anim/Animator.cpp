/*
 * Plays the layers of a controller on one object and owns the parameters that their transitions
 * test. Each animation phase leads to `Update`, which advances the layers one after another, then
 * resets the triggers they used up, then blends what all layers show into one pose. Events and
 * state behaviours run in the middle of this and may call back into the animator, so flags and
 * shared pointers let a running update notice a rebind or a new controller and stop early.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorLayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scratch.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
namespace {

// The enter and exit events of states are checked against the same receivers as the events inside
// clips, since both are invoked on the animator's own object.
void CheckAnimator(Animator& animator) {
    if (!animator.Controller()) return;
    const EventReceivers receivers = ComponentsOf(animator.Owner());
    for (const AnimationClip* clip : animator.Controller()->Clips()) {
        clip->CheckTargets(animator.GetTransform());
        clip->CheckEvents(receivers);
    }
    for (const AnimatorController::Layer& layer : animator.Controller()->Layers) {
        for (const AnimatorController::State& state : layer.States) {
            for (const auto* events : {&state.EnterEvents, &state.ExitEvents})
                std::ranges::for_each(*events, [&](const ClipEvent& event) { event.CheckReceivedBy(receivers); });
        }
    }
}

} // namespace

DESCRIBE(StateBehaviour) {}

DESCRIBE(Animator, Component) {
    type.Property("Controller", &Animator::Controller, &Animator::SetController);
    FIELD(Speed);
    FIELD(UseUnscaledTime);
    FIELD(KeepStateOnDisable);
    type.Shorthand({"Controller"});
    type.Check(&CheckAnimator);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// The old layers are taken out and reset first, so that one of them that is just advancing stops
// at its next check. New layers keep references into `controller->Layers`, which must therefore
// stay in place while they play. With null the animator is left without layers and parameters.
void Animator::SetController(AnimatorController* controller) {
    for (const auto& layer : std::exchange(_layers, {})) layer->Reset();
    _controller = controller;
    _blender = std::make_shared<PoseBlender>();
    Rebind();

    // Hashes stand at the same indices as `_parameters`. `Rebind` only restores the values of the
    // same controller's list, so they are not rebuilt there.
    _parameterHashes.clear();
    for (const MachineParameter& parameter : _parameters) _parameterHashes.push_back(StringToHash(parameter.Name));
    for (int index = 0; controller && index < std::ssize(controller->Layers); ++index)
        _layers.push_back(std::make_shared<AnimatorLayer>(*this, controller->Layers[index], index));
}

// During an update `_wasRebound` makes the remaining layers be skipped, and clearing `_consumed`
// keeps old parameter indices from being applied to a new list. No exit hooks or exit events run
// for the states that are dropped.
void Animator::Rebind() {
    _parameters = _controller ? _controller->Parameters : std::vector<MachineParameter>();
    _consumed.clear();
    _isBound = false;
    _wasRebound = true;
    for (const auto& layer : _layers) layer->Reset();
}

int Animator::IndexOf(AnimatorId parameter) const {
    const auto found = std::ranges::find(_parameterHashes, parameter.Hash);
    return found != _parameterHashes.end() ? static_cast<int>(found - _parameterHashes.begin()) : -1;
}

// Bools and triggers are set through here too. If layer 0 has used up trigger 2 and an event
// raises it again in the same update, the entry (2, 0) goes, so the trigger survives the end of
// the update and layer 0 can react to it once more.
void Animator::SetInteger(AnimatorId parameter, int value) {
    const int index = IndexOf(parameter);
    if (index < 0) return;
    _parameters[index].SetInt(value);
    // A trigger that an event raises again is a new one.
    std::erase_if(_consumed, [index](const auto& consumed) { return consumed.first == index; });
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (HasParameter(parameter)) _parameters[IndexOf(parameter)].SetFloat(value);
}

void Animator::SetBool(AnimatorId parameter, bool value) {
    SetInteger(parameter, value ? 1 : 0);
}
void Animator::SetTrigger(AnimatorId parameter) {
    SetInteger(parameter, 1);
}
void Animator::ResetTrigger(AnimatorId parameter) {
    SetInteger(parameter, 0);
}
bool Animator::GetBool(AnimatorId parameter) const {
    return GetInteger(parameter) != 0;
}
int Animator::GetInteger(AnimatorId parameter) const {
    return HasParameter(parameter) ? _parameters[IndexOf(parameter)].ValueInt : 0;
}
float Animator::GetFloat(AnimatorId parameter) const {
    return HasParameter(parameter) ? _parameters[IndexOf(parameter)].ValueFloat : 0;
}
bool Animator::HasParameter(AnimatorId parameter) const {
    return IndexOf(parameter) >= 0;
}

// The value itself stays raised for now, so that later layers can still react to the same trigger
// in this update. Conditions on other parameters leave no entry.
void Animator::Consume(int parameter, int layer) {
    if (_parameters[parameter].IsTrigger() && _parameters[parameter].ValueInt != 0)
        _consumed.emplace_back(parameter, layer);
}

bool Animator::HasConsumed(int parameter, int layer) const {
    return std::ranges::find(_consumed, std::pair(parameter, layer)) != _consumed.end();
}

// Only files a request, which the layer carries out in its next step. A state that no eligible
// layer has is ignored.
void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    for (int index = 0; index < LayerCount(); ++index) {
        if ((layer < 0 || layer == index) && HasState(index, state))
            return _layers[index]->RequestState(_layers[index]->FindState(state), normalizedTime);
    }
}

const AnimatorLayer* Animator::LayerAt(int layer) const {
    return layer >= 0 && layer < LayerCount() ? _layers[layer].get() : nullptr;
}

bool Animator::HasState(int layer, AnimatorId state) const {
    return LayerAt(layer) && LayerAt(layer)->FindState(state) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    return LayerAt(layer) ? LayerAt(layer)->CurrentInfo() : AnimatorStateInfo();
}

AnimationClip* Animator::GetCurrentClip(int layer) const {
    return LayerAt(layer) ? LayerAt(layer)->CurrentState().Clip : nullptr;
}

bool Animator::IsInTransition(int layer) const {
    return LayerAt(layer) && LayerAt(layer)->IsFading();
}

// Unlike the queries, which give defaults for an unknown layer, this throws for an index out of
// range.
void Animator::SetLayerWeight(int layer, float weight) {
    _layers.at(layer)->Weight = weight;
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    std::vector<StateBehaviour*> behaviours;
    for (const auto& layer : _layers) layer->CollectBehaviours(behaviours);
    return behaviours;
}

void Animator::Update(float deltaTime) {
    // An event or behaviour that calls `Update` from inside an update has no effect.
    if (!_controller || _isUpdating) return;
    // Before any event can move something, so that rest values are those of the template.
    if (!std::exchange(_isBound, true)) {
        for (const AnimationClip* clip : _controller->Clips()) _blender->Bind(*clip, GetTransform());
    }
    _wasRebound = false;
    _hasUpdated = true;
    _isUpdating = true;
    // Walks a copy, because an event may set another controller and so replace `_layers` while one
    // of the old layers is still running.
    for (const auto& layer : Scratch(_layers)) {
        // `Speed` is read anew for each layer, so an event of one layer that changes it already
        // counts for the next.
        if (!_wasRebound) RunLoggingErrors([&] { layer->Advance(double{deltaTime} * Speed); });
    }
    _isUpdating = false;
    // Only now has each layer had its chance at the triggers. One used by two layers is listed
    // twice and simply reset twice.
    for (const auto& [parameter, layer] : std::exchange(_consumed, {})) _parameters[parameter].ResetTrigger();
    // An event may have removed the controller, ended the object or deactivated it. After a rebind
    // the pose is written only if the animator is still active, so that a deactivated object is
    // not moved to its default state.
    if (_controller && Life().IsAlive() && (!_wasRebound || IsActiveAndEnabled())) WritePose();
}

// Also called by a layer in the middle of its advance, when it leaves a state without a fade; the
// other layers then contribute whatever they show at that moment.
void Animator::WritePose() {
    Scratch<PoseBlender::Input> inputs;
    for (const auto& layer : _layers) layer->CollectInputs(inputs);
    using enum PoseBlender::Remainder;
    // The temporary shared pointer keeps the blender alive until `Apply` returns, even if
    // `_blender` is replaced meanwhile.
    std::shared_ptr(_blender)->Apply(inputs, GetTransform(), _controller->RestoreDefaults ? Rest : Renormalize);
    for (const auto& layer : _layers) layer->PoseWritten();
}

void Animator::OnActivated() {
    Loop::On(Phase::Animation).Add(this, &Animator::OnAnimationPhase);
    _hasUpdated = false;
    Loop::On(Phase::BeforeRender).Add(this, &Animator::ShowFirstPose);
}

void Animator::OnDeactivated() {
    Loop::On(Phase::Animation).Remove(this, &Animator::OnAnimationPhase);
    Loop::On(Phase::BeforeRender).Remove(this, &Animator::ShowFirstPose);
    // An owner that is still active in the hierarchy means that only the component was disabled,
    // which pauses it with its states kept.
    if (!Owner().IsActiveInHierarchy() && !KeepStateOnDisable) Rebind();
}

// Removes itself first, so it runs at most once per activation. It passes no time and fires no
// events: after a reset it shows the default state at time 0.
void Animator::ShowFirstPose() {
    Loop::On(Phase::BeforeRender).Remove(this, &Animator::ShowFirstPose);
    // Activated after this frame's animations had run, it would be drawn once as its template, or as it was left,
    // before it moves to where its states stand: a button that slides in would show at rest for a frame first.
    if (!_hasUpdated && _controller && !_isUpdating && IsActiveAndEnabled()) WritePose();
}

// The check for being active belongs to this path only; `Update` called by hand also runs on a
// disabled animator.
void Animator::OnAnimationPhase() {
    if (IsActiveAndEnabled())
        RunLoggingErrors([this] { Update(UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

} // namespace Korvalen::Engine
