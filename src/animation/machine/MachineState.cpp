/*
 * Computes how a state's playing clips share its weight, and gives access to the clips of its
 * points. `UpdateBlendTree` picks one of three blends, a single point, a triangle or a line, and
 * passes the resulting shares to `ApplyShares`, which writes the weights and returns the common
 * speed. The playing animations are matched to the points by index, so both lists need the same
 * order.
 */
#include "animation/machine/MachineState.h"

#include "animation/Geometry.h"
#include "engine/anim/ClipPlayer.h"

namespace Korvalen::Animation {

DESCRIBE_ENUM(MachineState::PriorityEnum, Low, AlwaysLoaded, Normal);

namespace {

struct Share {
    int Point;
    float Weight;
};

/// Gives the points their shares and all others none. Returns the normalised speed of the blend.
float ApplyShares(const ActiveAnimations& animations, std::initializer_list<Share> shares, float layerWeight) {
    // Weights are added up below, so they have to start from 0; this also silences the points that
    // no longer have a share.
    for (const ActiveAnimation& animation : animations) {
        if (animation.AnimationState) animation.AnimationState->Weight = 0;
    }
    float length = 0;
    bool allHaveLength = true;
    for (const Share& share : shares) {
        Engine::ClipState& clip = *animations.at(share.Point).AnimationState;
        clip.Weight += share.Weight * layerWeight;
        length += share.Weight * clip.Length();
        allHaveLength &= clip.Length() > 0;
    }
    // The speed is 1 over the weighted length: shares of 0.25 and 0.75 on clips of 2 and 4 seconds
    // give 3.5 seconds, so about 0.286 per second. If one of the clips has no length the speed is
    // 1. The layer's weight does not affect it.
    return allHaveLength ? 1 / length : 1;
}

// An index of -1 means no parameter and counts as 0.
float ValueOf(std::span<const Engine::MachineParameter> parameters, int index) {
    return index >= 0 ? parameters[index].ValueFloat : 0;
}

} // namespace

// Judges the set by its first variant alone. A set index out of range throws.
bool BlendTreePoint::IsValid(int animationSetIndex) const {
    const std::vector<ClipInfo>& clips = AnimationSetClipInfos.at(animationSetIndex).ClipInfos;
    return !clips.empty() && clips.front().AnimationClipReference.IsValid();
}

ClipInfo* BlendTreePoint::GetClipInfo(int animationSetIndex, int index) {
    std::vector<ClipInfo>& clips = AnimationSetClipInfos.at(animationSetIndex).ClipInfos;
    // With three clips, index 4 gives clip 1.
    return clips.empty() ? nullptr : &clips.at(index % std::ssize(clips));
}

void MachineTransition::ResetTriggers(std::span<Engine::MachineParameter> parameters) const {
    for (const Engine::MachineCondition& condition : Conditions) condition.ResetTrigger(parameters);
}

float MachineState::GetPlayScoreFromStatePriority(PriorityEnum priority) {
    switch (priority) {
    case PriorityEnum::Low: return 5;
    case PriorityEnum::AlwaysLoaded: return AnimationClipInfo::NeverUnload;
    case PriorityEnum::Normal: return 15;
    }
    throw Engine::OutOfRangeError("priority");
}

void MachineState::UpdateBlendTree(const ActiveAnimations& animations, float& normalizedSpeed, float layerWeight,
                                   std::span<const Engine::MachineParameter> parameters) const {
    // With nothing playing, `normalizedSpeed` keeps the caller's value.
    if (animations.empty()) return;
    const float x = ValueOf(parameters, ParameterXIndex);

    if (BlendTreePoints.size() == 1) {
        if (!animations.front().AnimationState)
            throw Engine::Error("AnimationState is null on ID {} layer {}", animations.front().Id, Name);
        normalizedSpeed = ApplyShares(animations, {{0, 1}}, layerWeight);
    } else if (!BlendTreeAreas.empty()) {
        Vector2 uv;
        const int best = FindBestBlendTreeArea(x, ValueOf(parameters, ParameterYIndex), uv);
        // Without a triangle the weights and the speed stay as they were.
        if (best < 0) return;
        const BlendTreeArea& area = BlendTreeAreas[best];
        // `uv` holds the shares of b and c, and a gets the rest: 0.2 and 0.3 leave it 0.5.
        normalizedSpeed =
            ApplyShares(animations, {{area.a, 1 - uv.x - uv.y}, {area.b, uv.x}, {area.c, uv.y}}, layerWeight);
    } else {
        // The search relies on the points' ascending x. An `Along` of 0.25 gives the lower point
        // 0.75 and the upper one 0.25.
        const auto line = Geometry::FindOnLine(x, std::ssize(BlendTreePoints),
                                               [this](int point) { return BlendTreePoints[point].Position.x; });
        normalizedSpeed =
            ApplyShares(animations, {{line.Lower, 1 - line.Along}, {line.Upper, line.Along}}, layerWeight);
    }
}

int MachineState::FindBestBlendTreeArea(float x, float y, Vector2& bestBarycentric) const {
    const auto corner = [this](int point) { return Vector3(BlendTreePoints.at(point).Position, 0); };
    Geometry::NearestTriangle nearest{{x, y, 0}};
    // Triangles are numbered in list order, so the result can index `BlendTreeAreas`.
    for (int index = 0; const BlendTreeArea& area : BlendTreeAreas)
        nearest.Consider(index++, corner(area.a), corner(area.b), corner(area.c));
    bestBarycentric = nearest.Barycentric;
    return nearest.Index;
}

} // namespace Korvalen::Animation
