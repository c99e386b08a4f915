/*
 * Turns parsed content nodes into the plain values that fields hold. `Read<T>` in Codec.h picks
 * the `ReadValue` overload for a type, and overloads for compound values call `Read` again for
 * their parts. The longer text forms, such as colours, curve keys and payloads, have helpers of
 * their own. Mistakes go through `Node::Fail`, and the code after such a call relies on it not
 * returning.
 */
#include "engine/assets/Codec.h"

#include "engine/assets/ContentFiles.h"
#include "engine/core/ClassName.h"
#include "engine/scene/Layers.h"

namespace Korvalen::Engine {
namespace {

// One number fills all components, so `2` read as a Vector3 gives (2, 2, 2); a list needs exactly
// one item per component.
template <class Vector>
void ReadVector(Vector& value, const Node& node) {
    if (!node.IsScalar() && std::ssize(node.Items()) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        value[i] = static_cast<Vector::value_type>((node.IsScalar() ? node : node.Items()[i]).AsFloat());
}

// The settings are asked first, so a name listed there wins over what `Color::Parse` would make of
// it. For "red/0.5", `name` is "red" and 0.5 becomes the alpha; without a slash, `substr` takes
// the whole text.
Color ReadColorText(const Node& node, LoadContext& context) {
    const std::string& text = node.Text();
    const size_t slash = text.find('/');
    const std::string name = text.substr(0, slash);
    const Node named = Assets::LoadNode("Settings/Colors")[name];
    const std::optional<Color> color = named ? Read<Color>(named, context) : Color::Parse(name);
    if (!color) node.Fail(fmt::format("unknown colour \"{}\"", name));
    return slash == std::string::npos ? *color : color->WithAlpha(node.MakeScalar(text.substr(slash + 1)).AsFloat());
}

// Keys (0, 1) and (2, 5) give a slope of 2. Two keys at the same time give infinity instead of a
// division by zero.
float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    return to.Time == from.Time ? Math::Infinity : (to.Value - from.Value) / (to.Time - from.Time);
}

std::vector<CurveKey> ReadCurveKeys(const Node& node) {
    std::vector<CurveKey> keys;
    for (const Node& item : node.Items()) {
        const auto numbers = item.Items();
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("expected [time, value] or [time, value, in, out]");
        CurveKey key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (numbers.size() == 4) key = {key.Time, key.Value, numbers[2].AsFloat(), numbers[3].AsFloat()};
        if (!keys.empty() && key.Time < keys.back().Time) item.Fail("the keys must be in order of time");
        keys.push_back(key);
    }
    // A second pass, since an outgoing tangent needs the key after it. Keys [0, 0], [1, 2], [3, 2]
    // give the middle one 2 in and 0 out. The outer sides of the first and last key keep the
    // defaults of `CurveKey`.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (node.Items()[i].Items().size() == 4) continue;
        if (i > 0) keys[i].InTangent = SlopeBetween(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].OutTangent = SlopeBetween(keys[i], keys[i + 1]);
    }
    return keys;
}

// None when there is no dot or the part before it names no known enumeration, so the caller can
// fall back to plain text. Once the enumeration is known, a wrong value name fails instead.
std::optional<Payload::Enumerator> ReadEnumerator(const Node& node) {
    const std::string& text = node.Text();
    const size_t dot = text.find('.');
    const EnumInfo* info = dot == std::string::npos ? nullptr : EnumInfo::Find(std::string_view(text).substr(0, dot));
    if (!info) return std::nullopt;
    return Payload::Enumerator{info->Type, Detail::ReadEnum(node.MakeScalar(text.substr(dot + 1)), *info->Type)};
}

// The order of the tests matters. "@" is tested before quotes, so quoting does not turn an asset
// reference into text, whereas a quoted "12" stays text. Unquoted, `12` becomes an integer, and
// `1.5` or `1e3` a double.
Payload ReadScalarPayload(const Node& node, LoadContext& context) {
    const std::string& text = node.Text();
    if (text.starts_with('@')) return Read<Object*>(node, context);
    if (node.IsQuoted()) return text;
    if (text == "true" || text == "false") return node.AsBool();
    if (node.TryNumber())
        return text.find_first_not_of("+-0123456789") == std::string::npos ? Payload(node.AsInt64())
                                                                           : Payload(node.AsDouble());
    if (const auto enumerator = ReadEnumerator(node)) return *enumerator;
    return text;
}

} // namespace

void ReadValue(bool& value, const Node& node, LoadContext&) {
    value = node.AsBool();
}

void ReadValue(std::string& value, const Node& node, LoadContext&) {
    value = node ? node.Text() : "";
}

void ReadValue(Vector2& value, const Node& node, LoadContext&) {
    ReadVector(value, node);
}

void ReadValue(Vector3& value, const Node& node, LoadContext&) {
    ReadVector(value, node);
}

void ReadValue(Vector4& value, const Node& node, LoadContext&) {
    ReadVector(value, node);
}

void ReadValue(Vector2Int& value, const Node& node, LoadContext&) {
    ReadVector(value, node);
}

void ReadValue(Quaternion& value, const Node& node, LoadContext& context) {
    // A single angle turns in the plane of the screen.
    value = node.IsScalar() ? Math::Euler(0, 0, node.AsFloat()) : Math::Euler(Read<Vector3>(node, context));
}

void ReadValue(Color& value, const Node& node, LoadContext& context) {
    if (node.IsScalar()) {
        value = ReadColorText(node, context);
        return;
    }
    const Vector4 rgba =
        node.Items().size() == 3 ? Vector4(Read<Vector3>(node, context), 1) : Read<Vector4>(node, context);
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

void ReadValue(Rect& value, const Node& node, LoadContext& context) {
    const auto numbers = Read<Vector4>(node, context);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

// `size` is the full extent but half of it is passed on: a size of 4 becomes 2.
void ReadValue(Bounds& value, const Node& node, LoadContext& context) {
    node.AllowKeys({"center", "size", "min", "max"});
    if (node.Has("min"))
        value = Bounds::FromCorners(Read<Vector3>(node.At("min"), context), Read<Vector3>(node.At("max"), context));
    else
        value = {ReadOr(node["center"], Math::Zero), Read<Vector3>(node.At("size"), context) * 0.5f};
}

void ReadValue(Curve& value, const Node& node, LoadContext&) {
    if (node.IsList())
        value = {ReadCurveKeys(node)};
    else if (node.Text() == "linear")
        value = Curve::Linear(0, 0, 1, 1);
    else if (node.Text() == "ease")
        value = Curve::EaseInOut(0, 0, 1, 1);
    else
        value = Curve::Constant(node.AsFloat());
}

// Starts from no bits, so that items add up: `[0, 3]` gives 1 | 8 = 9. Whatever gives no layer
// from 0 to 31 is tried as "all" or "none" before it counts as a mistake.
void ReadValue(LayerMask& value, const Node& node, LoadContext&) {
    value.Bits = 0;
    for (const Node& item : node.IsList() ? node.Items() : std::span(&node, 1)) {
        const int layer = item.TryNumber() ? item.AsInt() : Layers::Find(item.Text());
        if (layer >= 0 && layer < 32)
            value.Bits |= 1u << layer;
        else if (item.Text() == "all")
            value = {};
        else if (item.Text() != "none")
            item.Fail(fmt::format("unknown layer \"{}\"", item.Text()));
    }
}

// Keeps the absolute path, so that later use need not know where a relative one was written.
void ReadValue(AssetPath& value, const Node& node, LoadContext&) {
    value.Path = ContentFiles::Instance().Absolute(node.Text(), node);
    if (!Assets::Exists(value.Path)) node.Fail(fmt::format("\"{}\" leads nowhere", node.Text()));
}

void ReadValue(Payload& value, const Node& node, LoadContext& context) {
    value = node.IsScalar() ? ReadScalarPayload(node, context) : Read<std::shared_ptr<Record>>(node, context);
}

void ReadValue(Node& value, const Node& node, LoadContext&) {
    value = node;
}

// A list combines flags with OR: values 1 and 4 give 5, and an empty list gives 0.
int64_t Detail::ReadEnum(const Node& node, const std::type_info& type) {
    if (node.IsList()) {
        int64_t flags = 0;
        for (const Node& item : node.Items()) flags |= ReadEnum(item, type);
        return flags;
    }
    if (const auto value = EnumInfo::Of(type).ValueOf(node.Text(), true)) return *value;
    node.Fail(fmt::format("{} has no value \"{}\"", ClassName(type), node.Text()));
}

int64_t Detail::ReadInteger(const Node& node, int64_t min, uint64_t max) {
    const int64_t number = node.AsInt64();
    // `cmp_greater` compares by value. A plain `>` would turn -1 into the largest unsigned number
    // and refuse it even where `min` allows it.
    if (number < min || std::cmp_greater(number, max)) node.Fail(fmt::format("{} is out of range", number));
    return number;
}

} // namespace Korvalen::Engine
