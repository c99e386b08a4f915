#include "foundation/localization/CountryCode.h"
#include "support/EngineTest.h"

namespace Korvalen::Enterprise {
namespace {

class CountryCodeTest : public EngineTest {};

// One rule makes a country of a code, whatever sent it: the flag and the name are then the same country's.
TEST_F(CountryCodeTest, TwoLettersOfACountryTheGameNamesAreThatCountryInCapitals) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"DE", "DE"},          {"gb", "GB"},
        {"Fr", "FR"},          {" DE", std::nullopt},
        {"DE ", std::nullopt}, {"DEU", std::nullopt},
        {"D", std::nullopt},   {"", std::nullopt},
        {"ZZ", std::nullopt},  {"D\xC3\xA9", std::nullopt},
        {"<b>", std::nullopt},
    };
    for (const auto& [sent, country] : cases) EXPECT_EQ(CountryCodeOf(sent), country) << sent;
    EXPECT_EQ(CountryNameKey("GB"), "country.plain.GB");
}

} // namespace
} // namespace Korvalen::Enterprise
