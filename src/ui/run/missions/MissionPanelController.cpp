/*
 * Plays the mission-complete notice, in which the reward is revealed in two stages.
 * ShowMissionCompleted sets the mission's picture, stores the reward and starts the animations.
 * The clips then call back through MissionCompleteAnimationEvents, and at that point OnRewardShown
 * writes the amount and the reward's picture. RewardData links the two stages, and the closing
 * event switches the glow off again.
 */
#include "ui/run/missions/MissionPanelController.h"

#include "data/common/TextureNames.h"
#include "engine/canvas/RectTransform.h"
#include "modes/missions/BaseMissionController.h"
#include "services/ads/BrskAdManager.h"
#include "ui/run/missions/MissionCellIconController.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/ImageTextController.h"

namespace Korvalen::Brisklane {

DESCRIBE(BaseMissionPanelController, Engine::Component) {
    REQUIRED(MissionIcon);
    REQUIRED(RewardIcon);
    REQUIRED(RewardAmount);
    FIELD(MissionCompleteSting);
}

DESCRIBE(MissionPanelAnimationController, Engine::Component) {
    REQUIRED(Animator);
}

DESCRIBE(MissionPanelController, BaseMissionPanelController) {
    REQUIRED(MissionPanelAnimationController);
    REQUIRED(MissionPanelRect);
}

DESCRIBE(MissionCompleteAnimationEvents, Engine::Component) {
    // The panel may be absent, so both handlers test it before they pass an event on.
    FIELD(MissionPanelController);
    METHOD(OnAnimationRewardShown);
    METHOD(OnAnimationRewardShownFinished);
}

void BaseMissionPanelController::ShowReward(const MissionConfig::MissionRewardData& reward) {
    RewardAmount->SetValue(reward.Amount);
    const auto picture = TextureNames::GetSpriteNameForCurrencyType(reward.Id, TextureNames::CurrencyImageType::Reward);
    RewardIcon->SetSpriteAndMaterialWithName(picture.value_or(""));
}

void MissionPanelController::ShowMissionCompleted(const BaseMissionController& mission) {
    MissionIcon->Show(mission);
    for (const auto& reward : mission.MissionRewards) ShowAndAddReward(reward);
    MissionPanelAnimationController->CompleteMission();
    MissionCompleteSting.Play();
}

void MissionPanelController::ShowAndAddReward(const MissionConfig::MissionRewardData& reward) {
    // A copy is kept because the clip's event comes later and brings no reward with it.
    RewardData = reward;
    MissionPanelAnimationController->ShowFlareGlow(true);
    MissionPanelAnimationController->ShowReward();
}

void MissionPanelController::OnRewardShown() {
    // An event that comes before a reward has been stored is ignored.
    if (!RewardData) return;
    ShowReward(*RewardData);
    MissionPanelAnimationController->ShowReward();
}

void MissionPanelController::AdjustPanelOffset() {
    // The shift is relative, so this should run once per panel, as it does from OnFirstFrame. With
    // a banner height of 90, a y of -40 becomes -130, and a second call would make it -220.
    MissionPanelRect->SetAnchoredPosition(MissionPanelRect->AnchoredPosition() -
                                          Vector2(0, BrskAdManager::AdBannerHeight));
}

void MissionCompleteAnimationEvents::OnAnimationRewardShown() {
    if (MissionPanelController) MissionPanelController->OnRewardShown();
}

void MissionCompleteAnimationEvents::OnAnimationRewardShownFinished() {
    if (MissionPanelController) MissionPanelController->OnRewardShownFinished();
}

} // namespace Korvalen::Brisklane
