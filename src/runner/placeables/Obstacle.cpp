/*
 * Gives obstacles their collision mode, their duck missions and their event looks. Being duckable
 * drives the first two: the boxes then serve as both triggers and solid parts, and leaving a
 * trigger reports the duck. For the looks, `SetSummerSportsObstacleVisibility` swaps the usual
 * meshes and shadows for sports ones.
 */
#include "runner/placeables/Obstacle.h"

#include "engine/assets/Describe.h"
#include "events/RunnerReskinManager.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/Checkpoint.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/generation/LevelBlockGenerator.h"

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(Obstacle::CameraElevationSettings) {
    FIELD(Enabled);
    FIELD(Height);
    FIELD(DropHeight);
    type.Shorthand({"Enabled", "Height", "DropHeight"});
}

DESCRIBE(Obstacle, CollidableObject) {
    FIELD(CameraElevation);
    FIELD(SummerSportsObstacle);
    FIELD(SummerSportsShadow);
}

DESCRIBE(DuckObstacle, Obstacle) {}

ObstacleCollisionConfig Obstacle::CollisionConfig() const {
    return IsDuckable() ? ObstacleCollisionConfig::Both : ObstacleCollisionConfig::Collision;
}

void Obstacle::OnSpawn(TemplatePoolManager& pools) {
    CollidableObject::OnSpawn(pools);
    TryEnableShadows();
}

void Obstacle::TryEnableShadows() {
    // An obstacle with reskin configurations does not get its shadows here.
    if (EnableShadowsOnSpawn()) ShowRenderers(Shadows, true);
}

void Obstacle::OnCustomTriggerExit(CollidableObject& collidable) {
    CollidableObject::OnCustomTriggerExit(collidable);
    // The duck counts on leaving the trigger, not on entering it, so a runner who crashed
    // underneath gets no credit.
    if (IsDuckable() && !Runner().GameOver)
        Game().ForEachMission([](BaseMissionController& mission) { mission.SuccessfulDuck(); });
}

std::pair<bool, bool> Obstacle::SetSummerSportsObstacleVisibility(bool visible, bool shadowVisible) {
    const bool isSportsWorld =
        Game().IsInMainWorld() || &Game().CurrentWorld() == Game().UniverseConfig->BossFightWorld;
    // Needs all three: asked to be visible, in a sports world and with the event's reskins on.
    const bool showsSports = visible && isSportsWorld && RunnerReskinManager::ShouldShowSportsGameplayReskins();
    // A checkpoint wears the sports look on top of its own.
    const bool hidesMain = !visible || (showsSports && CorrespondingType() != typeid(CheckpointProxyReference));

    // Without a sports mesh the usual renderers are left as they are, even when `visible` is
    // false, and the first returned flag is false. The shadow is handled likewise, on its own.
    if (SummerSportsObstacle) {
        ShowRenderers(MainMeshRenderers, !hidesMain);
        SummerSportsObstacle->SetActive(showsSports);
    }
    if (SummerSportsShadow) {
        ShowRenderers(Shadows, shadowVisible && !hidesMain);
        SummerSportsShadow->SetActive(shadowVisible && showsSports);
    }
    return {SummerSportsObstacle && hidesMain, SummerSportsShadow && hidesMain};
}

bool Obstacle::ShouldEnableMiniWorldReskin() {
    // The instance is checked before the next line reaches for the game, so a call outside a run
    // gives false.
    if (!RunnerReskinManager::EnableMiniWorldFootballReskin() || !GameController::Instance()) return false;
    const Ref<LevelBlockBehaviour>& block = Game().CurrentSpawningLevelBlockBehaviour;
    return block && SpecialSegmentLevelBlockGenerator::HasTag(*block->LevelBlock, "_F_");
}

} // namespace Korvalen::Brisklane
