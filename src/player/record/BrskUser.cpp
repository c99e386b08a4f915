#include "player/record/BrskUser.h"

#include "data/common/CurrencyTable.h"
#include "foundation/json/JsonSerializer.h"

#include <algorithm>

namespace Korvalen::Brisklane {

JSON_KEYS(CustomizationGroupData) {
    keys.Add("u", &CustomizationGroupData::Unlocked);
    keys.Add("nU", &CustomizationGroupData::NewlyUnlocked);
    keys.Add("uLs", &CustomizationGroupData::UpgradeLevels);
}

JSON_KEYS(UserPersonalizationData) {
    keys.Add("sMFVs", &UserPersonalizationData::SaveMeForVideos);
    keys.Add("sMDs", &UserPersonalizationData::SaveMeDynamites);
    keys.Add("vP", &UserPersonalizationData::VaultsPicked);
    keys.Add("vM", &UserPersonalizationData::VaultsMissed);
    keys.Add("vOD", &UserPersonalizationData::VaultsOpenedDynamite);
    keys.Add("vOF", &UserPersonalizationData::VaultsOpenedFree);
    keys.Add("vOV", &UserPersonalizationData::VaultsOpenedVideo);
    keys.Add("vOT", &UserPersonalizationData::VaultsOpenedTime);
    keys.Add("vBP", &UserPersonalizationData::VaultsBoughtPremium);
    keys.Add("vBN", &UserPersonalizationData::VaultsBoughtNormal);
    keys.Add("dR", &UserPersonalizationData::DifficultyRanking);
    keys.Add("dRT", &UserPersonalizationData::DifficultyRunTimes);
}

JSON_KEYS(ClientPurchaseItemReward) {
    keys.Add("bATOP", &ClientPurchaseItemReward::BalanceAtTimeOfPurchase);
    keys.Add("t", &ClientPurchaseItemReward::Type);
    keys.Add("v", &ClientPurchaseItemReward::Value);
    keys.Add("a", &ClientPurchaseItemReward::Amount);
    keys.Add("c", &ClientPurchaseItemReward::Consumable);
}

JSON_KEYS(ClientIapData) {
    keys.Add("cP", &ClientIapData::ConsumptionPercentage);
    keys.Add("pTs", &ClientIapData::PurchaseTimestamp);
    keys.Add("r", &ClientIapData::ClientPurchaseItemReward);
    keys.Add("Rewards", &ClientIapData::Rewards);
}

JSON_KEYS(BrskUser) {
    keys.Add("gBB", &BrskUser::GoldBarBalance);
    keys.Add("sB", &BrskUser::DiamondBalance);
    keys.Add("ts", &BrskUser::TokenBalance);
    keys.Add("dB", &BrskUser::DynamiteBalance);
    keys.Add("mB", &BrskUser::MagnetBalance);
    keys.Add("hB", &BrskUser::HelmetBalance);
    keys.Add("rB", &BrskUser::PlaneBalance);
    keys.Add("vB", &BrskUser::VaultBalance);
    keys.Add("dBa", &BrskUser::DoublerBalance);
    keys.Add("fILB", &BrskUser::FloorIsLavaTokenBalance);
    keys.Add("eCP0", &BrskUser::ExtractionCharacterPartType0);
    keys.Add("eCP1", &BrskUser::ExtractionCharacterPartType1);
    keys.Add("oATB", &BrskUser::ObstacleArenaTicketBalance);
    keys.Add("cS", &BrskUser::CustomizationGroupsData);
    keys.Add("cPu", &BrskUser::NumOfPowerUpgrades);
    keys.Add("tS", &BrskUser::TutorialState);
    keys.Add("rIs", &BrskUser::RewardedItems);
    keys.Add("cCu", &BrskUser::NumOfCharacterUnlocks);
    keys.Add("n", &BrskUser::MultiplayerNickname);
    keys.Add("nORWVC", &BrskUser::NumberOfRunsWhenVaultCompleted);
    keys.Add("lATId", &BrskUser::LastActiveTokenId);
    keys.Add("nOAR", &BrskUser::NumberOfAllRuns);
    keys.Add("nOFR", &BrskUser::NumberOfFinishedRuns);
    keys.Add("m", &BrskUser::Multiplier);
    keys.Add("hS", &BrskUser::HighScore);
    keys.Add("rPs", &BrskUser::RacePoints);
    keys.Add("wRPs", &BrskUser::WeeklyRacePoints);
    keys.Add("aS", &BrskUser::AccumulatedScore);
    keys.Add("hUM", &BrskUser::HighestUnlockedMilestone);
    keys.Add("lMPDVs", &BrskUser::LoopingMilestonePendingDiamondVaults);
    keys.Add("nOTU", &BrskUser::NumberOfTransportUnlocks);
    keys.Add("uPD", &BrskUser::UserPersonalizationData);
    keys.Add("cID", &BrskUser::ClientIapsData);
    keys.Inherit<Enterprise::UserEntity>();
}

namespace {

template <class Map>
std::vector<std::string> KeysOf(const std::optional<Map>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Json::OrEmpty(map)) keys.push_back(key);
    return keys;
}

} // namespace

std::span<const BrskUser::BalanceField> BrskUser::BalanceFields() {
    using Ids = CurrencyTable;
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

std::vector<std::string> BrskUser::ZeroNegatives() {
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
        {"hUM", &BrskUser::HighestUnlockedMilestone},
        {"lMPDVs", &BrskUser::LoopingMilestonePendingDiamondVaults},
        {"m", &BrskUser::Multiplier},
    };
    const std::pair<const char*, int64_t BrskUser::*> scores[] = {
        {"hS", &BrskUser::HighScore},
        {"rPs", &BrskUser::RacePoints},
        {"wRPs", &BrskUser::WeeklyRacePoints},
        {"aS", &BrskUser::AccumulatedScore},
    };
    std::vector<std::string> zeroed;
    const auto zero = [&](const std::string& key, auto& value) {
        if (value >= 0) return;
        value = 0;
        zeroed.push_back(key);
    };
    for (const auto& [key, member] : counts) zero(key, this->*member);
    for (const auto& [key, member] : scores) zero(key, this->*member);
    for (const std::string& type : KeysOf(CustomizationGroupsData)) {
        auto& group = *CustomizationGroupsData->Find(type);
        if (!group || !group->UpgradeLevels) continue;
        for (std::vector<int>& levels : *group->UpgradeLevels) {
            for (int& level : levels) zero(fmt::format("cS.{}.uLs", type), level);
        }
    }
    for (const std::string& id : KeysOf(CurrencyAccountsById)) {
        auto& account = *CurrencyAccountsById->Find(id);
        if (account) zero(fmt::format("cVs.{}", id), account->Balance);
    }
    return zeroed;
}

std::string BrskUser::Problem() const {
    BrskUser copy = *this;
    const std::vector<std::string> negative = copy.ZeroNegatives();
    return negative.empty() ? "" : fmt::format("\"{}\" is negative", negative.front());
}

} // namespace Korvalen::Brisklane
