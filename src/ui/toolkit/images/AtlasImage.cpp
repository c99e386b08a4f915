/*
 * Looks up sprites and their materials in an atlas and puts them on the image. The setters first
 * settle on an atlas, which is then kept even if the image moves to another parent. The last name
 * asked for is remembered, so that SpriteName can give it back.
 */
#include "ui/toolkit/images/AtlasImage.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"

namespace Korvalen::Brisklane {

DESCRIBE(AtlasImage, Engine::Image) {
    FIELD(UpdateOnRectTransformDimensionsChange);
    FIELD(CanvasAtlas);
    type.Key("SpriteName", [](AtlasImage& image, const Engine::Node& node, Engine::LoadContext&) {
        // Uses the nearest atlas without storing it. A name it lacks is an error in content,
        // whereas the setters accept one and show nothing.
        const auto atlas = image.CanvasAtlas ? image.CanvasAtlas : image.NearestAtlas();
        const auto [sprite, material] = atlas->GetSpriteAndMaterial(node.Text());
        if (!sprite) node.Fail(fmt::format("the atlas has no sprite \"{}\"", node.Text()));
        image.SetSpriteAndMaterial(sprite, material);
    });
}

std::string AtlasImage::SpriteName() const {
    if (!Sprite()) return {};
    // The remembered name counts only while it still leads to the current sprite, as other setters
    // change the sprite without touching it. Next comes the atlas's first name for the sprite,
    // then the sprite's own.
    const auto atlas = CanvasAtlas ? CanvasAtlas : NearestAtlas();
    // One picture may go by several names.
    if (atlas->GetSprite(_shownName) == Sprite()) return _shownName;
    const std::string_view name = atlas->NameOf(Sprite());
    return name.empty() ? Sprite()->Name : std::string(name);
}

void AtlasImage::SetSpriteName(std::string_view name) {
    _shownName = name;
    SetSprite(GetCanvasAtlas()->GetSprite(name));
}

void AtlasImage::SetSpriteAndMaterialWithName(std::string_view name, int occurrence, bool alternative) {
    _shownName = name;
    // The atlas takes these two in the opposite order. Swapping them would still compile, as bool
    // and int convert to each other.
    Show(GetCanvasAtlas()->GetSpriteAndMaterial(name, alternative, occurrence));
}

// A sprite that the atlas does not hold clears both sprite and material.
void AtlasImage::SetSpriteAndMaterialWithSprite(const Engine::Sprite* sprite) {
    Show(GetCanvasAtlas()->GetSpriteAndMaterial(sprite));
}

void AtlasImage::SetSpriteAndMaterial(Engine::Sprite* sprite, Engine::Material* material) {
    SetMaterial(material);
    SetSprite(sprite);
}

Ref<CanvasAtlas> AtlasImage::GetCanvasAtlas() {
    SetCanvasAtlas();
    return CanvasAtlas;
}

void AtlasImage::SetCanvasAtlas() {
    if (!CanvasAtlas) CanvasAtlas = NearestAtlas();
}

void AtlasImage::ShowOn(Engine::Image& image, Engine::Sprite* sprite) {
    if (auto* atlasImage = Engine::CastTo<AtlasImage>(&image))
        atlasImage->SetSpriteAndMaterialWithSprite(sprite);
    else
        image.SetSprite(sprite);
}

void AtlasImage::OnRectSizeChanged() {
    if (UpdateOnRectTransformDimensionsChange) Image::OnRectSizeChanged();
}

Ref<CanvasAtlas> AtlasImage::NearestAtlas() const {
    const auto above = GetComponentInParent<Brisklane::CanvasAtlas>();
    return above ? above : Brisklane::CanvasAtlas::Shared();
}

} // namespace Korvalen::Brisklane
