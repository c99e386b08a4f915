#pragma once

#include "data/common/CurrencyType.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace Korvalen::Brisklane {

class CurrencyState;

/// Shows one currency's balance in its short form.
class CurrencyController : public Engine::Component {
public:
    Brisklane::CurrencyType CurrencyType = Brisklane::CurrencyType::GoldBar;
    Ref<Engine::Text> TextField;

    /// Cheap enough for every frame.
    void UpdateCurrency(const CurrencyState& state);

private:
    std::optional<int> _previousBalance;
};

/// The same for an event's token, whose icon changes with the event.
class TokenCurrencyController : public CurrencyController {
public:
    Ref<Engine::Image> IconCreative;

    /// None leaves the icon as it is.
    void SetIconCreative(Engine::Sprite* sprite);
};

} // namespace Korvalen::Brisklane
