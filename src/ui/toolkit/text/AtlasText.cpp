/*
 * Writes numbers and text as glyph sprites, one character to an image. `AtlasInt` and `AtlasFloat`
 * build a string with `Digits` and align it to the right end of the row, then `Write` looks each
 * character up and sets a sprite or hides the image. Both remember their last number; new sprites
 * or characters clear that memory, so the next number is written even if it is equal, and until
 * then the row keeps its old glyphs.
 */
#include "ui/toolkit/text/AtlasText.h"

#include "engine/assets/Describe.h"
#include "engine/core/text/Unicode.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view NoGroupSeparator = "Number Group (Thousands) Separator sprite doesn't exist";

} // namespace

DESCRIBE(AbstractAtlasText, Engine::UiBehaviour) {
    FIELD(DifferentAtlasSprites);
    FIELD(CharacterSprites);
    FIELD(TextCharacters);
    FIELD(AtlasImages);
}

DESCRIBE(AtlasInt, AbstractAtlasText) {
    FIELD(UseNumberGroupSeparator);
}

DESCRIBE(AtlasFloat, AbstractAtlasText) {
    FIELD(UseNumberGroupSeparator);
    FIELD(DecimalNumbers);
}

DESCRIBE(AtlasText, AbstractAtlasText) {}

void AbstractAtlasText::SetCharacterSprites(std::vector<Engine::Sprite*> sprites) {
    CharacterSprites = std::move(sprites);
    OnSpriteInfoChanged();
}

void AbstractAtlasText::SetTextCharacters(std::string characters) {
    TextCharacters = std::move(characters);
    OnSpriteInfoChanged();
}

void AbstractAtlasText::Write(std::string_view characters, bool withMaterials) {
    const std::u32string known = Engine::ToUtf32(TextCharacters);
    const std::u32string wanted = Engine::ToUtf32(characters);
    for (size_t slot = 0; slot < AtlasImages.size(); ++slot) {
        AtlasImage& image = *AtlasImages[slot];
        // The place in `TextCharacters` is the index of the sprite, so both strings are compared
        // by code point, not by byte. A character that is not found gives `npos`, which is past
        // the end of the sprites and hides the image.
        const size_t glyph = slot < wanted.size() ? known.find(wanted[slot]) : std::u32string::npos;
        const bool isShown = glyph < CharacterSprites.size();
        image.Owner().SetActive(isShown);
        if (isShown && withMaterials)
            image.SetSpriteAndMaterialWithSprite(CharacterSprites[glyph]);
        else if (isShown)
            image.SetSprite(CharacterSprites[glyph]);
    }
}

void AbstractAtlasText::WriteRightAligned(std::string_view characters, bool withMaterials) {
    // One line feed for each image goes in front, then as many characters as were added are
    // dropped, which leaves exactly one for each image. With four images "125" becomes a line feed
    // and "125", while "12345" becomes "2345". Sizes are in bytes, so the characters must be
    // ASCII.
    const std::string padded = std::string(AtlasImages.size(), '\n').append(characters);
    Write(std::string_view(padded).substr(characters.size()), withMaterials);
}

std::string AbstractAtlasText::Digits(int64_t value, bool grouped) {
    std::string digits = std::to_string(value);
    // Works from the right, so earlier inserts do not shift later places: 1234567 gets points at 4
    // and 1, giving 1.234.567. Stopping at 0 keeps 123 free of a leading point.
    for (auto place = std::ssize(digits) - 3; grouped && place > 0; place -= 3) digits.insert(place, ".");
    return digits;
}

void AbstractAtlasText::RequirePoint(std::string_view message) const {
    if (TextCharacters.find('.') == std::string::npos) throw Engine::InvalidOperationError(message);
}

void AtlasInt::SetNumber(int value) {
    if (Assign(_previousValue, value))
        WriteRightAligned(value < 0 ? "" : Digits(value, UseNumberGroupSeparator), DifferentAtlasSprites);
}

void AbstractAtlasText::OnCreated() {
    RectTransform().SetKeepsLeftToRight(true);
}

void AtlasInt::OnCreated() {
    AbstractAtlasText::OnCreated();
    if (UseNumberGroupSeparator) RequirePoint(NoGroupSeparator);
}

void AtlasFloat::SetNumber(float value) {
    if (!Assign(_previousValue, value)) return;
    if (value < 0) return Write("");
    const int64_t unit = Math::ToInt64(std::pow(10.0, DecimalNumbers));
    // Rounding comes before the split so that it carries into the whole part: 9.999 with two
    // decimals scales to 1000, which reads 10.00.
    const int64_t scaled = Math::ToInt64(Math::Round(value * static_cast<float>(unit)));
    // The leading 1 keeps the decimals' zeros.
    const std::string decimals = std::to_string(unit + scaled % unit).substr(1);
    WriteRightAligned(Digits(scaled / unit, UseNumberGroupSeparator) + "." + decimals);
}

void AtlasFloat::OnCreated() {
    AbstractAtlasText::OnCreated();
    if (UseNumberGroupSeparator) RequirePoint(NoGroupSeparator);
    RequirePoint("Number Decimal Separator sprite doesn't exist");
}

} // namespace Korvalen::Brisklane
