#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Korvalen::Engine {

// Left-handed: +x right, +y up, +z forward. Angles are degrees unless a name says otherwise.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// sRGB with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// "#rgb", "#rrggbb" or "#rrggbbaa"; the "#" is optional.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};
inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0};

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The upper and right edges are outside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Center{0};
    /// Half the size.
    Vector3 Extents{0};

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }
    bool Contains(Vector3 point) const;
    /// Boxes that touch intersect.
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after it has been through `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, 0, 1};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// What glm and <cmath> lack, or do unsafely. Use glm for dot, cross, length and distance.
namespace Math {

constexpr float Pi = 3.14159265358979f;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr Vector3 Zero{0, 0, 0}, One{1, 1, 1};
constexpr Vector3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
constexpr Quaternion Identity{1, 0, 0, 0};

/// Unlike `std::clamp`, allows `min` above `max`: the minimum is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}
bool Approximately(float a, float b);
/// Within 0.00001 of each other.
bool Approximately(Vector3 a, Vector3 b);

/// Conversions to whole numbers saturate, and give 0 for NaN. `ToInt` cuts towards zero; halves round to even.
int ToInt(double value);
int64_t ToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);
float Round(float value);

/// 32-bit arithmetic that wraps around.
constexpr int Wrap32(int64_t value) {
    return static_cast<int>(value);
}
constexpr int WrappingAdd(int a, int b) {
    return Wrap32(int64_t{a} + b);
}
constexpr int WrappingMultiply(int a, int b) {
    return Wrap32(int64_t{a} * b);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <class T>
    requires std::is_class_v<T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <class T>
    requires std::is_class_v<T>
T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, from 0 to 1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);

/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

/// Zero for a tiny vector.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
inline float SquaredLength(Vector2 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Turns the direction and interpolates the length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);

/// Turns around z, then x, then y.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// Each in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// No rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Rotations interpolate the short way round.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
Vector3 TransformVector(const Matrix4& matrix, Vector3 vector);

} // namespace Math
} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Bounds, Engine::Color, Engine::Matrix4, Engine::Quaternion, Engine::Rect;
using Engine::Vector2, Engine::Vector2Int, Engine::Vector3, Engine::Vector4;
namespace Math = Engine::Math;
} // namespace Korvalen
