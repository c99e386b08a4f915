#pragma once

#include "engine/canvas/graphics/Image.h"
#include "ui/toolkit/images/CanvasAtlas.h"

namespace Korvalen::Brisklane {

/// An image that takes its sprite and material by name from the nearest atlas above it. An unknown name shows nothing.
class AtlasImage : public Engine::Image {
public:
    bool UpdateOnRectTransformDimensionsChange = true;
    /// Found on first need unless set, and kept from then on.
    Ref<Brisklane::CanvasAtlas> CanvasAtlas;

    /// Empty without a sprite.
    std::string SpriteName() const;
    /// Leaves the material as it is.
    void SetSpriteName(std::string_view name);
    void SetSpriteAndMaterialWithName(std::string_view name, int occurrence = 0, bool alternative = false);
    void SetSpriteAndMaterialWithSprite(const Engine::Sprite* sprite);
    /// For a sprite from anywhere else.
    void SetSpriteAndMaterial(Engine::Sprite* sprite, Engine::Material* material = nullptr);

    Ref<Brisklane::CanvasAtlas> GetCanvasAtlas();
    void SetCanvasAtlas();
    /// The shared one when there is none above it.
    Ref<Brisklane::CanvasAtlas> NearestAtlas() const;

    /// Gives any image a sprite; an atlas image gets the material that goes with it too.
    static void ShowOn(Engine::Image& image, Engine::Sprite* sprite);

    void OnRectSizeChanged() override;

protected:
    void OnFirstFrame() override { SetCanvasAtlas(); }
    void OnParentChanged() override { SetCanvasAtlas(); }

private:
    void Show(const Brisklane::CanvasAtlas::Found& found) { SetSpriteAndMaterial(found.Sprite, found.Material); }

    std::string _shownName;
};

} // namespace Korvalen::Brisklane
