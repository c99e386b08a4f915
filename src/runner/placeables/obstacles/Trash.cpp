/*
 * Gives a ball one of three looks at each spawn, and plays a bin's animation on a goal, rewinding
 * it when the bin despawns.
 */
#include "runner/placeables/obstacles/Trash.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(TrashBall, Ball) {
    REQUIRED(TrashSceneObject1);
    REQUIRED(TrashSceneObject2);
    REQUIRED(TrashSceneObject3);
}

DESCRIBE(TrashGoal, Goal) {
    REQUIRED(ScoreAnimation);
}

void TrashBall::OnSpawn(TemplatePoolManager& pools) {
    Ball::OnSpawn(pools);
    const int look = Engine::RandomSource().Range(0, 3);
    // All three are set from one number, so a reused ball also loses the look of its previous
    // spawn.
    TrashSceneObject1->SetActive(look == 0);
    TrashSceneObject2->SetActive(look == 1);
    TrashSceneObject3->SetActive(look == 2);
}

void TrashBall::ToggleBallVisibility(bool visible) {
    Ball::ToggleBallVisibility(visible);
    for (const auto& look : {TrashSceneObject1, TrashSceneObject2, TrashSceneObject3}) look->SetActive(visible);
}

void TrashGoal::OnGoal() {
    Goal::OnGoal();
    ScoreAnimation->Play();
}

void TrashGoal::OnDeSpawn(TemplatePoolManager& pools) {
    Goal::OnDeSpawn(pools);
    // Time 0 is the clip's first pose, so a bin that has celebrated does not come back from the
    // pool in its end pose.
    if (ScoreAnimation->Clip) ScoreAnimation->Clip->Sample(ScoreAnimation->Owner(), 0);
}

} // namespace Korvalen::Brisklane
