#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <bitset>
#include <span>

namespace Korvalen::Enterprise {
class GameCenterManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameCenterManager;
class BrskPersistenceManager;
class RunnerStateData;
class ServiceCharacters;
class ServiceMissions;
class ServiceVaults;
class ServiceYards;

/// Unlocks achievements on the game service. It stores nothing: every launch earns them again from the saved progress,
/// and what is earned while signed out is sent on signing in.
class AchievementManager : public Engine::Trackable {
public:
    /// The value is the service's id, and the name is what analytics report.
    enum class Achievements {
        Lucky,
        Ace,
        Master,
        Champ,
        Player,
        Achiever,
        HighAchiever,
        OrrinsHome,
        BodosHome,
        LumisHome,
        PipsHome,
        Builder,
        ProBuilder,
        Engineer,
        ProEngineer,
        Runner,
        ProRunner,
        Shopper,
        Crusher,
        ProCrusher,
        FerrosHome,
        FrostyOrrinsHome,
        NellsHome,
        MissionAce,
        MissionMaster,
        MissionChamp,
        MissionAchiever,
        HawaianBodosHome,
        PipsFarm
    };

    struct AchievementData {
        Achievements Id;
        int Threshold;
    };

    Dep<ServiceYards> YardManager;
    Dep<ServiceCharacters> CharacterManager;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<Brisklane::BrskGameCenterManager> BrskGameCenterManager;
    Dep<ServiceVaults> VaultManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<ServiceMissions> MissionManager;

    void Init();

    void AfterRun(const RunnerStateData& run);
    void CheckYardUpgradeAchievements();
    void CheckCharacterUpgradeAchievements();
    void CheckAndUnlockYardBuiltAchievement();
    void OnBuyVault() { UnlockAchievement(Achievements::Shopper); }
    void OnOpenVault();
    void OnCompletedMission();

    void UnlockAchievement(Achievements achievement);
    int GetNumberOfUnlockedAchievements() const { return static_cast<int>(_finishedUnlocks.count()); }

private:
    void OnGameCenterSignInChange(bool signedIn);
    void UnlockReached(std::span<const AchievementData> table, int64_t count);
    void UnlockPendingAchievements();

    std::bitset<64> _pendingUnlocks;
    std::bitset<64> _finishedUnlocks;
};

} // namespace Korvalen::Brisklane
