/*
 * Maps a currency to the picture that shows it as a reward, using sprites that the asset
 * description declares as required.
 */
#include "meta/shop/RewardSprites.h"

#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

// A new picture needs its field, a line here and a case in GetRewardSprite.
DESCRIBE(RewardSprites, Engine::Asset) {
    REQUIRED(GoldBrickRewardSprite);
    REQUIRED(DiamondRewardSprite);
    REQUIRED(DynamiteRewardSprite);
    REQUIRED(MagnetRewardSprite);
    REQUIRED(HelmetRewardSprite);
    REQUIRED(PlaneRewardSprite);
    REQUIRED(DoublerRewardSprite);
    REQUIRED(ObstacleArenaTicketRewardSprite);
}

Engine::Sprite* RewardSprites::GetRewardSprite(CurrencyType currency) const {
    switch (currency) {
    case CurrencyType::GoldBar: return GoldBrickRewardSprite;
    case CurrencyType::Diamond: return DiamondRewardSprite;
    case CurrencyType::Dynamite: return DynamiteRewardSprite;
    case CurrencyType::Magnet: return MagnetRewardSprite;
    case CurrencyType::Helmet: return HelmetRewardSprite;
    case CurrencyType::Plane: return PlaneRewardSprite;
    case CurrencyType::Doubler: return DoublerRewardSprite;
    case CurrencyType::ObstacleArenaTicket: return ObstacleArenaTicketRewardSprite;
    // Callers must check for null: a currency added to the enum without a case of its own ends
    // here too.
    default: return nullptr;
    }
}

} // namespace Korvalen::Brisklane
