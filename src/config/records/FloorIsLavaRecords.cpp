#include "config/records/FloorIsLavaRecords.h"
#include "config/records/BaseLiveOpsEvent.h"
#include "config/records/RewardKinds.h"
#include "foundation/json/TextForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(FloorIsLavaMilestoneConfiguration) {
    keys.AddAs<Json::Amount>("tRTU", &FloorIsLavaMilestoneConfiguration::TokensRequiredToUnlock);
    keys.Add("fRT", &FloorIsLavaMilestoneConfiguration::FirstRewardType);
    keys.AddAs<Json::AmountOrNameText>("fRA", &FloorIsLavaMilestoneConfiguration::FirstRewardAmount);
    keys.Add("sRT", &FloorIsLavaMilestoneConfiguration::SecondRewardType);
    keys.AddAs<Json::AmountOrNameText>("sRA", &FloorIsLavaMilestoneConfiguration::SecondRewardAmount);
    // Each rung lies its tokens above the one before: one of 0 would be reached with it, or before any run for the
    // first, and its rewards paid for no token earned.
    keys.Needs("at least one token above the rung before",
               [](const FloorIsLavaMilestoneConfiguration& rung) { return rung.TokensRequiredToUnlock >= 1; });
    // A rung is reached, and its pass bought, for what it pays: a currency's reward pays something.
    keys.Needs("an amount of at least 1, in plain digits, beside each currency that it pays",
               [](const FloorIsLavaMilestoneConfiguration& rung) {
                   return PaysWhatItsKindNeeds(rung.FirstRewardType, rung.FirstRewardAmount) &&
                          PaysWhatItsKindNeeds(rung.SecondRewardType, rung.SecondRewardAmount);
               });
}

JSON_KEYS(LiveOpsFloorIsLavaBackendConfig) {
    keys.Add("id", &LiveOpsFloorIsLavaBackendConfig::Id);
    keys.AddAs<Json::Within<1, LongestEventDays>::Count>("dID", &LiveOpsFloorIsLavaBackendConfig::DurationInDays);
    keys.Add("iAPID", &LiveOpsFloorIsLavaBackendConfig::IapId);
    keys.AddAs<Json::Amount>("aFAC", &LiveOpsFloorIsLavaBackendConfig::AmountOfFreeAttemptsPerCharacter);
    keys.Add("sSXI", &LiveOpsFloorIsLavaBackendConfig::ShouldShowX2Image);
    // Hours between the rounds of free runs: a minute at least, or each round would follow the last at once, and
    // within a week.
    keys.AddAs<Json::Within<1.0 / 60, 7 * 24>::Interval>(
        "fCD", &LiveOpsFloorIsLavaBackendConfig::FreeCharacterAttemptsCooldownHours);
    // A rung that cannot be read costs that rung alone: the ladder after it still stands.
    keys.AddAs<Json::Refusing>("fLMC", &LiveOpsFloorIsLavaBackendConfig::FloorIsLavaMilestones);
    keys.Add("t", &LiveOpsFloorIsLavaBackendConfig::Theme);
    // The event opens for a player of six runs where it does not say after how many.
    keys.AddAs<Json::IfAbsent<6>::Amount>("rNOR", &LiveOpsFloorIsLavaBackendConfig::RequiredNumberOfRuns);
    keys.Inherit<BaseLiveOpsEvent>();
    keys.Needs(AnEndAfterItsStart, Json::Before("sT", "eT"), &EndsAfterItStarts);
}

JSON_KEYS(MiniWorldFootballReskin) {
    keys.Add("eMWFR", &MiniWorldFootballReskin::EnableMiniWorldFootballReskin);
    keys.AddAs<Json::Signed>("sT", &MiniWorldFootballReskin::StartTime);
    keys.AddAs<Json::Signed>("eT", &MiniWorldFootballReskin::EndTime);
}

JSON_KEYS(FloorIsLavaBqEventGcData) {
    keys.Add("eventId", &FloorIsLavaBqEventGcData::EventId);
}

JSON_KEYS(FloorIsLavaBqEventMilestoneData) {
    keys.AddAs<Json::Signed>("scoreMultiplier", &FloorIsLavaBqEventMilestoneData::ScoreMultiplier);
    keys.AddAs<Json::Amount>("accumulatedStore", &FloorIsLavaBqEventMilestoneData::TotalLavaTokens);
    keys.Add("limitedEventProgressConfig", &FloorIsLavaBqEventMilestoneData::EventId);
}

JSON_KEYS(FloorIsLavaBqEventRunData) {
    keys.AddAs<Json::Signed>("runSeqNum", &FloorIsLavaBqEventRunData::TotalRuns);
    keys.Add("runFinNum", &FloorIsLavaBqEventRunData::TotalFinishedRuns);
}

JSON_KEYS(FloorIsLavaBqEventVideoOffersData) {
    keys.Add("scoreProgressionConfig", &FloorIsLavaBqEventVideoOffersData::ConfigurationName);
}

} // namespace Korvalen::Brisklane::Config
