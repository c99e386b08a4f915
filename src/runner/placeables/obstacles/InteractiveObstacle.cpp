/*
 * Pays event tokens for touching a prop and plays the matching animations. On spawn the prop reads
 * its pay from the running event and adds it to the run's spawned total; on a trigger touch the
 * same amount goes to the token account, the collected total and the HUD. The subclasses differ in
 * the run counters they raise and in the character moves they start. A loaded skin hands its
 * timeline to the obstacle, which plays it at activation and rewinds it when the skin is kept.
 */
#include "runner/placeables/obstacles/InteractiveObstacle.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "events/RunEvents.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/ResourcesHelper.h"
#include "media/timeline/ITimelineDirector.h"
#include "media/timeline/TimelineDirector.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/Checkpoint.h"

namespace Korvalen::Brisklane {

DESCRIBE(InteractiveObstacleProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(InteractiveObstacleReferences, Engine::Component) {
    FIELD(Director);
    FIELD(Checkpoint);
}

DESCRIBE(InteractiveObstacle, Obstacle) {}
DESCRIBE(BumpIntoInteractiveObstacle, InteractiveObstacle) {}
DESCRIBE(JumpInteractiveObstacle, InteractiveObstacle) {}
DESCRIBE(RunBelowInteractiveObstacle, InteractiveObstacle) {}

// Without a game or its RunEvents this answers false, so nothing spawns.
bool InteractiveObstacleProxyReference::CanSpawn() const {
    const auto game = GameController::Instance();
    RunEvents* events = game ? game->RunEvents.Get() : nullptr;
    return events && events->AreInteractableObstaclesActive();
}

void InteractiveObstacleReferences::OnFrame() {
    // The exchange makes this run on the first frame alone, so a Checkpoint assigned later is
    // never scrolled.
    if (!std::exchange(_isStarted, true)) _hasCheckpoint = static_cast<bool>(Checkpoint);
    const auto game = GameController::Instance();
    // Only its arrows move; it is never passed like a real checkpoint.
    if (_hasCheckpoint && Checkpoint && game)
        Checkpoint->OnUpdate(Engine::Time::Delta(), *game->CharacterPathKinematics);
}

void InteractiveObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
    // Configure must come before the credit below, which adds the amount it sets; a pooled
    // obstacle would otherwise count the pay of its previous use.
    Configure();
    Run().TokensSpawned = Outside::Credit(Run().TokensSpawned, NumberOfTokensRewarded);
}

void InteractiveObstacle::Configure() {
    const RunEvents* events = Game().RunEvents.Get();
    // With no events object the pay is 0, and a touch still runs the whole activation.
    NumberOfTokensRewarded = events ? events->TokensPerInteractiveObstacle(*this) : 0;
}

void InteractiveObstacle::OnCustomTriggerEnter(CollidableObject&) {
    // Not the obstacle's own enter: touching it is no hit.
    OnObstacleActivated();
    PlayCharacterAnimations();
}

void InteractiveObstacle::OnObstacleActivated() {
    AddRewardOnActivation();
    if (Director) Director->Player().PlayBookmark(ActivatedBookmark);
}

// Credits the account, the run's collected total and the HUD flight with one amount, the one fixed
// at spawn, so collected and spawned totals stay comparable.
void InteractiveObstacle::AddRewardOnActivation() {
    Need(Run().CurrencyState).GetAccount(BrskCurrencyManager::TokenCurrencyId)->Credit(NumberOfTokensRewarded);
    Run().TokensCollected = Outside::Credit(Run().TokensCollected, NumberOfTokensRewarded);
    Game().UiController->CreateTokenFly(NumberOfTokensRewarded, Run().TokenEventDoubleUp);
}

void InteractiveObstacle::SetupInteractiveObstacle(const InteractiveObstacleReferences& references) {
    Director = references.Director;
}

// The instance is returned even when it carries no InteractiveObstacleReferences; in that case
// Director keeps its current value.
Ref<Engine::SceneObject> InteractiveObstacle::ApplySkin(const ReskinConfig& config) {
    const Ref<Engine::SceneObject> skin =
        ResourcesHelper::LoadInstance<Engine::SceneObject>(config.AssetReference, SkinParent());
    const auto references = skin ? skin->GetComponent<InteractiveObstacleReferences>() : nullptr;
    if (references) SetupInteractiveObstacle(*references);
    return skin;
}

void InteractiveObstacle::HandleNoSkinChange() {
    ResetInteractiveObstacle();
}

void InteractiveObstacle::ResetInteractiveObstacle() {
    if (!Director) return;
    // Rewind before playing: a kept skin may have its timeline standing where the last activation
    // left it.
    Director->Player().SetTime(0);
    Director->Player().Play();
}

void BumpIntoInteractiveObstacle::OnPlaced(PlaceableLocation location) {
    InteractiveObstacle::OnPlaced(location);
    // Counted at placement, while the collected counter rises at activation, so the two can be set
    // against each other for the run.
    ++Run().NumOfBumpIntoInteractiveObstaclesSpawned;
}

void BumpIntoInteractiveObstacle::OnObstacleActivated() {
    // The base call pays the tokens and plays the bookmark; leaving it out would count a
    // collection without a reward.
    InteractiveObstacle::OnObstacleActivated();
    ++Run().NumOfBumpIntoInteractiveObstaclesCollected;
}

void BumpIntoInteractiveObstacle::PlayCharacterAnimations() {
    auto& animation = *Runner().MainCharacterAnimationController;
    animation.SetAnimationBallKick();
    animation.SetAnimationBallGroundKick();
}

void JumpInteractiveObstacle::OnPlaced(PlaceableLocation location) {
    InteractiveObstacle::OnPlaced(location);
    ++Run().NumOfJumpInteractiveObstaclesSpawned;
}

void JumpInteractiveObstacle::OnObstacleActivated() {
    InteractiveObstacle::OnObstacleActivated();
    ++Run().NumOfJumpInteractiveObstaclesCollected;
}

void JumpInteractiveObstacle::PlayCharacterAnimations() {
    auto& animation = *Runner().MainCharacterAnimationController;
    animation.SetAnimationBallKick();
    animation.SetAnimationBallJumpKick();
}

void RunBelowInteractiveObstacle::OnPlaced(PlaceableLocation location) {
    InteractiveObstacle::OnPlaced(location);
    ++Run().NumOfRunBelowInteractiveObstaclesSpawned;
}

void RunBelowInteractiveObstacle::OnObstacleActivated() {
    InteractiveObstacle::OnObstacleActivated();
    ++Run().NumOfRunBelowInteractiveObstaclesCollected;
}

void RunBelowInteractiveObstacle::PlayCharacterAnimations() {
    Runner().MainCharacterAnimationController->SetAnimationCheckpoint();
}

} // namespace Korvalen::Brisklane
