#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Korvalen::Enterprise {
struct IapPack;
}

namespace Korvalen::Brisklane {

/// The pictures of the store's packs.
class AtlasList : public Engine::Component {
public:
    Engine::Sprite* DynamitePack = nullptr;
    Engine::Sprite* DynamiteBatch = nullptr;
    Engine::Sprite* DynamitePile = nullptr;
    Engine::Sprite* DynamiteBox = nullptr;
    Engine::Sprite* DynamiteCrate = nullptr;
    Engine::Sprite* DynamiteTruck = nullptr;
    Engine::Sprite* DiamondsSmall = nullptr;
    Engine::Sprite* DiamondsMedium = nullptr;
    Engine::Sprite* DiamondsBig = nullptr;
    Engine::Sprite* ObstacleArenaTicket = nullptr;
    Engine::Sprite* ObstacleArenaTicketPackSmall = nullptr;
    Engine::Sprite* ObstacleArenaTicketPackMedium = nullptr;
    Engine::Sprite* ObstacleArenaTicketPackLarge = nullptr;
    Engine::Sprite* SpecialOffer = nullptr;
    Engine::Sprite* StarterPack = nullptr;

    /// Throws for a pack that has no picture here.
    Engine::Sprite* GetIAPTexture(const Enterprise::IapPack* pack) const;
    Engine::Sprite* GetObstacleArenaTicketTexture() const { return ObstacleArenaTicket; }
    /// The picture of a currency whose art is this list's own rather than the shared atlas's, or none. Show it with
    /// no atlas material, as its packs' pictures are.
    Engine::Sprite* OwnCurrencyPicture(std::string_view currencyId) const;
};

} // namespace Korvalen::Brisklane
