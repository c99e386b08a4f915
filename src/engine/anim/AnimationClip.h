#pragma once

#include "engine/anim/ClipCurve.h"
#include "engine/anim/ClipEvent.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <array>
#include <optional>
#include <span>

namespace Korvalen::Engine {

class Transform;

/// What a clip does at its end. `Default` defers to the clip, and in a clip means `Once`.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class AnimationBlendMode { Blend, Additive };

/// Where in a clip of this length a playing time that runs on and on stands.
float WrapTime(float time, float length, WrapMode mode);

/// One thing that a clip can drive.
struct TrackTarget {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// A path below the animated object, whose first name may lie at any depth; empty for the object itself.
    std::string Path;
    Kind What = Kind::Rotation;
    /// For a field: the names of the described component and of the field.
    std::string ComponentName, FieldName;

    bool operator==(const TrackTarget&) const = default;
    Ref<Transform> FindNode(Transform& root) const;
};

/// The keys of one target: a curve for each of its numbers that the clip holds. Rotations are Euler degrees.
struct ClipTrack {
    /// A key of a field that is not made of numbers, such as a sprite.
    struct Setting {
        float Time = 0;
        Node Value;
    };

    TrackTarget Target;
    std::array<ClipCurve, 4> Curves;
    /// A relative curve is added to the rest value; for a scale, multiplied.
    std::array<bool, 4> IsRelative{};
    std::vector<Setting> Settings;
    Node Source;

    /// `rest` with the numbers that the track holds replaced.
    Vector4 Evaluate(float time, Vector4 rest) const;
    const Setting* SettingAt(float time) const;
};

/// A clip's numeric curves laid end to end in the order of its tracks, with their keys in one block: what a pose
/// reads every frame, in a few lines of memory walked in order rather than the tracks' own scattered curves.
struct PackedClip {
    struct Curve {
        float TimeOffset = 0;
        float TimeScale = 1;
        /// Into `Keys`.
        uint32_t FirstKey = 0;
        uint16_t KeyCount = 0;
        /// The number of the target that it gives.
        uint8_t Index = 0;
        bool IsRelative : 1 = false;
        /// Its keys lie at the times of the track's curve before it, read at the same times, so that the key found
        /// there serves it too: the three angles of a rotation are mostly keyed together.
        bool SharesTimes : 1 = false;
    };

    /// Into `Curves`: a track's curves start at its own entry and end at the next one's.
    std::vector<uint32_t> TrackCurves;
    std::vector<Curve> Curves;
    std::vector<ClipKey> Keys;

    explicit PackedClip(std::span<const ClipTrack> tracks);
    size_t TrackCount() const { return TrackCurves.empty() ? 0 : TrackCurves.size() - 1; }
    /// The same as the track's own `Evaluate`.
    Vector4 Evaluate(size_t track, TrackTarget::Kind what, float time, Vector4 rest) const;
};

/// Curves over transforms, activation and described fields, with events. See docs/content/animation.md.
class AnimationClip : public Asset {
public:
    /// In seconds.
    float Length = 0;
    WrapMode Wrap = WrapMode::Default;
    /// False for a clip that only animators play: the game's state machines refuse to load it.
    bool Legacy = true;
    /// The content check accepts an object that lacks some of the clip's targets.
    bool HasOptionalTargets = false;
    std::vector<ClipTrack> Tracks;
    /// Sorted by time.
    std::vector<ClipEvent> Events;
    /// Fired by the game's state machines when they start and stop the clip.
    std::vector<ClipEvent> StartEvents, StopEvents;

    bool IsLooping() const { return Wrap == WrapMode::Loop || Wrap == WrapMode::PingPong; }
    /// Writes the pose at `time` seconds, clamped to the clip, onto the object. Fires no events.
    void Sample(SceneObject& object, float time) const;

    /// Made at the first call after the clip was read; a clip's tracks do not change while it is played.
    const PackedClip& Packed() const;

    void Read(const Node& node, LoadContext& context);
    /// For the content check: throws when the object lacks a target, or nobody receives an event.
    void CheckTargets(Transform& root) const;
    void CheckEvents(const EventReceivers& receivers) const;

private:
    mutable std::optional<PackedClip> _packed;
};

} // namespace Korvalen::Engine
