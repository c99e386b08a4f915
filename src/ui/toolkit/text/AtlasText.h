#pragma once

#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

/// Base of what writes with glyph sprites into a row of images, one glyph to an image.
class AbstractAtlasText : public Engine::UiBehaviour {
public:
    /// The glyphs come from several atlases, so digits also take their atlas's material.
    bool DifferentAtlasSprites = false;
    /// A sprite for each of the characters, in their order.
    std::vector<Engine::Sprite*> CharacterSprites;
    std::string TextCharacters;
    std::vector<Ref<AtlasImage>> AtlasImages;

    void SetCharacterSprites(std::vector<Engine::Sprite*> sprites);
    void SetTextCharacters(std::string characters);

protected:
    /// Digits read from the left in every language, so the row is never mirrored.
    void OnCreated() override;
    virtual void OnSpriteInfoChanged() {}
    /// Shows a character for each image; a character without a glyph hides the image.
    void Write(std::string_view characters, bool withMaterials = false);
    /// What does not fit is lost on the left.
    void WriteRightAligned(std::string_view characters, bool withMaterials = false);
    /// The digits, with points between the thousands when `grouped`.
    static std::string Digits(int64_t value, bool grouped);
    void RequirePoint(std::string_view message) const;
};

class AtlasInt : public AbstractAtlasText {
public:
    bool UseNumberGroupSeparator = false;

    /// A negative number shows nothing.
    void SetNumber(int value);

protected:
    void OnSpriteInfoChanged() override { _previousValue.reset(); }
    void OnCreated() override;

private:
    std::optional<int> _previousValue;
};

class AtlasFloat : public AbstractAtlasText {
public:
    bool UseNumberGroupSeparator = false;
    int DecimalNumbers = 2;

    /// Halves round to even. A negative number shows nothing.
    void SetNumber(float value);

protected:
    void OnSpriteInfoChanged() override { _previousValue.reset(); }
    void OnCreated() override;

private:
    std::optional<float> _previousValue;
};

class AtlasText : public AbstractAtlasText {
public:
    /// From the left; what does not fit is lost.
    void SetText(std::string_view text) { Write(text); }
};

} // namespace Korvalen::Brisklane
