#pragma once

#include "engine/anim/MachineParameter.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Hash.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Korvalen::Engine {

class AnimationClip;
class Animator;
class AnimatorController;
class AnimatorLayer;
class PoseBlender;

/// A parameter or state, by name or by `Animator::StringToHash` of it.
struct AnimatorId {
    AnimatorId(int hash) : Hash(hash) {}
    AnimatorId(std::string_view name) : Hash(StableHash(name)) {}
    AnimatorId(const char* name) : Hash(StableHash(name)) {}
    AnimatorId(const std::string& name) : Hash(StableHash(name)) {}

    int Hash;
};

struct AnimatorStateInfo {
    int ShortNameHash = 0;
    /// Runs on past 1; the whole part counts the loops.
    float NormalizedTime = 0;
    /// Of the clip, in seconds.
    float Length = 0;
    bool Loop = false;

    bool IsName(AnimatorId state) const { return state.Hash == ShortNameHash; }
};

/// Code attached to a state, or to all states of a layer. Describe a subclass with `DESCRIBE(Mine, StateBehaviour)`;
/// each animator has instances of its own.
class StateBehaviour : public Record {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
};

/// Runs an `AnimatorController` on its object, once a frame between the update and the late update. Events go to the
/// components of its object, each once and in order however long the frame; they may set parameters, play states and
/// deactivate the object. Disabling the animator pauses it; deactivating its object resets states and parameters,
/// unless `KeepStateOnDisable` is set.
class Animator : public Component {
public:
    float Speed = 1;
    bool UseUnscaledTime = false;
    bool KeepStateOnDisable = false;

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return StableHash(name); }

    AnimatorController* Controller() const { return _controller; }
    void SetController(AnimatorController* controller);

    // A parameter that the controller lacks is ignored, and reads as zero.
    void SetBool(AnimatorId parameter, bool value);
    void SetInteger(AnimatorId parameter, int value);
    void SetFloat(AnimatorId parameter, float value);
    /// It stays raised until a transition that tests it is taken.
    void SetTrigger(AnimatorId parameter);
    void ResetTrigger(AnimatorId parameter);
    bool GetBool(AnimatorId parameter) const;
    int GetInteger(AnimatorId parameter) const;
    float GetFloat(AnimatorId parameter) const;
    bool HasParameter(AnimatorId parameter) const;
    const std::vector<MachineParameter>& Parameters() const { return _parameters; }

    /// Jumps to a state in the next update; layer -1 is the first that has it. Without a time, a state that is
    /// playing already goes on.
    void Play(AnimatorId state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    bool HasState(int layer, AnimatorId state) const;
    /// During a fade the current state is the one fading in.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// None for a state without a clip.
    AnimationClip* GetCurrentClip(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    void SetLayerWeight(int layer, float weight);

    /// Returns to the default states and parameter values, and looks for missing targets again.
    void Rebind();
    /// Advances by hand. With 0 it takes the transitions that are due and writes the pose.
    void Update(float deltaTime);

    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : Behaviours()) {
            if (T* match = Engine::CastTo<T>(behaviour)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetBehaviour() const {
        const std::vector<T*> found = GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AnimatorLayer;

    void OnAnimationPhase();
    void ShowFirstPose();
    void WritePose();
    void Consume(int parameter, int layer);
    bool HasConsumed(int parameter, int layer) const;
    int IndexOf(AnimatorId parameter) const;
    const AnimatorLayer* LayerAt(int layer) const;
    std::vector<StateBehaviour*> Behaviours() const;

    AnimatorController* _controller = nullptr;
    std::vector<MachineParameter> _parameters;
    std::vector<int> _parameterHashes;
    /// Shared with a running update, during which an event may set another controller.
    std::vector<std::shared_ptr<AnimatorLayer>> _layers;
    std::shared_ptr<PoseBlender> _blender;
    /// Triggers, each with the layer that used it up. They are cleared once every layer has seen them.
    std::vector<std::pair<int, int>> _consumed;
    bool _isBound = false;
    bool _isUpdating = false;
    bool _wasRebound = false;
    /// Has updated since it was last activated.
    bool _hasUpdated = false;
};

} // namespace Korvalen::Engine
