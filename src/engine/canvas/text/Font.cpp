#include "engine/canvas/text/Font.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
namespace {

/// In ems: Comfortaa's ":" and "!" stand so close to a round letter, and its "«" to a capital, that the two read as
/// one shape at a phone's sizes.
constexpr float ComfortaaGap = 0.05f;

/// Where a glyph's ink starts and ends on each row of its field, in ems from the pen, top row first; a row without
/// ink starts after it ends.
struct InkRows {
    float Top = 0;
    std::vector<std::pair<float, float>> Spans;

    explicit InkRows(const Glyph& glyph) {
        if (!glyph.Face || !glyph.HasInk()) return;
        const Bitmap field = glyph.Face->RenderField(glyph);
        constexpr auto edge = static_cast<uint8_t>(255 * Glyph::OuterReach / (Glyph::OuterReach + Glyph::InnerReach));
        const auto toEms = [&](float texels) { return (texels - Glyph::OuterReach) / Glyph::TexelsPerEm; };
        Top = glyph.InkMin.y + toEms(static_cast<float>(field.Height));
        for (int y = 0; y < field.Height; ++y) {
            int left = field.Width, right = -1;
            for (int x = 0; x < field.Width; ++x) {
                if (field.At(x, y).A < edge) continue;
                left = std::min(left, x);
                right = x;
            }
            Spans.emplace_back(glyph.InkMin.x + toEms(static_cast<float>(left)),
                               glyph.InkMin.x + toEms(static_cast<float>(right + 1)));
        }
    }

    /// The span of the row at a height in ems above the baseline, or none.
    std::optional<std::pair<float, float>> At(float y) const {
        const auto row = static_cast<int>(std::floor((Top - y) * Glyph::TexelsPerEm));
        if (row < 0 || row >= std::ssize(Spans) || Spans[row].first >= Spans[row].second) return std::nullopt;
        return Spans[row];
    }
};

const InkRows& InkRowsOf(const Glyph& glyph) {
    static std::unordered_map<const Glyph*, InkRows> known;
    const auto found = known.find(&glyph);
    return found != known.end() ? found->second : known.emplace(&glyph, InkRows(glyph)).first->second;
}

/// In ems: the least distance between the ink of `second`, drawn `advance` after `first`, and that of `first`, on the
/// rows that both ink; none where no row holds both.
std::optional<float> InkDistance(const Glyph& first, const Glyph& second, float advance) {
    const InkRows& before = InkRowsOf(first);
    const InkRows& after = InkRowsOf(second);
    std::optional<float> least;
    for (size_t row = 0; row < before.Spans.size(); ++row) {
        const auto [left, right] = before.Spans[row];
        if (left >= right) continue;
        const float y = before.Top - (static_cast<float>(row) + 0.5f) / Glyph::TexelsPerEm;
        if (const auto span = after.At(y)) {
            const float distance = advance + span->first - right;
            if (!least || distance < *least) least = distance;
        }
    }
    return least;
}

/// In ems, the ink added to the heavy face of an installed font that draws what the faces lack: as little as the
/// heavy DejaVu Sans gets, since such a face is heavy already.
constexpr float InstalledWeight = 0.004f;

/// In ems: a Latin digit or letter beside a Chinese or Japanese character, which Quicksand sets close, would touch it.
constexpr float CjkGap = 0.05f;

struct DefaultFont : Font {
    DefaultFont() {
        Faces = {
            {.Pattern = "Quicksand:bold", .Weight = 0.023f, .Tracking = 0.024f},
            {.Pattern = "Comfortaa:bold", .Weight = 0.032f, .Tracking = 0.015f, .Gap = ComfortaaGap},
            {.Pattern = "DejaVu Sans:bold", .Weight = 0.004f},
            {.Pattern = "Noto Sans CJK SC:bold", .Weight = 0.008f, .Gap = CjkGap},
        };
        // Comfortaa's "!" stands so close that after a soft or hard sign the two read as "ы"; Quicksand's "r" reaches
        // over to the flag of a "1", as in the name that a player who gives none races under.
        Pairs = {{"ь!", 0.14f}, {"Ь!", 0.14f}, {"ъ!", 0.14f}, {"Ъ!", 0.14f}, {"r1", 0.06f}};
    }
};

} // namespace

DESCRIBE(FontFace) {
    type.Required("Pattern", &FontFace::Pattern);
    type.Field("Weight", &FontFace::Weight);
    type.Field("Tracking", &FontFace::Tracking);
    type.Field("Gap", &FontFace::Gap);
}

DESCRIBE(LetterPair) {
    type.Required("Between", &LetterPair::Between);
    type.Required("Room", &LetterPair::Room);
}

DESCRIBE(Font, Asset) {
    type.Field("Faces", &Font::Faces);
    type.Field("Pairs", &Font::Pairs);
    type.Field("LineGap", &Font::LineGap);
}

Font& Font::Default() {
    return Static<DefaultFont>();
}

const Font::Character& Font::Find(char32_t character) {
    const auto known = _characters.find(character);
    return known != _characters.end() ? known->second : _characters[character] = Search(character);
}

float Font::RoomBetween(char32_t first, char32_t second) {
    if (!std::exchange(_pairsRead, true))
        for (const LetterPair& pair : Pairs) _pairs.emplace_back(ToUtf32(pair.Between), pair.Room);
    for (const auto& [between, room] : _pairs)
        if (between.size() == 2 && between[0] == first && between[1] == second) return room;
    const Character& before = Find(first);
    if (before.Advance <= 0) return 0;
    const std::u32string pair{first, second};
    if (const auto known = _gapRoom.find(pair); known != _gapRoom.end()) return known->second;
    const Character& after = Find(second);
    // The larger of the two faces' gaps: a Japanese letter keeps its gap from a Latin digit beside it too.
    const float gap = std::max(before.Gap, after.Gap);
    float room = 0;
    if (gap > 0 && after.Advance > 0) {
        if (const auto distance = InkDistance(*before.Glyph, *after.Glyph, before.Advance))
            room = std::max(0.f, gap - *distance);
    }
    return _gapRoom[pair] = room;
}

Font::Character Font::Search(char32_t character) const {
    for (const FontFace& face : Faces) {
        Typeface* typeface = Typeface::Find(face.Pattern, face.Weight);
        if (const Glyph* glyph = typeface ? typeface->FindGlyph(character) : nullptr) {
            return {glyph, glyph->Advance > 0 ? glyph->Advance + face.Tracking : 0, face.Gap, nullptr, typeface};
        }
    }
    if (this != &Default()) {
        return Default().Find(character);
    }
    if (character != ' ' && u_isUWhiteSpace(static_cast<UChar32>(character))) {
        return Search(' ');
    }
    if (const Glyph* found = Typeface::LastResort().FindGlyph(character)) {
        return {found, found->Advance, 0, nullptr, &Typeface::LastResort()};
    }
    // A script that none of the faces writes (a store's price in Myanmar, a name in Sinhala) is drawn with the
    // installed font that has it, where there is one.
    Typeface* installed = Typeface::Drawing(character, InstalledWeight);
    if (const Glyph* found = installed ? installed->FindGlyph(character) : nullptr) {
        return {found, found->Advance, 0, installed, installed};
    }
    const Glyph& missing = Typeface::LastResort().MissingGlyph();
    return {&missing, missing.Advance};
}

bool Font::CoversAll(std::string_view text) {
    return std::ranges::all_of(ToUtf32(text), [this](char32_t character) {
        const auto codepoint = static_cast<UChar32>(character);
        return u_iscntrl(codepoint) || u_isUWhiteSpace(codepoint) || Covers(character);
    });
}

} // namespace Korvalen::Engine
