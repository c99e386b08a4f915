#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Engine {

enum class ImageType {
    /// Sliced when the sprite has borders, otherwise simple.
    Automatic,
    Simple,
    Sliced,
    Tiled,
    Filled,
};

/// Where a filled image starts and which way it grows. The round ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Shows a sprite. Without one it is a rectangle of its colour, unless that is plain white: an image that waits for
/// its picture shows nothing.
class Image : public Graphic, public ILayoutElement {
public:
    Engine::Sprite* Sprite() const;
    void SetSprite(Engine::Sprite* sprite);
    /// Shown in place of the sprite while set.
    Engine::Sprite* OverrideSprite() const;
    void SetOverrideSprite(Engine::Sprite* sprite);

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Change(_type, type); }
    /// Fits a simple or filled picture inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Scales the borders of a sliced image and the tiles of a tiled one.
    float SliceScale() const { return _sliceScale; }
    void SetSliceScale(float scale) { Change(_sliceScale, scale); }
    Engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Engine::FillMethod method) { Change(_fillMethod, method); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1. A filled sprite with borders keeps them, like a bar with round ends.
    void SetFillAmount(float amount);

    /// For an arrow that points the way one reads: where screens are mirrored, so is the picture.
    bool PointsAlongReading() const { return _pointsAlongReading; }
    void SetPointsAlongReading(bool points) { Change(_pointsAlongReading, points); }

    /// Gives the element the sprite's own size.
    void SetNativeSize();

    Engine::Sprite* MainSprite() const override;
    Vector2 SpriteScale() const override;
    /// A rectangle of its colour, or a sliced sprite by what it draws at the point: a frame by its rim, not its hole.
    float SurfaceAlpha(Vector2 local) const override;
    LayoutSizes Measure(Axis axis) override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (Assign(field, value)) {
            SetVerticesDirty();
        }
    }
    bool IsSliced() const;
    bool IsRadial() const;
    float UnitScale() const;
    void AddPart(UiMesh& mesh, const Rect& rect, const Rect& part) const;
    Rect DrawnRect() const;

    Ref<Engine::Sprite> _sprite;
    Ref<Engine::Sprite> _overrideSprite;
    ImageType _type = ImageType::Automatic;
    Engine::FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillAmount = 1;
    float _sliceScale = 1;
    bool _preserveAspect = false;
    bool _pointsAlongReading = false;
};

} // namespace Korvalen::Engine
