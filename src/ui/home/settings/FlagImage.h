#pragma once

#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

/// A player's country as its flag, or the world's for one that has none. The Chinese stores show a character instead.
class FlagImage : public AtlasImage {
public:
    void SetCountryCode(std::string_view countryCode);
    void SetCharacterIcon(std::string_view countryCode);
};

} // namespace Korvalen::Brisklane
