#pragma once

#include "modes/missions/BaseMissionController.h"

namespace Korvalen::Brisklane {

class BrskPersistenceManager;

/// One of the three mission slots: it binds a configuration to the controller of its kind, and stores which one that
/// is, with its status and rewards.
class MissionWrapper {
public:
    using Controllers = std::map<MissionConfig::MissionType, std::shared_ptr<BaseMissionController>>;

    const Brisklane::MissionDifficulty MissionDifficulty;
    const std::string MissionStateKey;
    const std::string MissionControllerConfigIdKey;
    const std::string MissionRewardsKey;

    /// The shared null controller while the slot is empty.
    std::shared_ptr<BaseMissionController> MissionController;
    int MissionControllerConfigId = 0;
    MissionConfig::Rewards MissionRewardData;

    MissionWrapper(Brisklane::MissionDifficulty difficulty, Dep<Enterprise::IPreferences> preferences,
                   const Controllers& controllers, const MissionListConfig& missionList,
                   Dep<BrskPersistenceManager> persistenceManager);

    bool IsValid() const;
    void CreateFTUEMissionController(MissionStatus status, MissionConfig& config);
    /// Takes one of the candidates out of the list, and with a timer mission the other timer mission too. Without
    /// candidates the slot is left empty.
    void CreateNormalMissionController(MissionStatus status, std::vector<MissionConfig*>& candidates);
    void Save();
    /// False when the stored mission is in no list any more. A state or rewards that cannot be used are reported: a
    /// state reads as claimed for a mission done, so that it pays nothing again, and as unlocked for any other, so that
    /// an unlock bought is kept; rewards that no slot of the difficulty draws are drawn again.
    bool TryLoad();
    /// The stored state, the further of its two copies, or none where both are gone or cannot be used (reported).
    std::optional<MissionStatus> StoredStatus() const;
    /// Reads the progress back, and notes a completion.
    void RefreshData();
    void SetClaimed();
    void Clear();

    /// One bit for each currency.
    static int64_t ConvertPickedRewardsToSaveValue(const MissionConfig::Rewards& rewards);
    MissionConfig::Rewards ConvertSaveValueToPickedRewards(int64_t bits) const;

private:
    MissionConfig::Rewards StoredRewards();
    /// Writes the state in both its copies, and saves.
    void SaveStatus(MissionStatus status);
    void SetController(MissionConfig& config, MissionStatus status, MissionConfig::Rewards rewards);

    Dep<Enterprise::IPreferences> _preferences;
    const Controllers& _missionControllersDictionary;
    const MissionListConfig& _missionListConfig;
    Dep<BrskPersistenceManager> _persistenceManager;
};

} // namespace Korvalen::Brisklane
