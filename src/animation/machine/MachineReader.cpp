/*
 * Turns a written machine into the parameters, sets and layers of an `AnimationStateMachineOld`,
 * and checks the clips and events of a filled one. `ReadMachine` builds the parameter table and
 * the shared `StateText` first, because the layers look names up in them, and then runs one
 * `LayerReader` per layer. In a state the points are read before the timing and the timing before
 * the transitions, since the later steps use what the earlier ones stored. States and parameters
 * are referred to by index, so the order in which they are added is part of the result.
 */
#include "animation/machine/MachineReader.h"

#include "animation/StateText.h"
#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/Codec.h"

namespace Korvalen::Animation {
namespace {

using Engine::ClipEvent, Engine::Node, Engine::ReadOr;

// Reads one layer. It keeps references to the node, the texts and the parameters, so they have to
// outlive it; `ReadMachine` uses it as a temporary within one expression.
class LayerReader {
public:
    LayerReader(const Node& layer, int index, int layerCount, const StateText& text,
                const Engine::ParameterTable& parameters, Engine::LoadContext& context)
        : _node(layer), _index(index), _layerCount(layerCount), _text(text), _parameters(parameters),
          _context(context) {}

    MachineLayerData Read(const std::string& name) {
        _node.AllowKeys({"States", "Default", "Any", "Fade", "Weight", "Speed", "Enabled", "Additive", "Only",
                         "OnlyJoints", "Priority", "Interruptible"});
        MachineLayerData layer{.Name = name,
                               .Weight = ReadOr(_node["Weight"], 1.0f),
                               .Speed = ReadOr(_node["Speed"], 1.0f),
                               .Enabled = ReadOr(_node["Enabled"], true)};
        if (ReadOr(_node["Additive"], false)) layer.AnimationBlendMode = Engine::AnimationBlendMode::Additive;
        // Both lists end up in `MixTransforms`, the entries of `Only` first. Those keep the
        // field's default for `Recursive`, while those of `OnlyJoints` turn it off.
        for (const Node& part : Engine::ItemsOf(_node["Only"]))
            layer.MixTransforms.push_back({.TransformName = part.Text()});
        for (const Node& joint : Engine::ItemsOf(_node["OnlyJoints"]))
            layer.MixTransforms.push_back({.TransformName = joint.Text(), .Recursive = false});

        // The any-state takes index 0, which moves the written states to 1 and up. Its transitions
        // can be read before those states exist, because `IndexOfState` looks names up in the node
        // and not in `layer.States`.
        MachineState anyState{.Name = "Any"};
        anyState.Transitions = ReadTransitions(_node["Any"], anyState);
        layer.States.push_back(std::move(anyState));
        for (const auto& [stateName, state] : _node.At("States").Entries())
            layer.States.push_back(ReadState(stateName, state));
        // Without a `Default` the layer starts in the first written state, which is 1 because 0 is
        // the any-state.
        layer.DefaultStateIndex = _node["Default"] ? IndexOfState(_node["Default"].Text(), _node["Default"]) : 1;
        // Built from the complete list, so a state added after this line would be missing from
        // what the table was given.
        layer.TransitionTable = std::make_shared<const MachineTransitionTable>(layer.States, _layerCount);
        return layer;
    }

private:
    // Converts a position among the written states to an index in `layer.States`: the third
    // written state has position 2 and index 3.
    int IndexOfState(const std::string& name, const Node& source) const {
        return 1 + Engine::IndexOfState(_node["States"], name, source);
    }

    std::vector<ClipEvent> ReadEvents(const Node& node) { return Engine::Read<std::vector<ClipEvent>>(node, _context); }

    // Fills a state in a fixed order: `ReadTiming` looks at the first clip that `ReadBlendTree`
    // stored, and `ReadTransitions` at the points, the loop flag and the play range.
    MachineState ReadState(const std::string& name, const Node& written) {
        const Node node = Engine::NormalizeState(written, {"Clip",
                                                           "Sets",
                                                           "Variant",
                                                           "Blend",
                                                           "Points",
                                                           "Triangles",
                                                           "To",
                                                           "Switch",
                                                           "Loop",
                                                           "RestartOnLoopEnd",
                                                           "PlayRange",
                                                           "LoopRange",
                                                           "TimeCurve",
                                                           "UseNormalizedTime",
                                                           "TimeInSeconds",
                                                           "Attributes",
                                                           "Enter",
                                                           "Exit",
                                                           "Speed",
                                                           "Weight",
                                                           "Priority",
                                                           "AllowManualUnloading"});
        MachineState state{.Name = name};
        ReadBlendTree(state, node);
        ReadTiming(state, node);
        state.AttributeMask = _text.ReadAttributeMask(node);
        state.EnterEvents = ReadEvents(node["Enter"]);
        state.ExitEvents = ReadEvents(node["Exit"]);
        state.Weight = ReadOr(node["Weight"], 1.0f);
        // The state's own priority wins, then the layer's, then the default of `MachineState`.
        state.Priority = ReadOr(node["Priority"], ReadOr(_node["Priority"], state.Priority));
        state.Switch = node.Has("Switch");
        // The points are tested instead of the keys that can produce them, which works only after
        // `ReadBlendTree`.
        if (state.Switch && (node.Has("To") || !state.BlendTreePoints.empty()))
            node.Fail("a Switch lists its transitions itself, and plays nothing");
        state.Transitions = ReadTransitions(node[state.Switch ? "Switch" : "To"], state);
        return state;
    }

    // Stores the clips by point, then set, then variant. `AllowManualUnloading` is written once
    // per state and copied to each of its clips.
    void ReadBlendTree(MachineState& state, const Node& node) {
        const bool allowManualUnloading = ReadOr(node["AllowManualUnloading"], false);
        for (const PointText& text : _text.ReadPoints(node)) {
            BlendTreePoint& point = state.BlendTreePoints.emplace_back(text.Position);
            for (const Node& variants : text.Sets) {
                // A set is added even when it lists no clips, so that the sets after it keep their
                // index.
                AnimationSetClipInfo& set = point.AnimationSetClipInfos.emplace_back();
                for (const Node& clip : Engine::ItemsOf(variants))
                    set.ClipInfos.push_back(
                        {{_text.ReadClipPath(clip, state.Name, _context)}, nullptr, allowManualUnloading});
            }
        }
        // Points are counted, not clips, since a state plays one clip per point however many
        // variants and sets there are.
        if (state.BlendTreePoints.size() > AnimationStateMachineOld::MaxAnimationsPerLayer)
            node.Fail("too many points");
        for (const auto& [a, b, c] : StateText::ReadTriangles(node)) state.BlendTreeAreas.push_back({a, b, c});
        state.ParameterXIndex = StateText::ReadBlendParameter(node, 0, _parameters);
        state.ParameterYIndex = StateText::ReadBlendParameter(node, 1, _parameters);
        // A second parameter calls for triangles: without areas `UpdateBlendTree` would blend
        // along x alone and ignore y.
        if (state.ParameterYIndex >= 0) node.At("Triangles");
        state.ParameterIndexIndex = _parameters.IndexOf(node["Variant"]);
    }

    static void ReadTiming(MachineState& state, const Node& node) {
        // The first variant of the first set of the first point stands for the whole state. It is
        // null when there are no points or that set is empty, and then the clip has no say in
        // `Loop`.
        const ClipInfo* first =
            state.BlendTreePoints.empty() ? nullptr : state.BlendTreePoints.front().GetClipInfo(0, 0);
        const auto* clip = first ? first->AnimationClipReference.Load<Engine::AnimationClip>() : nullptr;
        state.RestartOnLoopEnd = ReadOr(node["RestartOnLoopEnd"], false);
        // A written `Loop` decides, even a false one next to a `LoopRange`. Otherwise one of the
        // three hints is enough: a restart at the loop's end, a loop range, or a first clip that
        // loops. `RestartOnLoopEnd` therefore has to be read first.
        state.Loop =
            ReadOr(node["Loop"], state.RestartOnLoopEnd || node.Has("LoopRange") || (clip && clip->IsLooping()));
        // The fallback is the field's present value, so a key left out keeps the default from
        // `MachineState`, here 0 to 1.
        state.PlayRange = ReadOr(node["PlayRange"], state.PlayRange);
        state.LoopRange = ReadOr(node["LoopRange"], state.LoopRange);
        state.TimeAnimationCurve = ReadOr(node["TimeCurve"], state.TimeAnimationCurve);
        state.UseNormalizedTime = ReadOr(node["UseNormalizedTime"], false);
        state.TimeInSeconds = ReadOr(node["TimeInSeconds"], false);
        state.Speed = ReadOr(node["Speed"], 1.0f);
    }

    // Serves the any-state and the written states alike. `from` is needed for the exit time only,
    // and must have its points and timing by now.
    std::vector<MachineTransition> ReadTransitions(const Node& node, const MachineState& from) {
        std::vector<MachineTransition> transitions;
        for (const Engine::TransitionText& text :
             Engine::ReadTransitions(node, _parameters, _node["Fade"], Engine::TransitionWords::WithFadeOptions)) {
            // A transition need not be a map, and only a map has keys to check.
            if (text.Source.IsMap()) text.Source.AllowKeys({"Go", "Enabled", "Curve", "Before", "After"});
            MachineTransition& transition = transitions.emplace_back();
            transition.DestinationStateIndex = IndexOfState(text.Destination, text.Source);
            transition.Enabled = ReadOr(text.Option("Enabled"), true);
            // Either side can lift the protection: the transition by its own text, or the layer
            // for all of its transitions at once.
            transition.Atomic = !text.IsInterruptible && !ReadOr(_node["Interruptible"], false);
            transition.UpdateTime = !text.IsFrozen;
            transition.Duration = text.Duration;
            transition.AnimationCurve = ReadOr(text.Option("Curve"), transition.AnimationCurve);
            transition.Conditions = text.Conditions;
            // The exit time becomes one more condition beside the written ones. The layer's index
            // serves as the parameter's index because `ReadMachine` puts the time parameters
            // first, in the order of the layers: layer 2 tests parameter 2.
            if (const std::optional<float> time = ExitTime(text, from))
                transition.Conditions.push_back({.ParameterIndex = _index,
                                                 .ValueFloat = *time,
                                                 .ConditionMode = Engine::ConditionMode::GreaterOrEqual});
            transition.PrePlayEvents = ReadEvents(text.Option("Before"));
            transition.PostPlayEvents = ReadEvents(text.Option("After"));
        }
        return transitions;
    }

    /// The value of the layer's time parameter from which the transition may be taken.
    static std::optional<float> ExitTime(const Engine::TransitionText& text, const MachineState& from) {
        // With no points there is no clip to wait for, so a bare transition gets no time condition
        // here. The any-state and switches take this way.
        if (from.BlendTreePoints.empty()) return text.ExitTime;
        // A bare transition from a state with clips waits for time 1, which in normalised time is
        // the end of the first pass.
        const std::optional<float> time = text.IsBare() ? 1.0f : text.ExitTime;
        // Only a state that neither loops nor counts seconds is limited by its play range. A
        // looping state's time goes on past 1, so 2.5 is a sensible exit time there, and seconds
        // cannot be compared with a normalised range.
        const bool stopsEarly = !from.Loop && !from.TimeInSeconds;
        // With a `PlayRange` from 0 to 0.6, an exit time of 1 becomes 0.6, while 0.4 stays as it
        // is.
        return time && stopsEarly ? std::min(*time, from.PlayRange.y) : time;
    }

    const Node& _node;
    // The layer's position, and at the same time the index of its time parameter.
    int _index;
    /// The parameters before it are the layers' times.
    int _layerCount;
    const StateText& _text;
    const Engine::ParameterTable& _parameters;
    Engine::LoadContext& _context;
};

// Goes through the events of the state, of its transitions and of its clips. The state is not
// const because `ForEachClipInfo` hands out clips that can be changed.
void CheckState(MachineState& state, const AnimationStateMachineOld& machine, const Engine::EventReceivers& receivers) {
    const auto checkEvents = [&receivers](const std::vector<ClipEvent>& events) {
        for (const ClipEvent& event : events) event.CheckReceivedBy(receivers);
    };
    checkEvents(state.EnterEvents);
    checkEvents(state.ExitEvents);
    for (const MachineTransition& transition : state.Transitions) {
        checkEvents(transition.PrePlayEvents);
        checkEvents(transition.PostPlayEvents);
    }
    // Covers the variants of all sets, not just those that a run would happen to choose.
    state.ForEachClipInfo([&](const ClipInfo& info) {
        const auto* clip = info.AnimationClipReference.Load<Engine::AnimationClip>();
        if (!clip)
            throw Engine::ContentError("the state {} has no clip {}", state.Name,
                                       info.AnimationClipReference.ResourcePath);
        clip->CheckEvents(receivers);
        // The clip's targets are looked up from the target's transform, so without a
        // `TargetAnimation` this check is left out.
        if (machine.TargetAnimation) clip->CheckTargets(machine.TargetAnimation->GetTransform());
    });
}

} // namespace

void ReadMachine(AnimationStateMachineOld& machine, const Node& written, Engine::LoadContext& context) {
    // A scalar is the path of a table, anything else the machine itself. From here on `node` is
    // read, and `written` serves only to report an error at the caller's place.
    const Node node = written.IsScalar() ? Engine::Assets::LoadNode(written.Text()) : written;
    const std::vector<Node::Entry> layers = Engine::LayersOf(node, {"AnimationSets", "Attributes", "ClipFolder"});
    if (layers.empty()) written.Fail("expected a machine with States, or the path of one");

    Engine::ParameterTable parameters;
    // The time parameters go in before `Declare`, since `ExitTime` conditions use the layer's
    // index for them. With two layers they are 0 and 1, and the declared ones start at 2.
    for (const Node::Entry& layer : layers)
        parameters.Parameters.push_back({layer.Key + ".Time", Engine::ParameterType::Float});
    parameters.Declare(node);
    machine.Parameters = parameters.Parameters;

    const StateText text(node);
    // Sets and layers are appended below, so they are emptied first; otherwise reading into a
    // filled machine would keep the old ones in front and shift the indices.
    machine.AnimationSets.clear();
    for (const std::string& name : text.SetNames) machine.AnimationSets.push_back({name});
    machine.Layers.clear();
    for (int index = 0; const auto& [name, layer] : layers)
        machine.Layers.emplace_back(
            LayerReader(layer, index++, static_cast<int>(layers.size()), text, parameters, context).Read(name));
}

// The components are updated before the loop passes `CallbackComponents` on. The any-state is
// among the layer's states, so its transitions are checked too.
void CheckMachine(AnimationStateMachineOld& machine) {
    machine.UpdateComponents();
    for (MachineLayer& layer : machine.Layers) {
        for (MachineState& state : layer.States) CheckState(state, machine, machine.CallbackComponents);
    }
}

} // namespace Korvalen::Animation
