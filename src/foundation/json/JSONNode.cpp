/*
 * Keeps a JSON tree in shared nodes and lets light handles read and change it. Indexing a missing
 * member gives a placeholder that remembers its parent and key in a slot; its first write goes
 * through Materialise to the parent, which may be a placeholder too, so a chain of missing objects
 * is created from the outermost inwards. The readers either parse a scalar's text and fall back to
 * a zero value, or throw when an amount or fraction is not acceptable. Writing walks the same
 * nodes and quotes every scalar.
 */
#include "foundation/json/JSONNode.h"

#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Korvalen::Enterprise {
namespace {

/// The shorter of two precisions when it reads back as the same number.
template <class Number>
std::string NumberText(Number value, int shortDigits, int fullDigits,
                       std::optional<Number> (*parse)(std::string_view)) {
    // NaN equals nothing, not even itself, so the read-back comparison below could not judge it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // As a float, 0.1 stays "0.1" at 7 digits. 16777216 becomes 1.677722E+07, which does not read
    // back as the same number, so it is written again with 9 digits as "16777216".
    std::string text = fmt::format("{:.{}G}", value, shortDigits);
    return parse(text) == value ? text : fmt::format("{:.{}G}", value, fullDigits);
}

void WriteQuoted(std::string_view value, std::string& text) {
    // The two strings are parallel and must keep the same order: a newline is found at index 2,
    // and Letters[2] is 'n'.
    constexpr std::string_view Escaped = "\b\t\n\f\r\"\\";
    constexpr std::string_view Letters = "btnfr\"\\";
    text += '"';
    for (const char character : value) {
        const size_t escape = Escaped.find(character);
        if (escape != Escaped.npos) {
            text += '\\';
            text += Letters[escape];
        } else if (static_cast<unsigned char>(character) < 0x20) {
            // JSON takes no control character as it is: written raw, it would leave a text that no reader takes.
            text += fmt::format("\\u{:04x}", static_cast<unsigned char>(character));
        } else {
            // Bytes of 0x80 and above, as in UTF-8 text, pass unchanged. The unsigned cast above
            // keeps them from counting as control characters where char is signed.
            text += character;
        }
    }
    text += '"';
}

// Key and Value return references, so a null handle needs a string that outlives the call.
const std::string NoText;

} // namespace

// The shared content behind the handles. In an object, Places maps a name to its index in
// Children, and Gaps lists the indexes that removals left vacant; the three must change together.
// An array uses Children alone.
struct JSONNode::Node {
    struct Child {
        // The name that is written out. The node's own Key can differ, because Set stores a node
        // without touching Key and one node may sit under several parents.
        std::string Name;
        /// Empty in the gap that a removed member of an object left.
        std::shared_ptr<Node> Value;
    };

    // A scalar has no children, so putting something into it does nothing.
    void Put(std::string_view name, std::shared_ptr<Node> value) {
        if (Type == Kind::Array) return Children.push_back({{}, std::move(value)});
        if (Type == Kind::Object) Children[PlaceFor(name)] = {std::string(name), std::move(value)};
    }

    /// A member keeps its place, and a new one fills the latest gap.
    size_t PlaceFor(std::string_view name) {
        // With a, b and c at 0, 1 and 2, removing b leaves the gap 1. A new d then takes place 1,
        // while putting c again finds its entry and returns 2.
        const auto [place, isNew] = Places.emplace(name, Gaps.empty() ? Children.size() : Gaps.back());
        if (isNew && Gaps.empty()) {
            Children.emplace_back();
        } else if (isNew) {
            Gaps.pop_back();
        }
        return place->second;
    }

    std::optional<size_t> PlaceAt(int position) const {
        if (position < 0 || position >= Count()) return std::nullopt;
        if (Gaps.empty()) return position;
        // Positions count only the members present, while places include the gaps. With a, a gap
        // and c, position 1 passes a, skips the gap without being decremented, and ends at place
        // 2. The range check above guarantees that the loop stops inside Children.
        size_t place = 0;
        while (!Children[place].Value || position-- > 0) ++place;
        return place;
    }

    std::shared_ptr<Node> TakeOut(size_t place) {
        // Moving the child out leaves an empty Value behind, which is what marks the gap in an
        // object.
        Child child = std::move(Children[place]);
        if (Type == Kind::Array) {
            // Later elements move down by one, which an object could not allow: the indexes in
            // Places would then point to the wrong members.
            Children.erase(Children.begin() + static_cast<ptrdiff_t>(place));
        } else {
            Places.erase(child.Name);
            Gaps.push_back(place);
        }
        return child.Value;
    }

    int Count() const { return static_cast<int>(Children.size() - Gaps.size()); }

    // Must stay the first field, since a Node is built from its kind alone by aggregate
    // initialisation.
    Kind Type = Kind::Scalar;
    std::string Key;
    std::string Text;
    /// Whether a document that writes its numbers as numbers wrote this scalar as a string.
    bool IsWrittenAsText = false;
    std::vector<Child> Children;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, size_t, std::less<>> Places;
    std::vector<size_t> Gaps;
};

// Where a write through an indexed handle goes. Parent may itself be a placeholder with its own
// slot. The fields are filled in this order by At.
struct JSONNode::Slot {
    JSONNode Parent;
    /// None stands for the end of an array.
    std::optional<std::string> Key;
    // Copies of a placeholder share the slot, so a write through one of them counts for all.
    bool IsUsed = false;
};

JSONNode::JSONNode(Kind kind) : _node(std::make_shared<Node>(kind)) {}

JSONNode::JSONNode(std::string text) : JSONNode(Kind::Scalar) {
    _node->Text = std::move(text);
}

// No text gives a null node, not a scalar with an empty text.
JSONNode::JSONNode(const std::optional<std::string>& text) : JSONNode(text ? JSONNode(*text) : JSONNode()) {}
JSONNode::JSONNode(bool value) : JSONNode(value ? "true" : "false") {}
JSONNode::JSONNode(int64_t value) : JSONNode(std::to_string(value)) {}
JSONNode::JSONNode(float value) : JSONNode(NumberText(value, 7, 9, &Engine::TryParseFloat)) {}
JSONNode::JSONNode(double value) : JSONNode(NumberText(value, 15, 17, &Engine::TryParseDouble)) {}

JSONNode JSONNode::WrittenAsText(std::string text) {
    JSONNode scalar(std::move(text));
    scalar._node->IsWrittenAsText = true;
    return scalar;
}

JSONNode JSONNode::Of(std::shared_ptr<Node> node) {
    JSONNode handle;
    handle._node = std::move(node);
    return handle;
}

JSONNode JSONNode::At(JSONNode child, std::optional<std::string> key) const {
    child._slot = std::make_shared<Slot>(*this, std::move(key));
    return child;
}

// An array ignores the name and gives a placeholder for its end. A scalar or a plain null gives a
// null without a slot, which cannot be written to. A member that exists gets a slot too, so that
// assigning to it replaces it in its parent.
JSONNode JSONNode::operator[](std::string_view key) const {
    if (IsArray()) return At({}, std::nullopt);
    if (!IsObject() && !IsPlaceholder()) return {};
    return At(HasKey(key) ? Of(_node->Children[_node->Places.find(key)->second].Value) : JSONNode(), std::string(key));
}

JSONNode JSONNode::operator[](int index) const {
    // An existing child comes back without a slot, so assigning to it by position throws. Past the
    // end of an array the index is not kept: in an array of 2, index 5 stands for appending.
    if (const auto place = _node ? _node->PlaceAt(index) : std::nullopt) return Of(_node->Children[*place].Value);
    return IsArray() || IsPlaceholder() ? At({}, std::nullopt) : JSONNode();
}

void JSONNode::operator=(const JSONNode& value) && {
    if (!_slot) throw Engine::InvalidOperationError("Only a member of a JSON object can be assigned");
    _slot->Parent.Set(_slot->Key.value_or(""), value);
}

void JSONNode::Set(std::string_view key, const JSONNode& value) {
    // For data["pack"]["id"] = "starter" on an empty object, the missing pack is first added to
    // data as an object, and id is then put into that object.
    if (!_node) return ContainerOf(Kind::Object).Set(key, value);
    if (value) _node->Put(key, value._node);
}

void JSONNode::Add(const JSONNode& node) {
    if (!_node) return ContainerOf(Kind::Array).Add(node);
    Add("", node);
}

void JSONNode::Add(std::string_view key, const JSONNode& node) {
    if (!_node) return ContainerOf(Kind::Object).Add(key, node);
    if (!node) return;
    // The node is shared, so its Key changes for the other handles to it as well.
    node._node->Key = key;
    // A generated name keeps unnamed members from replacing one another; the node's Key stays
    // empty.
    _node->Put(key.empty() && IsObject() ? Engine::Random::Guid() : node._node->Key, node._node);
}

JSONNode JSONNode::Remove(int index) {
    const auto place = _node ? _node->PlaceAt(index) : std::nullopt;
    return place ? Of(_node->TakeOut(*place)) : JSONNode();
}

// Adds the created node to the parent. This handle stays null afterwards, so a second write
// through it would add another node; IsUsed turns that into an error.
void JSONNode::Materialise(const JSONNode& created) const {
    if (!_slot) throw Engine::MissingObjectError("There is no JSON node to write to");
    if (std::exchange(_slot->IsUsed, true)) {
        throw Engine::InvalidOperationError("A missing JSON member can be written only once; index its parent again");
    }
    _slot->Key ? _slot->Parent.Add(*_slot->Key, created) : _slot->Parent.Add(created);
}

// The returned handle shares the node just placed in the tree, so what is added to it appears in
// the document.
JSONNode JSONNode::ContainerOf(Kind kind) const {
    const JSONNode container(kind);
    Materialise(container);
    return container;
}

bool JSONNode::Is(Kind kind) const {
    return _node && _node->Type == kind;
}

const std::string& JSONNode::Key() const {
    return _node ? _node->Key : NoText;
}

const std::string& JSONNode::Value() const {
    return _node ? _node->Text : NoText;
}

void JSONNode::SetValue(std::string text) {
    if (Is(Kind::Scalar)) _node->Text = std::move(text);
}

std::optional<std::string> JSONNode::Text() const {
    return _node ? std::optional(_node->Text) : std::nullopt;
}

int JSONNode::Count() const {
    return _node ? _node->Count() : 0;
}

bool JSONNode::HasKey(std::string_view key) const {
    return _node && _node->Places.contains(key);
}

std::vector<std::pair<std::string, JSONNode>> JSONNode::Members() const {
    std::vector<std::pair<std::string, JSONNode>> members;
    if (!_node) return members;
    for (const auto& [name, value] : _node->Children) {
        // Skips the gaps that removals left in an object.
        if (value) members.emplace_back(name, Of(value));
    }
    return members;
}

std::vector<JSONNode> JSONNode::Childs() const {
    std::vector<JSONNode> children;
    for (const auto& member : Members()) children.push_back(member.second);
    return children;
}

// A missing member gets the fallback in the document, but this handle stays null, so the text
// returned is still empty. Checking IsUsed lets the same placeholder be read again without an
// error.
std::string_view JSONNode::TextOrDefault(const char* fallback) const {
    if (IsPlaceholder() && !_slot->IsUsed) Materialise(fallback);
    return Value();
}

template <class Scalar>
Scalar JSONNode::ReadScalar(const char* fallback, std::optional<Scalar> (*parse)(std::string_view),
                            std::string_view expected) const {
    // A node that holds nothing reads as its default, as the tree means it to; anything else that is not the value
    // asked for (a damaged save's "12abc", a number past its type, a list or a record) is reported, never a silent 0.
    const auto entry = [this] { return fmt::format("The value {:?}", Key()); };
    if (Is(Kind::Array) || Is(Kind::Object)) {
        Outside::RefuseText(entry(), IsArray() ? "[...]" : "{...}", expected);
        return Scalar{};
    }
    const std::string_view text = TextOrDefault(fallback);
    std::optional<Scalar> read = Outside::Parsed<Scalar>(text, entry, parse, expected);
    if constexpr (std::is_floating_point_v<Scalar>) {
        // A number that parsed but is infinite or NaN is reported and then read as 0.
        if (read && !std::isfinite(*read)) {
            Outside::RefuseText(entry(), text, expected);
            read.reset();
        }
    }
    return read.value_or(Scalar{});
}

int32_t JSONNode::AsInt() const {
    return ReadScalar<int32_t>("0", &Engine::TryParseInt, "32-bit whole number");
}

int64_t JSONNode::AsLong() const {
    return ReadScalar<int64_t>("0", &Engine::TryParseLong, "64-bit whole number");
}

// JSON has no infinity and no NaN, and a number that no use can take must not come in as one.
float JSONNode::AsFloat() const {
    return ReadScalar<float>("0", &Engine::TryParseFloat, "finite number");
}

double JSONNode::AsDouble() const {
    return ReadScalar<double>("0", &Engine::TryParseDouble, "finite number");
}

bool JSONNode::AsBool() const {
    return ReadScalar<bool>("false", &Engine::TryParseBool, "true or false");
}

DateTime JSONNode::AsDateTime() const {
    const auto entry = [this] { return fmt::format("The date {:?}", Key()); };
    // Reads Value directly instead of TextOrDefault, so asking for a missing date adds nothing to
    // the document.
    const std::optional<int64_t> packed = Outside::Parsed<int64_t>(Value(), entry, &Engine::TryParseLong, "date");
    try {
        return DateTime::FromBinary(packed.value_or(0));
    } catch (const Engine::ArgumentError&) {
        // The text was a whole number, but its packed form is no valid date.
        Outside::RefuseText(entry(), Value(), "date on the calendar");
        return DateTime::MinValue();
    }
}

int JSONNode::AsAmount(std::string_view what) const {
    // A placeholder is refused here without being materialised, so a failed read leaves the
    // document unchanged.
    if (!_node) throw Outside::RefusedError("{} was not sent", what);
    if (!Is(Kind::Scalar))
        throw Outside::RefusedError("{} is {}, not an amount", what, IsArray() ? "a list" : "a record");
    // Limits how much of a long text is repeated in the error message.
    constexpr std::size_t Shown = 40;
    const std::string& text = _node->Text;
    if (_node->IsWrittenAsText)
        throw Outside::RefusedError("{} {:?} is written as a text, not as a number", what, text.substr(0, Shown));
    return Outside::AmountOfText(text, what);
}

double JSONNode::AsFraction(const Outside::Bounds& bounds, std::string_view what) const {
    if (!_node) throw Outside::RefusedError("{} was not sent", what);
    if (!Is(Kind::Scalar))
        throw Outside::RefusedError("{} is {}, not a number", what, IsArray() ? "a list" : "a record");
    constexpr std::size_t Shown = 40;
    const std::string& text = _node->Text;
    if (_node->IsWrittenAsText)
        throw Outside::RefusedError("{} {:?} is written as a text, not as a number", what, text.substr(0, Shown));
    const std::optional<double> read = Engine::TryParseDouble(text);
    if (!read) throw Outside::RefusedError("{} {:?} is no number", what, text.substr(0, Shown));
    try {
        return Outside::Fraction(*read, text, bounds);
    } catch (const Outside::RefusedError& refused) {
        // Fraction is not told what the number is for, so the name is put in front of its message
        // here.
        throw Outside::RefusedError("{}: {}", what, refused.what());
    }
}

JSONArray JSONNode::AsArray() const {
    // A placeholder becomes an empty array in the document; a scalar or an object gives null and
    // stays as it is.
    return JSONArray(IsPlaceholder() ? ContainerOf(Kind::Array) : IsArray() ? Of(_node) : JSONNode());
}

JSONClass JSONNode::AsObject() const {
    return JSONClass(IsPlaceholder() ? ContainerOf(Kind::Object) : IsObject() ? Of(_node) : JSONNode());
}

void JSONNode::SetScalar(const JSONNode& scalar) {
    // An existing scalar is changed in place, so other handles to it see the new text; SetValue
    // ignores a list or an object.
    _node ? SetValue(scalar.Value()) : Materialise(scalar);
}

void JSONNode::SetAsDateTime(DateTime value) {
    SetAsLong((value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value).ToBinary());
}

std::string JSONNode::ToString() const {
    std::string text;
    // A null node gives an empty string, not the word null.
    if (_node) Write(text);
    return text;
}

// Recurses through the children, so the call depth follows the nesting. An object holding 3 under
// level is written as {"level":"3"}.
void JSONNode::Write(std::string& text) const {
    if (Is(Kind::Scalar)) return WriteQuoted(_node->Text, text);

    text += IsObject() ? "{" : "[ ";
    std::string_view separator;
    for (const auto& [name, value] : Members()) {
        // The exchange yields an empty separator for the first member and a comma for those after
        // it.
        text += std::exchange(separator, ", ");
        if (IsObject()) {
            WriteQuoted(name, text);
            text += ':';
        }
        value.Write(text);
    }
    text += IsObject() ? "}" : " ]";
}

JSONArray SimpleJsonUtils::EnsureJsonArray(const JSONNode& node) {
    // The result is a null array handle, not an empty array, so callers must tell the two apart.
    if (!node) return JSONNode().AsArray();
    if (node.IsArray()) return node.AsArray();
    JSONArray array;
    // The node is shared with the new array rather than copied, and adding it without a name
    // clears its Key.
    array.Add(node);
    return array;
}

JSONArray SimpleJsonUtils::CreateJsonArray(const std::vector<std::string>& texts) {
    JSONArray array;
    // An empty text is kept as an empty scalar, so the array has as many items as the input.
    for (const std::string& text : texts) array.Add(text);
    return array;
}

} // namespace Korvalen::Enterprise
