/*
 * Builds a state machine asset from its written form. `Read` fills the parameter table first,
 * because states, blend trees and conditions look up their parameters in it. Each layer and each
 * named context then becomes a graph through `ReadContext`, which calls itself by way of
 * `ReadState` for nested machines. Within a graph, states and transitions refer to each other by
 * their index in the context's lists, so the order in which these are filled is part of the
 * format.
 */
#include "animation/player/AnimationStateMachine.h"
#include "animation/StateText.h"
#include "engine/assets/Describe.h"

namespace Korvalen::AnimationStateMachine {
namespace {

using Engine::Node, Engine::ReadOr;

class MachineReader {
public:
    MachineReader(AnimationStateMachine& machine, const Node& node, Engine::LoadContext& context)
        : _machine(machine), _node(node), _text(node), _load(context) {}

    void Read() {
        const auto layers =
            Engine::LayersOf(_node, {"AnimationSets", "Attributes", "ClipFolder", "Contexts", "GlobalSpeed"});
        for (const Node::Entry& layer : layers) {
            // A layer called "Base" adds "Base.Time" and "Base.Attributes", ahead of whatever
            // `Declare` takes from the node.
            _parameters.Parameters.push_back({layer.Key + ".Time", Engine::ParameterType::Float});
            _parameters.Parameters.push_back({layer.Key + ".Attributes", Engine::ParameterType::Int});
        }
        _parameters.Declare(_node);
        _machine.Parameters = _parameters.Parameters;
        _machine.Speed = ReadOr(_node["GlobalSpeed"], 1.0f);
        for (const auto& [name, layer] : layers) _machine.Layers.push_back(ReadLayer(name, layer));
        for (const auto& [name, graph] : _node["Contexts"].Entries())
            _machine.DynamicContexts[name] = &ReadContext(name, graph);
    }

private:
    Layer ReadLayer(const std::string& name, const Node& node) {
        Layer layer{.Name = name, .Weight = ReadOr(node["Weight"], 1.0f), .Speed = ReadOr(node["Speed"], 1.0f)};
        if (ReadOr(node["Additive"], false)) layer.AnimationBlendMode = Engine::AnimationBlendMode::Additive;
        layer.WeightSet = ReadOr(node["WeightSet"], layer.WeightSet);
        // A layer's own settings stand beside its graph's keys, and are removed because
        // `ReadContext` does not list them among the keys it allows.
        layer.RootContext = &ReadContext(name, node.Without({"Weight", "Speed", "Additive", "WeightSet"}));
        return layer;
    }

    /// The any-state, the written states, then the exit state and a switch that leads to the default state: entering a
    /// graph makes its first state current without playing it.
    Context& ReadContext(const std::string& name, const Node& graph) {
        graph.AllowKeys({"States", "Default", "Any", "Fade", "ExitToDefaultState"});
        // The list holds pointers, so this reference stays good when a nested machine adds further
        // contexts to it.
        Context& context = *_machine.AllContexts.emplace_back(&Engine::Assets::Create<Context>());
        context.Name = name;
        context.ExitToDefaultState = ReadOr(graph["ExitToDefaultState"], false);

        State anyState{.Name = "Any"};
        ReadTransitions(context, graph, graph["Any"], anyState);
        context.States.push_back(std::move(anyState));
        for (const auto& [stateName, state] : graph.At("States").Entries())
            context.States.push_back(ReadState(context, graph, stateName, state));

        // With two written states, "Any" is 0, the written ones are 1 and 2, "Exit" is 3 and
        // "Entry" is 4. `IndexOfState` computes the same numbers by itself, so a change of this
        // order has to be made there too.
        context.ExitStateIndex = static_cast<int>(context.States.size());
        context.States.push_back({.Name = "Exit", .IsExitState = true});
        context.DefaultStateIndex = static_cast<int>(context.States.size());
        // The index names the transition that is added right after this state; nothing may be
        // added to the transitions in between.
        context.States.push_back({.Name = "Entry",
                                  .Flags = StateFlags::Switch,
                                  .TransitionIndices = {static_cast<int>(context.Transitions.size())}});
        const Node& first = graph["Default"];
        // Without a "Default", index 1 is the first written state, as 0 is the any-state.
        context.Transitions.push_back({TransitionFlags::Enabled | TransitionFlags::UpdateTime,
                                       first ? IndexOfState(graph, first.Text(), first) : 1});
        return context;
    }

    // Works from the written graph instead of `context.States`, so a transition can lead to a
    // state that has not been read yet. The 1 skips the any-state, and "Exit" comes right after
    // the last written state.
    static int IndexOfState(const Node& graph, const std::string& name, const Node& source) {
        const Node& states = graph["States"];
        return 1 + (name == "Exit" ? static_cast<int>(states.Entries().size())
                                   : Engine::IndexOfState(states, name, source));
    }

    std::vector<InvokeEvent> ReadEvents(const Node& node) {
        return Engine::Read<std::vector<InvokeEvent>>(node, _load);
    }

    State ReadState(Context& context, const Node& graph, const std::string& name, const Node& written) {
        const Node node = Engine::NormalizeState(written, {"Clip",
                                                           "Sets",
                                                           "Groups",
                                                           "Markers",
                                                           "Variant",
                                                           "Group",
                                                           "Choose",
                                                           "Blend",
                                                           "Tree",
                                                           "Points",
                                                           "Triangles",
                                                           "To",
                                                           "Switch",
                                                           "Machine",
                                                           "Loop",
                                                           "RestartOnLoopEnd",
                                                           "RandomStartTime",
                                                           "PlayRange",
                                                           "LoopRange",
                                                           "TimeInSeconds",
                                                           "Attributes",
                                                           "Enter",
                                                           "Exit",
                                                           "Restart",
                                                           "Speed",
                                                           "Weight"});
        State state{.Name = name};
        ReadBlendTree(state, node);
        ReadFlags(state, node);
        state.PlayRange = ReadOr(node["PlayRange"], state.PlayRange);
        state.LoopRange = ReadOr(node["LoopRange"], state.LoopRange);
        state.AttributeMask = _text.ReadAttributeMask(node);
        state.Speed = ReadOr(node["Speed"], 1.0f);
        state.Weight = ReadOr(node["Weight"], 1.0f);
        state.EnterEvents = ReadEvents(node["Enter"]);
        state.ExitEvents = ReadEvents(node["Exit"]);
        state.RestartLoopEvents = ReadEvents(node["Restart"]);
        // The nested graph becomes a context of its own, named after this state, with its own
        // state and transition indices.
        if (node["Machine"]) state.SubStateMachine = &ReadContext(name, node["Machine"]);
        // This has to come after the blend tree, the flags and the ranges: the flags choose the
        // key here, and all three decide the exit times of the transitions.
        ReadTransitions(context, graph, node[state.IsSwitch() ? "Switch" : "To"], state);
        return state;
    }

    static void ReadFlags(State& state, const Node& node) {
        // "RestartOnLoopEnd" brings looping with it, so "Loop" need not be written as well. A
        // false value only adds nothing; it does not take away a flag that another key has set.
        const std::pair<const char*, StateFlags> keys[] = {
            {"Loop", StateFlags::Loop},
            {"RestartOnLoopEnd", StateFlags::Loop | StateFlags::RestartLoopOnEnd},
            {"RandomStartTime", StateFlags::RandomStartTime},
            {"TimeInSeconds", StateFlags::TimeInSeconds}};
        for (const auto& [key, flags] : keys) {
            if (ReadOr(node[key], false)) state.Flags |= flags;
        }
        // The key's presence is enough here, whatever its value.
        if (node.Has("Switch")) state.Flags |= StateFlags::Switch;
    }

    void ReadBlendTree(State& state, const Node& node) {
        for (const Animation::PointText& text : _text.ReadPoints(node)) {
            BlendTreePoint& point = state.BlendTreePoints.emplace_back();
            point.Position = {text.Position, 0};
            // A single point with "Groups" switches the mode of the whole state.
            if (text.Source.Has("Groups")) state.AnimationClipMode = ClipMode::Group;
            point.BlendMarkers = ReadOr(text.Source["Markers"], point.BlendMarkers);
            for (const Node& clips : text.Sets) point.Sets.push_back(ReadSet(state, clips, text.Source.Has("Groups")));
        }
        state.BlendTreeAreas = Animation::StateText::ReadTriangles(node);
        state.XParameterIndex = Animation::StateText::ReadBlendParameter(node, 0, _parameters);
        state.YParameterIndex = Animation::StateText::ReadBlendParameter(node, 1, _parameters);
        state.OffsetParameterIndex = _parameters.IndexOf(node["Variant"]);
        state.GroupOffsetParameterIndex = _parameters.IndexOf(node["Group"]);
        state.AnimationRandomMode = ReadOr(node["Choose"], RandomMode::Default);

        // A negative index means that there is no such parameter. Two parameters blend over the
        // triangles if some are written, and by gradient bands if not; one parameter alone makes
        // the tree one-dimensional.
        if (state.YParameterIndex >= 0)
            state.TreeType =
                state.BlendTreeAreas.empty() ? BlendTreeType::GradientBand : BlendTreeType::BarycentricTriangle;
        else if (state.XParameterIndex >= 0)
            state.TreeType = BlendTreeType::OneDimensional;
        // A written "Tree" overrides the type derived above.
        state.TreeType = ReadOr(node["Tree"], state.TreeType);
    }

    SetClips ReadSet(const State& state, const Node& clips, bool isGrouped) {
        if (!isGrouped) return {ReadClips(state, clips)};
        SetClips set;
        // With groups, each item of the list is a clip list in itself; without them the whole list
        // is read as one.
        for (const Node& group : Engine::ItemsOf(clips)) set.Groups.push_back(ReadClips(state, group));
        return set;
    }

    AnimationClipGroup ReadClips(const State& state, const Node& node) {
        AnimationClipGroup clips;
        for (const Node& item : Engine::ItemsOf(node)) {
            // An item is a map with "Clip" and "Weight", or else goes to `ReadClipPath` as it
            // stands and weighs 1. A clip of weight 3 beside a plain one thus counts 3 to 1.
            const bool hasWeight = item.IsMap() && item.Has("Weight");
            const std::string path = _text.ReadClipPath(hasWeight ? item.At("Clip") : item, state.Name, _load);
            clips.push_back({{path}, hasWeight ? item["Weight"].AsFloat() : 1});
        }
        return clips;
    }

    void ReadTransitions(Context& context, const Node& graph, const Node& node, State& from) {
        for (const Engine::TransitionText& text :
             Engine::ReadTransitions(node, _parameters, graph["Fade"], Engine::TransitionWords::WithFadeOptions)) {
            if (text.Source.IsMap())
                text.Source.AllowKeys({"Go", "Enabled", "Before", "After", "Random", "RandomRange"});
            Transition transition{FlagsOf(text), IndexOfState(graph, text.Destination, text.Source), text.Duration};
            // A bare transition out of a state with clips waits for the end of the range. If a
            // looping state's range ends at 0.8, the default of 1 becomes 0.8, while a written 0.5
            // stays. The any-state has no clips, so its bare transitions get no exit time.
            if (text.ExitTime || (text.IsBare() && !from.BlendTreePoints.empty())) {
                transition.Flags |= TransitionFlags::ExitTime;
                transition.ExitNormalizedTime = std::min(
                    text.ExitTime.value_or(1), from.Is(StateFlags::Loop) ? from.LoopRange.y : from.PlayRange.y);
            }
            // "Random" and "RandomRange" are written once for the transition and copied to each of
            // its conditions.
            for (const Engine::MachineCondition& condition : text.Conditions)
                transition.Conditions.push_back({condition, ReadOr(text.Option("Random"), ConditionRandomMode::None),
                                                 ReadOr(text.Option("RandomRange"), Vector2(0))});
            transition.PreEnterEvents = ReadEvents(text.Option("Before"));
            transition.PostEnterEvents = ReadEvents(text.Option("After"));
            // The size before the push is the index that the new transition gets. The list is
            // shared by all states of the context.
            from.TransitionIndices.push_back(static_cast<int>(context.Transitions.size()));
            context.Transitions.push_back(std::move(transition));
        }
    }

    // `Atomic` and `UpdateTime` are the opposites of what the text records: an interruptible
    // transition that is not frozen gets `UpdateTime` without `Atomic`. "Enabled" counts as true
    // unless written otherwise.
    static TransitionFlags FlagsOf(const Engine::TransitionText& text) {
        using enum TransitionFlags;
        return (ReadOr(text.Option("Enabled"), true) ? Enabled : None) | (text.IsInterruptible ? None : Atomic) |
               (text.IsFrozen ? None : UpdateTime);
    }

    AnimationStateMachine& _machine;
    const Node& _node;
    Animation::StateText _text;
    Engine::ParameterTable _parameters;
    Engine::LoadContext& _load;
};

} // namespace

DESCRIBE(AnimationStateMachine, Engine::Asset) {
    // Each asset gets a fresh reader, so no parameters carry over from one machine to the next.
    // The reader only refers to its arguments and must not outlive this call.
    type.ReadWith([](AnimationStateMachine& machine, const Node& node, Engine::LoadContext& context) {
        MachineReader(machine, node, context).Read();
    });
}

} // namespace Korvalen::AnimationStateMachine
