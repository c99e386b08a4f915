#pragma once

#include "data/rewards/CheckpointReward.h"
#include "data/run/RunEventsData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

#include <deque>

namespace Korvalen::Engine {
class RectTransform;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AnchoredInterpolator;
class AtlasImage;
class GameController;
class ImageTextController;
class RunnerUIAnimationEvents;
class RunnerUiAnimationController;

/// Pops up the rewards of checkpoints and of the robber fight, one after another, and shows a vault fly to its slot.
class RunnerRewardUIController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::RunnerUiAnimationController> RunnerUiAnimationController;
    Ref<ImageTextController> RewardAmount;
    Ref<AtlasImage> RewardIcon;

    Ref<Brisklane::RunnerUiAnimationController> VaultSlotsAnimator;
    Ref<RunnerUIAnimationEvents> VaultRewardAnimationController;
    /// The flying vault.
    Ref<AnchoredInterpolator> VaultIconInterpolator;
    Ref<Engine::RectTransform> Shine;
    std::vector<Ref<Engine::SceneObject>> VaultSlotIcons;
    /// They cover the slots when all are full.
    std::vector<Ref<Engine::SceneObject>> VaultSlotOverlays;

    Audio::AudioEventObject AudioGoldBar, AudioDiamond, AudioDynamite, AudioVault;
    Audio::AudioEventObject AudioEventVaultPickup, AudioEventVaultPickupMax;
    /// A checkpoint's reward of tokens shows: the event whose tokens they are gives it its icon.
    Engine::Event<> OnTokenRewardShown;

    void ShowOrQueueCheckpointReward(const CheckpointReward& reward, int currentVaults, int maxVaults);
    void ShowOrQueueRobberFightReward(const RobberFightReward& reward);
    /// These two fill the pop-up at once.
    void ShowCheckpointReward(const CheckpointReward& reward, int currentVaults);
    void ShowRobberFightReward(const RobberFightReward& reward) { Show(reward.Currency, reward.Amount); }
    void SetTokenRewardSpriteIcon(Engine::Sprite* icon) { _spriteTokenRewardIcon = icon; }
    void EnableTokenRewardIcon();
    /// Drops what has not been shown yet.
    void EndRun();

    // For the clips
    void OnCheckpointRewardShow();
    void OnRobberRewardShow();
    /// Lets the gold counter catch up with the reward.
    void OnRobberRewardMiddle();
    void ReplaceVaultIcons();

protected:
    void OnCreated() override;

private:
    struct CheckpointRewardWrapper {
        CheckpointReward Reward;
        int CurrentVaults = 0;
    };

    void Show(CurrencyType currency, int amount);
    void PlaySoundOf(CurrencyType currency);
    void ShowVaultRewardSlots(int vaultsHeld);

    std::deque<CheckpointRewardWrapper> _checkpointRewardQueue;
    std::deque<RobberFightReward> _rewardQueue;
    Engine::Sprite* _spriteTokenRewardIcon = nullptr;
};

} // namespace Korvalen::Brisklane
