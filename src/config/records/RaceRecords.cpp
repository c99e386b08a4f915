/*
 * Binds the race records to their JSON keys and sets the rules that make a race playable. Weekly
 * racing nests prizes in tiers and tiers in tournaments, while a premium race holds one settings
 * record for four difficulties. Time trials and survival runs share the keys of
 * DifficultyConfiguration, and each adds its own minimum of prizes, counted by PrizesSent. Tiers,
 * tournaments and difficulties are refused one by one, so a bad one does not cost its neighbours.
 */
#include "config/records/RaceRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(RacingReward) {
    keys.Add("v", &RacingReward::CurrencyId);
    keys.AddAs<Json::Amount>("a", &RacingReward::Amount);
}

// The same pair as RacingReward, except that the currency comes under "c" instead of "v".
JSON_KEYS(LegacyRacingReward) {
    keys.Add("c", &LegacyRacingReward::CurrencyId);
    keys.AddAs<Json::Amount>("a", &LegacyRacingReward::Amount);
}

JSON_KEYS(RacingRewardGroup) {
    keys.AddAs<Json::Signed>("t", &RacingRewardGroup::Tier);
    keys.AddAs<Json::Signed>("tCP", &RacingRewardGroup::TierConfigPercent);
    keys.AddAs<Json::Refusing>("pRs", &RacingRewardGroup::Rewards);
    // Prizes may come under either key, and no rule here prefers one list to the other: whoever
    // reads a tier has to choose.
    keys.AddAs<Json::Refusing>("rs", &RacingRewardGroup::LegacyRewards);
}

JSON_KEYS(Tournament) {
    keys.Add("id", &Tournament::Id);
    keys.AddAs<Json::Signed>("sD", &Tournament::StartDate);
    keys.AddAs<Json::Signed>("eD", &Tournament::EndDate);
    // A tier that cannot be read is passed over and reported: the others keep the server's prizes.
    keys.AddAs<Json::Refusing>("rGs", &Tournament::RacingRewardGroups);
}

JSON_KEYS(WeeklyRacingConfigs) {
    keys.AddAs<Json::Amount>("rRC", &WeeklyRacingConfigs::RankingsRefreshCooldown);
    keys.Add("d", &WeeklyRacingConfigs::Disabled);
    // Each tournament is refused by itself, so a next one that cannot be read leaves the current
    // one running.
    keys.AddAs<Json::Refusing>("cT", &WeeklyRacingConfigs::CurrentTournament);
    keys.AddAs<Json::Refusing>("nT", &WeeklyRacingConfigs::NextTournament);
}

JSON_KEYS(BackendRaceReward) {
    // A place's prize names what it pays, and pays none of what it leaves out.
    keys.AddAs<Json::IfAbsent<0>::Amount>("bar-gold", &BackendRaceReward::GoldBars);
    keys.AddAs<Json::IfAbsent<0>::Amount>("dynamite", &BackendRaceReward::Dynamite);
    keys.AddAs<Json::IfAbsent<0>::Amount>("diamond", &BackendRaceReward::Diamond);
    keys.AddAs<Json::IfAbsent<0>::Amount>("vault", &BackendRaceReward::Vault);
    keys.AddAs<Json::IfAbsent<0>::Amount>("race-point", &BackendRaceReward::RacePoints);
}

JSON_KEYS(RaceConsumablePrice) {
    keys.AddAs<Json::Amount>("a", &RaceConsumablePrice::Price);
    keys.Add("co", &RaceConsumablePrice::Consumable);
    // A power-up priced 0 would be taken before every race for nothing: the lobby keeps its own price.
    keys.Needs("a price of at least 1", [](const RaceConsumablePrice& price) { return price.Price >= 1; });
}

JSON_KEYS(DailyContestOldReward) {
    keys.AddAs<Json::Amount>("a", &DailyContestOldReward::Amount);
    keys.Add("cT", &DailyContestOldReward::CurrencyId);
}

// Differs from DailyContestOldReward only in the currency's key, "v" in place of "cT".
JSON_KEYS(DailyContestReward) {
    keys.AddAs<Json::Amount>("a", &DailyContestReward::Amount);
    keys.Add("v", &DailyContestReward::CurrencyId);
}

JSON_KEYS(DifficultyConfiguration) {
    // Each time lies between one second and one hour. How many times are needed is left to
    // TimeTrialConfiguration.
    keys.AddAs<Json::Within<1, 3600>::Interval>("tTBs", &DifficultyConfiguration::TimesToBeatInSeconds);
    keys.AddAs<Json::Amount>("pIDs", &DifficultyConfiguration::PriceInDynamites);
    keys.Add("rs", &DifficultyConfiguration::DailyContestOldRewards);
    keys.Add("pRs", &DifficultyConfiguration::DailyContestRewards);
    keys.Needs("a price of at least 1 dynamite",
               [](const DifficultyConfiguration& difficulty) { return difficulty.PriceInDynamites >= 1; });
}

// Counts the list under "pRs" whenever it was sent, even if empty, and falls back to "rs" only
// without it: an empty "pRs" beside three prizes in "rs" gives 0. None means that neither list was
// sent, which the rules below treat differently from 0.
std::optional<std::size_t> DifficultyConfiguration::PrizesSent() const {
    if (DailyContestRewards) return DailyContestRewards->size();
    if (DailyContestOldRewards) return DailyContestOldRewards->size();
    return std::nullopt;
}

JSON_KEYS(TimeTrialConfiguration) {
    keys.Inherit<DifficultyConfiguration>();
    // The fallback of 1 lets a trial that sent no prize list pass, while one that sent an empty
    // list gives 0 and is refused.
    keys.Needs("a prize for beating the time",
               [](const TimeTrialConfiguration& trial) { return trial.PrizesSent().value_or(1) >= 1; });
    // The contest shows and times the day's track by its index in the list.
    keys.Needs("a time to beat on each of the 3 tracks", Json::Entries("tTBs", TimeTrialTracks),
               [](const TimeTrialConfiguration& trial) {
                   // Times have no such fallback: an unsent list counts as 0 and is refused, as
                   // are two times. Four pass, since only the minimum is held.
                   return std::ssize(Json::OrEmpty(trial.TimesToBeatInSeconds)) >= TimeTrialTracks;
               });
}

// A survival run pays at two checkpoints, so a single prize sent is refused. With no list sent the
// count falls back to 2 and passes.
JSON_KEYS(SurvivalConfiguration) {
    keys.Inherit<DifficultyConfiguration>();
    keys.Needs("a prize for the first checkpoint and another for the third",
               [](const SurvivalConfiguration& survival) { return survival.PrizesSent().value_or(2) >= 2; });
}

JSON_KEYS(DifficultySettings) {
    // A difficulty that cannot be played keeps its own settings, and leaves the others the server's.
    keys.AddAs<Json::Refusing>("easy", &DifficultySettings::Easy);
    keys.AddAs<Json::Refusing>("medium", &DifficultySettings::Medium);
    keys.AddAs<Json::Refusing>("hard", &DifficultySettings::Hard);
    keys.AddAs<Json::Refusing>("survivor", &DifficultySettings::Survivor);
}

JSON_KEYS(PremiumRace) {
    keys.AddAs<Json::SignedOrNone>("hOOS", &PremiumRace::OfferEnableAtHour);
    keys.Add("dSs", &PremiumRace::DifficultySettings);
}

// A stage left out reads as 0: sending only "stage2" as 5 gives 0, 5 and 0.
JSON_KEYS(SurvivalHealthDepletion) {
    keys.AddAs<Json::IfAbsent<0>::Amount>("stage1", &SurvivalHealthDepletion::Stage1);
    keys.AddAs<Json::IfAbsent<0>::Amount>("stage2", &SurvivalHealthDepletion::Stage2);
    keys.AddAs<Json::IfAbsent<0>::Amount>("stage3", &SurvivalHealthDepletion::Stage3);
}

} // namespace Korvalen::Brisklane::Config
