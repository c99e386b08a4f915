/*
 * Turns property names into small numbers and stores shader values under them in a list that is
 * searched from the front. Setters go through `Slot`, which finds or adds an entry; vector reads
 * go through `FindOrDefault`, which falls back on the `_defaults` block. `KeywordSet` is a
 * separate list of names without duplicates.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace Korvalen::Engine {

namespace {

// Never reset, because ids are kept in constants.
struct PropertyNames {
    // A deque does not move its strings as it grows, and the keys of `Indices` are views of them.
    // Index 0 is the empty name, which a default `PropertyId` has.
    std::deque<std::string> ByIndex{""};
    std::unordered_map<std::string_view, int> Indices{{"", 0}};
};

PropertyNames& Names() {
    // Made at the first call, so that constants in other files can resolve their names during
    // static initialisation, in whatever order that runs.
    static PropertyNames names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& names = Names();
    if (const auto known = names.Indices.find(name); known != names.Indices.end()) {
        _index = known->second;
        return;
    }
    _index = static_cast<int>(names.ByIndex.size());
    // The key has to view the stored string, because the caller's may be gone later. The first new
    // name gets index 1.
    names.Indices.emplace(names.ByIndex.emplace_back(name), _index);
}

const std::string& PropertyId::Name() const {
    return Names().ByIndex[_index];
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    SetVector(id, value.ToVector());
}

void PropertyBlock::SetVector(PropertyId id, const Vector4& value) {
    Slot(id).Value = value;
}

// Replaces the array as a whole; the entry's `Value` and `Picture` stay as they were.
void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    Slot(id).Array.assign(values.begin(), values.end());
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4& value) {
    SetVectorArray(id, std::array{value[0], value[1], value[2], value[3]});
}

void PropertyBlock::SetTexture(PropertyId id, Texture* texture) {
    Slot(id).Picture = texture;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = FindOrDefault(id);
    return entry ? entry->Value : Vector4(0);
}

Texture* PropertyBlock::GetTexture(PropertyId id) const {
    // Unlike vectors, textures are looked up in this block alone.
    const Entry* entry = Find(id);
    return entry ? entry->Picture.Get() : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::Id);
    return found == _entries.end() ? nullptr : &*found;
}

const PropertyBlock::Entry* PropertyBlock::FindOrDefault(PropertyId id) const {
    const Entry* entry = Find(id);
    // Goes one level deep: the defaults of `_defaults` itself are not consulted.
    return entry || !_defaults ? entry : _defaults->Find(id);
}

// The reference holds only until another entry is added, which may move the vector.
PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    const auto found = std::ranges::find(_entries, id, &Entry::Id);
    if (found != _entries.end()) return *found;
    _entries.emplace_back().Id = id;
    return _entries.back();
}

void KeywordSet::Enable(std::string_view keyword) {
    if (!IsEnabled(keyword)) _enabled.emplace_back(keyword);
}

void KeywordSet::Disable(std::string_view keyword) {
    std::erase(_enabled, keyword);
}

bool KeywordSet::IsEnabled(std::string_view keyword) const {
    return std::ranges::find(_enabled, keyword) != _enabled.end();
}

} // namespace Korvalen::Engine
