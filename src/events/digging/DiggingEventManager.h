#pragma once

#include "data/events/DiggingEventConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class TokenPickupsConfig;
class PlaceableObject;
class GlobalDiggingEventConfig;

/// Runs the digging event, whose tokens are collected in runs and spent on a board of tiles.
class DiggingEventManager : public Engine::Trackable {
public:
    Dep<Brisklane::GlobalDiggingEventConfig> GlobalDiggingEventConfig;
    bool ForceRouletteTokenReward = false;

    void Init(TokenPickupsConfig* pickups);
    bool Enabled();
    bool CanShowEntryButton();
    void TrySendStartEvent();
    /// None without an event.
    std::shared_ptr<Brisklane::DiggingEventConfig> DiggingEventConfig() const;
    Ref<PlaceableObject> Pickup() const;
};

} // namespace Korvalen::Brisklane
