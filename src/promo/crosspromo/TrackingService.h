#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"
#include "promo/crosspromo/GameWallOffers.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

/// The analytics events of the "gamewall" group. They are sent only while that group is active.
struct GamewallClick {
    std::string IconType;
    std::string ItemId;
    int64_t RowIndex = 0;
    int64_t ColumnIndex = 0;
    std::optional<std::string> CampaignId;

    void Post() const;
};

struct GamewallImpression {
    std::string IconType;
    std::string ItemId;
    int64_t RowIndex = 0;
    int64_t ColumnIndex = 0;
    std::optional<std::string> CampaignId;

    void Post() const;
};

class ITrackingService {
public:
    virtual ~ITrackingService() = default;

    virtual void TrackClick(const PromoOfferEventData& data) = 0;
    /// False when the offer was seen already in this visit of the wall.
    virtual bool TrackImpression(const PromoOfferEventData& data) = 0;
    /// The body is made before this returns; only the request is waited for.
    virtual Engine::Task<> FlushImpressionsAsync(std::string impressionsUrl) = 0;
    virtual void ClearImpressions() = 0;
};

/// Reports what the player saw and tapped on the game wall: analytics for every tile, the click address of a
/// promoted app, and the impressions of promoted apps in one post to the configured address. Main thread only.
class TrackingService : public ITrackingService {
public:
    void TrackClick(const PromoOfferEventData& data) override;
    bool TrackImpression(const PromoOfferEventData& data) override;
    Engine::Task<> FlushImpressionsAsync(std::string impressionsUrl) override;
    void ClearImpressions() override;

    /// Whether an impression of an offer like this one waits in the batch or was sent already.
    static std::string GetOfferKey(const PromoOffer& offer);
    /// The JSON array that a flush posts for these impressions.
    static std::optional<std::string> ImpressionsBody(const std::vector<PromoOfferEventData>& impressions);

protected:
    virtual Engine::Task<> SendPostAsync(std::string url, Engine::Bytes body);
    virtual Engine::Task<> SendGetAsync(std::string url);

private:
    Engine::Task<> SendClickTrackingRequestAsync(std::string url);
    bool IsKnown(const std::string& key) const;

    std::vector<PromoOfferEventData> _batchedImpressions;
    /// Taken from the batch by a flush whose post has not ended: they count as seen all the same.
    std::vector<PromoOfferEventData> _postingImpressions;
    std::vector<PromoOfferEventData> _sentImpressions;
    /// Counts the clears, so that a flush that ends after one leaves the new visit's lists alone.
    int _visit = 0;
};

} // namespace Korvalen::Enterprise
