/*
 * Keeps a label's layout and measured sizes until its text, settings or rectangle change, and
 * builds its mesh from that layout. Changed settings and text end in `Invalidate`, which drops
 * what was kept; the next request for the layout, the mesh or a preferred size works it out again.
 * Preferred sizes are measured in a layout apart from the label's own, so asking for them leaves
 * the drawn one as it is.
 */
#include "engine/canvas/text/Text.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/Static.h"

namespace Korvalen::Engine {
namespace {

/// In ems.
constexpr float BoldSpread = 0.016f;
constexpr float ItalicSlant = 0.2f;

// Taken off before rounding up, so that a width of 40.004 measures 40 and not 41.
constexpr float RoundingSlack = 0.01f;

struct MeasuringLayout : TextLayout {};

/// `min` and `max` are the corners of the glyph's ink.
void AddGlyph(UiMesh& mesh, const CharacterBox& character, const Glyph& glyph, Vector2 min, Vector2 max,
              const Color& color) {
    for (UiVertex& vertex : mesh.AddQuad(min, max, color, glyph.ToTexels(glyph.InkMin), glyph.ToTexels(glyph.InkMax))) {
        vertex.Glyph = &glyph;
        if (character.Bold) vertex.Spread = BoldSpread * character.FontSize;
        // The slant turns about the baseline: a corner 20 above the pen moves 4 to the right, one
        // 5 below it moves 1 to the left.
        if (character.Italic) vertex.Position.x += ItalicSlant * (vertex.Position.y - character.Pen.y);
    }
}

} // namespace

DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

DESCRIBE(Text, Graphic) {
    // Text set through this property is the game's own, so its tags are read.
    type.Property("Text", &Text::Content, &Text::SetContent);
    type.Property("Font", &Text::Font, &Text::SetFont);
    type.Property("Size", &Text::FontSize, &Text::SetFontSize);
    type.Property("Style", &Text::Style, &Text::SetStyle);
    type.Property("Align", &Text::Alignment, &Text::SetAlignment);
    type.Property("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    type.Property("RichText", &Text::SupportsRichText, &Text::SetSupportsRichText);
    type.Property("Wrap", &Text::Wraps, &Text::SetWraps);
    type.Property("Truncate", &Text::Truncates, &Text::SetTruncates);
    type.Property("AlignByGeometry", &Text::AlignsByGeometry, &Text::SetAlignsByGeometry);
    type.Property("BestFit", &Text::BestFit, &Text::SetBestFit);
    type.Property("MinSize", &Text::MinSize, &Text::SetMinSize);
    type.Property("MaxSize", &Text::MaxSize, &Text::SetMaxSize);
    type.Shorthand({"Text", "Size", "Color", "Align"});
}

TextSettings Text::Settings() const {
    TextSettings settings = _settings;
    // Only the copy loses its tags; the stored setting holds again after the next `SetContent`.
    settings.RichText &= !_plain;
    settings.Extents = RectTransform().Size();
    settings.Pivot = RectTransform().ShownPivot();
    if (RectTransform().MirrorsChildren()) settings.Alignment = Mirrored(settings.Alignment);
    return settings;
}

const TextLayout& Text::CurrentLayout() {
    const TextSettings settings = Settings();
    // The settings do not hold the text, so a new text lays out again only because `Invalidate`
    // has emptied `_laidOutWith`.
    if (!Assign(_laidOutWith, settings)) return _layout;
    _layout.Populate(_shown, settings);
    return _layout;
}

float Text::PreferredWidth() {
    // A width of 0 sets no limit, so only hard breaks end a line.
    if (!_preferredWidth) _preferredWidth = MeasureAtFullSize(0).x;
    return *_preferredWidth;
}

float Text::PreferredHeight() {
    // `Assign` stands first so that the new width is stored even when no height is kept yet.
    if (Assign(_widthOfPreferredHeight, RectTransform().Width()) || !_preferredHeight) {
        _preferredHeight = MeasureAtFullSize(_widthOfPreferredHeight).y;
    }
    return *_preferredHeight;
}

LayoutSizes Text::Measure(Axis axis) {
    return {.Preferred = axis == Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::SetPlainContent(const OutsideText& text) {
    _plainText = text.Written();
    SetPlain(true);
    SetShownText(InDrawingOrder(WithMarksBounded(text.Written())));
}

void Text::SetShownText(std::string_view text) {
    if (Assign(_shown, text)) Invalidate();
}

void Text::PopulateMesh(UiMesh& mesh) {
    const TextLayout& layout = CurrentLayout();
    // Characters cut off by truncation get no quad.
    for (const CharacterBox& character : std::span(layout.Characters()).first(layout.VisibleCharacterCount())) {
        // A tag's colour replaces the label's, but fades with it: alpha 0.5 in a label at 0.5
        // gives 0.25.
        const Engine::Color color =
            character.HasColor ? character.Color.WithAlpha(character.Color.a * Color().a) : Color();
        if (character.Glyph) {
            AddGlyph(mesh, character, *character.Glyph, character.Min, character.Max, color);
        } else if (character.ShapedCount > 0) {
            // The character that starts a shaped cluster carries all its glyphs, one quad for each
            // with ink. Their offsets are in ems from its pen.
            for (const ClusterGlyph& glyph : layout.ShapedGlyphs(character)) {
                if (!glyph.Glyph) continue;
                const Vector2 pen = character.Pen + glyph.Offset * character.FontSize;
                AddGlyph(mesh, character, *glyph.Glyph, pen + glyph.Glyph->InkMin * character.FontSize,
                         pen + glyph.Glyph->InkMax * character.FontSize, color);
            }
        } else {
            // Tags, blanks, inline pictures and the other characters of a shaped cluster add a
            // clear quad. For a picture it covers the picture's box.
            mesh.AddQuad(character.Min, character.Max, Engine::Color::Clear);
        }
    }
}

void Text::Invalidate() {
    _laidOutWith.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    SetAllDirty();
}

Vector2 Text::MeasureAtFullSize(float width) const {
    TextSettings settings = _settings;
    settings.RichText &= !_plain;
    // No height is given, so truncation cuts no lines.
    settings.Extents = {width, 0};
    // With a smallest size above any largest one, best fit returns the largest at once: `MaxSize`
    // where it is positive, else the font size.
    settings.MinSize = Math::Infinity;
    // Shared between labels, so the size is taken from it before it is filled again.
    TextLayout& layout = Static<MeasuringLayout>();
    layout.Populate(_shown, settings);
    return glm::ceil(layout.Size() - RoundingSlack);
}

} // namespace Korvalen::Engine
