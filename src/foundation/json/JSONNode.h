#pragma once

#include "foundation/Enterprise.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class DateTime;
}

namespace Korvalen::Enterprise {
namespace Outside {
struct Bounds;
}

class JSONArray;
class JSONClass;

/// A handle to a node of the JSON tree, for documents that are built or read key by key. Copies share the node.
///
///     JSONClass data;
///     data["level"] = 3;                 // {"level":"3"}: every scalar is text, and is written in quotes
///     data["pack"]["id"] = "starter";    // missing objects on the way are created
///     if (JSONNode id = data["id"]) ...  // a missing member is false
///
/// A missing member is a placeholder that becomes real at its first write. Reading a number, a bool or a container
/// through it counts as a write: the default is added to the document. Not for use by two threads at once.
class JSONNode {
public:
    /// No node at all. It reads as empty, 0 and false.
    JSONNode() = default;
    JSONNode(std::nullptr_t) {}
    JSONNode(std::string text);
    JSONNode(std::string_view text) : JSONNode(std::string(text)) {}
    JSONNode(const char* text) : JSONNode(std::string(text)) {}
    JSONNode(const std::optional<std::string>& text);
    JSONNode(bool value);
    JSONNode(int32_t value) : JSONNode(int64_t{value}) {}
    JSONNode(int64_t value);
    JSONNode(float value);
    JSONNode(double value);
    JSONNode(const JSONNode&) = default;
    JSONNode(JSONNode&&) = default;

    /// Makes a variable refer to another node.
    JSONNode& operator=(const JSONNode&) & = default;
    /// `object["key"] = value` sets the member and keeps its place. A null value stores nothing.
    void operator=(const JSONNode& value) &&;

    /// A scalar that a document which writes its numbers as numbers (a server's reply) wrote as a string: its text
    /// reads as any other scalar's does, but never as an amount.
    static JSONNode WrittenAsText(std::string text);

    /// Gives null for a text without an object or array; throws `FormatError` for broken brackets or quotes.
    /// Members and items whose value is the empty text are dropped.
    static JSONNode Parse(std::string_view text);

    JSONNode operator[](std::string_view key) const;
    JSONNode operator[](int index) const;

    explicit operator bool() const { return _node != nullptr; }
    /// Identity, not content. A placeholder equals `nullptr`.
    bool operator==(const JSONNode& other) const { return _node == other._node; }

    bool IsArray() const { return Is(Kind::Array); }
    bool IsObject() const { return Is(Kind::Object); }

    /// The name under which the node was last added by `Add` or by parsing.
    const std::string& Key() const;
    /// A scalar's text; empty for anything else.
    const std::string& Value() const;
    void SetValue(std::string text);
    /// `Value`, or none for a missing node.
    std::optional<std::string> Text() const;

    int Count() const;
    std::vector<JSONNode> Childs() const;
    /// An object's members with their names, in order.
    std::vector<std::pair<std::string, JSONNode>> Members() const;
    bool HasKey(std::string_view key) const;

    /// Appends to an array; in an object the member gets a generated name. Null nodes are ignored.
    void Add(const JSONNode& node);
    void Add(std::string_view key, const JSONNode& node);
    /// Takes out the child at a position and returns it; null when there is none.
    JSONNode Remove(int index);

    /// The readers never throw: text that does not parse gives 0, false or the minimum date, and so does a number
    /// that is not finite, a number past the type and a list or record; each of these is reported as refused, since
    /// a tree comes from outside more often than not. A node that holds nothing reads as 0 or false unreported.
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    Engine::DateTime AsDateTime() const;
    /// The amount that a record of the tree pays or gives (OutsideValues.h): plain digits within the rule. Unlike the
    /// readers above, it throws an `Outside::RefusedError` that names `what`, for the entry that holds it to be left
    /// out and reported, where no amount was sent, or a list or record, a sign (even "-0"), a space, a "+", a
    /// fraction, or a number that a reply wrote as a string ("11"): no amount is ever read where none was meant.
    int AsAmount(std::string_view what) const;
    /// A number with a fraction that a record of the tree holds to what it means (`Outside::ShareBounds`,
    /// `AmountBounds` for a weight, `FactorBounds` for a multiplier): as `AsAmount`, it throws an
    /// `Outside::RefusedError` that names `what` where none was sent, a list or record, a number that a reply wrote
    /// as a string, or one past its bounds, never reading any number at all as the readers above do.
    double AsFraction(const Outside::Bounds& bounds, std::string_view what) const;
    /// Null when the node is something else.
    JSONArray AsArray() const;
    JSONClass AsObject() const;

    void SetAsInt(int32_t value) { SetScalar(value); }
    void SetAsLong(int64_t value) { SetScalar(value); }
    void SetAsFloat(float value) { SetScalar(value); }
    void SetAsDouble(double value) { SetScalar(value); }
    void SetAsBool(bool value) { SetScalar(value); }
    /// Stores the date's packed form; a local date is converted to UTC first.
    void SetAsDateTime(Engine::DateTime value);

    std::string ToString() const;

protected:
    enum class Kind { Scalar, Array, Object };
    explicit JSONNode(Kind kind);

private:
    struct Node;
    struct Slot;

    static JSONNode Of(std::shared_ptr<Node> node);
    bool Is(Kind kind) const;
    bool IsPlaceholder() const { return !_node && _slot; }
    JSONNode At(JSONNode child, std::optional<std::string> key) const;
    void Set(std::string_view key, const JSONNode& value);
    void SetScalar(const JSONNode& scalar);
    void Materialise(const JSONNode& created) const;
    JSONNode ContainerOf(Kind kind) const;
    std::string_view TextOrDefault(const char* fallback) const;
    template <class Scalar>
    Scalar ReadScalar(const char* fallback, std::optional<Scalar> (*parse)(std::string_view),
                      std::string_view expected) const;
    void Write(std::string& text) const;

    std::shared_ptr<Node> _node;
    /// Where indexing found this node, or found it missing.
    std::shared_ptr<Slot> _slot;
};

/// A JSON object; members keep their insertion order.
class JSONClass : public JSONNode {
public:
    JSONClass() : JSONNode(Kind::Object) {}

private:
    friend class JSONNode;
    explicit JSONClass(JSONNode node) : JSONNode(std::move(node)) {}
};

/// A JSON array.
class JSONArray : public JSONNode {
public:
    JSONArray() : JSONNode(Kind::Array) {}

private:
    friend class JSONNode;
    explicit JSONArray(JSONNode node) : JSONNode(std::move(node)) {}
};

/// A scalar: `JSONData(5)` holds "5". Texts, numbers and bools also convert to nodes by themselves.
using JSONData = JSONNode;

namespace JSON {
inline JSONNode Parse(std::string_view text) {
    return JSONNode::Parse(text);
}
} // namespace JSON

namespace SimpleJsonUtils {
/// Null for a missing node, the node itself when it is an array, and otherwise a new array around it.
JSONArray EnsureJsonArray(const JSONNode& node);
JSONArray CreateJsonArray(const std::vector<std::string>& texts);
} // namespace SimpleJsonUtils

} // namespace Korvalen::Enterprise
