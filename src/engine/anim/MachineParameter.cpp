/*
 * Evaluates conditions on machine parameters. `Holds` looks up the tested parameter, whose type
 * decides whether the float or the int values are compared, takes the operand from the condition
 * or from a second parameter, and passes both to `Compare`. Testing changes nothing; raised
 * triggers are lowered by a separate call to `ResetTrigger`.
 */
#include "engine/anim/MachineParameter.h"

#include <cmath>

namespace Korvalen::Engine {
namespace {

// The caller decides equality, so floats can bring a tolerance. It does not reach the ordering
// modes: 1.00005 is both equal to 1 and greater than 1.
template <class T>
bool CompareOrder(T value, ConditionMode mode, T operand, bool isEqual) {
    switch (mode) {
    case ConditionMode::Less: return value < operand;
    case ConditionMode::LessOrEqual: return value <= operand;
    case ConditionMode::Equal: return isEqual;
    case ConditionMode::GreaterOrEqual: return value >= operand;
    case ConditionMode::Greater: return value > operand;
    case ConditionMode::NotEqual: return !isEqual;
    default: return false;
    }
}

} // namespace

bool MachineParameter::IsTrigger() const {
    return ParameterType == ParameterType::BoolTrigger || ParameterType == ParameterType::IntTrigger ||
           ParameterType == ParameterType::EnumTrigger;
}

void MachineParameter::ResetTrigger() {
    ValueFloat = 0;
    ValueInt = 0;
}

bool Compare(float value, ConditionMode mode, float operand) {
    return CompareOrder(value, mode, operand, std::abs(value - operand) < 1e-4f);
}

bool Compare(int value, ConditionMode mode, int operand) {
    // Here the operand is a bit number, taken modulo 32: 5 has bit 2 set, and 33 means bit 1.
    const bool isBitSet = (static_cast<unsigned>(value) >> (operand & 31) & 1) != 0;
    switch (mode) {
    case ConditionMode::BitSet: return isBitSet;
    case ConditionMode::BitNotSet: return !isBitSet;
    case ConditionMode::BitMaskSet: return (value & operand) == operand;
    // Not the opposite of `BitMaskSet`: no bit of the mask may be set. For value 6 and mask 3
    // neither mode holds, as they share just one bit.
    case ConditionMode::BitMaskNotSet: return (value & operand) == 0;
    default: return CompareOrder(value, mode, operand, value == operand);
    }
}

float MachineCondition::FloatOperand(std::span<const MachineParameter> parameters) const {
    return ValueIndex >= 0 ? parameters[ValueIndex].ValueFloat : ValueFloat;
}

int MachineCondition::IntOperand(std::span<const MachineParameter> parameters) const {
    return ValueIndex >= 0 ? parameters[ValueIndex].ValueInt : ValueInt;
}

// `ParameterIndex` must be a valid index by now; its default of -1 is not checked for.
bool MachineCondition::Holds(std::span<const MachineParameter> parameters) const {
    const MachineParameter& tested = parameters[ParameterIndex];
    return tested.IsFloat() ? Compare(tested.ValueFloat, ConditionMode, FloatOperand(parameters))
                            : Compare(tested.ValueInt, ConditionMode, IntOperand(parameters));
}

void MachineCondition::ResetTrigger(std::span<MachineParameter> parameters) const {
    if (parameters[ParameterIndex].IsTrigger()) parameters[ParameterIndex].ResetTrigger();
}

} // namespace Korvalen::Engine
