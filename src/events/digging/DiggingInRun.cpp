/*
 * Answers a run's questions about its tokens from the digging event's current state and keeps none
 * of its own: the manager gives the switch, the pickup and the pictures, the global configuration
 * the spawn probability.
 */
#include "events/digging/DiggingInRun.h"

#include "data/events/DiggingEventConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/run/IRunnerHud.h"
#include "events/digging/DiggingEventManager.h"
#include "foundation/cache/CachedMesh.h"

namespace Korvalen::Brisklane {

bool DiggingInRun::TakesOver() {
    return DiggingEventManager->Enabled();
}

Ref<PlaceableObject> DiggingInRun::TokenPickup() {
    return DiggingEventManager->Pickup();
}

float DiggingInRun::TokenSpawnProbability() {
    return GlobalDiggingEventConfig->SpawnProbability;
}

RunTokenLook DiggingInRun::TokenLook() const {
    const auto config = DiggingEventManager->DiggingEventConfig();
    const auto& mesh = Need(config).PlaceableMesh;
    // The tokens keep their usual material under the event's own mesh.
    return {mesh ? mesh->Mesh.Get() : nullptr, nullptr, config->PropGlowColor};
}

void DiggingInRun::StartHud(IRunnerHud& hud) {
    const auto config = DiggingEventManager->DiggingEventConfig();
    // Unlike TokenLook and ResultTokens, which pass the configuration through Need, this also runs
    // with no event held: the creative is then null beside the flag.
    hud.SetDiggingEventData(DiggingEventManager->Enabled(), config ? config->TokenCreative : nullptr);
}

RunResultTokens DiggingInRun::ResultTokens() {
    return RunResultTokens{Need(DiggingEventManager->DiggingEventConfig()).TokenCreative};
}

GameAction DiggingInRun::TokensScreen() {
    return GameAction::OpenDiggingEvent;
}

} // namespace Korvalen::Brisklane
