/*
 * Paints the built-in particle pictures from formulas and keeps one texture for each look.
 * `PictureOf` has `Paint` fill a bitmap the first time a look is asked for; `Paint` asks `Opacity`
 * for the alpha at each pixel's centre, and `ToPixel` turns the result into bytes. Most shapes are
 * distances, negative inside, that `Inside` turns into a soft edge.
 */
#include "engine/render/effects/ParticleLooks.h"

#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace Korvalen::Engine {

namespace {

constexpr int PictureSize = 64;

struct Pictures {
    std::map<ParticleLook, std::unique_ptr<Texture>> ByLook;
};

/// 1 inside a shape and 0 outside, with a soft edge where `distance` crosses zero.
float Inside(float distance) {
    return 1 - glm::smoothstep(-0.035f, 0.035f, distance);
}

float Disc(Vector2 point, Vector2 center, float radius) {
    return glm::distance(point, center) - radius;
}

// Folds the plane into half of one of five equal sectors, measured from straight up, so that a
// single slanted edge draws all ten sides. The second term cuts the tips off at a radius of 0.92.
float Star(Vector2 point) {
    constexpr float Sector = 2 * Math::Pi / 5;
    const float angle = std::abs(Math::Repeat(std::atan2(point.x, point.y) + Sector / 2, Sector) - Sector / 2);
    const Vector2 folded = Vector2(std::sin(angle), std::cos(angle)) * glm::length(point);
    return std::max(glm::dot(folded - Vector2(0, 1.05f), Vector2(0.89f, 0.45f)), glm::length(point) - 0.92f);
}

/// `point` runs from -1 to 1.
float Opacity(ParticleLook look, Vector2 point) {
    const float radius = glm::length(point);
    const float glow = std::pow(Math::Clamp01(1 - radius), 1.6f);
    switch (look) {
    case ParticleLook::Glow: return glow;
    case ParticleLook::Disc: return Inside(radius - 0.92f);
    case ParticleLook::Ring: return Inside(std::abs(radius - 0.84f) - 0.09f);
    case ParticleLook::Square: return Inside(std::max(std::abs(point.x) - 0.9f, std::abs(point.y) - 0.58f));
    case ParticleLook::Star: return Inside(Star(point));
    case ParticleLook::Streak:
        // The half width narrows towards both ends while the whole fades: at y = 0.5 it is 0.8 *
        // 0.75 = 0.6, at 0.75 of full opacity.
        return Inside(std::abs(point.x) - 0.8f * (1 - point.y * point.y)) * (1 - point.y * point.y);
    case ParticleLook::Sparkle:
        // Powers below 1 pull the sides inwards, which leaves four points: the edge lies about
        // 0.95 out along an axis, but only about 0.27 in x and y on a diagonal.
        return std::max(glow * 0.6f,
                        Inside(std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f) - 0.97f));
    case ParticleLook::Puff:
        // The smallest of the four distances is that to the union of the discs, so no seams show
        // where they overlap.
        return Inside(std::min({Disc(point, {0, 0.34f}, 0.58f), Disc(point, {-0.44f, -0.06f}, 0.5f),
                                Disc(point, {0.46f, -0.04f}, 0.48f), Disc(point, {0.02f, -0.4f}, 0.52f)}));
    }
    return 0;
}

Bitmap Paint(ParticleLook look) {
    Bitmap bitmap(PictureSize, PictureSize);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            // Rows count from the top while `point.y` grows upwards, hence the flip: pixel (0, 0)
            // becomes about (-0.98, 0.98).
            const Vector2 point = Vector2(x + 0.5f, PictureSize - y - 0.5f) * (2.0f / PictureSize) - 1.0f;
            const float shade = look == ParticleLook::Puff ? 0.96f + 0.06f * point.y : 1;
            bitmap.At(x, y) = ToPixel({shade, shade, shade, Opacity(look, point)});
        }
    }
    return bitmap;
}

} // namespace

Texture& PictureOf(ParticleLook look) {
    // The map owns each texture through a pointer, so a reference handed out stays good when other
    // looks are added.
    auto& picture = Static<Pictures>().ByLook[look];
    if (!picture) picture = std::make_unique<Texture>(Paint(look));
    return *picture;
}

Pixel ToPixel(const Vector4& color) {
    const auto channel = [](float value) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. The clamp must come first:
        // the top of a puff has a shade just above 1, which would otherwise wrap round to a dark
        // byte.
        return static_cast<uint8_t>(Math::ToInt(Math::Clamp01(value) * 255 + 0.5f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace Korvalen::Engine
