/*
 * Reads the blend points, triangles, parameters, attributes and clip paths of a state from its
 * text. The machine's node supplies what the states share: set names, attribute names and the clip
 * folder. Mistakes are reported through `Fail` on the node concerned. The set names are gathered
 * in the constructor, and their order decides the index of each clip in `PointText::Sets`.
 */
#include "animation/StateText.h"

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Codec.h"

namespace Korvalen::Animation {

using Engine::Node;

StateText::StateText(const Node& machine) : _machine(machine) {
    for (const Node& name : Engine::ItemsOf(machine["AnimationSets"])) SetNames.push_back(name.Text());
}

std::vector<PointText> StateText::ReadPoints(const Node& state) const {
    // A state that plays one thing needs no `Points`: it becomes a single point at the origin.
    if (state["Clip"] || state["Groups"]) return {ReadPoint(state, Vector2(0))};

    std::vector<PointText> points;
    for (const auto& [place, point] : state["Points"].Entries()) {
        // A place is written as one or two numbers; with one, y is 0.
        const std::vector<std::string> numbers = Engine::SplitWords(place);
        const Vector2 position(point.MakeScalar(numbers.at(0)).AsFloat(),
                               numbers.size() > 1 ? point.MakeScalar(numbers[1]).AsFloat() : 0);
        // Only a blend along one line needs order, and equal places are refused too. A list in
        // `Blend` means two axes, where points may come in any order.
        if (!state["Blend"].IsList() && !points.empty() && position.x <= points.back().Position.x)
            point.Fail("the points of a line must ascend");
        points.push_back(ReadPoint(Engine::NormalizeState(point, {"Clip", "Sets", "Groups", "Markers"}), position));
    }
    if (!points.empty()) state.At("Blend");
    return points;
}

PointText StateText::ReadPoint(const Node& point, Vector2 position) const {
    PointText text{position, std::vector<Node>(SetNames.size()), point};
    // Index 0 is the "Default" set, and `Groups` wins over `Clip`. Sets that the point does not
    // mention keep a null node.
    text.Sets.front() = point["Groups"] ? point["Groups"] : point.At("Clip");
    for (const auto& [name, clips] : point["Sets"].Entries()) {
        const auto set = std::ranges::find(SetNames, name);
        if (set == SetNames.end()) clips.Fail(name + " is not one of the AnimationSets");
        text.Sets[set - SetNames.begin()] = clips;
    }
    return text;
}

std::vector<std::array<int, 3>> StateText::ReadTriangles(const Node& state) {
    const auto triangles = Engine::ReadOr(state["Triangles"], std::vector<std::array<int, 3>>());
    for (const auto& triangle : triangles) {
        // With three points, corners 0 to 2 are valid.
        if (std::ranges::min(triangle) < 0 || std::ranges::max(triangle) >= std::ssize(state["Points"].Entries()))
            state["Triangles"].Fail("a corner is not one of the points, which count from 0");
    }
    return triangles;
}

int StateText::ReadBlendParameter(const Node& state, size_t axis, const Engine::ParameterTable& parameters) {
    const std::vector<Node> names = Engine::ItemsOf(state["Blend"]);
    // A single-axis `Blend` gives -1 for the y axis.
    const int index = axis < names.size() ? parameters.IndexOf(names[axis]) : -1;
    if (index >= 0 && !parameters.Parameters[index].IsFloat()) names[axis].Fail("a blend needs one of the Floats");
    return index;
}

int StateText::ReadAttributeMask(const Node& state) const {
    const std::vector<Node> bits = Engine::ItemsOf(_machine["Attributes"]);
    int mask = 0;
    for (const Node& attribute : Engine::ItemsOf(state["Attributes"])) {
        const auto bit = std::ranges::find(bits, attribute.Text(), &Node::Text);
        if (bit == bits.end() && !attribute.TryNumber())
            attribute.Fail(attribute.Text() + " is not one of the machine's Attributes");
        // A name sets the bit of its place in the list, and a number is merged in whole. With the
        // attributes A, B and C, a state with A and C gets 1 | 4 = 5, and adding the number 8
        // makes 13.
        mask |= bit != bits.end() ? 1 << (bit - bits.begin()) % 32 : attribute.AsInt();
    }
    return mask;
}

std::string StateText::ReadClipPath(const Node& clip, const std::string& stateName,
                                    Engine::LoadContext& context) const {
    if (clip.IsScalar()) {
        // The folder is put only before bare names: with the folder "Clips", "Run" becomes
        // "Clips/Run", but "Other/Run" stays.
        const bool isInFolder = _machine["ClipFolder"] && clip.Text().find('/') == std::string::npos;
        return isInFolder ? _machine["ClipFolder"].Text() + "/" + clip.Text() : clip.Text();
    }
    // Clips written in place under the same state name need distinct paths, so the second gets
    // "#2" before the slash, the next "#3", until one is free.
    std::string path = fmt::format("{}/{}", clip.Where(), stateName);
    for (int number = 2; Engine::Assets::Exists(path); ++number)
        path = fmt::format("{}#{}/{}", clip.Where(), number, stateName);
    Engine::AnimationClip& created = Engine::Assets::Create<Engine::AnimationClip>(path);
    created.Name = stateName;
    created.Read(clip, context);
    return path;
}

} // namespace Korvalen::Animation
