/*
 * Finds a colour font through fontconfig, turns a piece of text into a single glyph of it with
 * FreeType, and keeps the result as a texture. A character maps to its glyph directly, while a
 * sequence such as a flag needs a ligature, looked up in the font's substitution table. Fonts are
 * kept by pattern and pictures by text, and failures are remembered in both so that they are not
 * tried again. Each request marks its picture with the current frame, and adding a new picture may
 * let go of old ones, so callers ask again instead of holding on to the pointer.
 */
#include "engine/canvas/text/ColorGlyphs.h"

#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/Time.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {
namespace {

using GlyphId = uint16_t;

/// Big-endian reads from a font table; a read past its end yields 0, so a damaged table finds nothing.
class TableReader {
public:
    explicit TableReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    // The bounds check covers both bytes, so an offset taken from a damaged table can be followed
    // without checking it first.
    uint16_t U16(size_t at) const { return at + 2 <= _bytes.size() ? _bytes[at] << 8 | _bytes[at + 1] : 0; }
    uint32_t U32(size_t at) const { return uint32_t{U16(at)} << 16 | U16(at + 2); }

private:
    std::span<const uint8_t> _bytes;
};

/// The index of `glyph` in a coverage table, if it is covered.
std::optional<int> CoverageIndex(const TableReader& table, size_t coverage, GlyphId glyph) {
    const uint16_t format = table.U16(coverage);
    const uint16_t count = table.U16(coverage + 2);
    for (int i = 0; i < count; ++i) {
        // Format 1 lists the glyphs one by one, so the position in the list is the index.
        if (format == 1 && table.U16(coverage + 4 + 2 * i) == glyph) return i;
        const size_t range = coverage + 4 + 6 * i;
        // Format 2 holds ranges as first glyph, last glyph and the index of the first: with 10, 20
        // and 5, glyph 12 has index 7. Other formats match nothing.
        if (format == 2 && glyph >= table.U16(range) && glyph <= table.U16(range + 2))
            return table.U16(range + 4) + glyph - table.U16(range);
    }
    return std::nullopt;
}

/// A ligature of a substitution subtable whose components are exactly `glyphs`.
std::optional<GlyphId> FindLigature(const TableReader& table, size_t subtable, std::span<const GlyphId> glyphs) {
    // `glyphs` must not be empty, since the first one is read below to find the set.
    if (table.U16(subtable) != 1) return std::nullopt;
    const auto index = CoverageIndex(table, subtable + table.U16(subtable + 2), glyphs[0]);
    if (!index || *index >= table.U16(subtable + 4)) return std::nullopt;
    // Sets are grouped by first glyph, in the order of the coverage table. Their offsets count
    // from the subtable, and those of the ligatures from the set.
    const size_t set = subtable + table.U16(subtable + 6 + 2 * *index);
    for (int i = 0; i < table.U16(set); ++i) {
        const size_t ligature = set + table.U16(set + 2 + 2 * i);
        // The stored count includes the first component, but the list leaves it out because the
        // coverage has matched it. Component 1 therefore sits at offset 4, right after the
        // resulting glyph and the count.
        if (table.U16(ligature + 2) != glyphs.size()) continue;
        bool matches = true;
        for (size_t k = 1; k < glyphs.size() && matches; ++k) matches = table.U16(ligature + 2 + 2 * k) == glyphs[k];
        if (matches) return table.U16(ligature);
    }
    return std::nullopt;
}

/// Looks through every ligature lookup of the font's substitutions, directly or behind an extension.
std::optional<GlyphId> FindLigature(std::span<const uint8_t> gsub, std::span<const GlyphId> glyphs) {
    constexpr uint16_t Ligature = 4, Extension = 7;
    const TableReader table(gsub);
    // Byte 8 of the table's header holds the offset of the lookup list. Scripts and features are
    // not consulted, so a ligature counts whichever feature it belongs to.
    const size_t lookups = table.U16(8);
    for (int i = 0; i < table.U16(lookups); ++i) {
        const size_t lookup = lookups + table.U16(lookups + 2 + 2 * i);
        const uint16_t type = table.U16(lookup);
        for (int k = 0; k < table.U16(lookup + 4); ++k) {
            size_t subtable = lookup + table.U16(lookup + 6 + 2 * k);
            // An extension names the wrapped type at offset 2 and holds a 32-bit offset from its
            // own start at 4. One that wraps another type falls through to the `continue`.
            if (type == Extension && table.U16(subtable + 2) == Ligature)
                subtable += table.U32(subtable + 4);
            else if (type != Ligature)
                continue;
            if (const auto found = FindLigature(table, subtable, glyphs)) return found;
        }
    }
    return std::nullopt;
}

/// One open colour font and the pictures already made from it.
class ColorFont {
public:
    explicit ColorFont(FT_Face face) : _face(face) {
        FT_ULong length = 0;
        // The first call, without a buffer, only asks for the length. A font without the table
        // leaves `_substitutions` empty, in which the search finds nothing.
        if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) == 0) {
            _substitutions.resize(length);
            FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, _substitutions.data(), &length);
        }
        // Bitmap colour fonts come in fixed sizes; the first is the one that they are drawn at.
        if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
    }

    Texture* Picture(std::string_view text) {
        auto at = _pictures.find(text);
        if (at != _pictures.end()) {
            at->second.LastFrame = Time::Frame();
            // May be null: text that the font cannot draw is kept as an empty entry, so it is not
            // drawn again at each request.
            return at->second.Picture.get();
        }
        Texture* picture =
            _pictures.emplace(std::string(text), Kept{Draw(text), Time::Frame()}).first->second.Picture.get();
        // The new picture bears this frame's number, so the clean-up cannot take it before it is
        // returned.
        if (picture) LetGoOfUnused();
        return picture;
    }

    // Entries without a picture are left out, so they neither count towards the limit nor get
    // removed.
    size_t PictureCount() const {
        return std::ranges::count_if(_pictures, [](const auto& kept) { return kept.second.Picture != nullptr; });
    }

private:
    struct Kept {
        std::unique_ptr<Texture> Picture;
        int LastFrame = 0;
    };

    /// Every country's flag may come by in a long session, at some 140 kilobytes each with the device's copy:
    /// past `ColorGlyphs::MostKept`, those longest unseen go, though never one asked for in this frame or the last.
    void LetGoOfUnused() {
        while (PictureCount() > ColorGlyphs::MostKept) {
            auto oldest = _pictures.end();
            for (auto at = _pictures.begin(); at != _pictures.end(); ++at) {
                if (at->second.Picture &&
                    (oldest == _pictures.end() || at->second.LastFrame < oldest->second.LastFrame))
                    oldest = at;
            }
            // The limit gives way to pictures still in use: in frame 100 one last seen in 98 may
            // go, but one from 99 ends the clean-up even above the limit. `oldest` is valid here,
            // as a count above the limit means that at least one picture exists.
            if (oldest->second.LastFrame >= Time::Frame() - 1) return;
            _pictures.erase(oldest);
        }
    }

    std::unique_ptr<Texture> Draw(std::string_view text) {
        std::vector<GlyphId> glyphs;
        for (const char32_t character : ToUtf32(text)) glyphs.push_back(FT_Get_Char_Index(_face, character));
        // Index 0 is the font's missing glyph, so one unknown character rules out the whole text.
        if (glyphs.empty() || std::ranges::find(glyphs, 0) != glyphs.end()) return nullptr;
        // Several characters must join into one ligature; they are not drawn side by side.
        const auto glyph = glyphs.size() == 1 ? glyphs[0] : FindLigature(_substitutions, glyphs);
        if (!glyph || FT_Load_Glyph(_face, *glyph, FT_LOAD_COLOR) != 0) return nullptr;

        const FT_Bitmap& bitmap = _face->glyph->bitmap;
        // Plain outlines come out in other pixel modes and are turned down, as is a glyph without
        // pixels such as a space.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return nullptr;
        Bitmap picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < picture.Height; ++y) {
            // The pitch is the distance in bytes from row to row, which may be more than four
            // bytes per pixel.
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < picture.Width; ++x) picture.At(x, y) = Unpremultiplied(row + 4 * x);
        }
        return std::make_unique<Texture>(std::move(picture));
    }

    // FreeType gives blue, green, red and alpha with the colour already multiplied by alpha.
    // Dividing it out with rounding turns 64 at alpha 128 into 16384 / 128 = 128. Alpha 0 would
    // divide by zero and gives black, and `min` keeps a colour above its alpha from wrapping
    // round.
    static Pixel Unpremultiplied(const uint8_t* bgra) {
        const int alpha = bgra[3];
        const auto channel = [alpha](int value) {
            return static_cast<uint8_t>(alpha ? std::min(255, (value * 255 + alpha / 2) / alpha) : 0);
        };
        return {channel(bgra[2]), channel(bgra[1]), channel(bgra[0]), static_cast<uint8_t>(alpha)};
    }

    // Not closed here: `FT_Done_FreeType` closes it along with the library. That happens before
    // the `Fonts` map is destroyed, so a destructor of this class could not use the face.
    FT_Face _face;
    std::vector<uint8_t> _substitutions;
    std::map<std::string, Kept, std::less<>> _pictures;
};

/// The fonts stay open until the engine shuts down.
struct ColorFontLibrary {
    FT_Library FreeType = nullptr;
    std::map<std::string, std::unique_ptr<ColorFont>, std::less<>> Fonts;

    ColorFontLibrary() { FT_Init_FreeType(&FreeType); }
    ~ColorFontLibrary() { FT_Done_FreeType(FreeType); }
};

ColorFontLibrary& Library() {
    return Static<ColorFontLibrary>();
}

std::unique_ptr<ColorFont> Open(const std::string& pattern) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!wanted) return nullptr;
    // Fontconfig expects both substitutions before a match: the user's rules first, then defaults
    // for what is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcBool isColor = FcFalse;
    FcChar8* file = nullptr;
    int index = 0;
    // Any font answers a pattern; only a colour one will do here.
    if (!match || FcPatternGetBool(match.get(), FC_COLOR, 0, &isColor) != FcResultMatch || !isColor) return nullptr;
    // The path belongs to `match`, so the face must be opened before that goes out of scope. The
    // index picks a face in a file that holds several.
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (!file || FT_New_Face(Library().FreeType, reinterpret_cast<const char*>(file), index, &face) != 0)
        return nullptr;
    return std::make_unique<ColorFont>(face);
}

} // namespace

Texture* ColorGlyphs::Picture(std::string_view fontPattern, std::string_view text) {
    auto& fonts = Library().Fonts;
    auto at = fonts.find(fontPattern);
    if (at == fonts.end()) {
        // The empty entry goes in before the font is opened, so a pattern that finds no colour
        // font is looked up only once.
        at = fonts.emplace(std::string(fontPattern), nullptr).first;
        at->second = Open(at->first);
    }
    return at->second ? at->second->Picture(text) : nullptr;
}

// Only looks: an unknown pattern gives 0 and does not open its font.
size_t ColorGlyphs::KeptCount(std::string_view fontPattern) {
    const auto& fonts = Library().Fonts;
    const auto at = fonts.find(fontPattern);
    return at != fonts.end() && at->second ? at->second->PictureCount() : 0;
}

} // namespace Korvalen::Engine
