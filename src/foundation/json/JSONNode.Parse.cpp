#include "foundation/json/JSONNode.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/OutsideForms.h"

#include <algorithm>
#include <charconv>

namespace Korvalen::Enterprise {
namespace {

/// Writing and destroying a tree recurse, so a hostile document must not nest without limit.
constexpr size_t MaxDepth = 256;

/// One pass over a text. It interprets no literals: every value becomes a scalar holding its token.
class TreeParser {
public:
    explicit TreeParser(std::string_view text) : _rest(text) {}

    JSONNode Parse() {
        while (!_rest.empty()) {
            const char character = Take();
            if (character == '"') {
                _quoted = !_quoted;
            } else if (_quoted) {
                ReadQuoted(character);
            } else {
                ReadUnquoted(character);
            }
        }
        if (_quoted) throw Engine::FormatError("JSON Parse: Quotation marks seems to be messed up.");
        // A cut-off text would otherwise come back as its innermost open fragment, which reads as a whole record.
        if (!_open.empty()) throw Engine::FormatError("JSON Parse: The text ends before its brackets close");
        return _current;
    }

private:
    char Take() {
        if (_rest.empty()) throw Engine::FormatError("JSON Parse: The text ends inside an escape sequence");
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    void ReadQuoted(char character) {
        if (character == '\\') {
            ReadEscape();
        } else if (character != '\r' && character != '\n') {
            _token += character;
        }
    }

    void ReadUnquoted(char character) {
        switch (character) {
        case '{': return Open(JSONClass());
        case '[': return Open(JSONArray());
        case '}':
        case ']': return Close();
        case ',': return AddToken(_name);
        case ':': _name = std::exchange(_token, {}); return;
        case '\\': _rest.remove_prefix(_rest.empty() ? 0 : 1); return;
        case ' ':
        case '\t':
        case '\r':
        case '\n': return;
        default: _token += character;
        }
    }

    void ReadEscape() {
        switch (const char character = Take()) {
        case 'b': _token += '\b'; break;
        case 'f': _token += '\f'; break;
        case 'n': _token += '\n'; break;
        case 'r': _token += '\r'; break;
        case 't': _token += '\t'; break;
        case 'u': ReadCodeUnits(); break;
        default: _token += character;
        }
    }

    /// Reads a whole run of \u sequences, so that the halves of a surrogate pair are converted together.
    void ReadCodeUnits() {
        std::u16string units{TakeCodeUnit()};
        while (_rest.starts_with("\\u")) {
            _rest.remove_prefix(2);
            units += TakeCodeUnit();
        }
        _token += Engine::ToUtf8(units);
    }

    char16_t TakeCodeUnit() {
        const std::string_view digits = _rest.substr(0, 4);
        uint16_t unit = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        if (parsed.ptr - digits.data() != 4) throw Engine::FormatError("JSON Parse: Invalid \\u escape sequence");
        _rest.remove_prefix(4);
        return unit;
    }

    void Open(const JSONNode& container) {
        if (_open.size() == MaxDepth) throw Engine::FormatError("JSON Parse: Nested deeper than {} levels", MaxDepth);
        // A container that follows the closed root is a new root, not its child.
        if (!_open.empty()) AddToCurrent(Engine::Trim(_name), container);
        _open.push_back(container);
        _current = container;
        _name.clear();
        _token.clear();
    }

    void Close() {
        if (_open.empty()) throw Engine::FormatError("JSON Parse: Too many closing brackets");
        _open.pop_back();
        AddToken(Engine::Trim(_name));
        if (!_open.empty()) _current = _open.back();
    }

    void AddToken(std::string_view name) {
        if (!_token.empty()) AddToCurrent(name, _token);
        _name.clear();
        _token.clear();
    }

    void AddToCurrent(std::string_view name, const JSONNode& node) {
        if (_current.IsArray()) {
            _current.Add(node);
        } else if (_current && !name.empty()) {
            _current.Add(name, node);
        }
    }

    std::string_view _rest;
    std::vector<JSONNode> _open;
    JSONNode _current;
    std::string _name;
    std::string _token;
    bool _quoted = false;
};

} // namespace

JSONNode JSONNode::Parse(std::string_view text) {
    return TreeParser(text).Parse();
}

} // namespace Korvalen::Enterprise

namespace Korvalen::Json {

namespace {

/// The tree of a strictly parsed value. What a key-by-key reader could not tell from a value that is not there (a text
/// that is no UTF-8, a key written twice) is reported with its path and left out; an empty text is left out too, as
/// the tree's own parser leaves it. No list keeps more than `most` entries, nor one within it more than its own of
/// `bounds`; an object keeps all its members, since it is a record, unless `most` names its bound as a map's. Where
/// `KeepsTexts`, a string is marked as one, for a document that writes its numbers as numbers.
struct TreeReading {
    const Enterprise::Outside::ListBounds& Bounds;
    bool KeepsTexts;
};
Enterprise::JSONNode TreeOf(const Value& value, const TreeReading& reading, std::string_view key);

/// The tree that `read` gives, or none when it is refused.
template <class Read>
Enterprise::JSONNode Kept(Read read) {
    try {
        return read();
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(fmt::format("The value {}", ReadingPath()), refused);
        return {};
    }
}

/// How many entries of `list` are read: no more than `most`, and a list cut short is told of with its path.
std::size_t EntriesOf(const Value& list, std::size_t most) {
    const Detail::ListBound bound(most);
    return Detail::EntriesToRead(list);
}

/// The tree of `value`, the member `key` of its object, or an element of a list (or the document) for an empty one.
Enterprise::JSONNode TreeOf(const Value& value, const TreeReading& reading, std::string_view key) {
    const Enterprise::Outside::ListBounds& bounds = reading.Bounds;
    if (value.IsObject()) {
        Enterprise::JSONClass object;
        const std::vector<Value>& members = value.Members();
        const std::optional<std::size_t> most = bounds.OfMap(key);
        const std::size_t count = most ? EntriesOf(value, *most) : members.size();
        for (std::size_t at = 0; at < count; ++at) {
            const Value& member = members[at];
            const ElementOnPath step(member.Name());
            if (Detail::PassOverRepeated(member)) continue;
            const auto read = [&] {
                member.CheckName();
                return TreeOf(member, reading, member.Name());
            };
            if (!member.Name().empty()) object.Add(member.Name(), Kept(read));
        }
        return object;
    }
    if (value.IsArray()) {
        Enterprise::JSONArray array;
        const std::vector<Value>& elements = value.Elements();
        const std::size_t count = EntriesOf(value, bounds.Of(key));
        for (std::size_t index = 0; index < count; ++index) {
            const ElementOnPath step(index);
            array.Add(Kept([&] { return TreeOf(elements[index], reading, {}); }));
        }
        return array;
    }
    const std::string& text = value.AsScalarText();
    if (text.empty()) return {};
    return reading.KeepsTexts && value.IsString() ? Enterprise::JSONNode::WrittenAsText(text)
                                                  : Enterprise::JSONNode(text);
}

Enterprise::JSONNode ReadTree(std::string_view text, std::string_view what, const TreeReading& reading) {
    // Nothing at all is a document that was never stored or sent, not a damaged one.
    if (Engine::Trim(text).empty()) return {};
    try {
        Enterprise::Outside::CheckWeight(text.size());
        const OutsideDocument outside(what);
        const Value root = Value::Parse(text, reading.Bounds);
        // As the tree's own parser does, a text without an object or array gives no tree.
        if (!root.IsObject() && !root.IsArray()) return {};
        return TreeOf(root, reading, {});
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(what, refused);
        throw;
    }
}

} // namespace

// A stored tree is the game's own writing, which puts every scalar in quotes, its amounts too.
template <>
Enterprise::JSONNode ReadOutside<Enterprise::JSONNode>(std::string_view text, std::string_view what) {
    return ReadTree(text, what, {.Bounds = {}, .KeepsTexts = false});
}

Enterprise::JSONNode ReadOutsideTree(std::string_view text, std::string_view what,
                                     const Enterprise::Outside::ListBounds& bounds) {
    return ReadTree(text, what, {.Bounds = bounds, .KeepsTexts = true});
}

template <>
Enterprise::JSONNode ReadContent<Enterprise::JSONNode>(const Engine::TextAsset& file,
                                                       const std::source_location& reader) {
    return Enterprise::JSONNode::Parse(Detail::ContentText(file, reader));
}

namespace Detail {

const std::string& ContentText(const Engine::TextAsset& file, const std::source_location& reader) {
    if (!file.IsGameFile())
        throw Engine::ContentError(
            "{}:{}: reads as the game's content a text that no file of the game's gave: a "
            "document from outside is read through Json::ReadOutside",
            std::string_view(reader.file_name()).substr(std::string_view(reader.file_name()).starts_with("./") ? 2 : 0),
            reader.line());
    return file.Text;
}

} // namespace Detail
} // namespace Korvalen::Json
