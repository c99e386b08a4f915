#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// Sprites with the names by which code asks for them. Content writes `Name: Sprite/Path`, a line for each.
class SpriteTable : public Engine::Asset {
public:
    struct Entry {
        std::string Name;
        Engine::Sprite* Sprite = nullptr;
        Engine::Material* Material = nullptr;
        Engine::Material* AltMaterial = nullptr;
    };

    std::vector<Entry> Entries;
};

/// Lends its sprites to the atlas images on and below its element.
class CanvasAtlas : public Engine::Component {
public:
    /// Both are null when nothing was found.
    struct Found {
        Engine::Sprite* Sprite = nullptr;
        Engine::Material* Material = nullptr;
    };

    /// Searched in order; a name may occur more than once.
    std::vector<SpriteTable*> Tables;

    /// The atlas of every table in "UI/Atlases", which serves images that have none above them.
    static Ref<CanvasAtlas> Shared();

    Engine::Sprite* GetSprite(std::string_view name) const { return GetSpriteAndMaterial(name).Sprite; }
    Found GetSpriteAndMaterial(std::string_view name, bool alternative = false, int occurrence = 0) const;
    Found GetSpriteAndMaterial(const Engine::Sprite* sprite, bool alternative = false) const;
    /// Empty for a sprite that it does not hold.
    std::string_view NameOf(const Engine::Sprite* sprite) const;

private:
    template <class Matches>
    const SpriteTable::Entry* Find(Matches matches) const;
};

} // namespace Korvalen::Brisklane
