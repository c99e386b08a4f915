/*
 * Binds the roulette records to their JSON keys and states the rules that span two members of a
 * record. The two event records carry time windows, whose ends are compared only when both are
 * set. The progression records nest: the bar holds a list of rewards, the final rewards hold
 * another, and a reward may hold a further one as its fallback, all read by the one reward table
 * here.
 */
#include "config/records/shop/RouletteRecords.h"

#include "config/records/RewardKinds.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/TextForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(DoublerRouletteEvent) {
    keys.AddAs<Json::Signed>("sT", &DoublerRouletteEvent::StartingTime);
    keys.AddAs<Json::Signed>("eT", &DoublerRouletteEvent::EndingTime);
    // A time below 1 is none, which the wheel reports as it looks for its window.
    keys.Needs("an end after its start", Json::Before("sT", "eT"), [](const DoublerRouletteEvent& event) {
        // A start of 2000 with an end of 1000 fails, and so do equal times, as the window would be
        // empty. A start of 0 with an end of 1000 passes, since only two set times are compared.
        return event.StartingTime < 1 || event.EndingTime < 1 || event.StartingTime < event.EndingTime;
    });
}

JSON_KEYS(RouletteCharacter) {
    keys.AddAs<Json::Signed>("p", &RouletteCharacter::Probability);
    keys.Add("id", &RouletteCharacter::Id);
    keys.Add("iU", &RouletteCharacter::IconUrl);
}

JSON_KEYS(PremiumRouletteEvent) {
    keys.AddAs<Json::Signed>("sT", &PremiumRouletteEvent::StartingTime);
    keys.AddAs<Json::Signed>("eT", &PremiumRouletteEvent::EndingTime);
    // A character that the wheel cannot draw costs its own section alone, never the event.
    keys.AddAs<Json::Refusing>("cs", &PremiumRouletteEvent::Characters);
    keys.Add("fS", &PremiumRouletteEvent::FreeSpin);
    keys.Needs("an end after its start", Json::Before("sT", "eT"), [](const PremiumRouletteEvent& event) {
        // The same rule as for the doubler event, written out again because the test takes its own
        // record type; a change to one belongs in both.
        return event.StartingTime < 1 || event.EndingTime < 1 || event.StartingTime < event.EndingTime;
    });
}

JSON_KEYS(RouletteProgressionBackendConfigRewardIterationIncrease) {
    keys.Add("t", &RouletteProgressionBackendConfigRewardIterationIncrease::Type);
    keys.AddAs<Json::Amount>("a", &RouletteProgressionBackendConfigRewardIterationIncrease::Amount);
}

JSON_KEYS(RouletteProgressionBackendConfigReward) {
    keys.AddAs<Json::Signed>("sI", &RouletteProgressionBackendConfigReward::SectionIndex);
    keys.Add("t", &RouletteProgressionBackendConfigReward::Type);
    // One key carries either an amount or a name, and Type tells which. The member is optional, so
    // a reader must also expect none.
    keys.AddAs<Json::AmountOrNameText>("v", &RouletteProgressionBackendConfigReward::Value);
    // The fallback is a reward of the same type, so it can have a fallback itself; a null pointer
    // ends the chain.
    keys.Add("f", &RouletteProgressionBackendConfigReward::Fallback);
    // The spins that fill the bar are paid for: a section that pays a currency pays something.
    keys.Needs("an amount of at least 1, in plain digits, beside the currency that it pays",
               [](const RouletteProgressionBackendConfigReward& reward) {
                   // Both members go in together, because a value cannot be judged alone: the same
                   // text may be a character's id or a currency's amount.
                   return PaysWhatItsKindNeeds(reward.Type, reward.Value);
               });
}

JSON_KEYS(RouletteProgressionBackendConfig) {
    keys.AddAs<Json::Signed>("s", &RouletteProgressionBackendConfig::Sections);
    keys.Add("rIIs", &RouletteProgressionBackendConfig::RewardsIterationIncreases);
    keys.Add("rs", &RouletteProgressionBackendConfig::Rewards);
}

JSON_KEYS(RouletteProgressionImprovementFinalRewardConfig) {
    keys.Add("id", &RouletteProgressionImprovementFinalRewardConfig::Id);
    // If the second of three rewards is refused, the list still has three places, with none in the
    // middle, and the third keeps position 2 counted from 0. Readers must therefore test each
    // place before they use it.
    keys.AddAs<Json::RefusingInPlace>("lTR", &RouletteProgressionImprovementFinalRewardConfig::FinalRewardList);
}

JSON_KEYS(RouletteProgressionImprovementConfig) {
    keys.Add("sRV", &RouletteProgressionImprovementConfig::ShowRewardVolume);
    keys.Add("oTR", &RouletteProgressionImprovementConfig::FinalRewardConfig);
}

JSON_KEYS(RouletteProgressionBqData) {
    // The member is a text, not a flag, despite its name.
    keys.Add("activeDoublerRoulette", &RouletteProgressionBqData::IsDoublerRouletteActive);
}

} // namespace Korvalen::Brisklane::Config
