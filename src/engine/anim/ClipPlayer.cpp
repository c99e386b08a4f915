/*
 * Keeps a player's named clip states and turns them into poses and events. In the animation phase
 * `Advance` fades and moves the enabled states, samples them through the blender, and then fires
 * the events between the old and the new times. Events come last because their methods may play,
 * stop or remove states of this same player; references that turn false and `_wasRewound` tell the
 * running step so. Both forms of `Play` go through `CrossFade`, which binds and enables the state.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/EventCursor.h"
#include "engine/assets/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scratch.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
namespace {

void AddListedClip(ClipPlayer& player, const Node& node, LoadContext& context) {
    AnimationClip& clip = Need(Read<AnimationClip*>(node, context));
    player.AddClip(clip, clip.Name);
}

/// A map of names to clips, or a list of clips that play under their own names.
void ReadClips(ClipPlayer& player, const Node& node, LoadContext& context) {
    if (!node.IsMap()) {
        for (const Node& item : node.Items()) AddListedClip(player, item, context);
        return;
    }
    for (const auto& [name, clip] : node.Entries()) {
        context.Key = name;
        player.AddClip(Need(Read<AnimationClip*>(clip, context)), name);
    }
}

/// The name of one of `Clips`, or a further clip.
void ReadDefaultClip(ClipPlayer& player, const Node& node, LoadContext& context) {
    // A scalar is tried as a state name first, which finds a name from `Clips` only once those
    // have been added. Anything else is read as a clip of its own.
    const Ref<ClipState> listed = node.IsScalar() ? player.State(node.Text()) : nullptr;
    player.Clip = listed ? listed->Clip : Read<AnimationClip*>(node, context);
    if (player.Clip && !listed) player.AddClip(*player.Clip, player.Clip->Name);
}

bool StopsAtEnd(WrapMode mode) {
    return mode == WrapMode::Default || mode == WrapMode::Once;
}

} // namespace

DESCRIBE(ClipPlayer, Component) {
    FIELD(PlayAutomatically);
    type.Key("Clips", &ReadClips);
    type.Key("Clip", &ReadDefaultClip);
    type.Check([](ClipPlayer& player) {
        for (const Ref<ClipState>& state : player.States()) {
            state->Clip->CheckTargets(player.GetTransform());
            state->Clip->CheckEvents(ComponentsOf(player.Owner()));
        }
    });
}

// The old state goes before the new one is added, which keeps names unique for `Find`. The new one
// starts disabled, at time 0, with the clip's own wrap mode.
ClipState& ClipPlayer::AddClip(AnimationClip& clip, std::string name) {
    RemoveClip(name);
    if (_retired.empty()) return *_states.emplace_back(std::make_unique<ClipState>(std::move(name), clip));
    // A new state in the old one's memory, which nobody tracks any more.
    ClipState* memory = _retired.back().release();
    _retired.pop_back();
    std::destroy_at(memory);
    return *_states.emplace_back(std::construct_at(memory, std::move(name), clip));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    // By address, because `name` may be the dying state's own.
    Retire(Find(name));
}

void ClipPlayer::RemoveClip(const AnimationClip& clip) {
    // Backwards, because `Retire` erases the element and moves the later ones down; those have
    // been looked at already.
    for (size_t index = _states.size(); index-- > 0;) {
        if (_states[index]->Clip == &clip) Retire(_states[index].get());
    }
}

// Null has no effect, so callers can pass on what `Find` gave. References are ended before the
// state moves to `_retired`, because `AddClip` will build another state in that memory.
void ClipPlayer::Retire(ClipState* removed) {
    const auto found = std::ranges::find_if(_states, [removed](const auto& state) { return state.get() == removed; });
    if (!removed || found == _states.end()) return;
    removed->Retire();
    _retired.push_back(std::move(*found));
    _states.erase(found);
}

ClipState* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_states, [name](const auto& state) { return state->Name == name; });
    return found != _states.end() ? found->get() : nullptr;
}

Ref<ClipState> ClipPlayer::State(std::string_view name) const {
    return Find(name);
}

std::vector<Ref<ClipState>> ClipPlayer::States() const {
    std::vector<Ref<ClipState>> states;
    for (const auto& state : _states) states.push_back(state.get());
    return states;
}

bool ClipPlayer::Play(PlayMode mode) {
    if (!Clip) return false;
    // Searched by clip, as the state may bear another name. Without one, a state is added under
    // the clip's name, replacing whatever had that name.
    const auto found = std::ranges::find_if(_states, [this](const auto& state) { return state->Clip == Clip; });
    return Play((found != _states.end() ? **found : AddClip(*Clip, Clip->Name)).Name, mode);
}

bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
    CrossFade(name, 0, mode);
    return Find(name) != nullptr;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds, PlayMode mode) {
    ClipState* played = Find(name);
    if (!played) return;
    played->_binding = &_blender.Bind(*played->Clip, GetTransform());
    // A state that was off fades in from weight 0; one still playing keeps its weight and goes on
    // from there.
    if (!std::exchange(played->Enabled, true)) played->Weight = 0;

    for (const auto& state : _states) {
        if (!state->Enabled || (mode == PlayMode::StopSameLayer && state->Layer != played->Layer)) continue;
        state->_fadeTarget = state.get() == played ? 1 : 0;
        // The rate is for a whole weight of 1: over 0.25 seconds it is 4, so a state already at
        // 0.5 arrives after 0.125 seconds.
        state->_fadeRate = seconds > 0 ? 1 / seconds : 0;
        if (seconds <= 0 && state.get() != played) Stop(*state);
    }
    if (seconds <= 0) played->Weight = 1;
}

void ClipPlayer::Stop(ClipState& state) {
    state.Enabled = false;
    state.Weight = 0;
    state.Time = 0;
    state._fadeRate = 0;
    state._wasRewound = true;
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) Stop(*state);
}

void ClipPlayer::Stop() {
    for (const auto& state : _states) Stop(*state);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (ClipState* state = Find(name)) {
        state->Time = 0;
        state->_wasRewound = true;
    }
}

void ClipPlayer::Rewind() {
    for (const auto& state : _states) Rewind(state->Name);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->Enabled;
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, [](const auto& state) { return state->Enabled; });
}

void ClipPlayer::Sample() {
    Scratch<PoseBlender::Input> inputs;
    for (const auto& state : _states) {
        if (state->Enabled) {
            const float time = WrapTime(state->Time, state->Length(), state->Wrap);
            inputs.push_back(
                {state->Clip, time, state->Weight, state->Layer, state->BlendMode, state->_mask, state->_binding});
        }
    }
    if (!inputs.empty()) _blender.Apply(inputs, GetTransform(), PoseBlender::Remainder::Renormalize);
}

void ClipPlayer::Advance(float deltaTime) {
    struct Move {
        Ref<ClipState> State;
        float From, To;
    };
    Scratch<Move> moves;
    for (const auto& state : _states) {
        // Fading comes first, so a state that fades out here is stopped and neither moves nor
        // fires events in this step.
        Fade(*state, deltaTime);
        const float step = state->Speed * deltaTime;
        if (state->Enabled && step != 0) {
            moves.push_back({state.get(), state->Time, state->Time + step});
            state->Time += step;
            state->_wasRewound = false;
        }
    }
    // Sampled before the stop below, while a clip that ends in this step is still enabled and part
    // of the pose.
    if (!SkipsUnseenPoses || MayBeSeen()) Sample();

    for (const auto& [state, from, to] : moves) {
        if (!state || state->_wasRewound) continue;
        // Stopped first, so that an event at the end can play the clip again.
        if (StopsAtEnd(state->Wrap) && (to > from ? to > state->Length() : to < 0)) Stop(*state);
        // Uses the noted times: when a clip of length 1 that plays once goes from 0.95 to 1.05,
        // `Stop` has reset `Time`, but an event at 1 still fires.
        FireEvents(state, from, to);
    }
}

// Only a point that lies past the margin behind the near plane of every camera that draws its layer is out of sight;
// one with its own projection may see anything.
bool ClipPlayer::MayBeSeen() const {
    const Transform& centre = CullingCentre ? *CullingCentre : GetTransform();
    for (const Camera* camera : Camera::All()) {
        if (!camera->CullingMask.Contains(centre.Owner().Layer)) continue;
        if (camera->ProjectionOverride) return true;
        const Transform& place = camera->GetTransform();
        const float ahead = glm::dot(centre.Position() - place.Position(), place.Forward());
        // With a near plane at 0.3 and a margin of 3, points up to 3 behind the camera count as
        // seen; a near plane at -5 moves that limit to 8 behind.
        if (ahead >= std::min(camera->NearClipPlane, 0.0f) - CullingMargin) return true;
    }
    return false;
}

void ClipPlayer::Fade(ClipState& state, float deltaTime) {
    if (state._fadeRate <= 0) return;
    state.Weight = Math::MoveTowards(state.Weight, state._fadeTarget, state._fadeRate * deltaTime);
    // The exact comparison needs `MoveTowards` to land on the target: at rate 4, a step of 0.1
    // seconds takes 0.3 to 0, which stops the state.
    if (state.Weight != state._fadeTarget) return;
    state._fadeRate = 0;
    if (state._fadeTarget == 0) Stop(state);
}

void ClipPlayer::FireEvents(const Ref<ClipState>& state, float from, float to) {
    // Clears the mark that stopping at the end has just set; otherwise the loop would end before
    // its first event.
    state->_wasRewound = false;
    EventCursor cursor(*state->Clip, state->Wrap, from, to < from);
    // A step includes its start and leaves out its end, in both directions: an event at 0.5 is not
    // fired by the step from 0.4 to 0.5 but by the one that starts there, so it fires once.
    while (state && !state->_wasRewound && (to < from ? cursor.Time() > to : cursor.Time() < to))
        cursor.Take().Invoke(Owner());
}

void ClipPlayer::OnCloned(const Component& original, const CloneMap&) {
    const auto& source = static_cast<const ClipPlayer&>(original);
    Clip = source.Clip;
    // The states are made afresh: speed, layer, time, weight and mixing nodes of the original's
    // states are not carried over.
    for (const auto& state : source._states) AddClip(*state->Clip, state->Name);
}

void ClipPlayer::OnActivated() {
    // A player stays subscribed from its first activation until it dies, and passes its turn while inactive: a pooled
    // figure comes and goes many times a minute, and every subscription made the phase's list afresh.
    Event<>& phase = Loop::On(Phase::Animation);
    if (!phase.Contains(this, &ClipPlayer::OnAnimationPhase)) phase.Add(this, &ClipPlayer::OnAnimationPhase);
    if (PlayAutomatically && !IsPlaying()) Play();
}

void ClipPlayer::OnDeactivated() {
    // If the object is still active, just this component was switched off; its states stay enabled
    // and go on when it returns.
    if (!Owner().IsActiveInHierarchy()) Stop();
}

void ClipPlayer::OnAnimationPhase() {
    if (IsActiveAndEnabled()) RunLoggingErrors([this] { Advance(Time::Delta()); });
}

} // namespace Korvalen::Engine
