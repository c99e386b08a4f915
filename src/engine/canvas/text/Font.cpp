#include "engine/canvas/text/Font.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"

#include <unicode/uchar.h>

#include <utility>

namespace Korvalen::Engine {
namespace {

struct DefaultFont : Font {
    DefaultFont() {
        Faces = {
            {.Pattern = "Quicksand:bold", .Weight = 0.023f, .Tracking = 0.024f},
            {.Pattern = "Comfortaa:bold", .Weight = 0.032f, .Tracking = 0.015f},
            {.Pattern = "DejaVu Sans:bold", .Weight = 0.004f},
            {.Pattern = "Noto Sans CJK SC:bold", .Weight = 0.008f},
        };
        // Comfortaa's "!" stands so close that after a soft or hard sign the two read as "ы".
        Pairs = {{"ь!", 0.14f}, {"Ь!", 0.14f}, {"ъ!", 0.14f}, {"Ъ!", 0.14f}};
    }
};

} // namespace

DESCRIBE(FontFace) {
    type.Required("Pattern", &FontFace::Pattern);
    type.Field("Weight", &FontFace::Weight);
    type.Field("Tracking", &FontFace::Tracking);
}

DESCRIBE(LetterPair) {
    type.Required("Between", &LetterPair::Between);
    type.Required("Room", &LetterPair::Room);
}

DESCRIBE(Font, Asset) {
    type.Field("Faces", &Font::Faces);
    type.Field("Pairs", &Font::Pairs);
}

Font& Font::Default() {
    return Static<DefaultFont>();
}

const Font::Character& Font::Find(char32_t character) {
    const auto known = _characters.find(character);
    return known != _characters.end() ? known->second : _characters[character] = Search(character);
}

float Font::RoomBetween(char32_t first, char32_t second) const {
    if (!std::exchange(_pairsRead, true))
        for (const LetterPair& pair : Pairs) _pairs.emplace_back(ToUtf32(pair.Between), pair.Room);
    for (const auto& [between, room] : _pairs)
        if (between.size() == 2 && between[0] == first && between[1] == second) return room;
    return 0;
}

Font::Character Font::Search(char32_t character) const {
    for (const FontFace& face : Faces) {
        Typeface* typeface = Typeface::Find(face.Pattern, face.Weight);
        if (const Glyph* glyph = typeface ? typeface->FindGlyph(character) : nullptr) {
            return {glyph, glyph->Advance > 0 ? glyph->Advance + face.Tracking : 0};
        }
    }
    if (this != &Default()) {
        return Default().Find(character);
    }
    if (character != ' ' && u_isUWhiteSpace(static_cast<UChar32>(character))) {
        return Search(' ');
    }
    const Glyph* found = Typeface::LastResort().FindGlyph(character);
    const Glyph& glyph = found ? *found : Typeface::LastResort().MissingGlyph();
    return {&glyph, glyph.Advance};
}

} // namespace Korvalen::Engine
