#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Brisklane {

/// Gives the graphic of its element a copy of its material.
class InstantiateUiGraphicMaterial : public Engine::Component {
public:
    enum class InstantiatePhase { OnCreation, OnFirstFrame };

    InstantiatePhase MaterialInstantiatePhase = InstantiatePhase::OnCreation;

    void InstantiateMaterial();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// A bar that a shader draws from "_Progress", "_Color" and "_Aspect". Until they are set, the material's own show.
class MaterialProgressBarController : public Engine::UiBehaviour {
public:
    Ref<Engine::Image> ProgressImage;
    /// Copied for an image that has no material.
    Engine::Material* MaterialTemplate = nullptr;

    virtual float Value() const { return _progressValue; }
    virtual void SetValue(float value);
    const Korvalen::Color& Color() const { return _progressColor; }
    void SetColor(const Korvalen::Color& color);
    void SetProgressParameters();

protected:
    void OnCreated() override { SetProgressParameters(); }

private:
    Engine::Material& ImageMaterial() const;

    float _progressValue = 0.5f;
    Korvalen::Color _progressColor;
};

} // namespace Korvalen::Brisklane
