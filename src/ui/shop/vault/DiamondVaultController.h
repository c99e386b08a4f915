#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;

/// The parts of the diamond vault's card, which the shop's screen fills.
class DiamondVaultController : public Engine::Component {
public:
    Ref<Engine::Text> WhatsInsideText;
    Ref<Engine::Text> PriceText;
    Ref<GameActionButton> BuyButton;
    Ref<Engine::SceneObject> DynamiteIcon;
};

} // namespace Korvalen::Brisklane
