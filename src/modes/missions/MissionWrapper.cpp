/*
 * Ties a mission slot to the controller that plays its mission and keeps the choice in the
 * preferences. A mission enters through one of the Create methods or through TryLoad, and both
 * paths meet in SetController, which fills in the controller. From then on the live status sits in
 * the controller, while the wrapper keeps the configuration id and the rewards. Creating or
 * clearing a mission changes memory, and Save has to follow for the slot to be stored. Loading
 * also repairs: a lost state or an impossible set of rewards is replaced and written back at once.
 */
#include "modes/missions/MissionWrapper.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredKeys.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Parse.h"
#include "modes/missions/MissionManager.h"
#include "player/record/BrskPersistenceManager.h"

namespace Korvalen::Brisklane {

namespace {

// The result names saved data: Easy with "State" gives "MissionManager.EasyMissionStateKey".
// Renaming an enumerator or changing the pattern would leave stored missions unread.
std::string SlotKey(MissionDifficulty difficulty, std::string_view what) {
    return fmt::format("MissionManager.{}Mission{}Key", Engine::EnumName(difficulty), what);
}

bool IsTimer(const MissionConfig* config) {
    using enum MissionConfig::MissionType;
    return config->GetMissionType() == StayAlive || config->GetMissionType() == DontDoStuff;
}

MissionConfig::Rewards RewardTable(MissionDifficulty difficulty) {
    switch (difficulty) {
    case MissionDifficulty::Easy: return MissionConfig::AllEasyDifficultyRewardData();
    case MissionDifficulty::Hard: return MissionConfig::AllHardDifficultyRewardData();
    case MissionDifficulty::Mystery: return MissionConfig::AllMysteryDifficultyRewardData();
    }
    throw Engine::OutOfRangeError("difficulty");
}

// The shift is the enumerator's own number, so a currency numbered 3 gives 8, and renumbering
// would change what stored values mean. A currency outside the range gives 0 and leaves no trace
// in a saved value.
int64_t BitOf(CurrencyType type) {
    const bool isMissionReward = type >= CurrencyType::GoldBar && type <= CurrencyType::Dynamite;
    return isMissionReward ? int64_t{1} << static_cast<int>(type) : 0;
}

} // namespace

// The controllers and the mission list are held by reference and must outlive the wrapper.
MissionWrapper::MissionWrapper(Brisklane::MissionDifficulty difficulty, Dep<IPreferences> preferences,
                               const Controllers& controllers, const MissionListConfig& missionList,
                               Dep<BrskPersistenceManager> persistenceManager)
    : MissionDifficulty(difficulty), MissionStateKey(SlotKey(difficulty, "State")),
      MissionControllerConfigIdKey(SlotKey(difficulty, "ControllerConfigId")),
      MissionRewardsKey(SlotKey(difficulty, "Rewards")),
      MissionController(MissionManager::CachedNullMissionController()), _preferences(preferences),
      _missionControllersDictionary(controllers), _missionListConfig(missionList),
      _persistenceManager(persistenceManager) {}

// Emptiness is told by identity: the slot is empty while it points at the one shared null
// controller.
bool MissionWrapper::IsValid() const {
    return MissionController && MissionController != MissionManager::CachedNullMissionController();
}

void MissionWrapper::CreateFTUEMissionController(MissionStatus status, MissionConfig& config) {
    // The controller must be bound first, since Init is called on whatever MissionController then
    // points to.
    SetController(config, status, MissionConfig::PickRewardData(MissionDifficulty));
    MissionController->Init(status, _persistenceManager->UserEntity()->Multiplier);
}

void MissionWrapper::CreateNormalMissionController(MissionStatus status, std::vector<MissionConfig*>& candidates) {
    // The draw below needs at least one candidate, as it indexes the list with its result.
    if (candidates.empty()) {
        Clear();
        return;
    }
    // The upper bound is excluded: three candidates give an index from 0 to 2.
    MissionConfig* drawn = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    CreateFTUEMissionController(status, Need(drawn));
    // The pointer was copied out, so the drawn configuration can still be asked for its type after
    // the erase. Drawing a StayAlive mission also takes each DontDoStuff mission away, so a list
    // passed on to another slot holds no second timer.
    std::erase(candidates, drawn);
    if (IsTimer(drawn)) std::erase_if(candidates, IsTimer);
}

void MissionWrapper::Save() {
    _preferences->Set(MissionControllerConfigIdKey, MissionControllerConfigId);
    SaveStatus(MissionController->MissionStatus);
    _preferences->Set(MissionRewardsKey, ConvertPickedRewardsToSaveValue(MissionRewardData));
    // A controller's Save may do no more than set values, as the timer missions' does, so the
    // preferences are saved after it.
    MissionController->Save();
    _preferences->Save();
}

bool MissionWrapper::TryLoad() {
    MissionControllerConfigId = _preferences->GetInt(MissionControllerConfigIdKey);
    MissionConfig* config = _missionListConfig.GetConfigWithId(MissionControllerConfigId);
    // On failure the controller is still the one from before the call, so IsValid does not tell
    // whether loading worked.
    if (!config) return false;

    const std::optional<MissionStatus> status = StoredStatus();
    // Locked merely fills the gap when no state could be read; the real one needs the progress,
    // which Load brings in next.
    SetController(*config, status.value_or(MissionStatus::Locked), StoredRewards());
    MissionController->Load();
    if (!status) {
        MissionController->MissionStatus =
            MissionController->CheckIfMissionProgressIsCompleted() ? MissionStatus::Claimed : MissionStatus::Unlocked;
        SaveStatus(MissionController->MissionStatus);
    }
    return true;
}

std::optional<MissionStatus> MissionWrapper::StoredStatus() const {
    // A slot's state only goes forward within its day, and is kept twice: the furthest copy holds, so that one copy
    // set back or deleted reads neither a mission claimed as claimable again nor one unlocked as locked.
    const std::optional<int> status = Enterprise::SavedDataDamage::ReadFurthestStep(
        *_preferences, MissionStateKey, static_cast<int>(MissionStatus::Locked),
        static_cast<int>(MissionStatus::Claimed));
    if (status) return static_cast<MissionStatus>(*status);
    // Both keys must be missing for this report; a copy that exists but cannot be used does not
    // count as gone.
    const bool gone = !_preferences->HasKey(MissionStateKey) &&
                      !_preferences->HasKey(std::string(Enterprise::StoredKeys::CopyPrefix()) + MissionStateKey);
    if (gone) Enterprise::SavedDataDamage::Report(MissionStateKey, "the state of the mission kept beside it is gone");
    return std::nullopt;
}

void MissionWrapper::SaveStatus(MissionStatus status) {
    Enterprise::SavedDataDamage::WriteClaimedPosition(*_preferences, MissionStateKey, static_cast<int>(status));
}

MissionConfig::Rewards MissionWrapper::StoredRewards() {
    const std::optional<std::string> text = _preferences->GetStringOrNull(MissionRewardsKey);
    // A missing text and one that is no number both end up as no bits, and so lead to a new draw.
    const std::optional<int64_t> bits = text ? Engine::TryParseLong(*text) : std::nullopt;
    const MissionConfig::Rewards all = RewardTable(MissionDifficulty);
    MissionConfig::Rewards rewards = bits ? ConvertSaveValueToPickedRewards(*bits) : MissionConfig::Rewards();
    // A slot draws a fixed number of its difficulty's rewards: more, or others, or none, are no draw of it.
    const bool drawn = bits && (*bits & ~ConvertPickedRewardsToSaveValue(all)) == 0 && !rewards.empty() &&
                       std::ssize(rewards) <= MissionConfig::RewardsDrawn(MissionDifficulty);
    if (drawn) return rewards;
    Enterprise::SavedDataDamage::Report(
        MissionRewardsKey,
        fmt::format("\"{}\" is no draw of the mission's rewards, which are drawn again", text.value_or("")));
    rewards = MissionConfig::PickRewardData(MissionDifficulty);
    // Stored at once, so that the next load finds this draw instead of making another.
    _preferences->Set(MissionRewardsKey, ConvertPickedRewardsToSaveValue(rewards));
    _preferences->Save();
    return rewards;
}

void MissionWrapper::RefreshData() {
    BaseMissionController& mission = *MissionController;
    // The progress must be refreshed before it is tested. A claimed mission stays claimed however
    // far its progress has got.
    mission.RefreshBaseMissionData();
    if (!mission.CheckIfMissionProgressIsCompleted() || mission.MissionStatus == MissionStatus::Claimed) return;

    mission.MissionStatus = MissionStatus::Completed;
    SaveStatus(MissionStatus::Completed);
}

void MissionWrapper::SetClaimed() {
    // Save takes the status from the controller, so it has to be set there first.
    MissionController->MissionStatus = MissionStatus::Claimed;
    Save();
}

void MissionWrapper::Clear() {
    // The controller is swapped before the status is set, or the status would land on the
    // controller of the mission being dropped. Nothing stored changes here.
    MissionController = MissionManager::CachedNullMissionController();
    MissionControllerConfigId = 0;
    MissionController->MissionStatus =
        MissionDifficulty == MissionDifficulty::Mystery ? MissionStatus::Locked : MissionStatus::Unlocked;
}

// Amounts are not kept, and two rewards of one currency share a bit.
int64_t MissionWrapper::ConvertPickedRewardsToSaveValue(const MissionConfig::Rewards& rewards) {
    int64_t bits = 0;
    for (const auto& reward : rewards) bits |= BitOf(reward.Type);
    return bits;
}

MissionConfig::Rewards MissionWrapper::ConvertSaveValueToPickedRewards(int64_t bits) const {
    // Starts from the whole table and strikes out what has no bit set, so amounts and order come
    // from the configuration and not from the save.
    MissionConfig::Rewards rewards = RewardTable(MissionDifficulty);
    std::erase_if(rewards, [bits](const auto& reward) { return (bits & BitOf(reward.Type)) == 0; });
    return rewards;
}

void MissionWrapper::SetController(MissionConfig& config, MissionStatus status, MissionConfig::Rewards rewards) {
    const auto found = _missionControllersDictionary.find(config.GetMissionType());
    // Thrown before any member changes, so a refused mission leaves the slot as it was.
    if (found == _missionControllersDictionary.end()) {
        throw Engine::ContentError("The mission {} is of a kind that cannot be played", config.Name);
    }
    MissionControllerConfigId = config.HashId;
    MissionRewardData = std::move(rewards);

    // There is one controller for each mission type in the dictionary, so binding a second mission
    // of that type takes the controller over from the first. The configuration is passed by
    // address and must outlive its use there.
    MissionController = found->second;
    MissionController->SetMissionConfig(&config);
    MissionController->Preferences = _preferences;
    MissionController->MissionDifficulty = MissionDifficulty;
    // Read from the member, because the parameter has been moved from.
    MissionController->MissionRewards = MissionRewardData;
    MissionController->MissionStatus = status;
}

} // namespace Korvalen::Brisklane
