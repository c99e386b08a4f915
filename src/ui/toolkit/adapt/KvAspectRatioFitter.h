#pragma once

#include "engine/canvas/layout/LayoutElement.h"
#include "ui/toolkit/adapt/AbstractViewportBehaviour.h"

namespace Korvalen::Brisklane {

/// Scales and moves its object by values for the screen shapes 9:19, 9:18, 9:16, 2:3, 3:4 and 4:5, in this order.
class KvAspectRatioFitter : public AbstractViewportBehaviour {
public:
    bool ScalingEnabled = true;
    std::array<Vector3, 6> Scales{Math::One, Math::One, Math::One, Math::One, Math::One, Math::One};
    bool PositionOffset = true;
    std::array<Vector3, 6> Offsets{};
    /// The local position at its creation, which the offsets are added to.
    Vector3 StartPosition{0};

    void SetCorrectSize();

protected:
    void OnCreated() override;
    void OnViewportChanged() override { SetCorrectSize(); }
};

/// Moves its element and resizes a rectangle by offsets for 9:21 and then the same six shapes.
class KvAspectRatioFitterUI : public AbstractViewportBehaviour {
public:
    /// The element itself unless set.
    Ref<Engine::RectTransform> ResizedRect;
    bool Reposition = false;
    std::array<Vector3, 7> PositionOffsets{};
    bool Resize = false;
    std::array<Vector2, 7> SizeOffsets{};

    void SetCorrectSize();

protected:
    void OnCreated() override;
    void OnViewportChanged() override { SetCorrectSize(); }

private:
    Vector3 _startPosition{0};
    Vector2 _startSize{0};
};

/// Adds to a layout element's preferred height by offsets for those seven shapes.
class KvAspectRatioFitterLayoutElement : public AbstractViewportBehaviour {
public:
    Ref<Engine::LayoutElement> LayoutElement;
    bool OffsetHeight = true;
    std::array<float, 7> HeightOffsets{};

    void SetCorrectSize();

protected:
    void OnCreated() override;
    void OnViewportChanged() override { SetCorrectSize(); }

private:
    float _startHeight = 0;
};

} // namespace Korvalen::Brisklane
