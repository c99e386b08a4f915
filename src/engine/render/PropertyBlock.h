#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

class Texture;

/// The name of a shader property, resolved to a number. Keep one in a constant where it is used every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int _index = 0;
};

/// Values for shader properties. Floats, colours and vectors are interchangeable; an unset property reads as zero.
class PropertyBlock {
public:
    struct Entry {
        PropertyId Id;
        Vector4 Value{0};
        std::vector<Vector4> Array;
        Ref<Texture> Picture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value, 0, 0, 0)); }
    void SetColor(PropertyId id, const Color& value);
    void SetVector(PropertyId id, const Vector4& value);
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);
    void SetMatrix(PropertyId id, const Matrix4& value);
    /// The block does not keep the texture alive; one that is gone draws as white.
    void SetTexture(PropertyId id, Texture* texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return FindOrDefault(id) != nullptr; }

    /// Only what this block sets itself.
    const Entry* Find(PropertyId id) const;
    bool IsEmpty() const { return _entries.empty(); }
    size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    /// What this block sets itself, for telling whether it has changed.
    std::span<const Entry> Entries() const { return _entries; }

protected:
    /// Consulted for properties that this block does not set.
    const PropertyBlock* _defaults = nullptr;

private:
    const Entry* FindOrDefault(PropertyId id) const;
    Entry& Slot(PropertyId id);

    std::vector<Entry> _entries;
};

/// The keywords that are switched on; each is a `#define` to the shaders that mention it.
class KeywordSet {
public:
    void Enable(std::string_view keyword);
    void Disable(std::string_view keyword);
    bool IsEnabled(std::string_view keyword) const;
    std::span<const std::string> Enabled() const { return _enabled; }

private:
    std::vector<std::string> _enabled;
};

} // namespace Korvalen::Engine
