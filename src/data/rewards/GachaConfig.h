#pragma once

#include "data/common/ColorPairData.h"
#include "data/common/CurrencyType.h"
#include "engine/core/Payload.h"
#include "foundation/json/JSONNode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

class BaseGameState;
class CachedSprite;

/// The reward behind one lucky card.
struct GachaReward {
    float Probability = 0;
    int Value = 0;
    /// `None` for a character.
    Brisklane::CurrencyType CurrencyType{};
    /// The currency's or the character's id.
    std::string Id;
    std::shared_ptr<CachedSprite> Sprite;

    void Dispose() const;
};

/// How one opening of the lucky cards looks, and where it leads afterwards.
struct GachaConfig {
    Engine::Sprite* Background = nullptr;
    std::optional<ColorPairData> TitleTextColor;
    Engine::Sprite* CardBackIcon = nullptr;
    Engine::Sprite* CardBack = nullptr;
    /// Characters that may not be on a card.
    std::vector<std::string> ExcludedRewardSkins;
    JSONNode BqEventsData;
    /// Called with `OnCardRevealData` when the player picks a card, before it turns; false refuses the pick, and the
    /// screen goes back with the cards unturned.
    std::function<bool(const Payload&)> OnCardsReveal;
    Payload OnCardRevealData;
    /// Without one, the screen returns to the previous state.
    BaseGameState* StateAfterCardsReveal = nullptr;
    Payload StateDataAfterCardsReveal;
};

/// Enter data of the lucky-cards state.
struct GachaStateData : Engine::Record {
    std::shared_ptr<GachaConfig> Config;
};

} // namespace Korvalen::Brisklane
