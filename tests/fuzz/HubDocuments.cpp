// The documents that the hub and the game wall are handed by their native plugins: the hub's plots, its banner offer
// and the wall's icon ads.
#include "Fuzz.h"
#include "backend/config/GameWallConfiguration.h"
#include "foundation/json/JsonSerializer.h"
#include "hubmap/core/HubMapConfiguration.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] {
        if (const auto hub = Json::Deserialize<std::shared_ptr<Enterprise::HubMapConfiguration>>(text))
            Json::Deserialize<std::shared_ptr<Enterprise::HubMapConfiguration>>(Json::Serialize(hub));
    });
    Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Enterprise::EmbeddedPromotionConfiguration>>(text); });
    Fuzz::Refusing([&] {
        for (const auto& ad : Json::Deserialize<std::vector<std::shared_ptr<Enterprise::GameWallAd>>>(text))
            if (ad) ad->IconUrl();
    });
    Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Enterprise::GameWallBEConfig>>(text); });
    return 0;
}
