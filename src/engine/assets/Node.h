#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

/// A value of a content file that knows where it was written. Immutable and cheap to copy.
/// Asking for the wrong kind throws a `ContentError` with the file and line.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    /// A null node, which is also what an absent key gives.
    Node() = default;
    static Node Parse(std::string_view yaml, std::string file);

    Kind GetKind() const;
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    explicit operator bool() const { return GetKind() != Kind::Null; }

    const std::string& Text() const;
    /// True for a scalar in quotes or a block, which is a text even if it looks like a number.
    bool IsQuoted() const;
    std::optional<double> TryNumber() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;

    /// A list's items, or a map's entries in the file's order. A null node has none of either.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    /// The value of a map's key; null when absent.
    const Node& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// The value of a key that must be there.
    const Node& At(std::string_view key) const;
    /// Fails on any key that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    const std::string& File() const;
    int Line() const;
    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    // New nodes that count as written where this one is.
    Node MakeScalar(std::string text, bool isQuoted = false) const;
    Node MakeList(std::vector<Node> items) const;
    Node MakeMap(std::vector<Entry> entries) const;
    Node Without(std::initializer_list<std::string_view> keys) const;
    /// This node with `overrides` on top: maps merge key by key, anything else is replaced.
    Node MergedWith(const Node& overrides) const;

private:
    friend class YamlReader;
    struct Data;

    explicit Node(Data data);
    Data Derive(Kind kind) const;

    std::shared_ptr<const Data> _data;
};

/// `for (const auto& [key, value] : node.Entries())`
struct Node::Entry {
    std::string Key;
    Node Value;
};

} // namespace Korvalen::Engine
