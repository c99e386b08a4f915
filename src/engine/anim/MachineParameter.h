#pragma once

#include <span>
#include <string>

// The parameters and conditions that animator controllers and the game's state machines have in common.
namespace Korvalen::Engine {

enum class ParameterType { Int, Float, Bool, Enum, BoolTrigger, IntTrigger, EnumTrigger, EnumBitMask };

/// Only a `Float` uses `ValueFloat`; a bool is 0 or 1, and a trigger is not 0 while it is raised.
struct MachineParameter {
    std::string Name;
    Engine::ParameterType ParameterType = ParameterType::Int;
    float ValueFloat = 0;
    int ValueInt = 0;

    bool IsFloat() const { return ParameterType == ParameterType::Float; }
    bool IsTrigger() const;
    void SetInt(int value) { ValueInt = value; }
    void SetIntTrigger(int value) { ValueInt = value; }
    void SetFloat(float value) { ValueFloat = value; }
    void SetBool(bool value) { ValueInt = value ? 1 : 0; }
    void SetBoolTrigger() { ValueInt = 1; }
    /// Clears both values, whatever the type.
    void ResetTrigger();
};

enum class ConditionMode {
    Less,
    LessOrEqual,
    Equal,
    GreaterOrEqual,
    Greater,
    NotEqual,
    BitSet,
    BitNotSet,
    BitMaskSet,
    BitMaskNotSet,
};

/// Floats within 0.0001 are equal, and the bit modes never hold for them.
bool Compare(float value, ConditionMode mode, float operand);
bool Compare(int value, ConditionMode mode, int operand);

/// A test of one parameter against a constant or against another parameter.
struct MachineCondition {
    int ParameterIndex = -1;
    float ValueFloat = 0;
    int ValueInt = 0;
    /// The parameter that stands in for the constant; -1 for none.
    int ValueIndex = -1;
    Engine::ConditionMode ConditionMode = ConditionMode::Less;

    float FloatOperand(std::span<const MachineParameter> parameters) const;
    int IntOperand(std::span<const MachineParameter> parameters) const;
    bool Holds(std::span<const MachineParameter> parameters) const;
    /// Clears the tested parameter if it is a trigger.
    void ResetTrigger(std::span<MachineParameter> parameters) const;
};

/// The index of the first item whose `Name` matches, or -1.
template <class List>
int IndexOfName(const List& items, std::string_view name) {
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].Name == name) return index;
    }
    return -1;
}

} // namespace Korvalen::Engine
