#pragma once

#include "data/events/BaseLiveOpsEventConfig.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

class TokenPickupsConfig;

/// Runs the seven-day sign-in, which pays a reward for each day's visit.
class SevenDaysSignInManager : public Engine::Trackable {
public:
    Event<std::shared_ptr<BaseLiveOpsEventConfig>> OnConfigChange;

    void Init(TokenPickupsConfig* pickups);
    bool IsAvailable();
    bool CanAutoOpen();
    std::shared_ptr<BaseLiveOpsEventConfig> Config() const;
};

} // namespace Korvalen::Brisklane
