/*
 * Ties the player record to its stored form and holds its numbers within their ranges. The key
 * tables pair each field with the short key it is saved under, and `BalanceFields` pairs
 * currencies with the fields that keep their balances. `VisitBounds` walks the bounded numbers and
 * hands each one, by reference and with its range, to a visitor. `SetBackOutOfBounds` clamps
 * through that reference and collects keys, and `OutOfBounds` does the same on a copy. The bounds
 * tables repeat the short keys as plain strings, so a key changed in one place must be changed in
 * the other.
 */
#include "player/record/BrskUser.h"

#include "data/collection/YardUpgradeConfig.h"
#include "data/common/CurrencyTable.h"
#include "data/common/UserDifficulty.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>

namespace Korvalen::Brisklane {

JSON_KEYS(CustomizationGroupData) {
    keys.Add("u", &CustomizationGroupData::Unlocked);
    keys.Add("nU", &CustomizationGroupData::NewlyUnlocked);
    keys.AddAs<Json::Signed>("uLs", &CustomizationGroupData::UpgradeLevels);
}

JSON_KEYS(UserPersonalizationData) {
    keys.AddAs<Json::Signed>("sMFVs", &UserPersonalizationData::SaveMeForVideos);
    keys.AddAs<Json::Signed>("sMDs", &UserPersonalizationData::SaveMeDynamites);
    keys.AddAs<Json::Signed>("vP", &UserPersonalizationData::VaultsPicked);
    keys.AddAs<Json::Signed>("vM", &UserPersonalizationData::VaultsMissed);
    keys.AddAs<Json::Signed>("vOD", &UserPersonalizationData::VaultsOpenedDynamite);
    keys.AddAs<Json::Signed>("vOF", &UserPersonalizationData::VaultsOpenedFree);
    keys.AddAs<Json::Signed>("vOV", &UserPersonalizationData::VaultsOpenedVideo);
    keys.AddAs<Json::Signed>("vOT", &UserPersonalizationData::VaultsOpenedTime);
    keys.AddAs<Json::Signed>("vBP", &UserPersonalizationData::VaultsBoughtPremium);
    keys.AddAs<Json::Signed>("vBN", &UserPersonalizationData::VaultsBoughtNormal);
    keys.AddAs<Json::Signed>("dR", &UserPersonalizationData::DifficultyRanking);
    // A list of texts, so it has no number form here and `VisitBounds` leaves it out.
    keys.Add("dRT", &UserPersonalizationData::DifficultyRunTimes);
}

JSON_KEYS(ClientPurchaseItemReward) {
    keys.AddAs<Json::Signed>("bATOP", &ClientPurchaseItemReward::BalanceAtTimeOfPurchase);
    keys.Add("t", &ClientPurchaseItemReward::Type);
    keys.Add("v", &ClientPurchaseItemReward::Value);
    keys.AddAs<Json::Signed>("a", &ClientPurchaseItemReward::Amount);
    keys.Add("c", &ClientPurchaseItemReward::Consumable);
}

JSON_KEYS(ClientIapData) {
    keys.AddAs<Json::Signed>("cP", &ClientIapData::ConsumptionPercentage);
    keys.AddAs<Json::Signed>("pTs", &ClientIapData::PurchaseTimestamp);
    keys.Add("r", &ClientIapData::ClientPurchaseItemReward);
    // Spelled out in full, unlike its neighbours, and separate from the single text under `r`.
    // Stored records use this exact spelling.
    keys.Add("Rewards", &ClientIapData::Rewards);
}

JSON_KEYS(BrskUser) {
    keys.AddAs<Json::Signed>("gBB", &BrskUser::GoldBarBalance);
    keys.AddAs<Json::Signed>("sB", &BrskUser::DiamondBalance);
    // Keys are told apart by case: `ts` is the token balance and `tS` below is the tutorial state.
    // Nor do the letters always follow the field's name: `sB` holds diamonds and `rB` planes.
    keys.AddAs<Json::Signed>("ts", &BrskUser::TokenBalance);
    keys.AddAs<Json::Signed>("dB", &BrskUser::DynamiteBalance);
    keys.AddAs<Json::Signed>("mB", &BrskUser::MagnetBalance);
    keys.AddAs<Json::Signed>("hB", &BrskUser::HelmetBalance);
    keys.AddAs<Json::Signed>("rB", &BrskUser::PlaneBalance);
    keys.AddAs<Json::Signed>("vB", &BrskUser::VaultBalance);
    keys.AddAs<Json::Signed>("dBa", &BrskUser::DoublerBalance);
    keys.AddAs<Json::Signed>("fILB", &BrskUser::FloorIsLavaTokenBalance);
    keys.AddAs<Json::Signed>("eCP0", &BrskUser::ExtractionCharacterPartType0);
    keys.AddAs<Json::Signed>("eCP1", &BrskUser::ExtractionCharacterPartType1);
    keys.AddAs<Json::Signed>("oATB", &BrskUser::ObstacleArenaTicketBalance);
    keys.Add("cS", &BrskUser::CustomizationGroupsData);
    keys.AddAs<Json::Signed>("cPu", &BrskUser::NumOfPowerUpgrades);
    // A word of flags has no meaningful least or most, so `VisitBounds` has no row for it.
    keys.AddAs<Json::Signed>("tS", &BrskUser::TutorialState);
    keys.Add("rIs", &BrskUser::RewardedItems);
    keys.AddAs<Json::Signed>("cCu", &BrskUser::NumOfCharacterUnlocks);
    keys.Add("n", &BrskUser::MultiplayerNickname);
    keys.AddAs<Json::Signed>("nORWVC", &BrskUser::NumberOfRunsWhenVaultCompleted);
    keys.Add("lATId", &BrskUser::LastActiveTokenId);
    keys.AddAs<Json::Signed>("nOAR", &BrskUser::NumberOfAllRuns);
    keys.AddAs<Json::Signed>("nOFR", &BrskUser::NumberOfFinishedRuns);
    keys.AddAs<Json::Signed>("m", &BrskUser::Multiplier);
    keys.AddAs<Json::Signed>("hS", &BrskUser::HighScore);
    keys.AddAs<Json::Signed>("rPs", &BrskUser::RacePoints);
    keys.AddAs<Json::Signed>("wRPs", &BrskUser::WeeklyRacePoints);
    keys.AddAs<Json::Signed>("aS", &BrskUser::AccumulatedScore);
    keys.AddAs<Json::Signed>("hUM", &BrskUser::HighestUnlockedMilestone);
    keys.AddAs<Json::Signed>("lMPDVs", &BrskUser::LoopingMilestonePendingDiamondVaults);
    keys.AddAs<Json::Signed>("nOTU", &BrskUser::NumberOfTransportUnlocks);
    keys.Add("uPD", &BrskUser::UserPersonalizationData);
    keys.Add("cID", &BrskUser::ClientIapsData);
    keys.Inherit<Enterprise::UserEntity>();
}

namespace {

// Copies the keys out, so that a caller can look up and change entries without holding an iterator
// into the map. An absent map gives no keys, which is why the loops in `VisitBounds` may
// dereference the optional map inside their bodies without a test of their own.
template <class Map>
std::vector<std::string> KeysOf(const std::optional<Map>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Json::OrEmpty(map)) keys.push_back(key);
    return keys;
}

} // namespace

// The row order is the order in which accounts are made, and it differs from that of the key
// table, so rows should not be sorted to match. A new currency needs a row here, a key in the
// record's key table and a row in `VisitBounds`.
std::span<const BrskUser::BalanceField> BrskUser::BalanceFields() {
    using Ids = CurrencyTable;
    // Static because the returned span only points at the array; a plain local would be gone once
    // the function returns.
    static constexpr BalanceField fields[] = {
        {Ids::GoldBarCurrencyId, &BrskUser::GoldBarBalance},
        {Ids::DynamiteCurrencyId, &BrskUser::DynamiteBalance},
        {Ids::MagnetCurrencyId, &BrskUser::MagnetBalance},
        {Ids::HelmetCurrencyId, &BrskUser::HelmetBalance},
        {Ids::PlaneCurrencyId, &BrskUser::PlaneBalance},
        {Ids::VaultCurrencyId, &BrskUser::VaultBalance},
        {Ids::DiamondCurrencyId, &BrskUser::DiamondBalance},
        {Ids::DoublerCurrencyId, &BrskUser::DoublerBalance},
        {Ids::TokenCurrencyId, &BrskUser::TokenBalance},
        {Ids::FloorIsLavaTokenCurrencyId, &BrskUser::FloorIsLavaTokenBalance},
        {Ids::ExtractionCharacterPartType0Id, &BrskUser::ExtractionCharacterPartType0},
        {Ids::ExtractionCharacterPartType1Id, &BrskUser::ExtractionCharacterPartType1},
        {Ids::ObstacleArenaTicketCurrencyId, &BrskUser::ObstacleArenaTicketBalance},
    };
    return fields;
}

namespace {

/// A whole number of the record and the values that it may take.
template <class Number>
struct Bound {
    std::string Key;
    // A reference into the record: a visitor may take the `Bound` by value and still change the
    // field itself.
    Number& Value;
    // The default range, 0 to the cap, suits plain counters and balances. Both ends are inclusive.
    Number Least = 0;
    Number Most = Enterprise::Outside::Cap;
};

} // namespace

// Calls `visit` with both `Bound<int>` and `Bound<int64_t>`, so the visitor must accept either.
// The order of the visits decides the order of the keys that `SetBackOutOfBounds` gives. A number
// without a visit here is never checked, as with those inside `ClientIapsData`.
template <class Visit>
void BrskUser::VisitBounds(Visit visit) {
    const std::pair<const char*, int BrskUser::*> counts[] = {
        {"gBB", &BrskUser::GoldBarBalance},
        {"sB", &BrskUser::DiamondBalance},
        {"ts", &BrskUser::TokenBalance},
        {"dB", &BrskUser::DynamiteBalance},
        {"mB", &BrskUser::MagnetBalance},
        {"hB", &BrskUser::HelmetBalance},
        {"rB", &BrskUser::PlaneBalance},
        {"vB", &BrskUser::VaultBalance},
        {"dBa", &BrskUser::DoublerBalance},
        {"fILB", &BrskUser::FloorIsLavaTokenBalance},
        {"eCP0", &BrskUser::ExtractionCharacterPartType0},
        {"eCP1", &BrskUser::ExtractionCharacterPartType1},
        {"oATB", &BrskUser::ObstacleArenaTicketBalance},
        {"cPu", &BrskUser::NumOfPowerUpgrades},
        {"cCu", &BrskUser::NumOfCharacterUnlocks},
        {"nORWVC", &BrskUser::NumberOfRunsWhenVaultCompleted},
        {"nOAR", &BrskUser::NumberOfAllRuns},
        {"nOFR", &BrskUser::NumberOfFinishedRuns},
        {"hUM", &BrskUser::HighestUnlockedMilestone},
        {"lMPDVs", &BrskUser::LoopingMilestonePendingDiamondVaults},
        {"nOTU", &BrskUser::NumberOfTransportUnlocks},
    };
    for (const auto& [key, member] : counts) visit(Bound<int>{key, this->*member});
    // The least is 1, not 0: a stored 0 becomes 1, and a stored 5000 becomes 1000.
    visit(Bound<int>{"m", Multiplier, 1, MaxMultiplier});

    const std::pair<const char*, int64_t BrskUser::*> scores[] = {
        {"hS", &BrskUser::HighScore},
        {"rPs", &BrskUser::RacePoints},
        {"wRPs", &BrskUser::WeeklyRacePoints},
        {"aS", &BrskUser::AccumulatedScore},
    };
    // `MaxScore` does not fit in 32 bits, so these fields need the wider `Bound`.
    for (const auto& [key, member] : scores) visit(Bound<int64_t>{key, this->*member, 0, MaxScore});

    const std::pair<const char*, int UserPersonalizationData::*> habits[] = {
        {"sMFVs", &UserPersonalizationData::SaveMeForVideos},    {"sMDs", &UserPersonalizationData::SaveMeDynamites},
        {"vP", &UserPersonalizationData::VaultsPicked},          {"vM", &UserPersonalizationData::VaultsMissed},
        {"vOD", &UserPersonalizationData::VaultsOpenedDynamite}, {"vOF", &UserPersonalizationData::VaultsOpenedFree},
        {"vOV", &UserPersonalizationData::VaultsOpenedVideo},    {"vOT", &UserPersonalizationData::VaultsOpenedTime},
        {"vBP", &UserPersonalizationData::VaultsBoughtPremium},  {"vBN", &UserPersonalizationData::VaultsBoughtNormal},
    };
    // The prefix gives the path through the nested record, so a bad `vP` is told as `uPD.vP`.
    for (const auto& [key, member] : habits)
        visit(Bound<int>{fmt::format("uPD.{}", key), UserPersonalizationData.*member});
    // Stored as a plain number but read as a `UserDifficulty`, so anything above `Hard` comes down
    // to `Hard` and a negative one goes up to 0.
    visit(Bound<int>{"uPD.dR", UserPersonalizationData.DifficultyRanking, 0, static_cast<int>(UserDifficulty::Hard)});

    for (const std::string& type : KeysOf(CustomizationGroupsData)) {
        auto& group = *CustomizationGroupsData->Find(type);
        // A group may be stored as null, or without levels. Either has nothing to bound, and going
        // on would dereference an empty optional.
        if (!group || !group->UpgradeLevels) continue;
        // A yard's element is built in steps up to its last; the other kinds count their levels by their tuning.
        const int most = type == YardGroupKey ? MaxYardElementLevel : Enterprise::Outside::Cap;
        for (std::vector<int>& levels : *group->UpgradeLevels) {
            // Every level of a group shares one key, without its position. Two bad levels among
            // the yards both give `cS.ys.uLs`.
            for (int& level : levels) visit(Bound<int>{fmt::format("cS.{}.uLs", type), level, 0, most});
        }
    }
    for (const std::string& id : KeysOf(CurrencyAccountsById)) {
        auto& account = *CurrencyAccountsById->Find(id);
        // An account's balance is 64 bits wide, yet it is held to the same cap as the `int`
        // balances above.
        if (account) visit(Bound<int64_t>{fmt::format("cVs.{}", id), account->Balance});
    }
}

std::vector<std::string> BrskUser::SetBackOutOfBounds() {
    std::vector<std::string> setBack;
    VisitBounds([&](auto bound) {
        // A value exactly on a bound is left alone and not told, so a balance resting at the cap
        // is no set-back.
        if (bound.Value >= bound.Least && bound.Value <= bound.Most) return;
        bound.Value = std::clamp(bound.Value, bound.Least, bound.Most);
        // Group levels repeat their key, so a key already listed is skipped. A search of the list,
        // rather than a set, keeps the keys in the order first met.
        if (std::ranges::find(setBack, bound.Key) == setBack.end()) setBack.push_back(bound.Key);
    });
    return setBack;
}

// Works on a full copy, maps and lists included, because the walk hands out writable references.
// Sharing the one walk means that the check and the repair cannot disagree on a bound.
std::vector<std::string> BrskUser::OutOfBounds() const {
    BrskUser copy = *this;
    return copy.SetBackOutOfBounds();
}

} // namespace Korvalen::Brisklane
