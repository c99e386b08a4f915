/*
 * Picks and starts the clips of a layer's state, then turns the player's float parameters into
 * blend weights each time OnUpdate runs. OnEnter walks blend points and animators, and StartClip
 * records each started clip in the shared LayerStateData, which OnUpdate reads back. OnEnter must
 * therefore come first: it sets ClipsOf, on which the weights, markers and tree type depend. The
 * weight vectors are indexed by blend point, not by clip, so several animators playing one point
 * share its weight. Events raised while starting may change the playing state, which ends OnEnter
 * early.
 */
#include "animation/player/StateController.h"

#include "animation/Geometry.h"

namespace Korvalen::AnimationStateMachine {
namespace {

namespace Geometry = Animation::Geometry;

// The angle from `a` to `b` in radians, between -pi and pi: from (1, 0) to (0, 1) it is atan2(1,
// 0), or pi/2. Neither vector needs unit length, as both arguments scale alike, and a zero vector
// gives 0.
float SignedAngle(Vector2 a, Vector2 b) {
    return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
}

/// 1 at `point`, falling to 0 at `other`. In polar space, lengths and angles are compared instead of places.
float Band(Vector2 point, Vector2 other, Vector2 query, bool isPolar) {
    const float meanLength = (glm::length(point) + glm::length(other)) / 2;
    const auto offsetTo = [&](Vector2 target) {
        // The mean length is 0 when both points lie at the origin. Plain offsets are then used,
        // since the polar form would divide by zero.
        if (!isPolar || meanLength == 0) return target - point;
        return Vector2((glm::length(target) - glm::length(point)) / meanLength, 2 * SignedAngle(point, target));
    };
    const Vector2 span = offsetTo(other);
    // Projects the query on the line from `point` to `other`. With points at 0 and 2 and a query
    // at 0.5, the result is 1 - 1/4 = 0.75. Coinciding points have no span to divide by and give
    // 1, so a point never weakens itself or its duplicate.
    return span == Vector2(0) ? 1 : Math::Clamp01(1 - glm::dot(offsetTo(query), span) / glm::dot(span, span));
}

} // namespace

// Keeps references, so the player, its layer and the data must outlive the controller.
StateController::StateController(AnimationStateMachinePlayer& player, int layerIndex, LayerStateData& data)
    : _player(player), _layerIndex(layerIndex), _layer(player.GetLayer(layerIndex)), _data(data) {}

bool StateController::OnEnter() {
    State& state = *_data.Playing;
    if (state.IsSwitch()) return false;
    // Set before any clip starts, because StartClip looks up the markers through it.
    _data.ClipsOf = &state;
    // Chosen once for the whole state, so that every point and animator passes the same number to
    // Choose.
    const int clipIndex = ChosenBy(state.OffsetParameterIndex);
    const int groupIndex = state.AnimationClipMode == ClipMode::Group ? ChosenBy(state.GroupOffsetParameterIndex) : -1;
    // Must run before the loop, which dereferences the animators and needs at least one active
    // set.
    DropDestroyedAnimators();

    const std::vector<int>& sets = _player.ActiveAnimationSetIndices;
    for (int pointIndex = 0; pointIndex < std::ssize(state.BlendTreePoints); ++pointIndex) {
        BlendTreePoint& point = state.BlendTreePoints[pointIndex];
        // Animators and sets are paired by index, and the surplus of the longer list is ignored:
        // with two sets and three animators the third gets no clip.
        for (size_t target = 0; target < std::min(sets.size(), _player.TargetSkeletonAnimators.size()); ++target) {
            AnimationClipGroup* candidates = point.GetCandidates(sets[target], groupIndex);
            // A lone active set falls back to set 0 where it has no clips for this point. With
            // several sets the animator is skipped for this point instead.
            if (!candidates && sets.size() == 1) candidates = point.GetCandidates(0, groupIndex);
            if (candidates)
                StartClip(pointIndex, *_player.TargetSkeletonAnimators[target],
                          _player._chance.Choose(*candidates, state.AnimationRandomMode, clipIndex));
            // StartClip raises events, and a handler may have moved the layer to another state.
            // Going on would add clips of the old one.
            if (_data.Playing != &state) return false;
        }
    }
    return true;
}

int StateController::ChosenBy(int parameterIndex) {
    // A missing parameter and a negative value both end in a random draw, while a value such as 3
    // is returned as it is.
    const int chosen = parameterIndex >= 0 ? _player.GetIntParameter(parameterIndex) : -1;
    return chosen >= 0 ? chosen : _player._chance.Random.Range(0, 100);
}

void StateController::DropDestroyedAnimators() {
    if (_player.ActiveAnimationSetIndices.empty()) _player.ActiveAnimationSetIndices.push_back(0);
    // Runs backwards, so that a removal does not shift the entries still to be visited.
    for (int index = static_cast<int>(_player.TargetSkeletonAnimators.size()) - 1; index >= 0; --index) {
        if (!_player.TargetSkeletonAnimators[index]) _player.RemoveExtraTargetSkeletonAnimator(index);
    }
}

void StateController::StartClip(int pointIndex, SkeletonAnimator& animator, AnimationClipObject& clip) {
    const std::vector<float>& markers = _data.ClipsOf->BlendTreePoints[pointIndex].BlendMarkers;
    clip.Load();
    const AnimationClipWrapper wrapper(clip.Clip);
    _player.Callbacks.OnAnimationChanged.Raise(clip.Clip, clip.GetClipReferenceKey(), _layerIndex);

    const SkeletonLayerPtr layer = animator.AddLayer(_layerIndex, wrapper);
    layer->SetFlags(_layer.IsAdditive() ? SkeletonAnimatorLayerFlags::Additive
                                        : SkeletonAnimatorLayerFlags::Interpolate);
    layer->SetNormalizedTime(0);
    layer->SetWeight(1);
    layer->SetAnimationWeightSet(_layer.WeightSet ? &*_layer.WeightSet : nullptr);
    // At speed 0 the layer does not advance by itself. Its position comes from SetNormalizedTime.
    layer->SetSpeed(0);
    // Keeps the address of the state's marker list, which must stay in place while the entry
    // exists. The entry is added before the enter events run, so a handler that resets the layer
    // finds this clip too.
    _data.ActiveAnimations.push_back({&animator, layer, &clip, wrapper, pointIndex, &markers});
    InvokeEvents(wrapper.EnterEvents(), _player.EventObjects);
}

void StateController::OnUpdate() {
    if (_data.ActiveAnimations.empty() || _data.ClipsOf->TreeType == BlendTreeType::Custom) return;
    const BlendTreeType type = _data.ClipsOf->TreeType;
    const bool isBanded = type == BlendTreeType::GradientBand || type == BlendTreeType::PolarGradientBand;
    const PointWeights weights = WeighPoints(*_data.ClipsOf);

    float blendedLength = 0;
    // OnEnter adds the clips of one point one after another, so comparing with the previous entry
    // is enough to count each point's length once.
    int lastPoint = -1;
    for (const ActiveAnimation& animation : _data.ActiveAnimations) {
        const float weight = weights[animation.PointIndex];
        animation.SkeletonAnimationLayer->SetWeight(isBanded ? weight : weight * _layer.Weight);
        // With several animators, a point's first clip sets the pace.
        if (std::exchange(lastPoint, animation.PointIndex) != animation.PointIndex)
            blendedLength += weight * animation.Clip.Length();
    }
    // Without a tree every weight is 1, so a weighted sum would add up whole lengths: two points
    // of 2 seconds would give 4.
    const bool usesFirstLength = type == BlendTreeType::None || type == BlendTreeType::OneDimensional;
    const float length = usesFirstLength ? _data.ActiveAnimations.front().Clip.Length() : blendedLength;
    // The share of the clip that passes per second. Weights 0.25 and 0.75 on clips of 2 and 4
    // seconds give a length of 3.5 and a speed of about 0.29. A length of 0 would divide by zero
    // and gives 1 instead.
    _data.NormalizedSpeed = length > 0 ? 1 / length : 1;
}

StateController::PointWeights StateController::WeighPoints(const State& state) const {
    switch (state.TreeType) {
    case BlendTreeType::OneDimensional: return UpdateOneDimensionalBlendTree(state);
    case BlendTreeType::BarycentricTriangle: return UpdateBarycentricTriangleArea(state);
    case BlendTreeType::GradientBand: return UpdateGradientBand(state, false);
    case BlendTreeType::PolarGradientBand: return UpdateGradientBand(state, true);
    default: return PointWeights(state.BlendTreePoints.size(), 1);
    }
}

// An axis without a parameter stays at 0.
Vector2 StateController::BlendPosition(const State& state) const {
    const auto valueOf = [this](int index) { return index >= 0 ? _player.GetFloatParameter(index) : 0; };
    return {valueOf(state.XParameterIndex), valueOf(state.YParameterIndex)};
}

StateController::PointWeights StateController::UpdateOneDimensionalBlendTree(const State& state) const {
    const auto& points = state.BlendTreePoints;
    const auto line = Geometry::FindOnLine(BlendPosition(state).x, std::ssize(points),
                                           [&points](int index) { return points[index].Position.x; });
    PointWeights weights(points.size());
    // Adds instead of assigning, so that the two shares still make 1 if Lower and Upper are the
    // same point. An Along of 0.3 between two points gives 0.7 and 0.3.
    weights[line.Lower] += 1 - line.Along;
    weights[line.Upper] += line.Along;
    return weights;
}

StateController::PointWeights StateController::UpdateBarycentricTriangleArea(const State& state) const {
    const auto& points = state.BlendTreePoints;
    Geometry::NearestTriangle nearest{{BlendPosition(state), 0}};
    // The checked `at` throws on an area that names a missing point, which is why the weights
    // below can be indexed unchecked.
    for (int index = 0; const auto& [a, b, c] : state.BlendTreeAreas)
        nearest.Consider(index++, points.at(a).Position, points.at(b).Position, points.at(c).Position);
    if (nearest.Index < 0) throw Engine::Error("Blend tree area not found! {}", state.Name);

    const auto& [a, b, c] = state.BlendTreeAreas[nearest.Index];
    PointWeights weights(points.size());
    // The first corner takes what the other two leave: barycentric (0.2, 0.3) gives 0.5, 0.2 and
    // 0.3. Points outside the chosen triangle keep 0.
    weights[a] = 1 - nearest.Barycentric.x - nearest.Barycentric.y;
    weights[b] = nearest.Barycentric.x;
    weights[c] = nearest.Barycentric.y;
    return weights;
}

// A point's weight is the smallest band towards any point, scaled so that the weights sum to 1.
// For points at 0, 1 and 2 on a line and a query at 0.5, the minima are 0.5, 0.5 and 0. If all of
// them are 0, the weights stay 0.
StateController::PointWeights StateController::UpdateGradientBand(const State& state, bool isPolar) const {
    const Vector2 query = BlendPosition(state);
    PointWeights weights;
    float sum = 0;
    for (const BlendTreePoint& point : state.BlendTreePoints) {
        float weight = 1;
        for (const BlendTreePoint& other : state.BlendTreePoints)
            weight = std::min(weight, Band(point.Position, other.Position, query, isPolar));
        sum += weights.emplace_back(weight);
    }
    for (float& weight : weights) weight = sum > 0 ? weight / sum : 0;
    return weights;
}

// Markers {0.2, 0.6} make three intervals: -1 is 0 to 0.2, 0 is 0.2 to 0.6 and 1 is 0.6 to 1, so
// `t` = 0.5 in interval 0 gives 0.4. Indices past the last marker use the final interval, and -1
// is the lowest one allowed. Without markers the layer's time is left alone.
void StateController::FixBlendTreeTimes(ISkeletonAnimatorLayer& layer, std::span<const float> blendMarkers, float t,
                                        int intervalIndex) {
    const int count = static_cast<int>(blendMarkers.size());
    if (count == 0) return;
    const float start = intervalIndex >= 0 ? blendMarkers[std::min(intervalIndex, count - 1)] : 0;
    const float end = intervalIndex + 1 < count ? blendMarkers[intervalIndex + 1] : 1;
    layer.SetNormalizedTime(Math::Lerp(start, end, t));
}

} // namespace Korvalen::AnimationStateMachine
