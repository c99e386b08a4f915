#pragma once

#include "engine/core/Dep.h"
#include "events/RunEvents.h"

namespace Korvalen::Brisklane {

class DiggingEventManager;
struct GlobalDiggingEventConfig;

/// The digging event's part of every run: while it runs, its tokens take the token event's place on the track, its
/// counter shows on the HUD, its card on the result screen, and the result leads back to its board.
class DiggingInRun final : public RunTokenTakeover {
public:
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<Brisklane::GlobalDiggingEventConfig> GlobalDiggingEventConfig;

    bool TakesOver() override;
    Ref<PlaceableObject> TokenPickup() override;
    float TokenSpawnProbability() override;
    RunTokenLook TokenLook() const override;
    void StartHud(IRunnerHud& hud) override;
    RunResultTokens ResultTokens() override;
    GameAction TokensScreen() override;
};

} // namespace Korvalen::Brisklane
