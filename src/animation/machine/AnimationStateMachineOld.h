#pragma once

#include "animation/machine/MachineLayer.h"
#include "engine/anim/ClipPlayer.h"

namespace Korvalen::Animation {

/// The mean of the last few frame times.
class SmoothDeltaTime {
public:
    explicit SmoothDeltaTime(int windowSize) : _windowSize(windowSize) {}

    float DeltaTime = 0;

    void Update(float newDeltaTime);

private:
    size_t _windowSize;
    std::vector<float> _deltaTimes;
};

/// Where the owner of a machine takes part in its work.
struct AnimationStateMachineCallbacks {
    using LoadAnimationClipInfoDelegate = std::function<std::shared_ptr<AnimationClipInfo>(
        const std::string& clipName, MachineState::PriorityEnum priority)>;
    /// The layer, the previous state and the new state.
    using StateChangeEvent = Event<int, int, int>;

    /// Asked for every clip that a state plays; when unset, clips come from the resources.
    LoadAnimationClipInfoDelegate OnLoadAnimationClipInfo;
    Event<> OnResetEvent;
    StateChangeEvent OnPreStateChangeEvent;
    /// Raised once the new state's clips have started, before their times are set for this update.
    StateChangeEvent OnPostStateChangeEvent;
    Event<> OnPreUpdateEvent, OnPostUpdateEvent;
    Event<int> OnPreUpdateLayerEvent, OnPostUpdateLayerEvent;

    std::shared_ptr<AnimationClipInfo> LoadAnimationClipInfo(const std::string& name,
                                                             MachineState::PriorityEnum statePriority) const;
};

/// The layered state machine that animates characters, props and vehicles on a `ClipPlayer`. Owners look parameters up
/// by name once and set them by index; an index that is out of range, -1 included, throws. Each instance has its own
/// copy of the layers and parameters. See docs/content/state-machines.md.
class AnimationStateMachineOld : public Engine::Component {
public:
    using Layer = MachineLayer;
    using State = MachineState;
    using Transition = MachineTransition;
    using Condition = Engine::MachineCondition;
    using Parameter = Engine::MachineParameter;

    enum class DebugInfoType { None, Default, Detailed, AnimTestMode };
    struct AnimationSet {
        std::string Name;
    };

    static constexpr int SmoothDeltaTimeCount = 10;
    /// The lead-in that additive clips lose: their first frame is only the reference pose.
    static constexpr float AdditiveCutTime = 1.0f / 30;
    /// The player layers in each of a layer's two banks, and so the most points that a blend tree can have.
    static constexpr int MaxAnimationsPerLayer = 10;

    std::vector<Layer> Layers;
    /// Parameter i is the time of layer i; the declared ones follow. Set them through the operations below; who writes
    /// one directly calls `ParametersChanged`, or a layer may go on finding its transitions closed.
    std::vector<Parameter> Parameters;
    /// Set 0 is the default set.
    std::vector<AnimationSet> AnimationSets;
    Ref<Engine::ClipPlayer> TargetAnimation;
    AnimationStateMachineCallbacks Callbacks;
    /// The receivers of events: the components of its own object, then `UserDefinedCallbackComponents`.
    Engine::EventReceivers CallbackComponents;
    Engine::EventReceivers UserDefinedCallbackComponents;
    float Speed = 1;
    int CurrentAnimationSetIndex = 0;
    /// Whether it advances by itself every frame.
    bool UpdateTime = true;
    /// Whether transitions are also taken when no time passes.
    bool UpdateIfPaused = true;
    /// Whether its own time step is limited by the recent mean.
    bool SmoothDeltaTimeEnabled = true;
    /// The layer that is being updated, for hooks and events.
    int CurrentLayerIndex = 0;
    DebugInfoType DebugInfo = DebugInfoType::None;

    // Each gives the first match, or -1.
    int FindParameterIndex(std::string_view name) const { return Engine::IndexOfName(Parameters, name); }
    int FindLayerIndex(std::string_view name) const { return Engine::IndexOfName(Layers, name); }
    int FindLayerStateIndex(int layer, std::string_view name) const { return Layers.at(layer).FindStateIndex(name); }
    int FindAnimationSetIndex(std::string_view name) const { return Engine::IndexOfName(AnimationSets, name); }

    void SetIntParameter(int index, int value) { Change(Parameters.at(index).ValueInt, value); }
    void SetIntTriggerParameter(int index, int value) { Change(Parameters.at(index).ValueInt, value); }
    void SetBoolParameter(int index, bool value) { Change(Parameters.at(index).ValueInt, value ? 1 : 0); }
    void SetBoolTriggerParameter(int index) { Change(Parameters.at(index).ValueInt, 1); }
    void SetFloatParameter(int index, float value) { Change(Parameters.at(index).ValueFloat, value); }
    void ResetTriggerParameter(int index) {
        Parameters.at(index).ResetTrigger();
        ParametersChanged();
    }
    /// Counts the changes of the declared parameters' values; the layers' times move on without it.
    uint64_t ParameterChanges() const { return _parameterChanges; }
    void ParametersChanged() { ++_parameterChanges; }
    int GetIntParameter(int index) const { return Parameters.at(index).ValueInt; }
    float GetFloatParameter(int index) const { return Parameters.at(index).ValueFloat; }
    bool GetBoolParameter(int index) const { return GetIntParameter(index) != 0; }

    /// Zeroes the parameters and sends every layer back to before its first update.
    void Reset();
    /// Does nothing without a target or on an inactive object.
    void CustomUpdate(float deltaTime);
    void SetTargetAnimation(Ref<Engine::ClipPlayer> animation);
    Ref<Engine::ClipPlayer> GetTargetAnimation() const { return TargetAnimation; }
    void UpdateComponents();

    int GetLayerCurrentStateIndex(int layer) const { return Layers.at(layer).CurrentStateIndex; }
    float GetLayerCurrentStateWeight(int layer) const { return Layers.at(layer).CurrentStateWeight; }
    const std::string& GetLayerStateName(int layer, int state) const { return Layers.at(layer).States.at(state).Name; }
    /// Of the current state; 0 without one.
    int GetLayerStateAttributeMask(int layer) const;
    void SetLayerNormalizedTime(int layer, float time) { Layers.at(layer).NormalizedTime = time; }
    void SetLayerCurrentNormalizedTime(int layer, float time) { Layers.at(layer).CurrentNormalizedTime = time; }
    float GetLayerCurrentNormalizedTime(int layer) const { return Layers.at(layer).CurrentNormalizedTime; }
    /// Of the current state's first clip, in seconds; both 0 when the layer plays nothing.
    void GetLayerAnimationTime(int layer, float& time, float& length) const;
    bool IsLayerPlaying(int layer) const { return !Layers.at(layer).CurrentActiveAnimations.empty(); }
    void SetLayerWeight(int layer, float weight) { Layers.at(layer).Weight = weight; }
    float GetLayerWeight(int layer) const { return Layers.at(layer).Weight; }
    void EnableLayer(int layer, bool enable) { Layers.at(layer).Enabled = enable; }

    void OnCloned(const Component& original, const Engine::CloneMap& clones) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    template <class T>
    void Change(T& value, T newValue) {
        if (value == newValue) return;
        value = newValue;
        ParametersChanged();
    }

    Animation::SmoothDeltaTime _smoothDeltaTime{SmoothDeltaTimeCount};
    uint64_t _parameterChanges = 0;
};

struct AnimationStateMachineHelper {
    /// Loads the clips of the machine's always-loaded states into the owner's map, by path.
    static void PreloadAllGameStateAnimations(AnimationStateMachineOld& machine, AnimationClipInfoMap& clipInfosByName);
};

} // namespace Korvalen::Animation
