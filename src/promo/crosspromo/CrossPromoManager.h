#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {

/// Keeps the offers of other apps that the game wall shows.
class CrossPromoManager : public Engine::Trackable {
public:
    bool ShowAdLabel() const;
    void PromoUiClosed();
};

} // namespace Korvalen::Enterprise
