#pragma once

#include "data/rewards/CheckpointReward.h"
#include "runner/placeables/obstacles/RunnerTrigger.h"

namespace Korvalen::Brisklane {

class CheckpointProxyReference : public ObstacleProxyReference {
public:
    bool DontSpawnUnderIgnoreSpawnInterval() const override { return false; }
};

/// A gate over the road.
class CheckpointBase : public RunnerTrigger {
public:
    /// They sink at `Speed` and jump back up from `JumpAt` to `JumpTo`.
    std::vector<Ref<Engine::Transform>> Arrows;
    float Speed = 7;
    float JumpAt = 3;
    float JumpTo = 12;

    const std::type_info& CorrespondingType() const override { return typeid(CheckpointProxyReference); }
    bool DontClear() const override { return true; }
    bool KeepsUpdatingOffRoad() const override { return true; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

/// A checkpoint that shows a reward and pays it to a runner who passes, at any height.
class CheckpointWithReward : public CheckpointBase {
public:
    Ref<Engine::SceneObject> MoneyBag;
    Ref<Engine::SceneObject> Dynamite1;
    Ref<Engine::SceneObject> Dynamite2;
    Ref<Engine::SceneObject> Dynamite3;
    Ref<Engine::SceneObject> Vault;

    std::optional<CheckpointReward> Reward;
    bool Triggered = false;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

protected:
    virtual std::optional<CheckpointReward> GetCheckpointReward() = 0;
    virtual void TriggerCheckpointReward() = 0;
    void HideRewards();

private:
    Ref<Engine::SceneObject> ModelOf(const CheckpointReward& reward) const;
};

/// The checkpoint of the endless run.
class Checkpoint : public CheckpointWithReward {
public:
    /// With this many vaults, no more are taken.
    static constexpr int VaultSlots = 4;

    /// A wingsuit, a cart or swim gear, in which the character cannot cheer.
    static bool IsSpecialPropAttached();

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

protected:
    std::optional<CheckpointReward> GetCheckpointReward() override;
    void TriggerCheckpointReward() override;

private:
    bool CanPlayCheckpointAnimation(bool areVaultSlotsFull) const;
    static bool TryToGetVault(int vaults);
    /// Tells whether the reward goes to its account now.
    bool TakeReward(int vaults) const;
};

} // namespace Korvalen::Brisklane
