#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/text/OutsideText.h"

#include <optional>
#include <string>

namespace Korvalen::Engine {

/// A label. By default it is centred, wraps, shrinks until it fits, and lets touches through.
/// Before modifiers, its mesh has one quad for every code point of the shown text, tags and blanks included.
class Text : public Graphic, public ILayoutElement {
public:
    Text() { RaycastTarget = false; }

    /// UTF-8. A subclass may show something else than it is given.
    virtual const std::string& Content() const { return _plain ? _plainText : _shown; }
    /// The game's own text, whose tags it reads. Text from outside is an `OutsideText`, which only
    /// `SetPlainContent` takes.
    virtual void SetContent(std::string_view text) {
        SetPlain(false);
        SetShownText(text);
    }
    /// For text that comes from outside, such as a player's name: shown as it was written, its tags as letters, and
    /// joined and ordered by its own script whatever the language (`InDrawingOrder`), with no letter carrying more
    /// marks than a line has room for (`WithMarksBounded`). It lasts until the next `SetContent`.
    virtual void SetPlainContent(const OutsideText& text);
    bool IsPlain() const { return _plain; }
    /// What the letters spell in the order in which they are drawn, with the tags that it understands; for text from
    /// outside, as on one line.
    const std::string& ShownText() const { return _shown; }

    Engine::Font* Font() const { return _settings.Font; }
    void SetFont(Engine::Font* font) { Change(_settings.Font, font); }
    float FontSize() const { return _settings.FontSize; }
    void SetFontSize(float size) { Change(_settings.FontSize, size); }
    FontStyle Style() const { return _settings.Style; }
    void SetStyle(FontStyle style) { Change(_settings.Style, style); }
    Engine::Alignment Alignment() const { return _settings.Alignment; }
    void SetAlignment(Engine::Alignment alignment) { Change(_settings.Alignment, alignment); }
    float LineSpacing() const { return _settings.LineSpacing; }
    void SetLineSpacing(float spacing) { Change(_settings.LineSpacing, spacing); }
    bool SupportsRichText() const { return _settings.RichText; }
    void SetSupportsRichText(bool supports) { Change(_settings.RichText, supports); }
    bool Wraps() const { return _settings.Wrap; }
    void SetWraps(bool wraps) { Change(_settings.Wrap, wraps); }
    bool Truncates() const { return _settings.Truncate; }
    void SetTruncates(bool truncates) { Change(_settings.Truncate, truncates); }
    bool AlignsByGeometry() const { return _settings.AlignByGeometry; }
    void SetAlignsByGeometry(bool aligns) { Change(_settings.AlignByGeometry, aligns); }
    bool BestFit() const { return _settings.BestFit; }
    void SetBestFit(bool bestFit) { Change(_settings.BestFit, bestFit); }
    float MinSize() const { return _settings.MinSize; }
    void SetMinSize(float size) { Change(_settings.MinSize, size); }
    float MaxSize() const { return _settings.MaxSize; }
    void SetMaxSize(float size) { Change(_settings.MaxSize, size); }

    /// With which a TextLayout gives what this text would show in its rectangle.
    TextSettings Settings() const;
    /// Of the shown text, in the element's own space; always current.
    const TextLayout& CurrentLayout();
    /// At full size: the width without wrapping, and the height when wrapped to the rectangle.
    float PreferredWidth();
    float PreferredHeight();

    LayoutSizes Measure(Axis axis) override;

protected:
    void SetShownText(std::string_view text);
    void SetPlain(bool plain) { Change(_plain, plain); }
    void PopulateMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (Assign(field, value)) {
            Invalidate();
        }
    }
    void Invalidate();
    Vector2 MeasureAtFullSize(float width) const;

    std::string _shown;
    std::string _plainText;
    bool _plain = false;
    TextSettings _settings;
    TextLayout _layout;
    std::optional<TextSettings> _laidOutWith;
    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
    float _widthOfPreferredHeight = 0;
};

} // namespace Korvalen::Engine
