#pragma once

#include "engine/canvas/Alignment.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

class Font;
class Typeface;
struct Glyph;
struct ShapedGlyph;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Everything but the characters that decides how a text is laid out. Lengths are in canvas units.
struct TextSettings {
    /// Null: the default font.
    Engine::Font* Font = nullptr;
    float FontSize = 40;
    FontStyle Style = FontStyle::Normal;
    Engine::Alignment Alignment = Alignment::Center;
    float LineSpacing = 1;
    /// Understands <b>, <i>, <size=40>, <color=#ff8800> and <quad width=1.5/>.
    bool RichText = true;
    bool Wrap = true;
    /// Drops the lines that fall below the rectangle.
    bool Truncate = false;
    /// Aligns the ink, not the pen's travel, horizontally.
    bool AlignByGeometry = false;
    /// Takes the largest size from `MinSize` to `MaxSize` at which the text fits.
    bool BestFit = true;
    float MinSize = 12;
    /// 0: `FontSize`.
    float MaxSize = 0;
    /// The rectangle's size; a side that is not positive sets no limit.
    Vector2 Extents{0};
    Vector2 Pivot{0.5f};

    bool operator==(const TextSettings&) const = default;
};

/// A glyph of a shaped cluster, drawn at an offset in ems from the pen of the character that holds it.
struct ClusterGlyph {
    const Engine::Glyph* Glyph = nullptr;
    Vector2 Offset{0};
};

/// One code point of the text. Those of tags, and those cut off, are there too, with empty boxes.
struct CharacterBox {
    char32_t Codepoint = 0;
    int ByteOffset = 0;
    /// On the baseline, relative to the rectangle's pivot, like the box.
    Vector2 Pen{0};
    float Advance = 0;
    /// The ink; for the first character of a <quad> tag, the room that it reserves.
    Vector2 Min{0};
    Vector2 Max{0};

    /// Null when there is nothing to draw.
    const Engine::Glyph* Glyph = nullptr;
    float FontSize = 0;
    /// From a <color> tag; otherwise the text's own colour applies.
    bool HasColor = false;
    Engine::Color Color;
    bool Bold = false;
    bool Italic = false;
    /// Part of a tag.
    bool IsMarkup = false;
    /// Width over height of the <quad> tag that starts here; 0 elsewhere.
    float QuadAspect = 0;
    /// Size of a <size> tag over the text's own, so that best fit scales both.
    float RelativeSize = 1;
    bool CanStartLine = false;
    /// Starts a phrase of Japanese, where a line had best break; elsewhere, the same as `CanStartLine`.
    bool StartsPhrase = false;
    /// Follows a slash of a path, which starts a line here only where it is too long for a line of its own.
    bool StartsPathPart = false;
    /// Drawn by an installed font whose rules shape its script (Devanagari, Myanmar, Thai): the characters of a
    /// cluster are drawn together, by the glyphs that the first of them in reading order holds
    /// (`TextLayout::ShapedGlyphs`), which also takes the cluster's whole advance. `Glyph` is then null.
    bool Shaped = false;
    /// In ems, the advance of the cluster that this character starts; 0 for the others of its cluster.
    float ShapedAdvance = 0;
    int FirstShaped = 0;
    int ShapedCount = 0;
};

struct TextLine {
    int StartCharacter = 0;
    float Top = 0;
    float Baseline = 0;
    float Height = 0;
    /// Without trailing blanks.
    float Width = 0;
};

/// The bytes of a text from outside at which it may be cut, in order, its size last: where the letters that it draws
/// come apart, never between a letter and its marks nor inside a cluster that a script's rules shape (a consonant
/// with its conjuncts and vowel signs), where a cut would leave a bare virama or a vowel sign on no letter.
std::vector<size_t> ClusterStarts(std::string_view text);

/// Breaks UTF-8 text into lines and places its characters, without drawing. Right-to-left text must arrive shaped
/// and in drawing order, each line that reads right to left led by `RightToLeftMark`; a line that holds right-to-left
/// letters is broken as it is read, its first words on the top line, and each of its lines is then drawn in its own
/// order. Reuse one to keep its storage.
class TextLayout {
public:
    void Populate(std::string_view text, const TextSettings& settings);

    const std::vector<CharacterBox>& Characters() const { return _characters; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    /// The size that best fit chose; otherwise the settings' own.
    float FontSizeUsed() const { return _fontSize; }
    /// Of all lines together.
    Vector2 Size() const { return _size; }
    /// The characters before this index are on lines that were not cut off.
    int VisibleCharacterCount() const { return _visibleCount; }
    /// The glyphs that a character draws for its shaped cluster, where `Shaped`: their offsets are in ems from its pen.
    std::span<const ClusterGlyph> ShapedGlyphs(const CharacterBox& character) const;
    /// The index of the first character that starts at or after a byte of the text.
    int CharacterAtByte(int byteOffset) const;
    /// The indices of the characters in the order in which they are read. A line's are its own, so that the line
    /// reads `ReadingOrder()[StartCharacter]` and on up to the next line's start.
    const std::vector<int>& ReadingOrder() const { return _readingOrder; }
    /// The letters of a line in the order in which they are read, without tags or the blanks at its ends, and with
    /// joined Arabic letters in the forms that a text file holds, so that it can be compared with a text.
    std::string LineAsRead(size_t line) const;

private:
    bool PutInReadingOrder();
    bool ReadParagraph(int start, int end);
    void PutLinesInDrawingOrder();
    void MarkLineBreaks();
    /// Shapes each run of characters that an installed font draws, in reading order, and joins each cluster's
    /// characters so that no line starts inside one.
    void Shape();
    void ShapeArabicWord(Font& font, int start, int end);
    void ShapeRun(Typeface& face, int start, int end);
    void PlaceShaped(const std::vector<ShapedGlyph>& glyphs, const std::vector<int>& owners, int start, int end);
    float BestFittingSize();
    bool FitsAt(float fontSize);
    void Measure(float fontSize);
    /// Leaves undrawn each mark beyond `MostMarksOnALetter` on one letter.
    void DropMarksBeyondALine();
    /// Marks no line start inside a word that the player is to type, such as the option "--help".
    void HoldTypedWords();
    void BreakLines();
    /// Each paragraph within its own measure of `_paragraphLimits`, or within `limit`.
    void BreakLinesWithin(float limit);
    /// The index of the first line of each paragraph, and then the count of lines.
    std::vector<size_t> ParagraphsFirstLines() const;
    /// A paragraph's last line (of the lines from `first` to `end`) of a few letters, left by a break inside a run of
    /// letters, as in Japanese, or of one word under a line of several.
    bool EndsInWidow(size_t first, size_t end, float limit) const;
    /// Takes the last word of the line above a paragraph's widow down to it, where the paragraph ends in no widow so
    /// and takes no more than one line beyond its `lineCount`.
    void JoinWidowToTheWordBefore(size_t paragraph, size_t lineCount, float limit);
    /// The letters from `start` to `end` hold no break between words.
    bool IsOneWord(int start, int end) const;
    int FindLineEnd(int start, float limit);
    /// The character starts a word that a no-break space joins to the word before it.
    bool JoinsWords(int index) const;
    void AddLine(int start, int end);
    void TruncateLines();
    void Place();
    void PlaceLine(const TextLine& line, int end, float left);
    void PlaceCluster(CharacterBox& character) const;
    void AlignInk(int start, int end, float left);

    TextSettings _settings;
    std::vector<CharacterBox> _characters;
    std::vector<TextLine> _lines;
    std::vector<ClusterGlyph> _shaped;
    /// A narrower measure for a paragraph that would end in a widow; 0 where it takes the label's.
    std::vector<float> _paragraphLimits;
    /// Where a line must end before its measure is full: before a word taken down to a widow.
    std::vector<int> _heldBreaks;
    std::vector<int> _readingOrder;
    /// The embedding level of each character while the lines of right-to-left text are broken in reading order; empty
    /// when no line holds any.
    std::vector<unsigned char> _levels;
    Vector2 _size{0};
    float _fontSize = 0;
    /// The font's `LineGap`.
    float _lineGap = 0;
    int _visibleCount = 0;
    bool _splitsWord = false;
};

} // namespace Korvalen::Engine
