/*
 * Tests conditions, resets the triggers of transitions and finds the clips of blend-tree points,
 * taking parameters and random numbers from the caller, so nothing here is remembered between
 * calls.
 */
#include "animation/player/AnimationStateMachine.h"

namespace Korvalen::AnimationStateMachine {

DESCRIBE_ENUM(ConditionRandomMode, None, RandomMultiply, RandomDivide, RandomAdd, RandomSubtract);
DESCRIBE_ENUM(BlendTreeType, None, Custom, OneDimensional, BarycentricTriangle, GradientBand, PolarGradientBand);
DESCRIBE_ENUM(RandomMode, Default, Weight, Shuffle);

namespace {

float Randomized(float operand, ConditionRandomMode mode, float randomValue) {
    switch (mode) {
    case ConditionRandomMode::RandomMultiply: return operand * randomValue;
    // A draw of 0 gives 0, where the division would give an infinity or NaN.
    case ConditionRandomMode::RandomDivide: return randomValue != 0 ? operand / randomValue : 0;
    case ConditionRandomMode::RandomAdd: return operand + randomValue;
    case ConditionRandomMode::RandomSubtract: return operand - randomValue;
    default: return operand;
    }
}

} // namespace

bool Condition::IsTrue(std::span<const Parameter> parameters, float randomValue) const {
    const Parameter& tested = parameters[ParameterIndex];
    // Random modes affect floats only; for other types randomValue goes unused.
    if (!tested.IsFloat()) return Holds(parameters);
    return Engine::Compare(tested.ValueFloat, ConditionMode,
                           Randomized(FloatOperand(parameters), RandomMode, randomValue));
}

void Transition::ResetTriggers(std::span<Parameter> parameters) const {
    for (const Condition& condition : Conditions) condition.ResetTrigger(parameters);
}

AnimationClipGroup* BlendTreePoint::GetCandidates(int setIndex, int groupIndex) {
    // Empty Groups must be turned away here, or the modulo below would divide by zero. A group
    // index past the end wraps: 5 among 3 groups picks group 2.
    if (setIndex < 0 || setIndex >= std::ssize(Sets) || (groupIndex >= 0 && Sets[setIndex].Groups.empty()))
        return nullptr;
    SetClips& set = Sets[setIndex];
    AnimationClipGroup& candidates = groupIndex < 0 ? set.Clips : set.Groups[groupIndex % set.Groups.size()];
    return candidates.empty() ? nullptr : &candidates;
}

} // namespace Korvalen::AnimationStateMachine
