/*
 * Loads rectangles from content, by single properties or by the one-line short form under "place".
 * The reader splits the text into words and takes them clause by clause, gathering anchors, sizes
 * and margins in its own fields. Only after the last word does it turn them into the values of the
 * RectTransform, since a stretch and its margin may come in either order.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Describe.h"
#include <charconv>
#include <sstream>

namespace Korvalen::Engine {
namespace {

constexpr std::pair<std::string_view, Vector2> Presets[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// The whole word has to be a number: "600x120" parses up to the x and so counts as none. That is
// how the reader tells an optional number from the next clause.
std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// Reads the short form of a rectangle, such as "top 600x120 at 0 -40" (see docs/content/screens.md).
class PlacementReader {
public:
    explicit PlacementReader(const Node& node) : _node(node) {
        std::istringstream text(node.Text());
        for (std::string word; text >> word;) _words.push_back(word);
    }

    void ReadInto(RectTransform& rect) {
        while (_next < _words.size()) ReadClause(_words[_next++], rect);

        // What the text leaves out comes from the reader's defaults, not from the rectangle's
        // current values: a centred 100x100 at 0 0.
        Vector2 size = _size;
        Vector2 position = _position;
        // Without a pivot clause the preset's point serves as the pivot too, so "top 600x120 at 0
        // -40" hangs its top edge 40 units below the parent's.
        const Vector2 pivot = _pivot.value_or(_anchor);
        const Vector2 lowMargin{_margin.Left, _margin.Bottom};
        for (const Axis axis : {Horizontal, Vertical}) {
            if (_anchorMin[axis] == _anchorMax[axis]) continue;
            // On a stretched axis the margin replaces the size. Margins of 10 left and 30 right
            // with a centre pivot give a size difference of -40 and a position of 10 - 20 = -10,
            // so the edges lie 10 and 30 inside.
            size[axis] = -_margin.Total(axis);
            position[axis] += lowMargin[axis] + size[axis] * pivot[axis];
        }
        rect.SetAnchors(_anchorMin, _anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
    }

private:
    void ReadClause(std::string_view word, RectTransform& rect) {
        if (word == "fill") {
            ReadSize("*x*");
            if (NextNumber()) _margin = ReadInsets();
        } else if (word == "at") {
            _position = ReadPair();
        } else if (word == "margin") {
            _margin = ReadInsets();
        } else if (word == "pivot") {
            _pivot = ReadPair();
        } else if (word == "anchor") {
            _anchorMin = ReadPair();
            _anchorMax = NextNumber() ? ReadPair() : _anchorMin;
        } else if (word == "scale") {
            const float x = ReadNumber();
            // One number scales all three axes; two leave z at 1.
            rect.SetLocalScale(NextNumber() ? Vector3(x, ReadNumber(), 1) : Vector3(x));
        } else if (word == "ltr") {
            rect.SetKeepsLeftToRight(true);
        } else if (word == "reading") {
            rect.SetFollowsReading(true);
        } else if (word == "turn") {
            rect.SetLocalEulerAngles({0, 0, ReadNumber()});
        } else if (!ReadPreset(word)) {
            ReadSize(word);
        }
    }

    bool ReadPreset(std::string_view word) {
        for (const auto& [name, anchor] : Presets) {
            if (name != word) continue;
            _anchor = anchor;
            for (const Axis axis : {Horizontal, Vertical}) {
                // An axis that is already stretched stays so, which makes "*x120 top" and "top
                // *x120" the same.
                if (_anchorMin[axis] == _anchorMax[axis]) _anchorMin[axis] = _anchorMax[axis] = anchor[axis];
            }
            return true;
        }
        return false;
    }

    /// "600x120", "*x120" or, for a square, "96".
    void ReadSize(std::string_view word) {
        const size_t cross = word.find('x');
        // Without an x the one word serves both sides, so "96" is a square and "*" stretches both
        // ways.
        const std::string_view sides[] = {word.substr(0, cross), cross == word.npos ? word : word.substr(cross + 1)};
        for (const Axis axis : {Horizontal, Vertical}) {
            if (sides[axis] == "*") {
                _anchorMin[axis] = 0;
                _anchorMax[axis] = 1;
            } else if (const std::optional<float> side = ToNumber(sides[axis])) {
                _size[axis] = *side;
            } else {
                _node.Fail(fmt::format("'{}' means nothing in a rect", word));
            }
        }
    }

    // Only looks; ReadNumber moves on.
    std::optional<float> NextNumber() const { return _next < _words.size() ? ToNumber(_words[_next]) : std::nullopt; }

    float ReadNumber() {
        const std::optional<float> number = NextNumber();
        // There is a word before to name, since numbers are read only after a clause's first word
        // has been taken.
        if (!number) _node.Fail(fmt::format("expected a number after '{}'", _words[_next - 1]));
        ++_next;
        return *number;
    }

    Vector2 ReadPair() {
        const float x = ReadNumber();
        return {x, ReadNumber()};
    }

    Insets ReadInsets() {
        // Takes each number that follows, so a square size can't stand right after a margin:
        // "margin 8 96" is a margin of two numbers.
        std::vector<float> numbers;
        while (NextNumber()) numbers.push_back(ReadNumber());
        const std::optional<Insets> insets = Insets::FromNumbers(numbers);
        if (!insets) _node.Fail("a margin is one number, two (x y) or four (left top right bottom)");
        return *insets;
    }

    const Node& _node;
    std::vector<std::string> _words;
    size_t _next = 0;
    Vector2 _anchor{0.5f};
    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    std::optional<Vector2> _pivot;
    Vector2 _size{100};
    Vector2 _position{0};
    Insets _margin;
};

} // namespace

DESCRIBE(RectTransform, Transform) {
    type.Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Key("place",
             [](RectTransform& rect, const Node& node, LoadContext&) { PlacementReader(node).ReadInto(rect); });
    // Changes one value and leaves the rest, as "size" does, while "place" sets anchors, pivot,
    // size and position together.
    type.Key("at", [](RectTransform& rect, const Node& node, LoadContext& context) {
        rect.SetAnchoredPosition(Read<Vector2>(node, context));
    });
    type.Key("size", [](RectTransform& rect, const Node& node, LoadContext& context) {
        rect.SetSizeDelta(Read<Vector2>(node, context));
    });
    type.Key("ltr", [](RectTransform& rect, const Node& node, LoadContext& context) {
        rect.SetKeepsLeftToRight(Read<bool>(node, context));
    });
    type.Shorthand({"place"});
}

} // namespace Korvalen::Engine
