#pragma once

#include "animation/player/LayerState.h"
#include "engine/core/math/Random.h"

#include <deque>

namespace Korvalen::AnimationStateMachine {

struct AnimationStateMachineCallbacks {
    /// A state has started a clip: the clip, its path and the layer's index.
    Event<Engine::Asset*, std::string, int> OnAnimationChanged;
    /// A sub-state machine was entered or left, from one state to another.
    Event<const Layer*, const State*, const State*> OnContextChanged;
};

/// The draws of one player, and what it remembers of them.
class PlayerChance {
public:
    Engine::RandomSource Random;

    /// From 0 up to, not including, 1.
    float Next() { return static_cast<float>(Random.NextDouble()); }
    void UpdateRandomValue(const Condition& condition);
    float RandomValueOf(const Condition& condition) const;
    AnimationClipObject& Choose(AnimationClipGroup& candidates, RandomMode mode, int index);

private:
    struct ShuffleList {
        std::vector<int> Items;
        size_t ShuffleIndex = 0;
    };

    int NextShuffled(const AnimationClipGroup& candidates);
    int NextWeighted(const AnimationClipGroup& candidates);

    std::map<const Condition*, float> _randomValues;
    std::map<const AnimationClipGroup*, ShuffleList> _shuffleLists;
};

/// Runs an `AnimationStateMachine`, whose graphs may nest, on one or more skeleton animators. Once initialised it
/// advances by itself every frame. Parameters are addressed by position; the first two per layer are built in.
class AnimationStateMachinePlayer : public Engine::Component {
public:
    AnimationStateMachine* Machine = nullptr;
    /// The receivers of events; the components of its own object when none are given.
    Engine::EventReceivers EventObjects;
    std::vector<Ref<SkeletonAnimator>> TargetSkeletonAnimators;
    /// The animation set that each animator plays.
    std::vector<int> ActiveAnimationSetIndices;
    bool InitOnAwake = false;
    AnimationStateMachineCallbacks Callbacks;

    void Init();
    void Update(float deltaTime);
    void UpdateLayer(int index, float deltaTime);

    void SetIntParameter(int index, int value) { ParameterAt(index).SetInt(value); }
    void SetIntTriggerParameter(int index, int value) { ParameterAt(index).SetIntTrigger(value); }
    void SetFloatParameter(int index, float value) { ParameterAt(index).SetFloat(value); }
    void SetBoolParameter(int index, bool value) { ParameterAt(index).SetBool(value); }
    void SetBoolTriggerParameter(int index) { ParameterAt(index).SetBoolTrigger(); }
    void ResetTriggerParameter(int index) { ParameterAt(index).ResetTrigger(); }
    int GetIntParameter(int index) const { return _instance.Parameters.at(index).ValueInt; }
    float GetFloatParameter(int index) const { return _instance.Parameters.at(index).ValueFloat; }
    bool GetBoolParameter(int index) const { return GetIntParameter(index) != 0; }

    void ResetParameters();
    /// Zeroes the parameters and returns every layer to its root graph.
    void Reset();
    /// Leaves the current states, but stays in the current graphs.
    void ResetToNullStates();
    void SetGlobalSpeed(float speed) { _instance.Speed = speed; }
    void SetSpeedPerLayer(float speed, int layerIndex) { _instance.Layers.at(layerIndex).Speed = speed; }
    void SetRandom(Engine::RandomSource random) { _chance.Random = random; }

    /// These two take effect in the next update. Only the current context can be popped.
    void PushContext(int layerIndex, Context& context) { _layerStates.at(layerIndex).PushDynamicContext(context); }
    void PopContext(int layerIndex, Context& context) { _layerStates.at(layerIndex).PopDynamicContext(context); }
    Context* GetCurrentContext(int layerIndex) const { return _layerStates.at(layerIndex).CurrentContext; }
    int GetActiveStateIndex(int layerIndex) const { return _layerStates.at(layerIndex).Current.StateIndex; }
    int GetLayerStateAttributeMask(int layerIndex) const;
    int GetLayerCount() const { return static_cast<int>(_instance.Layers.size()); }
    const Layer& GetLayer(int index) const { return _instance.Layers.at(index); }

    /// Takes an animator off the list, with its clips and its set.
    void RemoveExtraTargetSkeletonAnimator(int index);
    std::string ToString() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override { Update(0); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    friend class LayerController;
    friend class StateController;

    Parameter& ParameterAt(int index) { return _instance.Parameters.at(index); }

    /// Empty until `Init`.
    AnimationStateMachineInstance _instance;
    /// One per layer. They never move, since they point into themselves.
    std::deque<LayerState> _layerStates;
    PlayerChance _chance;
};

} // namespace Korvalen::AnimationStateMachine
