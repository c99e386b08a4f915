#include "runner/world/blocks/RoadView.h"

#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

/// A point this close to the camera's plane is behind it as far as its texture goes: the near plane clips it.
constexpr float NearestDepth = 1e-4f;

struct Twin {
    Ref<Engine::Material> Source;
    Engine::Texture* SourceTexture = nullptr;
    uint64_t SourceVersion = 0;
    std::shared_ptr<Engine::Texture> Texture;
    std::shared_ptr<Engine::Material> Material;
};

struct Twins {
    std::vector<Twin> Made;
};

Twin MakeTwin(Engine::Material& material, Engine::Texture& texture) {
    Twin twin{&material, &texture, texture.Version()};
    twin.Texture = std::make_shared<Engine::Texture>(texture.Pixels());
    twin.Texture->Repeat = texture.Repeat;
    twin.Texture->Smooth = texture.Smooth;
    twin.Material = material.Clone();
    twin.Material->SetMainTexture(twin.Texture.get());
    return twin;
}

} // namespace

RoadView RoadView::Of(const Engine::Camera& camera) {
    RoadView view;
    view.ViewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    view.Pixels = camera.PixelRect().Size();
    view.Bend = Engine::WorldBend::Of(camera);
    return view;
}

std::optional<Vector2> RoadView::ScreenStep(Vector3 world, Vector3 direction) const {
    // The bend moves a point sideways and up by a function of its distance ahead, so a step forwards also moves it
    // by that function's slope.
    const Vector3 bent = world + Vector3(Bend.OffsetAt(world.z), 0);
    direction += Vector3(Bend.SlopeAt(world.z) * direction.z, 0);
    const Vector4 clip = ViewProjection * Vector4(bent, 1);
    if (clip.w < NearestDepth) return std::nullopt;
    const Vector4 step = ViewProjection * Vector4(direction, 0);
    const Vector2 onScreen = (Vector2(step) * clip.w - Vector2(clip) * step.w) / (clip.w * clip.w);
    return onScreen * Pixels * 0.5f;
}

float RoadView::TextureLevel(Vector3 corner, Vector3 across, Vector3 along, Vector2 texelsAcross,
                             Vector2 texelsAlong) const {
    const std::optional<Vector2> sideways = ScreenStep(corner, across), onwards = ScreenStep(corner, along);
    if (!sideways || !onwards) return -Math::Infinity;
    const float determinant = sideways->x * onwards->y - sideways->y * onwards->x;
    // A face seen edge on crowds its whole texture into no pixels at all.
    if (std::abs(determinant) < 1e-12f) return Math::Infinity;
    const Vector2 perPixelX = (texelsAcross * onwards->y - texelsAlong * sideways->y) / determinant;
    const Vector2 perPixelY = (texelsAlong * sideways->x - texelsAcross * onwards->x) / determinant;
    return 0.5f * std::log2(std::max(glm::dot(perPixelX, perPixelX), glm::dot(perPixelY, perPixelY)));
}

Engine::Material* FullSizeTwin(Engine::Material& material) {
    Engine::Texture* texture = material.MainTexture();
    if (!texture || !texture->Mipmaps) return nullptr;
    std::vector<Twin>& made = Engine::Static<Twins>().Made;
    std::erase_if(made, [](const Twin& twin) { return !twin.Source; });
    const auto found = std::ranges::find_if(made, [&](const Twin& twin) { return twin.Source.Get() == &material; });
    const bool isCurrent =
        found != made.end() && found->SourceTexture == texture && found->SourceVersion == texture->Version();
    if (isCurrent) return found->Material.get();
    if (found != made.end()) made.erase(found);
    return made.emplace_back(MakeTwin(material, *texture)).Material.get();
}

} // namespace Korvalen::Brisklane
