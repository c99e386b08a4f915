/*
 * Forwards clip events of the run's HUD to the objects that act on them, since the clips call
 * methods of these components and not of the widgets. The calls go straight through, keeping no
 * state and checking no order, so the clip alone decides when and how often something happens.
 * Vault icons are the exception: that event is raised for whoever subscribed.
 */
#include "ui/run/hud/AnimationEvents.h"

#include "runner/boosts/CharacterBoostController.h"
#include "ui/run/RunnerUiController.h"
#include "ui/run/hud/RunnerRewardUIController.h"
#include "ui/run/missions/RunnerMissionPanelController.h"

namespace Korvalen::Brisklane {

DESCRIBE(RunnerUIAnimationEvents, Engine::Component) {
    FIELD(RunnerUiController);
    FIELD(RunnerRewardUIController);
    FIELD(MissionPanelController);
    METHOD(OnCheckpointRewardShow);
    METHOD(OnRobberRewardShow);
    METHOD(OnRobberRewardMiddle);
    METHOD(OnHighScoreReached);
    METHOD(OnAnimationRewardShown);
    METHOD(ReplaceVaultIcons);
}

// CharacterBoostController is not among the described members, so code has to set it before a clip
// raises either event.
DESCRIBE(RunnerMultiplierEffectEvents, Engine::Component) {
    METHOD(SetVisibleMultiplierTextUi);
    METHOD(SetInisibleMultiplierTextUi);
}

void RunnerUIAnimationEvents::OnCheckpointRewardShow() {
    RunnerRewardUIController->OnCheckpointRewardShow();
}

void RunnerUIAnimationEvents::OnRobberRewardShow() {
    RunnerRewardUIController->OnRobberRewardShow();
}

void RunnerUIAnimationEvents::OnRobberRewardMiddle() {
    RunnerRewardUIController->OnRobberRewardMiddle();
}

void RunnerUIAnimationEvents::OnHighScoreReached() {
    RunnerUiController->PlayHighScoreReachedSound();
}

void RunnerUIAnimationEvents::OnAnimationRewardShown() {
    // The mission panel learns here that the reward's clip has got to this point; it is not told
    // by a timer.
    MissionPanelController->OnRewardShown();
}

void RunnerMultiplierEffectEvents::SetVisibleMultiplierTextUi() {
    CharacterBoostController->SetMultiplierUi(true);
}

void RunnerMultiplierEffectEvents::SetInisibleMultiplierTextUi() {
    CharacterBoostController->SetMultiplierUi(false);
}

} // namespace Korvalen::Brisklane
