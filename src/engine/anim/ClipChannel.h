#pragma once

#include "engine/anim/AnimationClip.h"

namespace Korvalen::Engine {

struct ValueType;

/// What a key of a clip such as `Hips.dy` or `Icon.Image.Color.a` stands for.
struct ClipChannel {
    TrackTarget Target;
    /// The one number of the target that it means; -1 for all.
    int Index = -1;
    bool IsRelative = false;
    /// Written as a node's name alone, where a single number turns about x.
    bool IsBare = false;
    /// For a field.
    const ValueType* Type = nullptr;

    static ClipChannel Parse(std::string_view text, const Node& source);

    /// False for a field such as a sprite, whose keys are kept as they are written.
    bool IsNumeric() const;
    /// Switches and enumerators jump from key to key.
    bool IsStepped() const;
    /// The numbers that a value gives.
    std::array<std::optional<float>, 4> ReadNumbers(const Node& value) const;
};

/// The target on the other side of the body: "ArmL" for "ArmR", "RightFoot" for "LeftFoot".
TrackTarget Mirrored(TrackTarget target);
/// -1 for the numbers that change their sign in a mirror across x, otherwise 1.
float MirrorSign(TrackTarget::Kind kind, int index);

} // namespace Korvalen::Engine
