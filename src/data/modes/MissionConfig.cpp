/*
 * Describes the mission configuration types to the asset system and holds the logic that goes with
 * them: reward tables by difficulty, lookup of a mission by its id, and the draw of a varied set
 * of missions. For rewards, PickRewardData chooses the table, RewardsDrawn gives the count, and
 * Draw shuffles and cuts the table to that count. The mission draw hands out the pointers of the
 * list it was given, so its results are the same objects as in that list.
 */
#include "data/modes/MissionConfig.h"

#include "data/common/CurrencyTable.h"
#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(MissionDifficulty, Easy, Hard, Mystery);
// A name's position in this list is not its value: OpenVault stands at index 7 here but has the
// value 8, so GoldBars is 9 and LAST is 10.
DESCRIBE_ENUM(MissionConfig::MissionType, Null, BoosterFetch, ItemFetch, StayAlive, Action, DontDoStuff, Score,
              OpenVault, GoldBars, LAST);
DESCRIBE_ENUM(ActionMissionConfig::ActionType, None, Duck, Ramp, Bump, Tunnel, Checkpoint, JumpOver);
DESCRIBE_ENUM(ActionMissionConfig::ObstacleType, None, RedCar, BlueCar, YellowCar, WoodenCrate, Roadblock, Anything);
DESCRIBE_ENUM(DontMissionConfig::ForbiddenAction, Jump, Duck, Bump, RightLane, LeftLane, Coins, Boosts);

DESCRIBE(MissionConfig, Engine::Asset) {
    FIELD(LocalizationKey);
    FIELD(LocalizationKeySingle);
    FIELD(Icon);
    FIELD(IconAlpha);
    FIELD(HashId);
}

// Adds no fields to those of MissionConfig, so the body stays empty.
DESCRIBE(NullMissionConfig, MissionConfig) {}

DESCRIBE(BoosterFetchMissionConfig::BoosterTargetAmountPair) {
    FIELD(MinTargetAmount);
    FIELD(MaxTargetAmount);
    type.Shorthand({"MinTargetAmount", "MaxTargetAmount"});
}

DESCRIBE(BoosterFetchMissionConfig, MissionConfig) {
    FIELD(BoostType);
    FIELD(EasyDifficulty);
    FIELD(HardDifficulty);
    FIELD(AlternativeMode);
}

DESCRIBE(ItemFetchMissionConfig, MissionConfig) {
    // The entries have the type BoosterFetchMissionConfig::BoosterTargetAmountPair under another
    // name, so the description above serves them too.
    FIELD(EasyPickupItems);
    FIELD(HardPickupItems);
    FIELD(PickupItems);
    FIELD(MainWorldSegments);
    FIELD(SideWorldSegments);
}

DESCRIBE(StayAliveMissionConfig::TimeLimitPair) {
    FIELD(MinTimeLimit);
    FIELD(MaxTimeLimit);
    type.Shorthand({"MinTimeLimit", "MaxTimeLimit"});
}

DESCRIBE(StayAliveMissionConfig, MissionConfig) {
    FIELD(EasyDifficulty);
    FIELD(HardDifficulty);
}

DESCRIBE(ActionMissionConfig, MissionConfig) {
    FIELD(Action);
    FIELD(Obstacle);
    FIELD(EasyDifficultyRequiredActions);
    FIELD(HardDifficultyRequiredActions);
}

DESCRIBE(DontMissionConfig, MissionConfig) {
    FIELD(EasyDifficultyTimerLength);
    FIELD(HardDifficultyTimerLength);
    FIELD(Action);
}

DESCRIBE(ScoreMissionConfig, MissionConfig) {
    FIELD(EasyDifficultyHighScoreFactor);
    FIELD(HardDifficultyHighScoreFactor);
    FIELD(ScoreTarget);
}

DESCRIBE(OpenVaultsMissionConfig, MissionConfig) {
    FIELD(EasyDifficultyVaultsToOpen);
    FIELD(HardDifficultyVaultsToOpen);
}

DESCRIBE(GoldBarsMissionConfig::TargetAmountPair) {
    FIELD(MinAmount);
    FIELD(MaxAmount);
    type.Shorthand({"MinAmount", "MaxAmount"});
}

DESCRIBE(GoldBarsMissionConfig, MissionConfig) {
    FIELD(EasyDifficultyTargetAmount);
    FIELD(HardDifficultyTargetAmount);
}

DESCRIBE(MissionListConfig, Engine::Asset) {
    FIELD(FTUEMissionList);
    FIELD(RandomMissionsPool);
}

namespace {

// Takes the table by value, so the shuffle and the cut change only this call's copy. Shuffling
// first and keeping the front picks entries without repeats: for a mystery mission three entries
// are shuffled, two stay and the last is erased. The count must lie between 0 and the table's
// size.
MissionConfig::Rewards Draw(MissionConfig::Rewards table, int count) {
    Engine::RandomSource().Shuffle(table);
    // With a count equal to the size, as for the easy table with its single entry, the range is
    // empty and nothing is erased.
    table.erase(table.begin() + count, table.end());
    return table;
}

} // namespace

// Id is derived from the currency, so the two cannot disagree at construction. It is computed from
// the parameter, not from the member Type, because Id is declared first and Type is not yet set at
// that point.
MissionConfig::MissionRewardData::MissionRewardData(CurrencyType type, int amount)
    : Id(CurrencyTable::GetCurrencyId(type)), Type(type), Amount(amount) {}

std::string MissionConfig::MissionRewardData::ToString() const {
    return fmt::format("Id: {}, Type: {}, Amount: {}", Id, Engine::EnumName(Type), Amount);
}

MissionConfig::Rewards MissionConfig::AllEasyDifficultyRewardData() {
    return {{CurrencyType::GoldBar, 100}};
}

MissionConfig::Rewards MissionConfig::AllHardDifficultyRewardData() {
    return {{CurrencyType::GoldBar, 200}, {CurrencyType::Diamond, 1}};
}

// A table needs at least as many entries as RewardsDrawn returns for its difficulty, here 3
// against 2. Keep this in mind when removing an entry or raising a count.
MissionConfig::Rewards MissionConfig::AllMysteryDifficultyRewardData() {
    return {{CurrencyType::GoldBar, 300}, {CurrencyType::Diamond, 3}, {CurrencyType::Dynamite, 1}};
}

int MissionConfig::RewardsDrawn(MissionDifficulty difficulty) {
    switch (difficulty) {
    case MissionDifficulty::Easy:
    case MissionDifficulty::Hard: return 1;
    case MissionDifficulty::Mystery: return 2;
    }
    // Reached only by a value that is none of the three enumerators, for instance one cast from a
    // number.
    throw Engine::ArgumentError("missionType");
}

// An easy mission gets 100 GoldBar each time, since its table has one entry. A hard one gets
// either 200 GoldBar or 1 Diamond, and a mystery one gets two of its three rewards, so one
// currency is left out.
MissionConfig::Rewards MissionConfig::PickRewardData(MissionDifficulty difficulty) {
    switch (difficulty) {
    case MissionDifficulty::Easy: return Draw(AllEasyDifficultyRewardData(), RewardsDrawn(difficulty));
    case MissionDifficulty::Hard: return Draw(AllHardDifficultyRewardData(), RewardsDrawn(difficulty));
    case MissionDifficulty::Mystery: return Draw(AllMysteryDifficultyRewardData(), RewardsDrawn(difficulty));
    }
    throw Engine::ArgumentError("missionType");
}

// The first entry with the currency counts if there are several. The result is a copy, so it stays
// valid after the list is gone.
std::optional<MissionConfig::MissionRewardData> MissionConfig::GetRewardDataByCurrencyType(const Rewards& rewards,
                                                                                           CurrencyType type) {
    const auto reward = std::ranges::find(rewards, type, &MissionRewardData::Type);
    if (reward == rewards.end()) return std::nullopt;
    return *reward;
}

// The first-time list is searched before the pool, so it wins if both hold a mission with the same
// id.
MissionConfig* MissionListConfig::GetConfigWithId(int hashId) const {
    MissionConfig* const firstTime = FindAsset(FTUEMissionList, hashId, &MissionConfig::HashId);
    return firstTime ? firstTime : FindAsset(RandomMissionsPool, hashId, &MissionConfig::HashId);
}

std::vector<MissionConfig*> MissionListConfig::GetUniqueRandomConfigs(const std::vector<MissionListItem>& items) {
    // The map sorts its groups by the value of the kind, which gives the result its order. A group
    // comes into being only when a mission is put into it, so none is empty when one is drawn from
    // it below.
    std::map<MissionConfig::MissionType, std::vector<MissionConfig*>> byKind;
    // Each item is dereferenced here, so the list must not contain null.
    for (MissionConfig* config : items) byKind[config->GetMissionType()].push_back(config);

    std::vector<MissionConfig*> chosen;
    // The index has to stay below the group's size, so this relies on Range leaving out its upper
    // bound. Given one Action and two Score missions, the result has two entries: the Action
    // mission, then one of the Score missions.
    for (const auto& [kind, configs] : byKind)
        chosen.push_back(configs[Engine::Random::Range(0, static_cast<int>(configs.size()))]);
    return chosen;
}

} // namespace Korvalen::Brisklane
