#include "ui/home/settings/FlagImage.h"

#include "data/modes/BotRun.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/CountryCode.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

DESCRIBE(FlagImage, AtlasImage) {}

void FlagImage::SetCountryCode(std::string_view countryCode) {
    constexpr std::string_view World = "world";
    // The flag is the country that its name is: a code that names none shows the world's.
    const std::optional<std::string> country = Enterprise::CountryCodeOf(countryCode);
    countryCode = country ? std::string_view(*country) : World;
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
