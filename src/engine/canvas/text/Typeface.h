#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Korvalen::Engine {

class Typeface;

/// One character's shape. Lengths are in ems, from the pen on the baseline, y up.
///
/// It is drawn from a distance field, so one picture serves every size, outline and shadow.
struct Glyph {
    static constexpr int TexelsPerEm = 64;
    /// How far the field reaches beyond the ink and into it, in texels. The first limits an outline's width.
    static constexpr int OuterReach = 15;
    static constexpr int InnerReach = 5;

    const Typeface* Face = nullptr;
    unsigned Index = 0;
    float Advance = 0;
    Vector2 InkMin{0};
    Vector2 InkMax{0};

    bool HasInk() const { return InkMax.x > InkMin.x; }
    /// Where a point lies in the field, in texels.
    Vector2 ToTexels(Vector2 point) const { return (point - InkMin) * float{TexelsPerEm} + float{OuterReach}; }
};

/// One glyph of a run that the font's own rules shaped. Lengths are in ems.
struct ShapedGlyph {
    const Engine::Glyph* Glyph = nullptr;
    /// The index within the run of the first character of the cluster that draws it: a letter with the marks, vowel
    /// signs and joined letters that are drawn with it, which a line never splits.
    int Cluster = 0;
    float Advance = 0;
    /// From where the pen stands when the glyph is drawn, y up.
    Vector2 Offset{0};
};

/// An installed font file, thickened by a rounded stroke. Typefaces and their glyphs live as long as the process.
class Typeface {
public:
    /// Looks a fontconfig pattern ("Quicksand:bold") up; null when that family is not installed. `weight` is in ems.
    static Typeface* Find(const std::string& pattern, float weight);
    /// The installed font that fontconfig finds for a character that none of the faces asked for has; null when no
    /// installed font has it (`InstalledFonts::Draw`).
    static Typeface* Drawing(char32_t character, float weight);
    /// Whatever the system offers for text, for machines that lack our fonts.
    static Typeface& LastResort();

    Typeface(FT_FaceRec_* face, float weight) : _face(face), _weight(weight) {}
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character) const;
    /// A run of characters of one script, shaped by the font's rules: conjuncts and ligatures formed, vowel signs put
    /// where their script writes them (before the consonant that they follow, in Devanagari and Myanmar), letters
    /// joined and marks stacked. The glyphs come in drawing order, left to right, so that the clusters of a run that
    /// reads left to right come in reading order.
    std::vector<ShapedGlyph> Shape(std::u32string_view run);

    /// Null when the face lacks the character.
    const Glyph* FindGlyph(char32_t character);
    const Glyph& MissingGlyph() { return GlyphAt(0); }
    /// The glyph's field as the alpha of a white picture: 0 at the outer reach, 255 at the inner.
    Bitmap RenderField(const Glyph& glyph) const;

private:
    const Glyph& GlyphAt(unsigned index);

    FT_FaceRec_* _face;
    float _weight;
    /// The face as the shaper reads it, made on first need.
    hb_font_t* _shaper = nullptr;
    std::unordered_map<unsigned, Glyph> _glyphs;
};

} // namespace Korvalen::Engine
