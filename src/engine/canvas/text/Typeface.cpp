/*
 * Opens font files through fontconfig and FreeType, and turns their glyphs into metrics in ems,
 * shaped runs and distance field pictures. `Find` and `Drawing` look a face up in process-wide
 * maps and open it on the first request. Within a face, `Shape` and `FindGlyph` both end in
 * `GlyphAt`, which measures a glyph once and keeps it. `RenderField` needs a glyph measured there,
 * since its ink box sets the field's size and origin; it loads the outline again, traces it into
 * straight edges and turns their distances into alpha.
 */
#include "engine/canvas/text/Typeface.h"

#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/InstalledFonts.h"
#include "engine/core/Error.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace Korvalen::Engine {
namespace {

constexpr int PixelsPerEm = 1024;
// FreeType gives scaled outlines in 64ths of a pixel, so at 1024 pixels an em is 65536 units.
constexpr float OutlineUnitsPerEm = PixelsPerEm * 64.0f;
// Hinting would bend the outline to the pixel grid of one size, while the field serves every size.
// An embedded bitmap would leave no outline to trace.
constexpr int LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The open font files. They never change, so they outlast the statics that tests reset.
struct TypefaceLibrary {
    FT_Library FreeType = nullptr;
    // A null value records a lookup that failed. The weight is part of the key because it is built
    // into a face's ink boxes and fields.
    std::map<std::pair<std::string, float>, std::unique_ptr<Typeface>> Faces;
    /// The faces that a character found among the installed fonts, by file and face.
    std::map<std::tuple<std::string, int, float>, std::unique_ptr<Typeface>> Files;

    TypefaceLibrary() { FT_Init_FreeType(&FreeType); }
    /// A face's shaper holds a reference to it, which it lets go of as it closes: so every face closes before the
    /// library that its faces came from.
    ~TypefaceLibrary() {
        // Members are destroyed only after this body has run, which would be after
        // `FT_Done_FreeType`, so the maps are emptied here by hand.
        Faces.clear();
        Files.clear();
        // This also closes the `FT_Face` of each typeface, which `~Typeface` leaves open.
        FT_Done_FreeType(FreeType);
    }
};

TypefaceLibrary& Library() {
    static TypefaceLibrary library;
    return library;
}

// A font can list several family names, for instance one per language; a match with any of them
// counts, whatever its case.
bool HasFamily(const FcPattern& font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Typeface> OpenFile(const char* file, int index, float weight) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library().FreeType, file, index, &face) != 0) {
        return nullptr;
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    return std::make_unique<Typeface>(face, weight);
}

std::unique_ptr<Typeface> Open(const std::string& name, float weight) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) {
        return nullptr;
    }
    // Fontconfig expects both substitutions before a match: the first applies the user's
    // configuration, the second fills in what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    // `FcFontMatch` settles for the nearest font, even one of another family, so the family is
    // compared afterwards. "Quicksand:bold" must yield a font named "Quicksand"; ":bold" names no
    // family and takes whatever comes.
    const std::string family = name.substr(0, name.find(':'));
    if (!match || (!family.empty() && !HasFamily(*match, family))) {
        return nullptr;
    }

    FcChar8* file = nullptr;
    int index = 0;
    // The string belongs to `match`, so it must be used before `match` goes out of scope.
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return file ? OpenFile(reinterpret_cast<const char*>(file), index, weight) : nullptr;
}

/// Follows a glyph's contours and lists them as straight edges, in texels of its field.
class OutlineTracer {
public:
    explicit OutlineTracer(const Glyph& glyph) : _glyph(glyph) {}

    std::vector<OutlineEdge> Trace(FT_Outline& outline) {
        // The shift and delta left out here are zero, so the points arrive in plain outline units.
        const FT_Outline_Funcs steps{
            .move_to = &MoveTo, .line_to = &LineTo, .conic_to = &ConicTo, .cubic_to = &CubicTo};
        FT_Outline_Decompose(&outline, &steps, this);
        // Moves the edges out, so a tracer serves one outline.
        return std::move(_edges);
    }

private:
    // Starts a contour without adding an edge. FreeType itself closes each contour with a last
    // line or curve to its start. Returning 0, here and in the other steps, tells it to go on.
    static int MoveTo(const FT_Vector* end, void* context) {
        auto& tracer = *static_cast<OutlineTracer*>(context);
        tracer._pen = tracer.ToTexels(end);
        return 0;
    }

    static int LineTo(const FT_Vector* end, void* context) {
        auto& tracer = *static_cast<OutlineTracer*>(context);
        tracer.AddEdge(tracer.ToTexels(end));
        return 0;
    }

    // Raises a quadratic curve to the cubic of the same shape, so that one routine flattens both.
    // On one axis, start 0, control 3 and end 3 give the control points 2 and 3.
    static int ConicTo(const FT_Vector* control, const FT_Vector* end, void* context) {
        auto& tracer = *static_cast<OutlineTracer*>(context);
        const Vector2 apex = tracer.ToTexels(control);
        const Vector2 target = tracer.ToTexels(end);
        tracer.AddCurve((tracer._pen + apex * 2.0f) / 3.0f, (target + apex * 2.0f) / 3.0f, target);
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* context) {
        auto& tracer = *static_cast<OutlineTracer*>(context);
        tracer.AddCurve(tracer.ToTexels(first), tracer.ToTexels(second), tracer.ToTexels(end));
        return 0;
    }

    // Splits a cubic into enough equal steps of t that no chord strays more than `MaxErrorTexels`
    // from it. The error is at most 0.75 * bend / pieces², which is solved for the pieces: a bend
    // of 0.5 gives the root of 7.5, about 2.7, so 3 pieces. An evenly spaced straight line has no
    // bend and becomes one edge.
    void AddCurve(Vector2 first, Vector2 second, Vector2 end) {
        constexpr float MaxErrorTexels = 0.05f;
        // Copied because `AddEdge` moves the pen while the loop still needs the curve's start.
        const Vector2 start = _pen;
        const float bend =
            std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
        const int pieces = Math::CeilToInt(std::sqrt(0.75f * bend / MaxErrorTexels));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            const float u = 1 - t;
            AddEdge(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
        // Ends on the given point itself rather than a computed one, so that rounding opens no gap
        // in the contour.
        AddEdge(end);
    }

    void AddEdge(Vector2 end) {
        _edges.push_back({_pen, end});
        _pen = end;
    }

    // The glyph's ink box must be set by now, since texels count from its lower left corner.
    Vector2 ToTexels(const FT_Vector* point) const {
        return _glyph.ToTexels(Vector2(point->x, point->y) / OutlineUnitsPerEm);
    }

    const Glyph& _glyph;
    Vector2 _pen{0};
    std::vector<OutlineEdge> _edges;
};

} // namespace

// A failed lookup is stored as null, so a missing family is searched for only once.
Typeface* Typeface::Find(const std::string& pattern, float weight) {
    const auto [entry, isNew] = Library().Faces.try_emplace({pattern, weight});
    if (isNew) {
        entry->second = Open(pattern, weight);
    }
    return entry->second.get();
}

// Characters found in the same file and face share one typeface.
Typeface* Typeface::Drawing(char32_t character, float weight) {
    const std::optional<InstalledFonts::FaceFile> found = InstalledFonts::Drawing(character);
    if (!found) {
        return nullptr;
    }
    const auto [entry, isNew] = Library().Files.try_emplace({found->File, found->Index, weight});
    if (isNew) {
        entry->second = OpenFile(found->File.c_str(), found->Index, weight);
    }
    return entry->second.get();
}

// With no family in the pattern, `Open` accepts any match.
Typeface& Typeface::LastResort() {
    Typeface* face = Find(":bold", 0);
    if (!face) {
        throw InvalidOperationError("No font is installed");
    }
    return *face;
}

Typeface::~Typeface() {
    if (_shaper) hb_font_destroy(_shaper);
}

// Index 0 is the font's glyph for missing characters.
bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view run) {
    if (!_shaper) {
        hb_face_t* face = hb_ft_face_create_referenced(_face);
        _shaper = hb_font_create(face);
        // The font keeps its own reference to the face, so this one can go.
        hb_face_destroy(face);
    }
    // A new HarfBuzz font is scaled to its face's units per em, so dividing by them turns
    // positions into ems.
    const float unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(_shaper)));
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // A mark that stands on a letter of another face is drawn as it is, with no dotted circle standing in for the
    // letter; and what only steers the shaping (a joiner) draws nothing.
    hb_buffer_set_flags(buffer.get(), static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE |
                                                                     HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        static_cast<int>(run.size()));
    // Reads script and direction from the characters, so it must come after they are added and
    // before shaping.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph index, not a character. The pointer stays good
        // as more glyphs are added, because an `unordered_map` does not move its elements when it
        // grows.
        glyphs.push_back({.Glyph = &GlyphAt(infos[index].codepoint),
                          .Cluster = static_cast<int>(infos[index].cluster),
                          .Advance = static_cast<float>(positions[index].x_advance) / unitsPerEm,
                          .Offset = Vector2(positions[index].x_offset, positions[index].y_offset) / unitsPerEm});
    }
    return glyphs;
}

const Glyph* Typeface::FindGlyph(char32_t character) {
    const unsigned index = FT_Get_Char_Index(_face, character);
    return index == 0 ? nullptr : &GlyphAt(index);
}

// The entry is made before the glyph is loaded, so one that fails to load stays in the map without
// advance or ink and is not tried again.
const Glyph& Typeface::GlyphAt(unsigned index) {
    const auto [entry, isNew] = _glyphs.try_emplace(index, Glyph{.Face = this, .Index = index});
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Glyph(_face, index, LoadFlags) != 0) {
        return glyph;
    }
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    glyph.Advance = static_cast<float>(metrics.horiAdvance) / OutlineUnitsPerEm;
    if (metrics.width > 0) {
        // The vertical bearing is the top of the ink: a top at 0.7 and a height of 0.9 put the
        // bottom at -0.2.
        const Vector2 corner = Vector2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / OutlineUnitsPerEm;
        // The stroke widens the ink on every side but leaves the advance alone. A glyph without
        // width keeps an empty box, so `HasInk` is false.
        glyph.InkMin = corner - _weight;
        glyph.InkMax = corner + Vector2(metrics.width, metrics.height) / OutlineUnitsPerEm + _weight;
    }
    return glyph;
}

Bitmap Typeface::RenderField(const Glyph& glyph) const {
    // The ink starts `OuterReach` texels in, and as many are added beyond it: ink 0.5 em wide
    // takes 15 + 32 + 15 = 62 texels.
    const Vector2 texels = glyph.ToTexels(glyph.InkMax) + float{Glyph::OuterReach};
    Bitmap field(static_cast<int>(std::ceil(texels.x)), static_cast<int>(std::ceil(texels.y)));
    // A face has a single glyph slot, which holds whatever was loaded last.
    if (FT_Load_Glyph(_face, glyph.Index, LoadFlags) != 0) {
        return field;
    }
    const float thickening = _weight * Glyph::TexelsPerEm;
    // The reach grows by the thickening because that is subtracted from each distance below.
    const std::vector<float> distances = SignedDistances(OutlineTracer(glyph).Trace(_face->glyph->outline),
                                                         {field.Width, field.Height}, Glyph::OuterReach + thickening);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const float distance = distances[y * field.Width + x] - thickening;
            // Distances are positive outside the ink: 15 gives 0, the edge itself 0.75 (an alpha
            // of 191), and 5 texels inside gives 1.
            const float level = (Glyph::OuterReach - distance) / (Glyph::OuterReach + Glyph::InnerReach);
            // The field counts y upwards, so its bottom row goes into the picture's last.
            field.At(x, field.Height - 1 - y) = {255, 255, 255,
                                                 static_cast<uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f)};
        }
    }
    return field;
}

} // namespace Korvalen::Engine
