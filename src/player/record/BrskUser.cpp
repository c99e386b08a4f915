#include "player/record/BrskUser.h"

#include "foundation/json/JsonSerializer.h"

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

} // namespace Korvalen::Brisklane
