// The documents that the hub and the game wall are handed by their native plugins, read through the game's own readers:
// the hub's plots, its banner offer and the wall's icon ads.
#include "Fuzz.h"
#include "backend/config/GameWallConfiguration.h"
#include "foundation/json/OutsideForms.h"
#include "hubmap/core/HubMapConfiguration.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] {
        if (const auto hub = Enterprise::HubMapConfiguration::Read(text))
            Enterprise::HubMapConfiguration::Read(Json::Serialize(hub));
    });
    Fuzz::Refusing([&] { Enterprise::EmbeddedPromotionConfiguration::Read(text); });
    Fuzz::Refusing([&] {
        using Ads = std::vector<std::shared_ptr<Enterprise::GameWallAd>>;
        for (const auto& ad : Json::ReadOutside<Ads>(text, "The game wall's icon ads"))
            if (ad) ad->IconUrl();
    });
    Fuzz::Refusing([&] { Json::ReadOutside<std::shared_ptr<Enterprise::GameWallBEConfig>>(text, "The game wall"); });
    return 0;
}
