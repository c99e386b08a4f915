/*
 * Parses YAML into a tree of nodes that remember the file and line they were written at, and reads
 * typed values out of it. `YamlReader` walks libyaml's events recursively, holding one event at a
 * time, while merging and editing build new nodes that keep a source position. The typed readers
 * check kind and format as they go, and what they refuse ends in a `ContentError` that names the
 * place.
 */
#include "engine/assets/Node.h"

#include "engine/core/Error.h"

#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace Korvalen::Engine {

struct Node::Data {
    Kind Type = Kind::Null;
    std::shared_ptr<const std::string> File;
    int Line = 0;
    bool IsQuoted = false;
    std::string Text;
    std::vector<Node> Items;
    std::vector<Entry> Entries;
};

/// Builds nodes from libyaml's events. Anchors, aliases and the merge key "<<" work as usual.
class YamlReader {
public:
    // libyaml does not copy the text, so it must outlive the reader. An empty view may hold a null
    // pointer, which libyaml does not accept, hence the literal.
    YamlReader(std::string_view yaml, std::string file) : _file(std::make_shared<std::string>(std::move(file))) {
        yaml_parser_initialize(&_parser);
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const yaml_char_t*>(yaml.empty() ? "" : yaml.data()),
                                     yaml.size());
    }

    ~YamlReader() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Node ReadDocument() {
        Next();
        // The first event opens the stream; the second opens a document or, for text without one,
        // ends the stream, which gives a null node. Later documents are not read.
        if (Next() != YAML_DOCUMENT_START_EVENT) return Node(Here(Node::Kind::Null));
        Next();
        const Node root = ReadValue();
        Next();
        return root;
    }

private:
    static std::string ToText(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    yaml_event_type_t Next() {
        // Frees the strings of the last event, so whatever is needed from it must be copied before
        // the next call.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event))
            throw ContentError("{}:{}: {}", *_file, _parser.problem_mark.line + 1,
                               _parser.problem ? _parser.problem : "unreadable");
        return _event.type;
    }

    Node::Data Here(Node::Kind kind) const { return {kind, _file, static_cast<int>(_event.start_mark.line) + 1}; }

    // Expects `_event` to be the value's first event and leaves it at the value's last, so callers
    // call `Next` before each value.
    Node ReadValue() {
        if (_event.type == YAML_ALIAS_EVENT) return ReadAlias();
        const bool isScalar = _event.type == YAML_SCALAR_EVENT;
        const bool isList = _event.type == YAML_SEQUENCE_START_EVENT;
        const auto& start = _event.data;
        const std::string anchor = ToText(isScalar ? start.scalar.anchor
                                          : isList ? start.sequence_start.anchor
                                                   : start.mapping_start.anchor);
        const Node value = isScalar ? ReadScalar() : isList ? ReadList() : ReadMap();
        // Stored only once the value is complete, so an alias cannot refer to the value that
        // contains it. An anchor name used again replaces the earlier one for the aliases that
        // follow.
        if (!anchor.empty()) _anchors[anchor] = value;
        return value;
    }

    Node ReadAlias() {
        const auto anchor = _anchors.find(ToText(_event.data.alias.anchor));
        if (anchor == _anchors.end()) Node(Here(Node::Kind::Null)).Fail("unknown anchor");
        return anchor->second;
    }

    Node ReadScalar() {
        Node::Data data = Here(Node::Kind::Scalar);
        data.Text = ToText(_event.data.scalar.value);
        data.IsQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Quotes make the difference: a plain null or nothing at all is null, while "null" and ""
        // in quotes stay text.
        if (!data.IsQuoted && (data.Text.empty() || data.Text == "~" || data.Text == "null"))
            data.Type = Node::Kind::Null;
        return Node(std::move(data));
    }

    Node ReadList() {
        Node::Data data = Here(Node::Kind::List);
        while (Next() != YAML_SEQUENCE_END_EVENT) data.Items.push_back(ReadValue());
        return Node(std::move(data));
    }

    Node ReadMap() {
        Node::Data data = Here(Node::Kind::Map);
        Node inherited;
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadValue();
            if (std::ranges::count(data.Entries, key.Text(), &Node::Entry::Key))
                key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
            Next();
            if (key.Text() == "<<")
                inherited = ReadValue();
            else
                data.Entries.push_back({key.Text(), ReadValue()});
        }
        // Merged last, so the map's own keys win wherever "<<" stands in it. Without "<<",
        // `inherited` is null and the map comes back unchanged.
        return inherited.MergedWith(Node(std::move(data)));
    }

    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Node> _anchors;
};

namespace {

// `from_chars` refuses a leading plus and stops without an error at the first character that does
// not fit, so the plus is dropped and the end compared: "+5" gives 5, "5px" gives nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

Node::Node(Data data) : _data(std::make_shared<Data>(std::move(data))) {}

Node Node::Parse(std::string_view yaml, std::string file) {
    return YamlReader(yaml, std::move(file)).ReadDocument();
}

Node::Kind Node::GetKind() const {
    return _data ? _data->Type : Kind::Null;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return _data->Text;
}

bool Node::IsQuoted() const {
    return _data && _data->IsQuoted;
}

std::optional<double> Node::TryNumber() const {
    return IsScalar() ? ParseWhole<double>(Text()) : std::nullopt;
}

bool Node::AsBool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not \"{}\"", Text()));
    return Text() == "true";
}

int Node::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is too large", number));
    return static_cast<int>(number);
}

int64_t Node::AsInt64() const {
    if (const auto number = ParseWhole<int64_t>(Text())) return *number;
    Fail(fmt::format("expected a whole number, not \"{}\"", Text()));
}

float Node::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Node::AsDouble() const {
    if (const auto number = TryNumber()) return *number;
    Fail(fmt::format("expected a number, not \"{}\"", Text()));
}

std::span<const Node> Node::Items() const {
    if (!*this) return {};
    if (!IsList()) Fail("expected a list");
    return _data->Items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!*this) return {};
    if (!IsMap()) Fail("expected keys and values");
    return _data->Entries;
}

const Node& Node::operator[](std::string_view key) const {
    // Static, so that the returned reference stays valid after the call. A reference to a found
    // value lives only as long as the data that holds it.
    static const Node absent;
    for (const Entry& entry : Entries()) {
        if (entry.Key == key) return entry.Value;
    }
    return absent;
}

bool Node::Has(std::string_view key) const {
    return IsMap() && std::ranges::count(Entries(), key, &Entry::Key) > 0;
}

const Node& Node::At(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // Fails on the value, so the message gives the line of the unknown key's value and not the
        // one where the map begins.
        if (std::ranges::count(keys, key) == 0)
            value.Fail(fmt::format("unknown key \"{}\"; the keys here are {}", key, fmt::join(keys, ", ")));
    }
}

const std::string& Node::File() const {
    static const std::string nowhere;
    return _data && _data->File ? *_data->File : nowhere;
}

int Node::Line() const {
    return _data ? _data->Line : 0;
}

std::string Node::Where() const {
    return fmt::format("{}:{}", File(), Line());
}

void Node::Fail(std::string_view message) const {
    throw ContentError("{}: {}", Where(), message);
}

// Nodes made from this one take its file and line, so that a later failure still leads to the
// written content.
Node::Data Node::Derive(Kind kind) const {
    return {kind, _data ? _data->File : nullptr, Line()};
}

Node Node::MakeScalar(std::string text, bool isQuoted) const {
    Data data = Derive(Kind::Scalar);
    data.Text = std::move(text);
    data.IsQuoted = isQuoted;
    return Node(std::move(data));
}

Node Node::MakeList(std::vector<Node> items) const {
    Data data = Derive(Kind::List);
    data.Items = std::move(items);
    return Node(std::move(data));
}

Node Node::MakeMap(std::vector<Entry> entries) const {
    Data data = Derive(Kind::Map);
    data.Entries = std::move(entries);
    return Node(std::move(data));
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    // Returning early also covers nodes that are not maps, for which `Has` is false and `_data`
    // may be null.
    if (std::ranges::none_of(keys, [this](std::string_view key) { return Has(key); })) return *this;
    std::vector<Entry> entries = _data->Entries;
    std::erase_if(entries, [&](const Entry& entry) { return std::ranges::count(keys, entry.Key) > 0; });
    return MakeMap(std::move(entries));
}

// Maps merge key by key at every depth; anything else, lists included, is replaced whole by
// `overrides`. {A: 1, B: {C: 2}} merged with {B: {D: 3}} gives {A: 1, B: {C: 2, D: 3}}. Keys keep
// this node's order with new ones at the end, and the entries are a copy, so neither input
// changes.
Node Node::MergedWith(const Node& overrides) const {
    if (!IsMap() || !overrides.IsMap()) return overrides;
    std::vector<Entry> entries = _data->Entries;
    for (const Entry& entry : overrides.Entries()) {
        const auto existing = std::ranges::find(entries, entry.Key, &Entry::Key);
        if (existing == entries.end())
            entries.push_back(entry);
        else
            existing->Value = existing->Value.MergedWith(entry.Value);
    }
    return overrides.MakeMap(std::move(entries));
}

} // namespace Korvalen::Engine
