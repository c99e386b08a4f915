/*
 * Builds the roulette's analytics events and hands them on. The four video methods share one path:
 * they differ in the action name, and GetCustomData attaches the offer type and token event. The
 * progression reward event takes another path, through BigQueryEventBuilder, with its own JSON
 * text as custom data. Nothing is stored between calls.
 */
#include "meta/shop/roulette/RouletteBqEvents.h"

#include "config/records/shop/RouletteRecords.h"
#include "foundation/json/JsonSerializer.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

void RouletteBqEvents::AddWatchVideoSpinEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                              const std::string& entryPoint, const std::string& tokenEvent) {
    events.AddRandomVideoOfferEvent("spin", entryPoint, {}, false, GetCustomData(isDoubler, isPremium, tokenEvent));
}

void RouletteBqEvents::AddWatchVideoShowEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                              const std::string& entryPoint, const std::string& tokenEvent) {
    events.AddRandomVideoOfferEvent("object-show", entryPoint, {}, false,
                                    GetCustomData(isDoubler, isPremium, tokenEvent));
}

void RouletteBqEvents::AddWatchVideoClickEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                               const std::string& entryPoint, const std::string& tokenEvent) {
    events.AddRandomVideoOfferEvent("object-click", entryPoint, {}, false,
                                    GetCustomData(isDoubler, isPremium, tokenEvent));
}

void RouletteBqEvents::AddWatchVideoNoFillEvent(SharedEventsManager& events, bool isDoubler, bool isPremium,
                                                const std::string& entryPoint, const std::string& tokenEvent) {
    events.AddRandomVideoOfferEvent("object-no-fill", entryPoint, {}, false,
                                    GetCustomData(isDoubler, isPremium, tokenEvent));
}

// Both keys are written on each call, so an empty tokenEvent still appears in the data as an empty
// text.
JSONNode RouletteBqEvents::GetCustomData(bool isDoubler, bool isPremium, const std::string& tokenEvent) {
    JSONClass data;
    data["offerType"] = GetOfferType(isDoubler, isPremium);
    data["tokenEvent"] = tokenEvent;
    return data;
}

std::string RouletteBqEvents::GetOfferType(bool isDoubler, bool isPremium) {
    // The doubler is tested first and hides the premium state: with isDoubler and isPremium both
    // true the result is "doubler", not "premium".
    if (isDoubler) return "doubler";
    return isPremium ? "premium" : "normal";
}

// Needs no SharedEventsManager, as the builder adds the event itself. An absent reward is passed
// on as it is, and barIteration goes out as text where barSeqNum stays a number.
void RouletteBqEvents::AddRouletteProgressionRandomRewardEvent(const std::optional<std::string>& reward,
                                                               int rewardAmount, int barSeqNum, int barIteration,
                                                               bool isDoubler) {
    BigQueryEventBuilder::Create("random-reward", "roulette-progression", true)
        .SetP2(reward)
        .SetP3(rewardAmount)
        .SetP4(barSeqNum)
        .SetP5(std::to_string(barIteration))
        .SetCustomData(GetRouletteProgressionData(isDoubler))
        .Add();
}

std::string RouletteBqEvents::GetRouletteProgressionData(bool isDoubler) {
    // The flag is sent as the text "TRUE" or "FALSE", not as a JSON boolean, so whatever reads
    // these events has to compare strings.
    return Json::Serialize(Config::RouletteProgressionBqData{isDoubler ? "TRUE" : "FALSE"});
}

} // namespace Korvalen::Brisklane
