#pragma once

#include "animation/machine/MachineState.h"
#include "engine/anim/AnimationClip.h"

namespace Korvalen::Animation {

class AnimationStateMachineOld;

/// A body part that a layer is restricted to.
struct MixTransform {
    std::string TransformName;
    Ref<Engine::Transform> Transform;
    bool Recursive = true;
};

/// The conditions of all the transitions of a layer's states, side by side in one block, which the copies of one
/// machine share: every update tests them, and their owners' states lie scattered over the heap.
struct MachineTransitionTable {
    struct Entry {
        int FirstCondition = 0;
        int ConditionCount = 0;
        /// As content set it; the copy's own transition is asked too, once its conditions hold.
        bool Enabled = true;
    };

    std::vector<Engine::MachineCondition> Conditions;
    /// The transitions of state 0, then those of state 1, and so on.
    std::vector<Entry> Entries;
    /// Where each state's transitions begin in `Entries`, and at the end their number.
    std::vector<int> FirstEntryOfState;
    /// For each state, whether a condition of its transitions reads a layer's time, which moves on at every update
    /// without a setter. The outcome of the others can only change with a parameter.
    std::vector<bool> ReadsLayerTime;

    /// The first `layerCount` parameters are the layers' times.
    MachineTransitionTable(const std::vector<MachineState>& states, int layerCount);
};

/// What content says about a layer.
struct MachineLayerData {
    std::string Name;
    Engine::AnimationBlendMode AnimationBlendMode = Engine::AnimationBlendMode::Blend;
    float Weight = 1;
    float Speed = 1;
    /// A disabled layer is reset on every update.
    bool Enabled = true;
    /// State 0 is the any-state, whose transitions are tested first.
    std::vector<MachineState> States;
    int DefaultStateIndex = -1;
    std::vector<MixTransform> MixTransforms;
    /// Of `States` as read; empty for a layer put together by hand.
    std::shared_ptr<const MachineTransitionTable> TransitionTable;
};

/// One layer of an `AnimationStateMachineOld`: a current state, and a previous one while it fades out.
/// Owners may read and write the fields between updates and in the state-change hooks.
class MachineLayer : public MachineLayerData {
public:
    /// The transition that would be this many in one update is an error.
    static constexpr int MaxIterationCount = 10;

    explicit MachineLayer(MachineLayerData data) : MachineLayerData(std::move(data)) {}
    MachineLayer(MachineLayer&&) = default;

    /// None before the first update and after a reset.
    MachineState* CurrentState = nullptr;
    MachineState* PreviousState = nullptr;
    int CurrentStateIndex = 0;
    int PreviousStateIndex = 0;
    /// Set by the owner, for states with `UseNormalizedTime`.
    float NormalizedTime = 0;
    float CurrentNormalizedTime = 0;
    float PreviousNormalizedTime = 0;
    float CurrentNormalizedSpeed = 1;
    float PreviousNormalizedSpeed = 1;
    int LoopCount = 0;

    /// The transition whose fade is running.
    const MachineTransition* CurrentTransition = nullptr;
    /// 1 / the fade's duration; 0 for a cut.
    float TransitionSpeed = 1;
    /// The fade's progress.
    float CurrentStateWeight = 1;
    /// The current state's weight after the fade curve, and the one the previous state had when it was left.
    float MaxCurrentStateWeight = 0;
    float MaxPreviousStateWeight = 0;

    /// The bank of player layers, 0 or 1, that the next state plays on.
    int AnimationIndex = 0;
    /// In the order of the blend-tree points.
    ActiveAnimations CurrentActiveAnimations, PreviousActiveAnimations;

    int FindStateIndex(std::string_view name) const { return Engine::IndexOfName(States, name); }

    void Update(AnimationStateMachineOld& machine, int layerIndex, float deltaTime);
    /// Consumes the triggers of the transitions taken.
    void PostUpdate(AnimationStateMachineOld& machine);
    /// Leaves the current state and stops the clips. An event may call it in the middle of an update, which then ends.
    void Reset(AnimationStateMachineOld& machine);

    void SetPlayScoreForAllAnimations(float score);
    void ChangePlayScoreForAllAnimations(float delta);

    static bool CheckCondition(const Engine::MachineCondition& condition,
                               std::span<const Engine::MachineParameter> parameters);
    static float UpdateWeight(float weight, float target, float speed, float deltaTime);

private:
    /// One update of the layer. Any event or hook may reset the layer, after which the update must not go on.
    struct Step {
        AnimationStateMachineOld& Machine;
        const MachineLayer& Layer;
        int LayerIndex;
        int ResetCount;

        bool IsInterrupted() const;
        float& TimeParameter() const;
    };
    enum class Role { Current, Previous };

    bool TakeTransitions(const Step& step);
    /// A state whose transitions were all found closed, and the count of parameter changes then. While it stays the
    /// same, so do they.
    struct Closure {
        const MachineState* State = nullptr;
        uint64_t AtChange = 0;
    };

    const MachineTransition* ChooseTransition(const Step& step, bool isFirstPass);
    const MachineTransition* CheckOpenTransitions(const Step& step, const MachineState& state, Closure& closure) const;
    bool MayIgnore(const MachineState& state) const;
    const MachineTransition* CheckStateTransitions(const Step& step, const MachineState& state) const;
    const MachineTransition* CheckTabledTransitions(const Step& step, const MachineState& state) const;
    void OnTransition(const Step& step, const MachineTransition& transition);
    void LeaveCurrentState(const MachineTransition& transition);
    void StartCurrentState(const Step& step, float oldWeight);
    void TriggerExitEvents(const Engine::EventReceivers& components);
    void TriggerStateEvents(const Step& step, const std::vector<Engine::ClipEvent>& events);

    bool Play(const Step& step, bool withEnterEvents);
    int ChooseVariant(const Step& step) const;
    ActiveAnimation PlayClip(const Step& step, ClipInfo& clip, int playerLayer);
    static void StopAnimationStates(ActiveAnimations& animations);
    void DropPreviousState();
    static void SetActiveAnimationsUsed(const ActiveAnimations& animations);

    void UpdateWeights(const Step& step, float stateDeltaTime, float fadeDeltaTime);
    void UpdateCurrentState(const Step& step, float deltaTime);
    void UpdatePreviousState(const Step& step, float deltaTime);
    void UpdateAnimationTime(const Step& step, Role role, float advance);
    bool WrapLoop(const Step& step, Role role);
    void RestartLoop(const Step& step);
    void UpdateAnimationState(const Step& step, const ActiveAnimation& animation, Role role, float last, float now,
                              bool looped);
    static void Pose(Engine::ClipState& state, float normalizedTime);
    bool IsAdditive() const { return AnimationBlendMode == Engine::AnimationBlendMode::Additive; }

    Closure _anyStateClosure, _currentStateClosure;
    std::vector<const MachineTransition*> _takenTransitions;
    int _resetCount = 0;
    bool _inReset = false;
    /// Set while the current state's exit events fire, so that a reset from one of them does not fire them again.
    bool _isLeaving = false;
    /// Last, since only the first update after a reset reads it: what every update reads lies together above.
    MachineTransition _initialTransition;
};

} // namespace Korvalen::Animation
