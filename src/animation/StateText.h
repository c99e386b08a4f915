#pragma once

#include "engine/anim/MachineText.h"
#include "engine/core/math/Math.h"

#include <array>

namespace Korvalen::Engine {
class LoadContext;
}

// Reading the parts of a state that both generations of state machine write alike.
namespace Korvalen::Animation {

/// A blend-tree point as it is written.
struct PointText {
    Vector2 Position{0};
    /// For each animation set of the machine: null, a clip, or a list of variants.
    std::vector<Engine::Node> Sets;
    /// A map with `Clip` and perhaps more.
    Engine::Node Source;
};

/// The machine-wide keys that give meaning to those of a state.
class StateText {
public:
    explicit StateText(const Engine::Node& machine);

    /// "Default", then those of `AnimationSets`.
    std::vector<std::string> SetNames{"Default"};

    /// The state's `Points`; without them its own `Clip` and `Sets` as one point; none for a state that plays nothing.
    std::vector<PointText> ReadPoints(const Engine::Node& state) const;
    static std::vector<std::array<int, 3>> ReadTriangles(const Engine::Node& state);
    /// The parameter of the x or y axis of `Blend`, or -1.
    static int ReadBlendParameter(const Engine::Node& state, size_t axis, const Engine::ParameterTable& parameters);
    /// A number, or names from the machine's `Attributes`.
    int ReadAttributeMask(const Engine::Node& state) const;
    /// The resource path of a clip. One that is written in place is given a path under the state's name.
    std::string ReadClipPath(const Engine::Node& clip, const std::string& stateName,
                             Engine::LoadContext& context) const;

private:
    PointText ReadPoint(const Engine::Node& point, Vector2 position) const;

    Engine::Node _machine;
};

} // namespace Korvalen::Animation
