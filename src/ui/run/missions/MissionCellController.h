#pragma once

#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"
#include "modes/missions/BaseMissionController.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class DialogActionButton;
class KvProgressBar;
class Localizer;
class MissionCellIconController;
struct MissionCellData;

/// The pictures of the currencies that missions pay.
struct MissionRewardImages {
    Engine::Sprite* GoldBarSprite = nullptr;
    Engine::Sprite* DiamondSprite = nullptr;
    Engine::Sprite* DynamiteSprite = nullptr;

    /// Throws for any other currency.
    Engine::Sprite* Of(CurrencyType type) const;
};

/// Room for one reward, or for the two of a mystery mission.
struct MissionRewardsLayoutData {
    Ref<Engine::SceneObject> SingleRewardLayoutParent;
    Ref<Engine::Image> SingleRewardImage;
    Ref<Engine::Text> SingleRewardText;
    Ref<Engine::SceneObject> DoubleRewardLayoutParent;
    Ref<Engine::Image> DoubleRewardImage1, DoubleRewardImage2;
    Ref<Engine::Text> DoubleRewardText1, DoubleRewardText2;

    void Show(MissionConfig::Rewards rewards, MissionDifficulty difficulty, const MissionRewardImages& images) const;
};

/// A face of a mission's cell: its picture and what it asks for.
class BaseMissionCellController : public Engine::Component {
public:
    Ref<Localizer> DescriptionText;
    Ref<MissionCellIconController> Icon;

    void Describe(const BaseMissionController& mission);
};

/// The face of a mission that is under way, or waits to be claimed.
class InProgressMissionCellController : public BaseMissionCellController {
public:
    Ref<KvProgressBar> ProgressBar;
    Ref<DialogActionButton> ClaimRewardButton;
    MissionRewardsLayoutData RewardLayoutData;

    void SetData(const BaseMissionController& mission, const MissionRewardImages& images);
};

/// The low face of a mission that is done.
class CompletedMissionCellController : public BaseMissionCellController {};

/// Shows the reward rise out of a cell that is being claimed.
class ClaimedRewardsMissionCellController : public Engine::Component {
public:
    MissionRewardsLayoutData RewardLayoutData;
    Ref<Engine::SceneObject> ClickBlockerPanel;
    Ref<Engine::Animator> MissionRewardsAnimationController;
    Audio::AudioEventObject AudioRewardClaimed;

    void PlayMissionRewardAnimation(const BaseMissionController& mission, const MissionRewardImages& images);
    void PlayMissionClaimedAudio() { AudioRewardClaimed.Play(); }
    void BlockClicks();
    void UnblockClicks();
};

/// One of the three rows of the mission list.
class MissionCellController : public Engine::Component {
public:
    static constexpr float CompletedCellSizeHeight = 150;

    Ref<Engine::Animator> MissionAnimationController;
    Ref<Brisklane::InProgressMissionCellController> InProgressMissionCellController;
    Ref<Brisklane::CompletedMissionCellController> CompletedMissionCellController;
    Ref<Brisklane::ClaimedRewardsMissionCellController> ClaimedRewardsMissionCellController;

    /// Nothing can be claimed on the pause screen, so a complete mission shows as done there.
    void SetData(const MissionCellData& data, bool isOnPauseScreen, const MissionRewardImages& images);
    void PlayClaimMissionRewardAnimation();

protected:
    virtual void RegisterButtonActions();
    const BaseMissionController& Mission() const { return Need(_mission); }

private:
    void SetPanelsActive(bool isCompact);

    std::shared_ptr<BaseMissionController> _mission;
    MissionRewardImages _images;
};

/// The third row, which is covered until a video or dynamite unlocks it.
class MysteryMissionCellController : public MissionCellController {
public:
    Ref<Engine::SceneObject> WatchAdPanel;
    Ref<DialogActionButton> UnlockMissionButton;
    Ref<DialogActionButton> WatchAdButton;

    void SetWatchAdPanelActive();
    void SetOfflineMode(bool isOnline);
    void OnUnlockMissionClicked();

protected:
    void RegisterButtonActions() override;
};

} // namespace Korvalen::Brisklane
