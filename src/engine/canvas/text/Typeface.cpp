#include "engine/canvas/text/Typeface.h"

#include "engine/canvas/text/DistanceField.h"
#include "engine/core/Error.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Korvalen::Engine {
namespace {

constexpr int Oversampling = 2;
constexpr int PixelsPerEm = Glyph::TexelsPerEm * Oversampling;
constexpr float OutlineUnitsPerEm = PixelsPerEm * 64.0f;
constexpr int LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The open font files. They never change, so they outlast the statics that tests reset.
struct TypefaceLibrary {
    FT_Library FreeType = nullptr;
    std::map<std::pair<std::string, float>, std::unique_ptr<Typeface>> Faces;

    TypefaceLibrary() { FT_Init_FreeType(&FreeType); }
    ~TypefaceLibrary() { FT_Done_FreeType(FreeType); }
};

TypefaceLibrary& Library() {
    static TypefaceLibrary library;
    return library;
}

bool HasFamily(const FcPattern& font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Typeface> Open(const std::string& name, float weight) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) {
        return nullptr;
    }
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    const std::string family = name.substr(0, name.find(':'));
    if (!match || (!family.empty() && !HasFamily(*match, family))) {
        return nullptr;
    }

    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (!file || FT_New_Face(Library().FreeType, reinterpret_cast<const char*>(file), index, &face) != 0) {
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    return std::make_unique<Typeface>(face, weight);
}

std::vector<float> RenderCoverage(FT_Outline& outline, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    FT_Bitmap target{};
    target.rows = height;
    target.width = width;
    target.pitch = -width; // bottom row first
    target.buffer = pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(Library().FreeType, &outline, &target);

    std::vector<float> coverage(pixels.size());
    std::ranges::transform(pixels, coverage.begin(), [](uint8_t value) { return value / 255.0f; });
    return coverage;
}

} // namespace

Typeface* Typeface::Find(const std::string& pattern, float weight) {
    const auto [entry, isNew] = Library().Faces.try_emplace({pattern, weight});
    if (isNew) {
        entry->second = Open(pattern, weight);
    }
    return entry->second.get();
}

Typeface& Typeface::LastResort() {
    Typeface* face = Find(":bold", 0);
    if (!face) {
        throw InvalidOperationError("No font is installed");
    }
    return *face;
}

const Glyph* Typeface::FindGlyph(char32_t character) {
    const unsigned index = FT_Get_Char_Index(_face, character);
    return index == 0 ? nullptr : &GlyphAt(index);
}

const Glyph& Typeface::GlyphAt(unsigned index) {
    const auto [entry, isNew] = _glyphs.try_emplace(index, Glyph{.Face = this, .Index = index});
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Glyph(_face, index, LoadFlags) != 0) {
        return glyph;
    }
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    glyph.Advance = static_cast<float>(metrics.horiAdvance) / OutlineUnitsPerEm;
    if (metrics.width > 0) {
        const Vector2 corner = Vector2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / OutlineUnitsPerEm;
        glyph.InkMin = corner - _weight;
        glyph.InkMax = corner + Vector2(metrics.width, metrics.height) / OutlineUnitsPerEm + _weight;
    }
    return glyph;
}

Bitmap Typeface::RenderField(const Glyph& glyph) const {
    const Vector2 texels = glyph.ToTexels(glyph.InkMax) + float{Glyph::OuterReach};
    Bitmap field(static_cast<int>(std::ceil(texels.x)), static_cast<int>(std::ceil(texels.y)));
    if (FT_Load_Glyph(_face, glyph.Index, LoadFlags) != 0) {
        return field;
    }
    const Vector2 pen = glyph.ToTexels(Vector2(0)) * (OutlineUnitsPerEm / Glyph::TexelsPerEm);
    FT_Outline_Translate(&_face->glyph->outline, std::lround(pen.x), std::lround(pen.y));

    const int width = field.Width * Oversampling;
    const int height = field.Height * Oversampling;
    const std::vector<float> distances =
        SignedDistances(RenderCoverage(_face->glyph->outline, width, height), width, height);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const float* block = &distances[(y * width + x) * Oversampling];
            const float mean = (block[0] + block[1] + block[width] + block[width + 1]) / 4;
            const float distance = mean / Oversampling - _weight * Glyph::TexelsPerEm;
            const float level = (Glyph::OuterReach - distance) / (Glyph::OuterReach + Glyph::InnerReach);
            field.At(x, field.Height - 1 - y) = {255, 255, 255,
                                                 static_cast<uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f)};
        }
    }
    return field;
}

} // namespace Korvalen::Engine
