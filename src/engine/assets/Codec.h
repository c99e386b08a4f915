#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Korvalen::Engine {

struct LayerMask;

// The plain values. A type of your own gets its content form from a `ReadValue` like these, declared next to it.
void ReadValue(bool& value, const Node& node, LoadContext& context);
void ReadValue(std::string& value, const Node& node, LoadContext& context);
/// A list of numbers, or one number for all.
void ReadValue(Vector2& value, const Node& node, LoadContext& context);
void ReadValue(Vector3& value, const Node& node, LoadContext& context);
void ReadValue(Vector4& value, const Node& node, LoadContext& context);
void ReadValue(Vector2Int& value, const Node& node, LoadContext& context);
/// Euler degrees.
void ReadValue(Quaternion& value, const Node& node, LoadContext& context);
/// "#rrggbb", "#rrggbbaa", `[r, g, b, a]`, or a name from content/Settings/Colors.yaml; "name/0.5" sets the alpha.
void ReadValue(Color& value, const Node& node, LoadContext& context);
/// `[x, y, width, height]`.
void ReadValue(Rect& value, const Node& node, LoadContext& context);
/// `{center: .., size: ..}` or `{min: .., max: ..}`.
void ReadValue(Bounds& value, const Node& node, LoadContext& context);
void ReadValue(Curve& value, const Node& node, LoadContext& context);
void ReadValue(LayerMask& value, const Node& node, LoadContext& context);
void ReadValue(AssetPath& value, const Node& node, LoadContext& context);
/// A bool, number or text; "Enumeration.Value"; "@Asset/Path"; or a record with its `type`.
void ReadValue(Payload& value, const Node& node, LoadContext& context);
/// Kept unread, for the owner to make sense of later.
void ReadValue(Node& value, const Node& node, LoadContext& context);

namespace Detail {

int64_t ReadEnum(const Node& node, const std::type_info& type);
int64_t ReadInteger(const Node& node, int64_t min, uint64_t max);

template <class T>
concept HasReadValue = requires(T& value, const Node& node, LoadContext& context) { ReadValue(value, node, context); };

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
bool IsObjectOf(const Object& object) {
    return Engine::CastTo<const T>(&object) != nullptr;
}

} // namespace Detail

/// How a field's type is read from content, and whether a clone must `Remap` it. This one serves numbers,
/// enumerations, types with a `ReadValue`, and described records held by value.
template <class T>
struct Codec {
    static constexpr bool NeedsRemap = std::is_class_v<T> && !Detail::HasReadValue<T>;

    static void Read(T& value, const Node& node, LoadContext& context) {
        if constexpr (Detail::HasReadValue<T>)
            ReadValue(value, node, context);
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(Detail::ReadEnum(node, typeid(T)));
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(node.AsDouble());
        else if constexpr (std::is_integral_v<T>)
            value =
                static_cast<T>(Detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            TypeInfo::Of(typeid(T)).Read(&value, node, context);
    }

    static void Remap(T& value, const CloneMap& clones) {
        if constexpr (NeedsRemap) {
            if (const TypeInfo* type = TypeInfo::Find(typeid(T))) type->RemapFields(&value, clones);
        }
    }
};

/// Reads any value that a field can hold: `const auto size = Read<Vector3>(node["size"], context);`
template <class T>
T Read(const Node& node, LoadContext& context) {
    T value{};
    Codec<T>::Read(value, node, context);
    return value;
}

/// The same for a value that refers to no part of a template; a null node gives `fallback`.
template <class T>
T ReadOr(const Node& node, T fallback) {
    LoadContext context;
    if (node) Codec<T>::Read(fallback, node, context);
    return fallback;
}

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool NeedsRemap = true;

    static void Read(Ref<T>& value, const Node& node, LoadContext& context) {
        value = node ? Engine::CastTo<T>(&context.ResolveReference(node, typeid(T), &Detail::IsObjectOf<T>)) : nullptr;
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) { value = clones.Remap(value); }
};

/// An asset, by its path or written in place.
template <class T>
struct Codec<T*> {
    static constexpr bool NeedsRemap = false;

    static void Read(T*& value, const Node& node, LoadContext& context) {
        value = node ? Engine::CastTo<T>(&context.ResolveAsset(node, typeid(T), &Detail::IsObjectOf<T>)) : nullptr;
    }
    static void Remap(T*&, const CloneMap&) {}
};

/// A described record, or with a `type` key one derived from it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool NeedsRemap = true;

    static void Read(std::shared_ptr<T>& value, const Node& node, LoadContext& context) {
        value = std::static_pointer_cast<T>(Detail::ReadSharedRecord(node, typeid(T), context));
    }
    static void Remap(std::shared_ptr<T>& value, const CloneMap& clones) {
        if (!value) return;
        const T& record = *value;
        const void* complete = &record;
        if constexpr (std::is_polymorphic_v<T>) complete = dynamic_cast<const void*>(&record);
        value = std::static_pointer_cast<T>(Detail::CloneSharedRecord(complete, typeid(record), typeid(T), clones));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr bool NeedsRemap = Codec<T>::NeedsRemap;

    static void Read(std::optional<T>& value, const Node& node, LoadContext& context) {
        value.reset();
        if (node) Codec<T>::Read(value.emplace(), node, context);
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) Codec<T>::Remap(*value, clones);
    }
};

/// A list; one item may stand without its brackets.
template <class T>
struct Codec<std::vector<T>> {
    static constexpr bool NeedsRemap = Codec<T>::NeedsRemap;

    static void Read(std::vector<T>& value, const Node& node, LoadContext& context) {
        value.clear();
        const auto items = node && !node.IsList() ? std::span(&node, 1) : node.Items();
        for (const Node& item : items) value.push_back(Engine::Read<T>(item, context));
    }
    static void Remap(std::vector<T>& value, const CloneMap& clones) {
        if constexpr (NeedsRemap) {
            for (T& item : value) Codec<T>::Remap(item, clones);
        }
    }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static constexpr bool NeedsRemap = Codec<T>::NeedsRemap;

    static void Read(std::array<T, Count>& value, const Node& node, LoadContext& context) {
        if (node.Items().size() != Count) node.Fail("expected a list of " + std::to_string(Count));
        for (size_t i = 0; i < Count; ++i) Codec<T>::Read(value[i], node.Items()[i], context);
    }
    static void Remap(std::array<T, Count>& value, const CloneMap& clones) {
        for (T& item : value) Codec<T>::Remap(item, clones);
    }
};

template <Detail::MapLike Map>
struct Codec<Map> {
    using Item = typename Map::mapped_type;
    static constexpr bool NeedsRemap = Codec<Item>::NeedsRemap;

    static void Read(Map& value, const Node& node, LoadContext& context) {
        value.clear();
        for (const auto& [key, item] : node.Entries()) {
            context.Key = key;
            Codec<Item>::Read(value[Engine::Read<typename Map::key_type>(item.MakeScalar(key), context)], item,
                              context);
        }
    }
    static void Remap(Map& value, const CloneMap& clones) {
        for (auto& entry : value) Codec<Item>::Remap(entry.second, clones);
    }
};

} // namespace Korvalen::Engine
