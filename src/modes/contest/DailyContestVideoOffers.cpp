/*
 * Answers the retry question from two managers and turns both kinds of offer into events for
 * SharedEventsManager; it keeps nothing between calls.
 */
#include "modes/contest/DailyContestVideoOffers.h"

#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view OfferType = "premium-race";

// A node that tests false becomes a default BqText and is not serialized.
BqText TextOf(const JSONNode& data) {
    return data ? BqText(data.ToString()) : BqText();
}

} // namespace

bool DailyContestVideoOffers::CanShowVideoForDailyContestRetry(DailyContestDifficulty difficulty, int retries) {
    // The retry count is looked at only once the environment is ready, since && stops at the first
    // false.
    return VideoClipManager->IsEnvironmentReady() &&
           WatchVideoManager->CanRetryDailyContestByWatchingVideo(difficulty, retries);
}

void DailyContestVideoOffers::AddDailyContestVideoOfferEvent(std::string_view eventId, int p3, Number p4,
                                                             BqText startRestart, const JSONNode& data,
                                                             bool forceActive) {
    SharedEventsManager->AddEvent("video-offers", eventId, "video", OfferType, p3, p4, startRestart, TextOf(data),
                                  forceActive);
}

void DailyContestVideoOffers::AddDailyContestNoVideoOfferEvent(std::string_view eventId, int p3, BqText startRestart,
                                                               const JSONNode& data) {
    // The unset Number fills the place of p4, so that startRestart and the data keep the positions
    // they have in a video event.
    SharedEventsManager->AddEvent("no-video-offers", eventId, "dynamite", OfferType, p3, Number(), startRestart,
                                  TextOf(data));
}

} // namespace Korvalen::Brisklane
