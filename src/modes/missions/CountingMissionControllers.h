#pragma once

#include "modes/missions/BaseMissionController.h"

namespace Korvalen::Brisklane {

/// A mission that counts up from run to run. Its target comes from the configuration, or is drawn once and stored.
class CountingMissionController : public BaseMissionController {
public:
    void ResetProperties() override;
    void ResetProgress() override;
    void Save() override;
    void ClearPrefs() override;

protected:
    /// Only a drawn target needs a key.
    explicit CountingMissionController(std::string currentKey, std::optional<std::string> targetKey = {})
        : _currentKey(std::move(currentKey)), _targetKey(std::move(targetKey)) {}

    virtual int GetTargetAmount() const = 0;
    /// What a damaged stored target is set back to: the least that the mission draws.
    virtual int LeastTargetAmount() const { return GetTargetAmount(); }
    void RefreshMissionTypeProgress() override;

    /// The hard value where the difficulty asks for it and there is one.
    template <class Number>
    Number ByDifficulty(Number easy, Number hard) const {
        return IsHardMissionEligible() && hard > 0 ? hard : easy;
    }
    bool UsesHardRange(int min, int max) const { return IsHardMissionEligible() && min >= 0 && max >= 1; }
    /// For the missions that count whether or not a run has started them.
    bool IsOpen() const { return !IsLocked() && Progress && !Progress->IsCompleted(); }

private:
    const std::string _currentKey;
    const std::optional<std::string> _targetKey;
};

/// Pick up a power-up; or, in the alternative mode, crash with the helmet or collect gold with the magnet or the plane.
class BoosterFetchMissionController : public MissionController<BoosterFetchMissionConfig, CountingMissionController> {
public:
    BoosterFetchMissionController();

    void StartRun(GameController* gameController = nullptr) override;
    void PickedUpBoost(PickupBoostType boostType) override;
    void CrashedWithHelmet() override;
    void PickedUpGoldBar(int currentBalance, bool magnetActive, bool planeActive) override;
    std::string MissionShortName() const override { return "BoosterFetch"; }
    std::string MissionLongName() const override;
    std::string MissionLongNameRanges() const override;

protected:
    int GetTargetAmount() const override;
    int LeastTargetAmount() const override;

private:
    BoosterFetchMissionConfig::BoosterTargetAmountPair GetTargetPair() const;
    bool CountsGoldBars() const;
    std::string NameWithAmount(const std::string& amount) const;

    int _previousGoldBarBalance = 0;
};

class ActionMissionController : public MissionController<ActionMissionConfig, CountingMissionController> {
public:
    ActionMissionController() : MissionController("ActionMissionData.ActionMissionCurrentAmount") {}

    void SuccessfulDuck() override { Count(ActionType::Duck); }
    void ClimbedARamp() override { Count(ActionType::Ramp); }
    void EnteredTunnel() override { Count(ActionType::Tunnel); }
    void ReachedCheckpoint() override { Count(ActionType::Checkpoint); }
    void ClippedSomething(bool sideHit) override;
    void JumpedOver(MissionModifier modifier) override;
    std::string MissionShortName() const override { return "Action"; }
    std::string MissionLongName() const override;

protected:
    int GetTargetAmount() const override;

private:
    using ActionType = ActionMissionConfig::ActionType;

    void Count(ActionType action);
};

class GoldBarsMissionController : public MissionController<GoldBarsMissionConfig, CountingMissionController> {
public:
    GoldBarsMissionController();

    void StartRun(GameController* gameController = nullptr) override;
    void PickedUpGoldBar(int currentBalance, bool magnetActive, bool planeActive) override;
    std::string MissionShortName() const override { return "GoldBars"; }
    std::string MissionLongNameRanges() const override;

protected:
    int GetTargetAmount() const override;
    int LeastTargetAmount() const override;

private:
    GoldBarsMissionConfig::TargetAmountPair GetTargetPair() const;

    int _previousGoldBarBalance = 0;
};

class OpenVaultsMissionController : public MissionController<OpenVaultsMissionConfig, CountingMissionController> {
public:
    OpenVaultsMissionController() : MissionController("OpenVaultsMissionData.OpenVaultsCurrentAmount") {}

    void OpenedVault() override;
    std::string MissionShortName() const override { return "OpenVaults"; }

protected:
    int GetTargetAmount() const override;
};

/// Reach a score within one run.
class ScoreMissionController : public MissionController<ScoreMissionConfig, CountingMissionController> {
public:
    ScoreMissionController() : MissionController("ScoreMissionData.ScoreMissionCurrentAmount") {}

    void ScoreIncreased(int64_t currentScore, int64_t highScore, int64_t multiplier) override;
    std::string MissionShortName() const override { return "Score"; }

protected:
    int GetTargetAmount() const override;
};

} // namespace Korvalen::Brisklane
