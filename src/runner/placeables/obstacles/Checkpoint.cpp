/*
 * Moves the arrows of the gates over the road and handles the reward that a gate shows. A spawn
 * clears the state left from the last use, asks the subclass for a reward and shows its model.
 * Each update then compares the runner's z with a line just short of the reward and, on the first
 * crossing, has the subclass pay. `Triggered` holds the payout to once a spawn, and the endless
 * run's checkpoint reads it again on leaving the road to tell whether the runner got there.
 */
#include "runner/placeables/obstacles/Checkpoint.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "modes/missions/BaseMissionController.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/PickupObjectType.h"
#include "runner/robber/RobberController.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

/// The reward is taken this far before the runner reaches it, so that the cheer is in time.
constexpr float RewardLead = 3.62f;

} // namespace

DESCRIBE(CheckpointProxyReference, ObstacleProxyReference) {}

DESCRIBE(CheckpointBase, RunnerTrigger) {
    FIELD(Arrows);
    FIELD(Speed);
    FIELD(JumpAt);
    FIELD(JumpTo);
}

DESCRIBE(CheckpointWithReward, CheckpointBase) {
    REQUIRED(MoneyBag);
    REQUIRED(Dynamite1);
    REQUIRED(Dynamite2);
    REQUIRED(Dynamite3);
    REQUIRED(Vault);
}

DESCRIBE(Checkpoint, CheckpointWithReward) {}

void CheckpointBase::OnSpawn(TemplatePoolManager& pools) {
    RunnerTrigger::OnSpawn(pools);
    StartUpdating();
}

void CheckpointBase::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    RunnerTrigger::OnUpdate(deltaTime, runner);
    for (const auto& arrow : Arrows) {
        Vector3 position = arrow->LocalPosition();
        position.y -= Speed * deltaTime;
        // Adding the span keeps the overshoot, so the arrows stay evenly spaced: with the
        // defaults, an arrow that sinks to 2.9 goes on from 11.9, not from 12.
        if (position.y <= JumpAt) position.y += JumpTo - JumpAt;
        arrow->SetLocalPosition(position);
    }
}

void CheckpointWithReward::OnSpawn(TemplatePoolManager& pools) {
    CheckpointBase::OnSpawn(pools);
    Triggered = false;
    HideRewards();
    Reward = GetCheckpointReward();
    // A currency without a model shows nothing here, yet its reward is still paid.
    if (const auto model = Reward ? ModelOf(*Reward) : nullptr) model->SetActive(true);
}

Ref<Engine::SceneObject> CheckpointWithReward::ModelOf(const CheckpointReward& reward) const {
    switch (reward.Reward) {
    case CurrencyType::Vault: return Vault;
    case CurrencyType::GoldBar: return MoneyBag;
    case CurrencyType::Dynamite: return reward.Value < 2 ? Dynamite1 : reward.Value == 2 ? Dynamite2 : Dynamite3;
    default: return nullptr;
    }
}

void CheckpointWithReward::HideRewards() {
    for (const auto& model : {MoneyBag, Dynamite1, Dynamite2, Dynamite3, Vault}) model->SetActive(false);
}

void CheckpointWithReward::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    CheckpointBase::OnUpdate(deltaTime, runner);
    // The money bag's local z marks the line whichever model is shown. With the gate at z 100 and
    // the bag at 2, the reward is taken once the runner is beyond 98.38.
    const float rewardZ = Position().z + MoneyBag->GetTransform().LocalPosition().z;
    if (Triggered || runner.WorldSpacePosition.z <= rewardZ - RewardLead) return;

    // Set even when there is no reward, since it also records that the gate was reached.
    Triggered = true;
    if (Reward) TriggerCheckpointReward();
}

void Checkpoint::OnSpawn(TemplatePoolManager& pools) {
    CheckpointWithReward::OnSpawn(pools);
    Game().RobberController->RobberStopTarget = &Owner();
}

void Checkpoint::OnDeSpawn(TemplatePoolManager& pools) {
    if (!Triggered) Game().WorldStreamingController->IsCheckpointPending = true;
    // The pool keeps this object alive, and the robber must not wait at it there.
    Ref<Engine::SceneObject>& robberStop = Game().RobberController->RobberStopTarget;
    // A checkpoint spawned later may have made itself the target by now, and that one must stay.
    if (robberStop == &Owner()) robberStop = nullptr;
    CheckpointWithReward::OnDeSpawn(pools);
}

std::optional<CheckpointReward> Checkpoint::GetCheckpointReward() {
    // The index is that of the block generated last at the time of the spawn, so asking later
    // could give another reward.
    const int blockIndex = Game().LastGeneratedLevelBlockBehaviour->LevelBlockIndex;
    return Game().CheckpointRewardController.GetCheckpointRewardForIndex(blockIndex);
}

// Expects `Reward` to be set, which the caller tests. The vault balance is read once, before
// anything is credited, so that the cheer and the payout judge by the same count.
void Checkpoint::TriggerCheckpointReward() {
    const CurrencyState& currencies = Need(Run().CurrencyState);
    const int vaults = currencies.GetBalance(BrskCurrencyManager::VaultCurrencyId);
    if (CanPlayCheckpointAnimation(vaults >= VaultSlots))
        Runner().MainCharacterAnimationController->SetAnimationCheckpoint();

    CurrencyAccount& account = *currencies.GetAccount(BrskCurrencyManager::GetCurrencyId(Reward->Reward));
    const bool isCredited = TakeReward(vaults);
    Game().UiController->ShowCheckpointReward(*Reward);
    Game().ForEachMission([](BaseMissionController& mission) { mission.ReachedCheckpoint(); });
    if (isCredited) account.Credit(Reward->Value);

    const int runDurationMs = Math::ToInt(GameTime::NonScaledTime() * 1000);
    // Logged after the credit, so the balance includes a reward credited just above.
    Run().CheckpointEventsDataList.Add({Reward->Reward, Reward->Value, account.Balance, runDurationMs, isCredited});
    HideRewards();
}

bool Checkpoint::TakeReward(int vaults) const {
    if (Reward->Reward == CurrencyType::Vault) return TryToGetVault(vaults);
    if (Reward->Reward != CurrencyType::GoldBar) return true;

    Run().AnalyticsGoldBarsCheckpointsSum += Reward->Value;
    PickupObjectGoldBar::Collect(Reward->Value);
    // Gold bars went through the pickup's own `Collect`, so the caller must not credit them as
    // well.
    return false;
}

bool Checkpoint::TryToGetVault(int vaults) {
    // The flag is set by the first attempt, and that vault is taken even with every slot full.
    // After that, a runner with 3 vaults gets a fourth, while one with 4 counts a miss.
    const bool isFirstEver = !std::exchange(Run().IsTutorialVaultPickedUp, true);
    const bool fits = isFirstEver || vaults < VaultSlots;
    ++(fits ? Run().VaultsAcquired : Run().NumOfVaultsMissed);
    return fits;
}

bool Checkpoint::IsSpecialPropAttached() {
    const Ref<CharacterPropsController> props = Run().ActiveCharacter->CharacterPropsController();
    return props && (props->IsWingsuitAttached || props->IsCartAttached || props->IsSwimGearAttached);
}

bool Checkpoint::CanPlayCheckpointAnimation(bool areVaultSlotsFull) const {
    const bool missesVault = Reward->Reward == CurrencyType::Vault && areVaultSlotsFull;
    return !Runner().IsInJetPack() && !IsSpecialPropAttached() && !missesVault;
}

} // namespace Korvalen::Brisklane
