/*
 * Feeds rewards to a pop-up whose pace the animation clips set. A ShowOrQueue method stores the
 * reward and triggers the animator; the clip's callback then takes the oldest entry, fills the
 * pop-up and triggers again while entries remain. Checkpoint and robber fight rewards wait in
 * separate queues but share the same amount and icon. Vaults also update the slots and send an
 * icon flying, which ReplaceVaultIcons later swaps for one at rest.
 */
#include "ui/run/hud/RunnerRewardUIController.h"

#include "data/common/TextureNames.h"
#include "engine/canvas/RectTransform.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/GameController.h"
#include "ui/run/hud/AnimationEvents.h"
#include "ui/run/hud/RunnerUiAnimationController.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/tween/AnchoredInterpolator.h"

namespace Korvalen::Brisklane {

namespace {

// Anchored position of the shine at slot 0; the later slots follow downwards, so slot 2 is at y
// -150 - 2 * 133 = -416.
constexpr Vector2 FirstSlotPosition{95.5f, -150};
constexpr Vector2 SlotStep{0, -133};

// The queue must not be empty, as front() would then be undefined; both callers check first. The
// value is moved out before pop_front destroys its element.
template <class T>
T TakeOldest(std::deque<T>& queue) {
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

DESCRIBE(RunnerRewardUIController, Engine::Component) {
    REQUIRED(RunnerUiAnimationController);
    REQUIRED(RewardAmount);
    REQUIRED(RewardIcon);
    REQUIRED(VaultSlotsAnimator);
    REQUIRED(VaultRewardAnimationController);
    REQUIRED(VaultIconInterpolator);
    REQUIRED(Shine);
    REQUIRED(VaultSlotIcons);
    REQUIRED(VaultSlotOverlays);
    FIELD(AudioGoldBar);
    FIELD(AudioDiamond);
    FIELD(AudioDynamite);
    FIELD(AudioVault);
    FIELD(AudioEventVaultPickup);
    FIELD(AudioEventVaultPickupMax);
}

void RunnerRewardUIController::OnCreated() {
    VaultRewardAnimationController->ShouldReplaceVaultIcons.Add(this, &RunnerRewardUIController::ReplaceVaultIcons);
}

void RunnerRewardUIController::ShowOrQueueCheckpointReward(const CheckpointReward& reward, int currentVaults,
                                                           int maxVaults) {
    // A vault that does not fit skips the queue and the pop-up, and only the slots are shown.
    if (reward.Reward == CurrencyType::Vault && currentVaults >= maxVaults) {
        ShowVaultRewardSlots(currentVaults);
        return;
    }
    // The vault count travels with the reward, so the slots later show the number given at
    // queueing time, even if the player's count has changed since.
    _checkpointRewardQueue.push_back({reward, currentVaults});
    RunnerUiAnimationController->ShowCheckpointReward();
}

void RunnerRewardUIController::ShowOrQueueRobberFightReward(const RobberFightReward& reward) {
    _rewardQueue.push_back(reward);
    RunnerUiAnimationController->ShowCoonChaseReward();
}

void RunnerRewardUIController::ShowCheckpointReward(const CheckpointReward& reward, int currentVaults) {
    Show(reward.Reward, reward.Value);
    if (reward.Reward == CurrencyType::Vault) ShowVaultRewardSlots(currentVaults);
    // Raised last, because Show has just set an icon: a listener that calls EnableTokenRewardIcon
    // can then replace it without being overwritten.
    if (reward.Reward == CurrencyType::Token) OnTokenRewardShown.Raise();
}

void RunnerRewardUIController::EnableTokenRewardIcon() {
    RewardIcon->SetSpriteAndMaterial(_spriteTokenRewardIcon);
}

void RunnerRewardUIController::EndRun() {
    _checkpointRewardQueue.clear();
    _rewardQueue.clear();
}

void RunnerRewardUIController::OnCheckpointRewardShow() {
    // A clip can still call in after EndRun has cleared the queue; there is nothing to show then.
    if (_checkpointRewardQueue.empty()) return;
    const auto [reward, currentVaults] = TakeOldest(_checkpointRewardQueue);
    ShowCheckpointReward(reward, currentVaults);
    // Asks for another round while entries remain, so the queue drains even if several requests
    // close together start only one clip.
    if (!_checkpointRewardQueue.empty()) RunnerUiAnimationController->ShowCheckpointReward();
}

void RunnerRewardUIController::OnRobberRewardShow() {
    if (_rewardQueue.empty()) return;
    ShowRobberFightReward(TakeOldest(_rewardQueue));
    if (!_rewardQueue.empty()) RunnerUiAnimationController->ShowCoonChaseReward();
}

void RunnerRewardUIController::OnRobberRewardMiddle() {
    GameController->RunnerStateData->PreAnimationRewardAmount = 0;
}

void RunnerRewardUIController::ReplaceVaultIcons() {
    // ShowVaultRewardSlots lights the icons from the first slot on, so the first dark one is where
    // the flying vault was heading. If all are lit, only the flying icon is hidden.
    const auto free = std::ranges::find_if(VaultSlotIcons, [](const auto& icon) { return !icon->IsActiveSelf(); });
    if (free != VaultSlotIcons.end()) (*free)->SetActive(true);
    VaultIconInterpolator->Owner().SetActive(false);
}

void RunnerRewardUIController::Show(CurrencyType currency, int amount) {
    PlaySoundOf(currency);
    RewardAmount->SetValue(amount);
    const auto sprite = TextureNames::GetSpriteNameForCurrencyType(BrskCurrencyManager::GetCurrencyId(currency),
                                                                   TextureNames::CurrencyImageType::Reward);
    RewardIcon->SetSpriteAndMaterialWithName(sprite.value_or(""));
}

void RunnerRewardUIController::PlaySoundOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::GoldBar: AudioGoldBar.Play(); break;
    case CurrencyType::Diamond: AudioDiamond.Play(); break;
    case CurrencyType::Dynamite: AudioDynamite.Play(); break;
    case CurrencyType::Vault: AudioVault.Play(); break;
    // Other currencies, such as Token, appear without a sound.
    default: break;
    }
}

// Expects the count before the new vault is added, since that count is also the index of the slot
// it flies to. With 3 slots and 1 held, slot 0 is lit and the icon flies to slot 1. With 3 held,
// all are lit and covered, and nothing flies.
void RunnerRewardUIController::ShowVaultRewardSlots(int vaultsHeld) {
    const int slots = static_cast<int>(VaultSlotIcons.size());
    const bool hasRoom = vaultsHeld < slots;
    for (int slot = 0; slot < slots; ++slot) {
        VaultSlotIcons[slot]->SetActive(slot < vaultsHeld);
        VaultSlotOverlays.at(slot)->SetActive(!hasRoom);
    }
    Shine->SetAnchoredPosition(FirstSlotPosition + SlotStep * static_cast<float>(vaultsHeld));
    VaultIconInterpolator->Owner().SetActive(hasRoom);
    // The clamp keeps the index valid when the slots are full: 3 held of 3 gives index 2.
    VaultIconInterpolator->EndPosition = &VaultSlotIcons.at(Math::Clamp(vaultsHeld, 0, slots - 1))->GetTransform();
    VaultIconInterpolator->ResetPosition();

    hasRoom ? VaultSlotsAnimator->ShowVaults() : VaultSlotsAnimator->ShowMaxVaults();
    (hasRoom ? AudioEventVaultPickup : AudioEventVaultPickupMax).Play();
}

} // namespace Korvalen::Brisklane
