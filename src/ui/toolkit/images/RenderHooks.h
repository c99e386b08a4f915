#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"

namespace Korvalen::Brisklane {

/// A raw image whose render texture follows the screen's size.
class DynamicRawImage : public Engine::RawImage {
public:
    void AdjustRenderTextureSize(const Rect& screen);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Calls back after the camera of its object has drawn.
class OnPostRenderCallback : public Engine::Component {
public:
    std::function<void()> OnCall;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// While it holds a picture, that is shown in place of what the camera of its object sees.
class MobileDontClearEffect : public Engine::Component {
public:
    const std::shared_ptr<Engine::Texture>& LastFrame() const { return _lastFrame; }
    void SetLastFrame(std::shared_ptr<Engine::Texture> frame);

private:
    Ref<Engine::RawImage> CreateCover();

    std::shared_ptr<Engine::Texture> _lastFrame;
    Ref<Engine::RawImage> _cover;
};

} // namespace Korvalen::Brisklane
