/*
 * Compares progress counts with fixed thresholds and unlocks on the game service what has been
 * reached. Counted progress goes through UnlockReached and finished yards through their own loop,
 * and both end in UnlockAchievement. There, two bitsets indexed by achievement id record what was
 * sent while signed in and what still waits for a sign-in. Init subscribes to sign-in changes, so
 * it has to run before they can send what waits.
 */
#include "services/gamecenter/AchievementManager.h"

#include "data/run/RunnerStateData.h"
#include "engine/core/Enum.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ServiceSources.h"
#include "services/gamecenter/BrskGameCenterManager.h"

namespace Korvalen::Brisklane {

namespace {

using enum AchievementManager::Achievements;
using Table = AchievementManager::AchievementData[];

constexpr Table ScoreAchievements = {
    {Lucky, 1'000},       {Ace, 10'000},          {Master, 100'000},         {Champ, 1'000'000},
    {Player, 10'000'000}, {Achiever, 20'000'000}, {HighAchiever, 50'000'000}};
constexpr Table YardUpgradeAchievements = {{Builder, 1}, {ProBuilder, 5}};
constexpr Table CharacterUpgradeAchievements = {{Engineer, 1}, {ProEngineer, 5}};
constexpr Table RunsAchievements = {{Runner, 10}, {ProRunner, 100}};
constexpr Table VaultAchievements = {{Crusher, 1}, {ProCrusher, 10}};
constexpr Table MissionAchievements = {
    {MissionAce, 5}, {MissionMaster, 20}, {MissionChamp, 50}, {MissionAchiever, 100}};
/// By yard index.
constexpr std::array HomeAchievements{OrrinsHome,       LumisHome, BodosHome,        PipsHome, FerrosHome,
                                      FrostyOrrinsHome, NellsHome, HawaianBodosHome, PipsFarm};

} // namespace

DESCRIBE_ENUM(AchievementManager::Achievements, Lucky, Ace, Master, Champ, Player, Achiever, HighAchiever, OrrinsHome,
              BodosHome, LumisHome, PipsHome, Builder, ProBuilder, Engineer, ProEngineer, Runner, ProRunner, Shopper,
              Crusher, ProCrusher, FerrosHome, FrostyOrrinsHome, NellsHome, MissionAce, MissionMaster, MissionChamp,
              MissionAchiever, HawaianBodosHome, PipsFarm);

void AchievementManager::Init() {
    GameCenterManager->OnSignInChanged.Add(this, &AchievementManager::OnGameCenterSignInChange);
    UnlockPendingAchievements();
}

// The two checks come first: when signed in, they mark what they unlock as finished and clear its
// pending bit, so the last call doesn't send it again. When signed out, that call returns at once.
void AchievementManager::OnGameCenterSignInChange(bool) {
    CheckYardUpgradeAchievements();
    CheckCharacterUpgradeAchievements();
    UnlockPendingAchievements();
}

// The score is that of this run alone, while the number of runs is the saved total, which must
// already include this run for the tenth to unlock Runner straight away.
void AchievementManager::AfterRun(const RunnerStateData& run) {
    UnlockReached(ScoreAchievements, run.Score);
    UnlockReached(RunsAchievements, PersistenceManager->UserEntity()->NumberOfAllRuns);
}

void AchievementManager::CheckYardUpgradeAchievements() {
    UnlockReached(YardUpgradeAchievements, YardManager->GetAllYardUpgradesCount());
}

void AchievementManager::CheckCharacterUpgradeAchievements() {
    UnlockReached(CharacterUpgradeAchievements, CharacterManager->NumberOfAllCharacterUpgrades());
}

void AchievementManager::CheckAndUnlockYardBuiltAchievement() {
    for (int yard = 0; yard < std::ssize(HomeAchievements); ++yard) {
        // The yard's index isn't the achievement's id, so the table has to translate: yard 1 gives
        // LumisHome, id 9, and yard 2 gives BodosHome, id 8.
        if (YardManager->IsYardDone(yard)) UnlockAchievement(HomeAchievements[yard]);
    }
}

void AchievementManager::OnOpenVault() {
    UnlockReached(VaultAchievements, VaultManager->OpenVaultCount());
}

void AchievementManager::OnCompletedMission() {
    UnlockReached(MissionAchievements, MissionManager->CompletedMissionCount());
}

// Tests each row by itself, so one call can unlock several: 25 completed missions reach MissionAce
// (5) and MissionMaster (20), but not MissionChamp (50).
void AchievementManager::UnlockReached(std::span<const AchievementData> table, int64_t count) {
    for (const auto& [achievement, threshold] : table) {
        if (count >= threshold) UnlockAchievement(achievement);
    }
}

void AchievementManager::UnlockAchievement(Achievements achievement) {
    const int id = static_cast<int>(achievement);
    // A finished achievement is skipped, which lets the checks repeat freely. The ids must stay
    // below 64, the size of the bitsets, since test throws beyond it.
    if (id < 0 || _finishedUnlocks.test(id)) return;
    const bool isSignedIn = GameCenterManager->IsSignedIn();
    if (isSignedIn) BrskGameCenterManager->UnlockAchievement(id, Engine::EnumName(achievement));
    // Just one of the two bits ends up set. A call made while signed out leaves the achievement
    // unfinished, so a later call can still send it.
    _finishedUnlocks.set(id, isSignedIn);
    _pendingUnlocks.set(id, !isSignedIn);
}

void AchievementManager::UnlockPendingAchievements() {
    if (!GameCenterManager->IsSignedIn()) return;
    for (int id = 0; id < std::ssize(_pendingUnlocks); ++id) {
        if (_pendingUnlocks.test(id)) GameCenterManager->UnlockAchievement(id);
    }
}

} // namespace Korvalen::Brisklane
