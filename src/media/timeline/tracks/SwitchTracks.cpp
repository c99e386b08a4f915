// Tracks that switch an object, a component or a renderer on while any of their clips is active.

#include "engine/assets/Describe.h"
#include "engine/core/ClassName.h"
#include "engine/render/Renderer.h"
#include "media/timeline/BooleanUpdateComponent.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Component;
using Engine::Renderer;
using Engine::SceneObject;

// StateAfterPlayback turns each value into an optional switch. A new value needs a case there and
// an entry in DESCRIBE_ENUM below.
enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };

/// What a switch is left at; none leaves it alone.
std::optional<bool> StateAfterPlayback(PostPlaybackState state, bool initialState) {
    switch (state) {
    case PostPlaybackState::Active: return true;
    case PostPlaybackState::Inactive: return false;
    case PostPlaybackState::Revert: return initialState;
    // Empty is not the same as false: callers test the optional itself, so Inactive still switches
    // the target off while LeaveAsIs makes no call.
    case PostPlaybackState::LeaveAsIs: return std::nullopt;
    }
    // Reached by a value outside the enumerators, such as one cast from an integer. Without the
    // throw the function would end without returning a value.
    throw Engine::OutOfRangeError("PostPlaybackState");
}

class SceneObjectActivationTrackClip : public TimelineClipBase {};
class EnableComponentTrackClip : public TimelineClipBase {};

class RendererClip : public TimelineClipBase {
public:
    ClipCaps Caps() const override { return ClipCaps::None; }
};

/// A mixer that is on while any input has weight; one without clips switches off as soon as it plays.
class SwitchMixerBehaviour : public MixerBehaviourBase {
public:
    void OnBehaviourPlay(Playable& mixer) override {
        // A mixer with inputs is left alone here, because ProcessFrame decides its state from the
        // weights.
        if (mixer.Inputs().empty()) Switch(false);
    }

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object*) override {
        // Any positive total counts as fully on: 0.01 switches on just as 1 does, and 0 switches
        // off.
        Switch(mixer.TotalInputWeight() > 0);
    }

protected:
    // Runs again on every processed frame, so an override must cope with repeated equal values and
    // with a missing target.
    virtual void Switch(bool isOn) = 0;
};

// Records the object's state at the first switch rather than at construction, so Revert returns to
// what the object was just before the track touched it.
class SceneObjectActivationTrackMixerBehaviour : public SwitchMixerBehaviour {
public:
    SceneObjectActivationTrackMixerBehaviour(const Ref<SceneObject>& target, PostPlaybackState state)
        : _targetObject(target), _postPlaybackState(state) {}

    void OnGraphStop(Playable& mixer) override {
        MixerBehaviourBase::OnGraphStop(mixer);
        RevertChanges();
    }

    void RevertChanges() override {
        // Without a recorded state no switch has reached the object, so even Active and Inactive
        // change nothing.
        if (!_targetObject || !_initialState) return;
        if (const auto isActive = StateAfterPlayback(_postPlaybackState, *_initialState))
            _targetObject->SetActive(*isActive);
    }

private:
    void Switch(bool isOn) override {
        if (!_targetObject) return;
        // Must be read before SetActive and just once, or later frames would record the track's
        // own value. An object that starts inactive stores false, is switched on by a clip, and
        // Revert makes it inactive again.
        if (!_initialState) _initialState = _targetObject->IsActiveSelf();
        _targetObject->SetActive(isOn);
    }

    Ref<SceneObject> _targetObject;
    PostPlaybackState _postPlaybackState;
    std::optional<bool> _initialState;
};

class SceneObjectActivationTrack : public TrackOf<SceneObject, SceneObjectActivationTrackClip> {
public:
    // The member has the same name as its enum, so the type is written with its namespace.
    Timeline::PostPlaybackState PostPlaybackState = PostPlaybackState::Revert;

    void OnCreateClip(Engine::TimelineClip& clip) const override { clip.DisplayName = "Active"; }

    // The mixer copies the state when it is built, so changing the field later does not reach a
    // mixer that already exists.
    Playable& CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) override {
        return AddMixer<SceneObjectActivationTrackMixerBehaviour>(graph, BindingIn<SceneObject>(graph),
                                                                  PostPlaybackState);
    }
};

// Has no choice of end state: it reads the component's state once at construction, and
// RevertChanges restores that.
class EnableComponentTrackMixerBehaviour : public SwitchMixerBehaviour {
public:
    explicit EnableComponentTrackMixerBehaviour(const Ref<Component>& component) : _target(component) {
        // A transform cannot be switched off, so it stands for the renderer beside it.
        if (component.As<Engine::Transform>()) {
            _target = component->GetComponent<Renderer>();
            if (!_target)
                throw Engine::NotSupportedError("Cannot use component {}",
                                                Engine::Demangle(typeid(Engine::Transform).name()));
        }
        // A relay counts as on without being asked, so reverting sends it UpdateStatus(true). A
        // missing target gives false, which Switch then ignores.
        _initialState = _target && (_target.As<BooleanUpdateComponent>() || _target->IsEnabled());
    }

    void RevertChanges() override { Switch(_initialState); }

private:
    void Switch(bool isOn) override {
        // The relay is tested first, because it is told the status through UpdateStatus and is not
        // itself enabled or disabled.
        if (const auto relay = _target.As<BooleanUpdateComponent>())
            relay->UpdateStatus(isOn);
        else if (_target)
            _target->SetEnabled(isOn);
    }

    Ref<Component> _target;
    bool _initialState = false;
};

class EnableComponentTrack : public TrackOf<Component, EnableComponentTrackClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) override {
        return AddMixer<EnableComponentTrackMixerBehaviour>(graph, BindingIn<Component>(graph));
    }
};

// Finds its renderer in the object passed with each frame, not at construction, so nothing is
// remembered until a frame arrives with a renderer bound.
class RendererMixerBehaviour : public MixerBehaviourBase {
public:
    explicit RendererMixerBehaviour(PostPlaybackState state) : _postPlaybackState(state) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        const auto renderer = ObjectAs<Renderer>(bound);
        if (!renderer) return;
        // The default is taken before the SetEnabled below, on the first such frame; afterwards it
        // would hold the mixer's own value.
        if (!_renderer) {
            _renderer = renderer;
            _defaultState = renderer->IsEnabled();
        }
        renderer->SetEnabled(mixer.TotalInputWeight() > 0);
    }

    void RevertChanges() override {
        if (!_renderer) return;
        if (const auto isEnabled = StateAfterPlayback(_postPlaybackState, _defaultState))
            _renderer->SetEnabled(*isEnabled);
    }

private:
    PostPlaybackState _postPlaybackState;
    Ref<Renderer> _renderer;
    bool _defaultState = false;
};

class RendererTrack : public TrackOf<Renderer, RendererClip> {
public:
    // Unlike the activation track, this one by default leaves the renderer as the last frame set
    // it.
    Timeline::PostPlaybackState PostPlaybackState = PostPlaybackState::LeaveAsIs;

    Playable& CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) override {
        return AddMixer<RendererMixerBehaviour>(graph, PostPlaybackState);
    }
};

DESCRIBE_ENUM(PostPlaybackState, Active, Inactive, Revert, LeaveAsIs);

DESCRIBE(SceneObjectActivationTrackClip, TimelineClipBase) {}
DESCRIBE(EnableComponentTrackClip, TimelineClipBase) {}
DESCRIBE(RendererClip, TimelineClipBase) {}
// Has no field for the end state, since its mixer takes none.
DESCRIBE(EnableComponentTrack, TrackAssetBase) {}

DESCRIBE(SceneObjectActivationTrack, TrackAssetBase) {
    FIELD(PostPlaybackState);
}

DESCRIBE(RendererTrack, TrackAssetBase) {
    FIELD(PostPlaybackState);
}

} // namespace
} // namespace Korvalen::Timeline
