/*
 * Turns the text form of a controller into layers, states and transitions that refer to each other
 * and to parameters by index. The parameters are declared first, because the transitions of each
 * layer are read against their table. A reader made for one layer then reads its states in order,
 * and names of destinations are resolved against the same `States` node.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/MachineText.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Hash.h"

namespace Korvalen::Engine {

DESCRIBE(AnimatorController, Asset) {
    type.ReadWith(&AnimatorController::Read);
}

namespace {

// Holds references only, so the node, the table and the context must outlive it.
class LayerReader {
public:
    LayerReader(const Node& layer, const ParameterTable& parameters, LoadContext& context)
        : _node(layer), _parameters(parameters), _context(context) {}

    AnimatorController::Layer Read(const std::string& name) {
        _node.AllowKeys({"States", "Default", "Any", "Fade", "Weight", "Additive", "Behaviours"});
        AnimatorController::Layer layer{.Name = name, .Weight = ReadOr(_node["Weight"], 1.0f)};
        if (ReadOr(_node["Additive"], false)) layer.BlendMode = AnimationBlendMode::Additive;
        // One state is added per entry and in the same order, since `DefaultState` and
        // `Destination` are positions found in the node but used in `layer.States`.
        for (const auto& [stateName, state] : _node.At("States").Entries())
            layer.States.push_back(ReadState(
                stateName, NormalizeState(state, {"Clip", "Speed", "Loop", "To", "Enter", "Exit", "Behaviours"})));
        // `DefaultState` is 0 unless given, and a playing layer starts there, so state 0 has to
        // exist.
        if (layer.States.empty()) _node.Fail("a layer needs a state");
        if (const Node& first = _node["Default"])
            layer.DefaultState = IndexOfState(_node["States"], first.Text(), first);
        layer.AnyStateTransitions = ReadTransitionList(_node["Any"]);
        layer.Behaviours = ItemsOf(_node["Behaviours"]);
        return layer;
    }

private:
    AnimatorController::State ReadState(const std::string& name, const Node& node) {
        AnimatorController::State state{.Name = name, .NameHash = StableHash(name)};
        _context.Key = name;
        state.Clip = Engine::Read<AnimationClip*>(node["Clip"], _context);
        state.Speed = ReadOr(node["Speed"], 1.0f);
        // The layer looks for events and exit times only ahead of the current time. A speed of 0
        // is allowed and holds the state still.
        if (state.Speed < 0) node.Fail("to play backwards, use a clip with `Reverse: true`");
        const bool clipLoops = state.Clip && state.Clip->IsLooping();
        // A ping-pong clip keeps its mode unless `Loop` is false, and a clip that plays once gets
        // `Loop` if it is true. Otherwise the state stays at `ClampForever`.
        if (ReadOr(node["Loop"], clipLoops)) state.Wrap = clipLoops ? state.Clip->Wrap : WrapMode::Loop;
        state.Transitions = ReadTransitionList(node["To"]);
        state.EnterEvents = Engine::Read<std::vector<ClipEvent>>(node["Enter"], _context);
        state.ExitEvents = Engine::Read<std::vector<ClipEvent>>(node["Exit"], _context);
        state.Behaviours = ItemsOf(node["Behaviours"]);
        return state;
    }

    std::vector<AnimatorController::Transition> ReadTransitionList(const Node& node) const {
        std::vector<AnimatorController::Transition> transitions;
        for (const TransitionText& text : ReadTransitions(node, _parameters, _node["Fade"], TransitionWords::Plain)) {
            // A bare transition leaves at the end of the clip, exit time 1; in a state without a
            // clip the length is 0, so it is due at once.
            transitions.push_back({IndexOfState(_node["States"], text.Destination, text.Source),
                                   text.IsBare() ? 1.0f : text.ExitTime, text.Conditions, text.Duration});
        }
        return transitions;
    }

    const Node& _node;
    const ParameterTable& _parameters;
    LoadContext& _context;
};

} // namespace

// In order of layers and states, without nulls; a clip that two states share appears twice.
std::vector<AnimationClip*> AnimatorController::Clips() const {
    std::vector<AnimationClip*> clips;
    for (const Layer& layer : Layers) {
        for (const State& state : layer.States) {
            if (state.Clip) clips.push_back(state.Clip);
        }
    }
    return clips;
}

// Adds to `Layers` without clearing it, so it is meant for a fresh controller, before any animator
// plays it.
void AnimatorController::Read(const Node& node, LoadContext& context) {
    ParameterTable table;
    table.Declare(node);
    Parameters = table.Parameters;
    RestoreDefaults = ReadOr(node["RestoreDefaults"], true);
    for (const auto& [name, layer] : LayersOf(node, {"RestoreDefaults"}))
        Layers.push_back(LayerReader(layer, table, context).Read(name));
}

} // namespace Korvalen::Engine
