/*
 * Reads the text form of state machines into parameters, transitions and uniform state and layer
 * nodes. `Declare` has to run first, since conditions store parameters by index and a name not yet
 * declared is an error. `ReadTransitions` then takes each item through `SpaceOperators` and
 * `SplitWords`, cuts the words at the keywords, and hands each clause to `ReadClause`, which
 * leaves conditions to the `ParameterTable`. Text that does not fit is reported through `Fail` on
 * the node it came from.
 */
#include "engine/anim/MachineText.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Korvalen::Engine {
namespace {

const std::map<std::string_view, ParameterType> Declarations = {
    {"Ints", ParameterType::Int},
    {"Floats", ParameterType::Float},
    {"Bools", ParameterType::Bool},
    {"Enums", ParameterType::Enum},
    {"Triggers", ParameterType::BoolTrigger},
    {"IntTriggers", ParameterType::IntTrigger},
    {"EnumTriggers", ParameterType::EnumTrigger},
    {"BitMasks", ParameterType::EnumBitMask},
};

// `has` and `lacks` take a bit number, `all` and `none` a mask: `has 3` tests the bit of value 8,
// `all 3` the two lowest bits.
const std::map<std::string_view, ConditionMode> Operators = {
    {"<", ConditionMode::Less},         {"<=", ConditionMode::LessOrEqual},     {"==", ConditionMode::Equal},
    {"=", ConditionMode::Equal},        {">=", ConditionMode::GreaterOrEqual},  {">", ConditionMode::Greater},
    {"!=", ConditionMode::NotEqual},    {"has", ConditionMode::BitSet},         {"lacks", ConditionMode::BitNotSet},
    {"all", ConditionMode::BitMaskSet}, {"none", ConditionMode::BitMaskNotSet},
};

/// The name of a described enumeration, a list of names that count from 0, or a map of names to values.
EnumInfo ReadValueNames(const Node& node) {
    if (node.IsScalar()) {
        const EnumInfo* described = EnumInfo::Find(node.Text());
        if (!described) node.Fail("unknown enumeration " + node.Text());
        return *described;
    }
    EnumInfo names;
    if (node.IsMap()) {
        for (const auto& [name, value] : node.Entries()) names.Entries.push_back({name, value.AsInt()});
    } else {
        // The size is taken before the entry is added, so `[Idle, Walk]` gives 0 and 1.
        for (const Node& name : node.Items()) names.Entries.push_back({name.Text(), std::ssize(names.Entries)});
    }
    return names;
}

// Keywords only where fade options are accepted. Elsewhere such a word joins the clause before it,
// so `over 0.2 frozen` has one word too many and fails.
bool IsFadeKeyword(const std::string& word) {
    return word == "interruptible" || word == "frozen";
}

/// So that "Stage>=2" and "!Open" need no spaces.
std::string SpaceOperators(std::string_view text) {
    const auto isOperator = [](char character) {
        return std::string_view("<>=!").find(character) != std::string_view::npos;
    };
    std::string spaced;
    for (const char character : text) {
        // A space goes in wherever operator characters meet others, so `>=` stays whole. Doubled
        // spaces do no harm, as `SplitWords` skips runs of separators.
        if (!spaced.empty() && isOperator(spaced.back()) != isOperator(character)) spaced += ' ';
        spaced += character;
    }
    return spaced;
}

// The word counts are part of the tests, so a known keyword with too many or too few words also
// ends in `Fail`. `if` and `and` do the same: all conditions go into one list.
void ReadClause(TransitionText& transition, const std::string& keyword, std::span<const std::string> words,
                const ParameterTable& parameters) {
    const Node& source = transition.Source;
    if (keyword == "if" || keyword == "and")
        transition.Conditions.push_back(parameters.ReadCondition(words, source));
    else if (keyword == "at" && words.size() == 1)
        transition.ExitTime = words[0] == "end" ? 1 : source.MakeScalar(words[0]).AsFloat();
    else if (keyword == "over" && words.size() == 1)
        transition.Duration = source.MakeScalar(words[0]).AsFloat();
    else if (keyword == "interruptible" && words.empty())
        transition.IsInterruptible = true;
    else if (keyword == "frozen" && words.empty())
        transition.IsFrozen = true;
    else
        source.Fail(fmt::format("cannot read \"{} {}\"", keyword, fmt::join(words, " ")));
}

TransitionText ReadTransition(const Node& node, const ParameterTable& parameters, float defaultFade,
                              TransitionWords accepted) {
    const auto isKeyword = [accepted](const std::string& word) {
        return word == "at" || word == "if" || word == "and" || word == "over" ||
               (accepted == TransitionWords::WithFadeOptions && IsFadeKeyword(word));
    };
    const std::vector<std::string> words = SplitWords(SpaceOperators((node.IsMap() ? node.At("Go") : node).Text()));
    // The words before the first keyword are the destination. `Run if Speed>0.1 and Grounded over
    // 0.2` goes to `Run` with two conditions and a duration of 0.2; without `over` the default
    // fade stays.
    auto clause = std::ranges::find_if(words, isKeyword);
    TransitionText transition{
        .Destination = fmt::to_string(fmt::join(words.begin(), clause, " ")), .Duration = defaultFade, .Source = node};
    while (clause != words.end()) {
        const auto next = std::find_if(clause + 1, words.end(), isKeyword);
        ReadClause(transition, *clause, {clause + 1, next}, parameters);
        clause = next;
    }
    return transition;
}

} // namespace

bool ParameterTable::IsDeclarationKey(std::string_view key) {
    return Declarations.contains(key);
}

void ParameterTable::Declare(const Node& machine) {
    for (const auto& [key, declared] : machine.Entries()) {
        if (!IsDeclarationKey(key)) continue;
        if (declared.IsMap()) {
            // In a map each name brings a detail, as in `Ints: {Stage: 2}`; otherwise there are
            // just names, and the values start at 0.
            for (const auto& [name, detail] : declared.Entries())
                DeclareOne(declared.MakeScalar(name), Declarations.at(key), detail);
        } else {
            for (const Node& name : ItemsOf(declared)) DeclareOne(name, Declarations.at(key), {});
        }
    }
}

void ParameterTable::DeclareOne(const Node& name, ParameterType type, const Node& detail) {
    // Names must be unique across all types, because conditions look parameters up by name alone.
    if (IndexOfName(Parameters, name.Text()) >= 0) name.Fail("there is a parameter " + name.Text() + " already");
    MachineParameter& parameter = Parameters.emplace_back(name.Text(), type);
    if (!detail) return;
    // For these types the detail names the possible values and is no starting value; the parameter
    // itself stays at 0.
    if (type == ParameterType::Enum || type == ParameterType::EnumTrigger || type == ParameterType::EnumBitMask)
        _valueNames[static_cast<int>(Parameters.size()) - 1] = ReadValueNames(detail);
    else if (type == ParameterType::Float)
        parameter.SetFloat(detail.AsFloat());
    else
        parameter.SetInt(detail.TryNumber() ? detail.AsInt() : detail.AsBool());
}

// A missing name gives -1, while a name that is not declared is an error.
int ParameterTable::IndexOf(const Node& name) const {
    const int index = name ? IndexOfName(Parameters, name.Text()) : -1;
    if (name && index < 0) name.Fail("undeclared parameter " + name.Text());
    return index;
}

// A lone `Open` becomes "not equal to 0" and `not Open` or `!Open` becomes "equal to 0", using the
// condition's zero constants. With three words the middle one must be an operator.
MachineCondition ParameterTable::ReadCondition(std::span<const std::string> words, const Node& source) const {
    const bool isNegated = words.size() == 2 && (words[0] == "not" || words[0] == "!");
    const bool isComparison = words.size() == 3 && Operators.contains(words[1]);
    if (words.size() != 1 && !isNegated && !isComparison)
        source.Fail(fmt::format("cannot read the condition \"{}\"", fmt::join(words, " ")));

    MachineCondition condition{.ParameterIndex = IndexOf(source.MakeScalar(words[isNegated ? 1 : 0])),
                               .ConditionMode = isNegated ? ConditionMode::Equal : ConditionMode::NotEqual};
    if (isComparison) {
        condition.ConditionMode = Operators.at(words[1]);
        ReadOperand(condition, words[2], source);
    }
    return condition;
}

// The order decides what a word means. Value names of the tested parameter come first and so win
// over a parameter of the same name: with the values `[Calm, Angry]`, `Mood == Angry` compares
// with 1. Any other word that is neither `true`, `false` nor a number must be a declared
// parameter. `ParameterIndex` has to be set before the call.
void ParameterTable::ReadOperand(MachineCondition& condition, const std::string& word, const Node& source) const {
    const Node operand = source.MakeScalar(word);
    const auto names = _valueNames.find(condition.ParameterIndex);
    const auto named = names != _valueNames.end() && !operand.TryNumber() ? names->second.ValueOf(word) : std::nullopt;
    if (named)
        condition.ValueInt = static_cast<int>(*named);
    else if (word == "true" || word == "false")
        condition.ValueInt = operand.AsBool();
    else if (!operand.TryNumber())
        condition.ValueIndex = IndexOf(operand);
    else if (Parameters[condition.ParameterIndex].IsFloat())
        condition.ValueFloat = operand.AsFloat();
    else
        condition.ValueInt = operand.AsInt();
}

std::vector<TransitionText> ReadTransitions(const Node& node, const ParameterTable& parameters, const Node& defaultFade,
                                            TransitionWords accepted) {
    std::vector<TransitionText> transitions;
    for (const Node& item : ItemsOf(node))
        transitions.push_back(ReadTransition(item, parameters, defaultFade ? defaultFade.AsFloat() : 0, accepted));
    return transitions;
}

// Brings the short forms to one shape: a plain value becomes `{Clip: value}`, and keys that are
// not state keys move into a `Clip` map of their own.
Node NormalizeState(const Node& state, std::initializer_list<std::string_view> stateKeys) {
    if (!state) return state;
    if (!state.IsMap()) return state.MakeMap({{"Clip", state}});
    const Node clipKeys = state.Without(stateKeys);
    if (clipKeys.Entries().empty()) return state;
    // Loose clip keys beside a written `Clip` would give the state two clips, so the keys are
    // checked before anything is moved.
    if (state.Has("Clip")) state.AllowKeys(stateKeys);

    std::vector<Node::Entry> own;
    std::vector<Node::Entry> clip;
    for (const Node::Entry& entry : state.Entries()) {
        if (!clipKeys.Has(entry.Key)) own.push_back(entry);
        // `Loop` goes to the clip even when it is a state key, in which case both the state and
        // the clip get it.
        if (clipKeys.Has(entry.Key) || entry.Key == "Loop") clip.push_back(entry);
    }
    own.push_back({"Clip", state.MakeMap(std::move(clip))});
    return state.MakeMap(std::move(own));
}

// Keys that belong neither to the machine nor to the declarations form a layer `Base`, placed
// before those under `Layers`. A machine without such keys gets no `Base`.
std::vector<Node::Entry> LayersOf(const Node& machine, std::initializer_list<std::string_view> machineKeys) {
    std::vector<Node::Entry> layerKeys;
    const Node rest = machine.Without(machineKeys).Without({"type", "Layers"});
    std::ranges::copy_if(rest.Entries(), std::back_inserter(layerKeys),
                         [](const Node::Entry& entry) { return !ParameterTable::IsDeclarationKey(entry.Key); });

    std::vector<Node::Entry> layers;
    if (!layerKeys.empty()) layers.push_back({"Base", machine.MakeMap(std::move(layerKeys))});
    std::ranges::copy(machine["Layers"].Entries(), std::back_inserter(layers));
    return layers;
}

int IndexOfState(const Node& states, std::string_view name, const Node& source) {
    const auto entries = states.Entries();
    const auto found = std::ranges::find(entries, name, &Node::Entry::Key);
    // Reported on `source`, the node that refers to the state, rather than on the list of states.
    if (found == entries.end()) source.Fail(fmt::format("there is no state \"{}\"", name));
    return static_cast<int>(found - entries.begin());
}

std::vector<Node> ItemsOf(const Node& node) {
    // A single value counts as a list of one, so `Triggers: Jump` equals `Triggers: [Jump]`. A map
    // is also one item.
    if (node && !node.IsList()) return {node};
    return {node.Items().begin(), node.Items().end()};
}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view Separators = " \t\n,()";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Separators); start != std::string_view::npos;) {
        // A quote at the start of a word runs to its closing quote, separators included, and the
        // quotes stay in the word: `PlayStep(2, 'left foot')` gives `PlayStep`, `2` and `'left
        // foot'`. Without a closing quote the word ends at the next separator.
        const size_t closingQuote = text[start] == '\'' ? text.find('\'', start + 1) : std::string_view::npos;
        const size_t end =
            closingQuote != std::string_view::npos ? closingQuote + 1 : text.find_first_of(Separators, start);
        // At the end of the text `end` is `npos`; `substr` then takes the rest, and the next
        // search finds nothing and ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Separators, end);
    }
    return words;
}

} // namespace Korvalen::Engine
