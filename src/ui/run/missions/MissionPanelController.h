#pragma once

#include "data/modes/MissionConfig.h"
#include "engine/anim/Animator.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class BaseMissionController;
class ImageTextController;
class MissionCellIconController;

/// A panel that pictures one mission and can reveal its reward.
class BaseMissionPanelController : public Engine::Component {
public:
    Ref<MissionCellIconController> MissionIcon;
    Ref<AtlasImage> RewardIcon;
    Ref<ImageTextController> RewardAmount;
    Audio::AudioEventObject MissionCompleteSting;

    /// What the next reveal shows.
    std::optional<MissionConfig::MissionRewardData> RewardData;

    void ShowReward(const MissionConfig::MissionRewardData& reward);
};

/// The animations of the mission-complete notice.
class MissionPanelAnimationController : public Engine::Component {
public:
    Ref<Engine::Animator> Animator;

    void ShowFlareGlow(bool show) { Animator->SetBool("FlareGlow", show); }
    void ShowReward() { Animator->SetTrigger("ShowReward"); }
    void CompleteMission() { Animator->SetTrigger("MissionCompleted"); }
    void CompletePickupMission() { Animator->SetTrigger("MissionPickup"); }
};

/// The panel of the mission-complete notice.
class MissionPanelController : public BaseMissionPanelController {
public:
    Ref<Brisklane::MissionPanelAnimationController> MissionPanelAnimationController;
    Ref<Engine::RectTransform> MissionPanelRect;

    void ShowMissionCompleted(const BaseMissionController& mission);
    void ShowAndAddReward(const MissionConfig::MissionRewardData& reward);
    void OnRewardShown();
    void OnRewardShownFinished() { MissionPanelAnimationController->ShowFlareGlow(false); }

protected:
    void OnFirstFrame() override { AdjustPanelOffset(); }

private:
    /// Makes room for the ad banner.
    void AdjustPanelOffset();
};

/// Passes the events of the notice's clips on to its panel, if it has one.
class MissionCompleteAnimationEvents : public Engine::Component {
public:
    Ref<Brisklane::MissionPanelController> MissionPanelController;

    void OnAnimationRewardShown();
    void OnAnimationRewardShownFinished();
};

} // namespace Korvalen::Brisklane
