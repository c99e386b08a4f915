#include "engine/canvas/text/InstalledFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

namespace Korvalen::Engine::InstalledFonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Charset = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

bool HasOutlines(const FcPattern& font) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(&font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

bool Has(const FcPattern& font, char32_t character) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(&font, FC_CHARSET, 0, &charset) == FcResultMatch &&
           FcCharSetHasChar(charset, static_cast<FcChar32>(character));
}

/// Every letter of every installed font with outlines, read once: the fonts do not change while the game runs.
const FcCharSet& AllLetters() {
    static const Charset all = [] {
        Charset letters(FcCharSetCreate(), FcCharSetDestroy);
        const Pattern any(FcPatternCreate(), FcPatternDestroy);
        const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
            FcObjectSetBuild(FC_CHARSET, FC_OUTLINE, nullptr), FcObjectSetDestroy);
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
            FcFontList(nullptr, any.get(), wanted.get()), FcFontSetDestroy);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet* charset = nullptr;
            if (HasOutlines(*fonts->fonts[i]) &&
                FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch)
                FcCharSetMerge(letters.get(), charset, nullptr);
        }
        return letters;
    }();
    return *all;
}

/// Whether the font is a reading cut of the Noto set (neither an interface cut, "... UI", nor the CJK or emoji fonts):
/// made for pages, it stands taller on a line than the game's faces and the interface cuts do, so that a label would
/// shrink its whole text to hold one of its letters. Such a font draws only what no other font has (the lari's sign,
/// Ethiopic, Tibetan).
bool IsReadingCut(const FcPattern& font) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(&font, FC_FAMILY, 0, &family) != FcResultMatch) return false;
    const std::string_view name(reinterpret_cast<const char*>(family));
    return name.starts_with("Noto ") && !name.ends_with(" UI") && name.find("CJK") == std::string_view::npos &&
           name.find("Emoji") == std::string_view::npos;
}

} // namespace

bool Draw(char32_t character) {
    return FcCharSetHasChar(&AllLetters(), static_cast<FcChar32>(character));
}

std::optional<FaceFile> Drawing(char32_t character) {
    if (!Draw(character)) return std::nullopt;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(":bold")), FcPatternDestroy);
    const Charset letter(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(letter.get(), static_cast<FcChar32>(character));
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, letter.get());
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    std::optional<FaceFile> readingCut;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern& font = *fonts->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (!HasOutlines(font) || !Has(font, character) ||
            FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(&font, FC_INDEX, 0, &index);
        FaceFile found{reinterpret_cast<const char*>(file), index};
        if (!IsReadingCut(font)) return found;
        if (!readingCut) readingCut = std::move(found);
    }
    return readingCut;
}

} // namespace Korvalen::Engine::InstalledFonts
