#include "config/records/FloorIsLavaRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(FloorIsLavaMilestoneConfiguration) {
    keys.AddAs<Json::Amount>("tRTU", &FloorIsLavaMilestoneConfiguration::TokensRequiredToUnlock);
    keys.Add("fRT", &FloorIsLavaMilestoneConfiguration::FirstRewardType);
    keys.Add("fRA", &FloorIsLavaMilestoneConfiguration::FirstRewardAmount);
    keys.Add("sRT", &FloorIsLavaMilestoneConfiguration::SecondRewardType);
    keys.Add("sRA", &FloorIsLavaMilestoneConfiguration::SecondRewardAmount);
}

JSON_KEYS(LiveOpsFloorIsLavaBackendConfig) {
    keys.Add("id", &LiveOpsFloorIsLavaBackendConfig::Id);
    keys.AddAs<Json::Whole>("dID", &LiveOpsFloorIsLavaBackendConfig::DurationInDays);
    keys.Add("iAPID", &LiveOpsFloorIsLavaBackendConfig::IapId);
    keys.AddAs<Json::Amount>("aFAC", &LiveOpsFloorIsLavaBackendConfig::AmountOfFreeAttemptsPerCharacter);
    keys.Add("sSXI", &LiveOpsFloorIsLavaBackendConfig::ShouldShowX2Image);
    keys.AddAs<Json::Interval>("fCD", &LiveOpsFloorIsLavaBackendConfig::FreeCharacterAttemptsCooldownHours);
    // A rung that cannot be read costs that rung alone: the ladder after it still stands.
    keys.AddAs<Json::Refusing>("fLMC", &LiveOpsFloorIsLavaBackendConfig::FloorIsLavaMilestones);
    keys.Add("t", &LiveOpsFloorIsLavaBackendConfig::Theme);
    // The event opens for a player of six runs where it does not say after how many.
    keys.AddAs<Json::IfAbsent<6>::Amount>("rNOR", &LiveOpsFloorIsLavaBackendConfig::RequiredNumberOfRuns);
    keys.Inherit<BaseLiveOpsEvent>();
}

JSON_KEYS(MiniWorldFootballReskin) {
    keys.Add("eMWFR", &MiniWorldFootballReskin::EnableMiniWorldFootballReskin);
    keys.AddAs<Json::Whole>("sT", &MiniWorldFootballReskin::StartTime);
    keys.AddAs<Json::Whole>("eT", &MiniWorldFootballReskin::EndTime);
}

JSON_KEYS(FloorIsLavaBqEventGcData) {
    keys.Add("eventId", &FloorIsLavaBqEventGcData::EventId);
}

JSON_KEYS(FloorIsLavaBqEventMilestoneData) {
    keys.AddAs<Json::Whole>("scoreMultiplier", &FloorIsLavaBqEventMilestoneData::ScoreMultiplier);
    keys.AddAs<Json::Whole>("accumulatedStore", &FloorIsLavaBqEventMilestoneData::TotalLavaTokens);
    keys.Add("limitedEventProgressConfig", &FloorIsLavaBqEventMilestoneData::EventId);
}

JSON_KEYS(FloorIsLavaBqEventRunData) {
    keys.AddAs<Json::Whole>("runSeqNum", &FloorIsLavaBqEventRunData::TotalRuns);
    keys.Add("runFinNum", &FloorIsLavaBqEventRunData::TotalFinishedRuns);
}

JSON_KEYS(FloorIsLavaBqEventVideoOffersData) {
    keys.Add("scoreProgressionConfig", &FloorIsLavaBqEventVideoOffersData::ConfigurationName);
}

} // namespace Korvalen::Brisklane::Config
