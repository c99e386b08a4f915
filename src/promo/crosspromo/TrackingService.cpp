/*
 * Turns seen and tapped offers into analytics events and tracking requests. An impression is
 * batched once per offer, moves to the posting list while a flush runs, and ends in the sent list,
 * or back in the batch if the post fails. An offer in any of the three lists counts as seen until
 * ClearImpressions empties them. Clicks keep no state and are reported each time.
 */
#include "promo/crosspromo/TrackingService.h"

#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/io/Http.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Korvalen::Enterprise {
namespace {

/// What is read of a tracker's answer, which nobody reads.
constexpr size_t ReplyBytes = 64 << 10;

// Serves both event structs through their equally named fields. P5 is set only for offers that
// carry a campaign id.
template <class Event>
void PostEvent(const Event& event, std::string_view eventId) {
    BigQueryEventBuilder builder = BigQueryEventBuilder::Create("gamewall", eventId);
    builder.SetP1(event.IconType).SetP2(event.ItemId).SetP3(event.RowIndex).SetP4(event.ColumnIndex);
    if (event.CampaignId) builder.SetP5(*event.CampaignId);
    builder.Add();
}

// The cast is unchecked, so callers must have asked IsGameWallOffer first. The braces fill the
// fields in the order of their declaration, which both event structs share.
template <class Event>
Event EventFor(const PromoOfferEventData& data) {
    const auto& offer = static_cast<const GameWallOffer&>(*data.Offer);
    std::string iconType = Engine::EnumName(offer.OfferType());
    std::ranges::transform(iconType, iconType.begin(), [](unsigned char c) { return std::tolower(c); });
    Event event{std::move(iconType), offer.Id(), data.RowIndex, data.ColumnIndex, std::nullopt};
    if (const auto* crossPromo = Engine::CastTo<const GameWallCrossPromoOffer>(&offer))
        event.CampaignId = std::to_string(crossPromo->OfferId);
    return event;
}

bool IsGameWallOffer(const PromoOfferEventData& data) {
    return Engine::CastTo<const GameWallOffer>(data.Offer.get()) != nullptr;
}

} // namespace

void GamewallClick::Post() const {
    PostEvent(*this, "click");
}

void GamewallImpression::Post() const {
    PostEvent(*this, "impression");
}

// Adds the OfferId for a promoted app, so two offers for one app are counted apart: Id "x" with
// OfferIds 7 and 8 gives "x:7" and "x:8".
std::string TrackingService::GetOfferKey(const PromoOffer& offer) {
    if (const auto* crossPromo = Engine::CastTo<const GameWallCrossPromoOffer>(&offer))
        return fmt::format("{}:{}", crossPromo->Id(), crossPromo->OfferId);
    return offer.Id();
}

// Compares keys and not pointers, because a regenerated wall holds new objects for the reward,
// gallery and hub tiles.
bool TrackingService::IsKnown(const std::string& key) const {
    const auto same = [&](const PromoOfferEventData& seen) { return GetOfferKey(*seen.Offer) == key; };
    return std::ranges::any_of(_sentImpressions, same) || std::ranges::any_of(_postingImpressions, same) ||
           std::ranges::any_of(_batchedImpressions, same);
}

bool TrackingService::TrackImpression(const PromoOfferEventData& data) {
    if (IsKnown(GetOfferKey(*data.Offer))) return false;
    if (IsGameWallOffer(data)) EventFor<GamewallImpression>(data).Post();
    // Batched for every kind of offer, even those that ImpressionsBody leaves out, since the batch
    // is also what makes a second sighting known.
    _batchedImpressions.push_back(data);
    return true;
}

void TrackingService::TrackClick(const PromoOfferEventData& data) {
    if (IsGameWallOffer(data)) EventFor<GamewallClick>(data).Post();
    std::string url;
    if (const auto* crossPromo = Engine::CastTo<const GameWallCrossPromoOffer>(data.Offer.get())) {
        // Row 2 and column 1 append "&lx=2&ly=1". A hub offer's address is sent as it stands.
        if (!Json::OrEmpty(crossPromo->ClickUrl).empty())
            url = fmt::format("{}&lx={}&ly={}", *crossPromo->ClickUrl, data.RowIndex, data.ColumnIndex);
    } else if (const auto* hub = Engine::CastTo<const HubOffer>(data.Offer.get())) {
        url = hub->ClickUrl;
    }
    if (!url.empty()) SendClickTrackingRequestAsync(std::move(url));
}

std::optional<std::string> TrackingService::ImpressionsBody(const std::vector<PromoOfferEventData>& impressions) {
    std::vector<GameWallImpressionData> body;
    for (const PromoOfferEventData& impression : impressions) {
        const auto* crossPromo = Engine::CastTo<const GameWallCrossPromoOffer>(impression.Offer.get());
        if (!crossPromo) continue;
        body.push_back(
            {std::to_string(crossPromo->OfferId), impression.RowIndex, impression.ColumnIndex, crossPromo->Signature});
    }
    // With no promoted app among the impressions there is nothing to post. The flush then sends no
    // request but still moves them to the sent list.
    if (body.empty()) return std::nullopt;
    return Json::Serialize(body);
}

Engine::Task<> TrackingService::FlushImpressionsAsync(std::string impressionsUrl) {
    if (_batchedImpressions.empty() || impressionsUrl.empty()) co_return;
    // Only what was batched now is sent now: an impression that comes while the request runs waits for the next.
    std::vector<PromoOfferEventData> flushed = std::move(_batchedImpressions);
    _batchedImpressions.clear();
    // Done before the first suspension, so that IsKnown finds these offers while the request runs.
    _postingImpressions.insert(_postingImpressions.end(), flushed.begin(), flushed.end());
    // Compared after the request: if a clear raised _visit from 0 to 1 meanwhile, this flush
    // touches none of the lists.
    const int visit = _visit;
    const auto releasePosting = [&] {
        // Removes only this flush's own keys, as the list may also hold those of another flush
        // still running.
        std::erase_if(_postingImpressions, [&](const PromoOfferEventData& posting) {
            const std::string key = GetOfferKey(*posting.Offer);
            return std::ranges::any_of(flushed, [&](const auto& own) { return GetOfferKey(*own.Offer) == key; });
        });
    };
    try {
        if (const auto body = ImpressionsBody(flushed))
            co_await SendPostAsync(std::move(impressionsUrl), Engine::ToBytes(*body));
    } catch (...) {
        // Kept for the next flush, ahead of what came meanwhile, unless the lists were cleared since.
        if (visit == _visit) {
            releasePosting();
            _batchedImpressions.insert(_batchedImpressions.begin(), flushed.begin(), flushed.end());
        }
        // Passed on so that whoever awaits the flush learns of the failure.
        throw;
    }
    // After a clear, the next visit reports these offers afresh.
    if (visit != _visit) co_return;
    releasePosting();
    _sentImpressions.insert(_sentImpressions.end(), flushed.begin(), flushed.end());
}

void TrackingService::ClearImpressions() {
    // Tells flushes still under way that their lists are gone. Their requests are not cancelled.
    ++_visit;
    _batchedImpressions.clear();
    _postingImpressions.clear();
    _sentImpressions.clear();
}

// Takes the address by value, so the coroutine owns it after TrackClick has returned.
Engine::Task<> TrackingService::SendClickTrackingRequestAsync(std::string url) {
    co_await SendGetAsync(std::move(url));
}

Engine::Task<> TrackingService::SendGetAsync(std::string url) {
    co_await Engine::Http::Send({.Url = std::move(url), .Method = "GET", .MaxResponseBytes = ReplyBytes});
}

Engine::Task<> TrackingService::SendPostAsync(std::string url, Engine::Bytes body) {
    co_await Engine::Http::Send({.Url = std::move(url),
                                 .Method = "POST",
                                 .Headers = {{"Content-Type", "application/json"}},
                                 .Body = std::move(body),
                                 .MaxResponseBytes = ReplyBytes});
}

} // namespace Korvalen::Enterprise
