/*
 * Builds color parsing, box tests, interpolation and rotations on glm, with fallbacks for
 * degenerate input. Normalized is the hinge: it returns exactly Zero for a vector too short to
 * have a direction, and the rotation functions compare against Zero to pick their fallback. No
 * state is kept here, so a caller of SmoothDamp must carry the velocity from one call to the next.
 */
#include "engine/core/math/Math.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Korvalen::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::string digits(text);
    // Short forms grow to eight digits: "f80" becomes "ff8800", then "ff8800ff". Other lengths,
    // including four digits, are refused below.
    if (text.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return FromRgb(rgba >> 8, (rgba & 255) / 255.0f);
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons, so rectangles that merely share an edge do not overlap, unlike touching
    // Bounds.
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Math::Zero});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, Math::Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 extents(0);
    // Absolute values add up each axis's farthest reach whatever its sign. A box with extents of 1
    // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(matrix[axis])) * Extents[axis];
    return {Math::TransformPoint(matrix, Center), extents};
}

namespace Math {
namespace {

constexpr float Tiny = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Tested before the cast, which is undefined out of range. The largest int64_t rounds up to
    // 2^63 as a double, so equality must saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Up would give a near-zero cross product for a nearly vertical direction, so Right replaces
    // it there.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? Up : Right));
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so near zero it is very strict: 0 and 1e-7 are
    // not approximately equal.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool Approximately(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < Tiny * Tiny;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

float InverseLerp(float a, float b, float value) {
    // Also works with a above b: from 10 to 0, the value 7.5 gives 0.25.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta moves away from the target: from 0 towards 10 with -3 gives -3.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const float distance = glm::distance(current, target);
    return distance == 0 || distance <= maxDelta ? target : current + (target - current) * (maxDelta / distance);
}

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -1 with length 3 gives 2. The clamp absorbs
    // rounding, so the result can equal the length itself.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // A sawtooth of twice the length is folded at its middle: 4 with length 3 gives 3 - |4 - 3| =
    // 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 gives 20, and from 10 to 350 gives 340 - 360 = -20. A half turn is always
    // +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset limits the speed: the spring is solved towards current - offset, which
    // is nearer than the target when the distance is large.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + stiffness * offset) * deltaTime;
    // The exact solution of the critically damped spring over the step, so long frames do not make
    // it unstable.
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // A positive dot product means the step went past the target, so it lands there and drops the
    // velocity that would carry it on.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = Zero;
    return target;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    Vector3 speed(velocity, 0);
    const Vector3 next = SmoothDamp(Vector3(current, 0), Vector3(target, 0), speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed;
    return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Runs the vector version along x; the other components stay zero.
    Vector3 speed = Right * velocity;
    const Vector3 next = SmoothDamp(Right * current, Right * target, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Zero;
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    // A tiny `onto` has no direction and projects to Zero, so ProjectOnPlane then returns its
    // vector unchanged.
    const Vector3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vector3 from, Vector3 to) {
    if (SquaredLength(from) == 0 || SquaredLength(to) == 0) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arccosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    // Without two directions there is no turn to make. Otherwise (1, 0, 0) to (0, 3, 0) at one
    // half turns 45 degrees and has length 2.
    if (Normalized(a) == Zero || Normalized(b) == Zero) return Lerp(a, b, t);
    return Slerp(Identity, FromToRotation(a, b), t) * Normalized(a) * Lerp(glm::length(a), glm::length(b), t);
}

// The product of the turns about y, x and z, written out: every sampled rotation of a clip comes through here each
// frame, and the three turns and two products cost several times what the terms alone do.
Quaternion Euler(Vector3 degrees) {
    const Vector3 half = degrees * DegToRad * 0.5f;
    const float cx = std::cos(half.x), sx = std::sin(half.x);
    const float cy = std::cos(half.y), sy = std::sin(half.y);
    const float cz = std::cos(half.z), sz = std::sin(half.z);
    // The quaternion's constructor takes w first.
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}

Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the turned forward axis is the cosine of the pitch without its
    // sign, so pitch stays within a quarter turn of level. A pitch of 100 reads back as 80, with
    // yaw and roll of 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll turn around the same axis: the yaw takes it all.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below zero reads as 0, not as 360.
    const auto wrap = [](float angle) {
        return angle < -1e-5f ? angle * RadToDeg + 360 : std::max(angle, 0.0f) * RadToDeg;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Zero ? Identity : glm::angleAxis(degrees * DegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Zero) return Identity;
    const Vector3 right = Normalized(glm::cross(up, forward));
    // When up is parallel to forward it cannot fix the roll, so the direct turn from Forward is
    // used.
    if (right == Zero) return FromToRotation(Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(from, to));
    if (axis != Zero) return AngleAxis(Angle(from, to), axis);
    // Opposite directions also have no cross product, and any perpendicular axis serves for the
    // half turn. Parallel or zero input needs no turn.
    return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Identity;
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative takes the shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test matters for a negative maxDegrees, which would otherwise reach the division.
    // With 90 degrees to go and 30 allowed, the fraction is one third.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // The vector part's length is the sine of half the angle. The absolute w treats a quaternion
    // and its negative alike, keeping the result in 0..180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    // A w of 1 picks up the translation, and the 0 in TransformVector leaves it out. There is no
    // perspective division.
    return matrix * Vector4(point, 1);
}

Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

} // namespace Math
} // namespace Korvalen::Engine
