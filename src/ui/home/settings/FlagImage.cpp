#include "ui/home/settings/FlagImage.h"

#include "data/modes/BotRun.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/text/Unicode.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

DESCRIBE(FlagImage, AtlasImage) {}

void FlagImage::SetCountryCode(std::string_view countryCode) {
    constexpr std::string_view World = "world";
    if (countryCode.empty()) countryCode = World;
    if (Publishing::Group() == StoreGroup::ChinaAndroid) return SetCharacterIcon(countryCode);
    SetSpriteAndMaterialWithName(Engine::ToLower(countryCode));
    // A flag from a colour font that is not installed shows nothing.
    const bool showsNothing = Sprite() && !Sprite()->Drawing() && !Sprite()->Texture();
    if (!Sprite() || showsNothing) SetSpriteAndMaterialWithName(World);
}

void FlagImage::SetCharacterIcon(std::string_view countryCode) {
    SetSpriteAndMaterialWithName(
        Engine::Assets::Require<CountryToCharacter>(CountryToCharacter::ResourcePath).IconOf(countryCode));
}

} // namespace Korvalen::Brisklane
