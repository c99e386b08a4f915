/*
 * Turns one backend entry into a cascade offer that the manager can run, or refuses it. The work
 * goes down from offer to deals to rewards, and refusals come up the same way: a bad reward throws
 * and costs its whole deal, a bad deal is dropped while the rest of the road stays, and an offer
 * left without deals gives null. Because deals can drop out, positions and the start of the cycle
 * are counted over the deals kept, not over those sent.
 */
#include "events/cascade/CascadeOfferManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/records/CascadeOfferRecords.h"
#include "data/events/CascadeOfferData.h"
#include "engine/core/math/Hash.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

/// The two halves of the ticks folded together, so that a date gives the same number at every launch.
int DateHash(DateTime date) {
    // Unsigned, so that the shift brings in zeros and the cast simply keeps the lower half. An
    // upper half of 2 and a lower half of 5 give 7.
    const auto ticks = static_cast<uint64_t>(date.Ticks());
    return static_cast<int>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

} // namespace

// Null means refused, upon which `GetNewConfig` tries the next entry that runs now. The offer
// comes back without sprites, colours or the player's place, which `TryApplyConfiguration` adds.
std::shared_ptr<CascadeOfferConfig>
CascadeOfferManager::ParseCascadeOfferConfig(const Config::LiveOpsCascadeOffer& entry) {
    const std::string id = entry.Id.value_or("");
    if (id.empty()) {
        Report("no-id");
        return nullptr;
    }
    auto offer = std::make_shared<Brisklane::CascadeOfferConfig>();
    offer->Id = id;
    // The window is the moments that the offer was chosen by, on the local clock that its player's days are kept on.
    const auto moment = [](int64_t milliseconds) {
        // Zero and negative values stand for no moment, and give an empty one instead of a date in
        // or before 1970.
        return milliseconds > 0 ? EventTime::FromUnixMilliseconds(milliseconds) : EventTime();
    };
    offer->SetWindow({.Start = moment(entry.StartTime), .End = moment(entry.EndTime)});
    // The choice of the current offer has already refused and reported a window that ends before it starts.
    if (offer->StartWindowTime() >= offer->EndWindowTime()) return nullptr;
    if (entry.DurationInDays <= 0) {
        Report("no-duration");
        return nullptr;
    }
    offer->Duration = TimeSpan::FromDays(entry.DurationInDays);

    if (!entry.Deals || entry.Deals->empty()) {
        Report("no-deals");
        Report("wrong-deals-data");
        return nullptr;
    }
    // A copy, because the call below turns it from an index among the deals sent into one among
    // the deals kept, while the range check still needs the number as sent.
    int cycleStart = entry.CycleStartDealIndex;
    offer->Deals = ParseCascadeOfferDeals(*entry.Deals, id, cycleStart);
    if (offer->Deals.empty()) {
        Report("no-deals");
        return nullptr;
    }
    // Checked against the list as sent, for which the index was written; against the shorter kept
    // list, a good index could be refused just because a deal dropped out.
    if (entry.CycleStartDealIndex < 0 || entry.CycleStartDealIndex >= std::ssize(*entry.Deals)) {
        Report("cycle-start-deal-out-of-range");
        return nullptr;
    }
    offer->CycleStartIndex = cycleStart;
    // The mark by which `StartCascadeOffer` knows an offer that the player has already met. The
    // whole entry goes into it, so editing even one amount of a running offer makes it count as
    // new and starts the player's road again. The sum may overflow, hence the wrapping addition.
    offer->Hash = Engine::Math::WrappingAdd(
        Engine::Math::WrappingAdd(Engine::StableHash(id), DateHash(offer->StartWindowTime().Moment())),
        Engine::StableHash(Json::Serialize(entry)));
    return offer;
}

std::vector<std::shared_ptr<CascadeOfferDeal>>
CascadeOfferManager::ParseCascadeOfferDeals(const std::vector<std::optional<Config::LiveOpsCascadeOfferDeal>>& entries,
                                            const std::string& offerId, int& cycleStart) {
    std::vector<std::shared_ptr<CascadeOfferDeal>> deals;
    std::optional<int> keptCycleStart;
    for (std::size_t sent = 0; sent < entries.size(); ++sent) {
        // A deal that its record refused has been reported where it was read.
        if (!entries[sent]) {
            Report("wrong-deals-data");
            continue;
        }
        try {
            // The position follows the deals kept so far, so a dropped deal leaves no gap and the
            // first deal kept gets 1.
            deals.push_back(ParseCascadeOfferDeal(*entries[sent], static_cast<int>(deals.size()) + 1));
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format(R"(The cascade offer "{}"'s deal "d"[{}])", offerId, sent), refused);
            Report("wrong-deals-data");
            continue;
        }
        // The road goes on from the first deal kept at or after the one that the offer names.
        if (!keptCycleStart && static_cast<int>(sent) >= cycleStart) keptCycleStart = std::ssize(deals) - 1;
    }
    // With nothing kept from the named deal on, the last deal kept repeats: three sent, the cycle
    // at 2 and the last refused give 1. The lower bound of 0 covers an empty list.
    cycleStart = keptCycleStart.value_or(std::max(static_cast<int>(std::ssize(deals)) - 1, 0));
    // Parsing also brings back the saved count of videos; `StartCascadeOffer` sets it to 0 again
    // if the offer turns out to be new.
    ActiveOfferCurrentVideosWatched =
        Enterprise::SavedDataDamage::ReadInt(*Preferences, VideosWatchedKey, 0, 0, Enterprise::Outside::Cap);
    return deals;
}

std::shared_ptr<CascadeOfferDeal>
CascadeOfferManager::ParseCascadeOfferDeal(const Config::LiveOpsCascadeOfferDeal& entry, int position) {
    // A deal costs dynamites, videos or nothing. One that asks for both has to be refused here,
    // since the choice of the type below would take the dynamites and pass over the videos.
    if (entry.DynamitesRequired < 0 || entry.VideosRequired < 0 ||
        (entry.DynamitesRequired > 0 && entry.VideosRequired > 0))
        throw Outside::RefusedError("Bad configuration for cascade offer.");
    auto deal = std::make_shared<CascadeOfferDeal>();
    deal->Type = entry.DynamitesRequired > 0 ? CascadeOfferRewardType::Dynamite
                 : entry.VideosRequired > 0  ? CascadeOfferRewardType::Video
                                             : CascadeOfferRewardType::Free;
    deal->Rewards = ParseCascadeOfferRewards(Json::OrEmpty(entry.Rewards));
    if (deal->Rewards.empty()) throw Outside::RefusedError("The deal gives nothing");
    // Only the first deal starts open; `GetDealsToDisplay` opens whichever comes next, on its own
    // copies.
    deal->Locked = position > 1;
    deal->DealPosition = position;
    deal->VideosRequired = entry.VideosRequired;
    deal->DynamitesRequired = entry.DynamitesRequired;
    return deal;
}

RewardList
CascadeOfferManager::ParseCascadeOfferRewards(const std::vector<Config::LiveOpsCascadeOfferReward>& entries) {
    const int most = GlobalCascadeOfferConfig->MaxRewardsPerOffer;
    if (std::ssize(entries) > most)
        throw Outside::RefusedError("Only up to {0} rewards are allowed in one offer", most);
    RewardList rewards;
    for (const auto& entry : entries) {
        std::shared_ptr<Reward> reward;
        try {
            reward = ParseCascadeOfferReward(entry);
        } catch (const Outside::RefusedError& unknown) {
            // Thrown again with the entry's own fields, so that the report on the deal shows which
            // reward was at fault.
            throw Outside::RefusedError("Invalid offer reward given. Type: {0}. Value: {1}. Amount: {2} ({3})",
                                        entry.Type.value_or(""), entry.Value.value_or(""), entry.Amount,
                                        unknown.what());
        }
        // Only amounts add up on one card: everything after the first reward is a currency.
        if (!rewards.empty() && reward->Type != RewardType::Currency)
            throw Outside::RefusedError("Only currency rewards are allowed to be accumulated in one offer");
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::shared_ptr<Reward> CascadeOfferManager::ParseCascadeOfferReward(const Config::LiveOpsCascadeOfferReward& entry) {
    // The type is matched in any letter case, the value exactly as sent.
    const std::string type = Engine::ToUpper(entry.Type.value_or(""));
    const std::string value = entry.Value.value_or("");
    if (type == "ADDON") {
        if (value == "free-vault") return std::make_shared<Reward>(value, 1, RewardType::FreeVault);
        if (value == "diamond-vault") return std::make_shared<Reward>(value, 1, RewardType::DiamondVault);
        if (value == "lucky-cards") return std::make_shared<Reward>(value, 1, RewardType::LuckyCards);
        // A value that names none of the three gifts above has to be a known character. An add-on
        // counts as one, whatever amount the entry gives.
        if (!CharacterManager->CharacterCustomizationExists(value))
            throw Outside::RefusedError("Unknown reward value type {}", value);
        return std::make_shared<Reward>(value, 1, RewardType::Character);
    }
    if (type != "CURRENCY") throw Outside::RefusedError("Unknown reward type {}", entry.Type.value_or(""));
    if (!BrskCurrencyManager::IsValidCurrency(value)) throw Outside::RefusedError("Unknown reward currency {}", value);
    return std::make_shared<Reward>(value, Outside::Paid(entry.Amount, "The reward"), RewardType::Currency);
}

} // namespace Korvalen::Brisklane
