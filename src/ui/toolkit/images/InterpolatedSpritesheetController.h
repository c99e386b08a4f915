#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Material;
class RawImage;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Plays a square sprite sheet on a raw image, fading from each frame into the next. Its screen calls `Init` once and
/// `OnUpdate` every frame.
class InterpolatedSpritesheetController : public Engine::Component {
public:
    /// Frames a second.
    float AnimationSpeed = 8;
    int NumberOfSpritesInOneDimension = 4;
    /// Empty cells at the end of the sheet.
    int NumberOfMissingFrames = 0;
    bool IsInterpolated = true;
    Ref<Engine::RawImage> Image;

    void Init();
    void OnUpdate();

private:
    void ShowFrame(const char* textureSlot, int frame);

    std::shared_ptr<Engine::Material> _material;
    int _index = 0;
};

} // namespace Korvalen::Brisklane
