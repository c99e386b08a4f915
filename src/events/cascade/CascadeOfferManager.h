#pragma once

#include "data/events/CascadeOfferConfig.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class TokenPickupsConfig;

/// Runs the cascade offer: a chain of deals that are claimed one after another.
class CascadeOfferManager : public Engine::Trackable {
public:
    void Init(TokenPickupsConfig* pickups);
    bool CanShowEntryButton();
    void TrySendStartEvent();
    std::shared_ptr<Brisklane::CascadeOfferConfig> CascadeOfferConfig() const;
};

} // namespace Korvalen::Brisklane
