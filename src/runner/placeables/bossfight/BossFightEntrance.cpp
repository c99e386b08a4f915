/*
 * Turns the run into the boss-fight world as soon as the gate spawns, then watches the runner on
 * each update and starts the truck once the gate is far enough behind. Despawning records the
 * detour, using the world name saved at spawn.
 */
#include "runner/placeables/bossfight/BossFightEntrance.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/bossfight/BossFightController.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(BossFightEntrance, Obstacle) {
    FIELD(TriggerOffset);
}

bool BossFightEntrance::CanSwitchToBossFight() const {
    return !Runner().IsInSubway() && !Runner().IsInJetPack();
}

void BossFightEntrance::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    Triggered = false;
    // In a subway or a flight the gate asks for no world switch and does not join the update list
    // here.
    if (!CanSwitchToBossFight()) return;

    GameController& game = Game();
    // Read before the switch is requested, while the current world is still the one being left.
    SourceWorldName = game.CurrentWorld().WorldName;
    game.SwitchToSideWorldOnNextUpdate(game.UniverseConfig->BossFightWorld);
    game.StartTransitionToSideWorld();
    StartUpdating();
}

void BossFightEntrance::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // With the gate at z 200 and an offset of 15, the truck is called once the runner is beyond
    // 215.
    if (!Triggered && runner.WorldSpacePosition.z > Position().z + TriggerOffset) StartTruckSequence();
}

void BossFightEntrance::StartTruckSequence() {
    // Set before the controller is asked, so a refusal is final for this spawn and OnUpdate does
    // not ask again.
    Triggered = true;
    // The world's music is only waiting when the run has turned into the boss fight.
    if (!Game().BossFightController->CanStartTruckSequence()) return;
    Game().BossFightController->StartTruckSequence();
    Game().GameAudioEventManager->GameMusicPlay(true);
}

void BossFightEntrance::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // The time is stored in thousandths as a whole number: 12.5 becomes 12500.
    const WorldDetourEventsData detour{SourceWorldName, Need(Game().UniverseConfig->BossFightWorld).WorldName, true,
                                       Math::ToInt(GameTime::NonScaledTime() * 1000)};
    Run().WorldDetourEventsDataList.Add(detour);
}

} // namespace Korvalen::Brisklane
