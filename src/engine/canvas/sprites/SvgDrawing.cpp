/*
 * Rewrites one picture of an SVG file as self-contained text, and later rasterises that text at a
 * wanted size. `Read` parses the file, picks the root or a symbol and gives it to a builder made
 * for that one picture. The builder reads the box and the slice borders, then walks the tree,
 * expanding `use`, filling in the current colour and gathering the gradients that the paint refers
 * to. Gradients and shapes together become `Body`, which `Rasterise` wraps in an outer element
 * that scales it to the pixels asked for.
 */
#include "engine/canvas/sprites/SvgDrawing.h"

#include "engine/canvas/sprites/XmlElement.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace Korvalen::Engine {
namespace {

// Groups and expanded uses both count towards it. Without a limit, a `use` inside its own target
// would expand forever.
constexpr int MaxNesting = 40;
constexpr std::array<std::string_view, 8> Shapes{"g",       "path", "rect",     "circle",
                                                 "ellipse", "line", "polyline", "polygon"};
// Skipped where they stand among the children; a symbol or gradient is reached by its id instead.
// A child named neither here nor in `Shapes`, other than `use`, is an error.
constexpr std::array<std::string_view, 6> Definitions{"defs",           "symbol", "linearGradient",
                                                      "radialGradient", "title",  "desc"};

bool IsAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// Passes over whatever is not a number, so commas, blanks and units all separate: "0 0 24,24"
// gives four numbers and "12px" gives 12.
std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* next = text.data(); next < end;) {
        float number = 0;
        const auto result = std::from_chars(next, end, number);
        if (result.ec == std::errc()) {
            numbers.push_back(number);
        }
        // A failed parse leaves `ptr` at `next`, so at least one character is passed to keep the
        // loop moving.
        next = std::max(result.ptr, next + 1);
    }
    return numbers;
}

float ReadNumber(std::string_view text, float fallback) {
    const std::vector<float> numbers = ReadNumbers(text);
    return numbers.empty() ? fallback : numbers.front();
}

/// Rewrites one picture of a file into the plain shapes, groups and gradients that the rasteriser understands.
class DrawingBuilder {
public:
    // Keeps a reference and a view, so the root and the file name must outlive the builder.
    DrawingBuilder(const XmlElement& root, std::string_view file) : _root(root), _file(file) {}

    SvgDrawing Build(const XmlElement& source) {
        SvgDrawing drawing;
        const Vector4 box = ViewBox(source);
        // The whole file is recognised by address, so the caller must pass the root itself and not
        // a copy.
        drawing.Name = &source == &_root ? "" : source.Attribute("id");
        drawing.Origin = {box.x, box.y};
        drawing.Size = {box.z, box.w};
        drawing.Border = Border(source);
        drawing.Detail = ReadNumber(source.Attribute("data-detail"), 1);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(drawing.Detail > 0 && drawing.Detail <= 1))
            Fail(source, "data-detail is a share of the pixels, above 0 and at most 1");
        if (box.z <= 0 || box.w <= 0) {
            Fail(source, "a sprite needs a viewBox");
        }

        // Paint set on the root is inherited by every symbol.
        XmlElement wrapper{.Name = "g", .Attributes = _root.Attributes, .Children = {source}};
        // `Flatten` accepts neither `svg` nor `symbol`, so the copy passes as a group.
        wrapper.Children.front().Name = "g";
        const XmlElement shapes = Flatten(wrapper, "black", 0);
        // Must follow `Flatten`, which fills `_gradientText` as it meets references.
        drawing.Body = "<defs>" + _gradientText + "</defs>";
        shapes.AppendTo(drawing.Body);
        return drawing;
    }

private:
    /// x, y, width, height. A symbol without a box of its own has the file's.
    Vector4 ViewBox(const XmlElement& element) const {
        const std::vector<float> box = ReadNumbers(element.Attribute("viewBox"));
        if (box.size() == 4) {
            return {box[0], box[1], box[2], box[3]};
        }
        // Recurses once at most, since the second call is for the root. A root without four
        // numbers falls back to its width and height, and a missing one becomes 0, which `Build`
        // refuses.
        if (&element != &_root) {
            return ViewBox(_root);
        }
        return {0, 0, ReadNumber(element.Attribute("width"), 0), ReadNumber(element.Attribute("height"), 0)};
    }

    Vector4 Border(const XmlElement& element) const {
        const std::vector<float> slice = ReadNumbers(element.Attribute("data-slice"));
        switch (slice.size()) {
        case 0: return Vector4(0);
        case 1: return Vector4(slice[0]);
        case 2: return {slice[0], slice[1], slice[0], slice[1]};
        // The file's order is left, top, right, bottom but the result's is left, bottom, right,
        // top: "1 2 3 4" becomes (1, 4, 3, 2).
        case 4: return {slice[0], slice[3], slice[2], slice[1]};
        default: Fail(element, "data-slice takes one number, two (x y) or four (left top right bottom)");
        }
    }

    // Returns a resolved copy. `color` is the value that `currentColor` has at this point of the
    // tree; an element with a `color` of its own replaces it for itself and its descendants.
    XmlElement Flatten(const XmlElement& source, std::string_view color, int depth) {
        if (depth > MaxNesting) {
            Fail(source, "<use> refers to itself");
        }
        if (source.Name == "use") {
            // The expansion is flattened in turn, so a target that holds further uses is resolved
            // as well.
            return Flatten(ExpandUse(source), color, depth + 1);
        }
        if (!IsAmong(source.Name, Shapes)) {
            Fail(source, fmt::format("<{}> cannot be drawn", source.Name));
        }
        if (!source.Attribute("color").empty()) {
            color = source.Attribute("color");
        }
        XmlElement result{.Name = source.Name, .Attributes = source.Attributes};
        ResolvePaint(result, source, color);
        for (const XmlElement& child : source.Children) {
            if (!IsAmong(child.Name, Definitions)) {
                result.Children.push_back(Flatten(child, color, depth + 1));
            }
        }
        return result;
    }

    // Changes the copied attributes in `result`. Errors go by `source`, because the copy carries
    // no line.
    void ResolvePaint(XmlElement& result, const XmlElement& source, std::string_view color) {
        for (auto& [name, value] : result.Attributes) {
            if (name == "clip-path" || name == "mask" || name == "filter") {
                Fail(source, fmt::format("'{}' is not supported", name));
            }
            if (value == "currentColor") {
                value = color;
            } else if (value.starts_with("url(#")) {
                // Cuts the id out of the reference: in "url(#sky)" the bracket is at 8, so 3
                // characters from position 5 give "sky".
                IncludeGradient(source, value.substr(5, value.find(')') - 5));
            }
        }
    }

    // Turns a `use` into a group around a copy of its target, which leaves the original unchanged
    // for other uses.
    XmlElement ExpandUse(const XmlElement& use) const {
        std::string_view link = use.Attribute("href").empty() ? use.Attribute("xlink:href") : use.Attribute("href");
        XmlElement target = Find(use, link.substr(link.starts_with('#') ? 1 : 0));
        // The offset is applied inside the element's own transform: with "scale(2)" an x of 10
        // moves the target by 20.
        std::string transform = fmt::format("{} translate({} {})", use.Attribute("transform"),
                                            ReadNumber(use.Attribute("x"), 0), ReadNumber(use.Attribute("y"), 0));
        if (target.Name == "symbol") {
            const Vector4 box = ViewBox(target);
            const float width = ReadNumber(use.Attribute("width"), box.z);
            // A missing height keeps the proportions: a box of 20 by 10 used at width 40 gets
            // height 20, so both scales are 2. The last translate brings the box's corner to the
            // origin before scaling.
            const float height = ReadNumber(use.Attribute("height"), box.w * width / box.z);
            transform += fmt::format(" scale({} {}) translate({} {})", width / box.z, height / box.w, -box.x, -box.y);
            target.Name = "g";
        }
        // The group keeps the attributes of the `use`, so paint set there is inherited by the
        // target, and its line for errors.
        XmlElement group{.Name = "g", .Attributes = use.Attributes, .Children = {std::move(target)}, .Line = use.Line};
        group.SetAttribute("transform", transform);
        return group;
    }

    void IncludeGradient(const XmlElement& user, const std::string& id) {
        // Many shapes may share a gradient, but its definition is written only once per drawing.
        if (!_gradientIds.insert(id).second) {
            return;
        }
        XmlElement gradient = Find(user, id);
        if (gradient.Attribute("gradientUnits") != "userSpaceOnUse") {
            // The rasteriser takes a bare number for a length, even where it means a fraction of the shape.
            for (std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const std::string_view value = gradient.Attribute(name);
                if (!value.empty() && !value.ends_with('%')) {
                    // "0.5" becomes "50%". A value that is already a percentage stays as it is,
                    // and an absent one is not added. Gradients in user space are left out because
                    // their numbers are real lengths.
                    gradient.SetAttribute(name, fmt::format("{}%", ReadNumber(value, 0) * 100));
                }
            }
        }
        gradient.AppendTo(_gradientText);
    }

    const XmlElement& Find(const XmlElement& user, std::string_view id) const {
        // An empty id must not reach `FindById`: an absent attribute reads as empty, so it would
        // match the first element without an id.
        const XmlElement* found = id.empty() ? nullptr : _root.FindById(id);
        if (!found) {
            Fail(user, fmt::format("nothing has the id '{}'", id));
        }
        return *found;
    }

    [[noreturn]] void Fail(const XmlElement& element, std::string_view message) const {
        throw ContentError("{}:{}: {}", _file, element.Line, message);
    }

    const XmlElement& _root;
    std::string_view _file;
    std::set<std::string> _gradientIds;
    std::string _gradientText;
};

} // namespace

std::vector<std::string> SvgDrawing::Names(std::string_view text, std::string_view file) {
    const XmlElement root = XmlElement::Parse(text, file);
    std::vector<std::string> names;
    for (const XmlElement& child : root.Children) {
        if (child.Name == "symbol") {
            names.emplace_back(child.Attribute("id"));
        }
    }
    return names;
}

std::optional<SvgDrawing> SvgDrawing::Read(std::string_view text, std::string_view file, std::string_view name) {
    const XmlElement root = XmlElement::Parse(text, file);
    for (const XmlElement& child : root.Children) {
        // One child that is not a definition is enough for the file to count as a picture. A file
        // of nothing but symbols has none under the empty name.
        if (name.empty() && !IsAmong(child.Name, Definitions)) {
            return DrawingBuilder(root, file).Build(root);
        }
        if (child.Name == "symbol" && child.Attribute("id") == name) {
            return DrawingBuilder(root, file).Build(child);
        }
    }
    return std::nullopt;
}

// The transform works from right to left: the origin moves to zero, then each axis is scaled by
// itself. A box from (-10, -10) of 20 by 20, drawn at 40 by 80, is scaled by 2 and 4. `Size` must
// not be zero, which `Build` makes sure of.
Bitmap SvgDrawing::Rasterise(int width, int height) const {
    const std::string text = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({} {}) translate({} {})">{}</g></svg>)svg", width, height,
        static_cast<float>(width) / Size.x, static_cast<float>(height) / Size.y, -Origin.x, -Origin.y, Body);
    std::optional<Bitmap> pixels = Bitmap::Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!pixels) {
        throw ContentError("Cannot draw the sprite '{}'", Name);
    }
    return std::move(*pixels);
}

} // namespace Korvalen::Engine
