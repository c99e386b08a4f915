#pragma once

#include "engine/anim/MachineParameter.h"
#include "engine/assets/Node.h"
#include "engine/core/Enum.h"

#include <map>
#include <optional>
#include <vector>

// Reading the parts of content that all kinds of state machine write alike. See docs/content/animation.md.
namespace Korvalen::Engine {

/// A machine's parameters while it is read, with the names of their values.
class ParameterTable {
public:
    std::vector<MachineParameter> Parameters;

    /// Appends what the machine's `Triggers`, `Bools`, `Ints`, ... declare, in the file's order.
    void Declare(const Node& machine);
    static bool IsDeclarationKey(std::string_view key);

    /// The index of the parameter that a scalar names; -1 for a null node.
    int IndexOf(const Node& name) const;
    /// Reads `Open`, `not Open`, `Stage >= 2`, `Action == Jump`, `Mask has Left`, split into words.
    MachineCondition ReadCondition(std::span<const std::string> words, const Node& source) const;

private:
    void DeclareOne(const Node& name, ParameterType type, const Node& detail);
    void ReadOperand(MachineCondition& condition, const std::string& word, const Node& source) const;

    std::map<int, EnumInfo> _valueNames;
};

/// One line of a state's `To`: `Destination [at 0.8|end] [if A and B] [over 0.2] [interruptible] [frozen]`. The last
/// two are read only for machines whose fades can be interrupted or frozen.
struct TransitionText {
    std::string Destination;
    /// Normalised time of the state that is left.
    std::optional<float> ExitTime;
    std::vector<MachineCondition> Conditions;
    float Duration = 0;
    bool IsInterruptible = false;
    /// The destination's time stands still during the fade.
    bool IsFrozen = false;
    /// The line itself, or the map that holds it under `Go`.
    Node Source;

    /// True for a line that gives neither a time nor a condition.
    bool IsBare() const { return !ExitTime && Conditions.empty(); }
    /// A further key of the map form; null for a plain line.
    Node Option(std::string_view key) const { return Source.IsMap() ? Source[key] : Node(); }
};

/// Whether `interruptible` and `frozen` are words of a transition, or as unknown as any other.
enum class TransitionWords { Plain, WithFadeOptions };

/// Reads one transition or a list. `defaultFade` is the duration of those without `over`.
std::vector<TransitionText> ReadTransitions(const Node& node, const ParameterTable& parameters, const Node& defaultFade,
                                            TransitionWords accepted);

/// A state as a map: a clip's path becomes `{Clip: path}`, and keys other than `stateKeys` move into a `Clip` that is
/// written in place.
Node NormalizeState(const Node& state, std::initializer_list<std::string_view> stateKeys);

/// A first layer "Base" made of the keys that are neither parameters nor `machineKeys`, if any, then `Layers`.
std::vector<Node::Entry> LayersOf(const Node& machine, std::initializer_list<std::string_view> machineKeys);

/// The position of the named entry in a map of states.
int IndexOfState(const Node& states, std::string_view name, const Node& source);

/// A list's items; anything else but null as one item.
std::vector<Node> ItemsOf(const Node& node);

/// Splits at spaces, commas and parentheses. Words in single quotes stay whole and keep their quotes.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace Korvalen::Engine
