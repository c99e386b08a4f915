#pragma once

#include "animation/player/AnimationStateMachinePlayer.h"

namespace Korvalen::AnimationStateMachine {

/// Starts the clips of one state of one layer, and weighs them by the state's blend tree.
class StateController {
public:
    StateController(AnimationStateMachinePlayer& player, int layerIndex, LayerStateData& data);

    /// False for a switch, and when an event has reset the layer.
    bool OnEnter();
    /// Sets the clips' weights and the state's normalised speed.
    void OnUpdate();
    /// Forgets the player's animators that no longer exist, with their clips.
    void DropDestroyedAnimators();

    /// Puts a clip at the share `t` of one of the intervals between its markers; -1 is the one before the first.
    static void FixBlendTreeTimes(ISkeletonAnimatorLayer& layer, std::span<const float> blendMarkers, float t,
                                  int intervalIndex);

private:
    using PointWeights = std::vector<float>;

    int ChosenBy(int parameterIndex);
    void StartClip(int pointIndex, SkeletonAnimator& animator, AnimationClipObject& clip);

    PointWeights WeighPoints(const State& state) const;
    PointWeights UpdateOneDimensionalBlendTree(const State& state) const;
    PointWeights UpdateBarycentricTriangleArea(const State& state) const;
    PointWeights UpdateGradientBand(const State& state, bool isPolar) const;
    Vector2 BlendPosition(const State& state) const;

    AnimationStateMachinePlayer& _player;
    int _layerIndex;
    const Layer& _layer;
    LayerStateData& _data;
};

} // namespace Korvalen::AnimationStateMachine
