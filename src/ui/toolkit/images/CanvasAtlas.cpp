/*
 * Keeps named sprites in tables and finds them by name or by sprite. Content fills a table from
 * single entries or whole folders, and each lookup runs through Find, which takes the first match
 * in table order. Resolve then picks the material.
 */
#include "ui/toolkit/images/CanvasAtlas.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

namespace {

struct SharedAtlas : CanvasAtlas {
    SharedAtlas() {
        for (const std::string& path : Engine::Assets::List("UI/Atlases"))
            Tables.push_back(&Engine::Assets::Require<SpriteTable>(path));
    }
};

void ReadEntries(SpriteTable& table, const Engine::Node& node, Engine::LoadContext& context) {
    for (const auto& [name, value] : node.Entries()) {
        SpriteTable::Entry entry = Engine::Read<SpriteTable::Entry>(value, context);
        // The name is the key, which the entry's own fields do not include. Repeated names are all
        // kept and can be reached by occurrence.
        entry.Name = name;
        table.Entries.push_back(std::move(entry));
    }
}

void ReadFolders(SpriteTable& table, const Engine::Node& node, Engine::LoadContext& context) {
    for (const std::string& folder : Engine::Read<std::vector<std::string>>(node, context)) {
        for (const std::string& path : Engine::Assets::List(folder)) {
            // Such sprites go by their full path and have no material. Whatever does not load as a
            // sprite is passed over.
            if (auto* sprite = Engine::Assets::Load<Engine::Sprite>(path)) table.Entries.push_back({path, sprite});
        }
    }
}

// Without an alternative material, a request for one gets the normal material.
CanvasAtlas::Found Resolve(const SpriteTable::Entry* entry, bool alternative) {
    if (!entry) return {};
    return {entry->Sprite, alternative && entry->AltMaterial ? entry->AltMaterial : entry->Material};
}

} // namespace

DESCRIBE(SpriteTable::Entry) {
    REQUIRED(Sprite);
    FIELD(Material);
    FIELD(AltMaterial);
    type.Shorthand({"Sprite", "Material", "AltMaterial"});
}

DESCRIBE(SpriteTable, Engine::Asset) {
    type.Key("Sprites", &ReadEntries);
    type.Key("Folders", &ReadFolders);
}

DESCRIBE(CanvasAtlas, Engine::Component) {
    FIELD(Tables);
    type.Shorthand({"Tables"});
}

Ref<CanvasAtlas> CanvasAtlas::Shared() {
    return &Engine::Static<SharedAtlas>();
}

// The result points into a table's vector, so adding entries to that table may invalidate it.
template <class Matches>
const SpriteTable::Entry* CanvasAtlas::Find(Matches matches) const {
    for (const SpriteTable* table : Tables) {
        for (const SpriteTable::Entry& entry : table->Entries) {
            if (matches(entry)) return &entry;
        }
    }
    return nullptr;
}

CanvasAtlas::Found CanvasAtlas::GetSpriteAndMaterial(std::string_view name, bool alternative, int occurrence) const {
    // Counts down only on entries whose name matches. With occurrence 1, the first match compares
    // 1 and leaves 0, and the second is taken. This relies on Find testing each entry once and in
    // order.
    return Resolve(Find([&](const SpriteTable::Entry& entry) { return entry.Name == name && occurrence-- == 0; }),
                   alternative);
}

CanvasAtlas::Found CanvasAtlas::GetSpriteAndMaterial(const Engine::Sprite* sprite, bool alternative) const {
    return Resolve(Find([sprite](const SpriteTable::Entry& entry) { return entry.Sprite == sprite; }), alternative);
}

std::string_view CanvasAtlas::NameOf(const Engine::Sprite* sprite) const {
    const SpriteTable::Entry* found =
        Find([sprite](const SpriteTable::Entry& entry) { return entry.Sprite == sprite; });
    // The view refers to the entry's own string, so it must not outlive the entry.
    return found ? found->Name : std::string_view();
}

} // namespace Korvalen::Brisklane
