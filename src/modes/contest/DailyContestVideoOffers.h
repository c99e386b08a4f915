#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvalen::Brisklane {

class BrskVideoClipManager;
class SharedEventsManager;
class WatchVideoManager;
enum class DailyContestDifficulty;

/// The video that buys another attempt at the day's contest: whether one may be offered now, and the analytics of the
/// offer, with or without a video, which report the contest as "premium-race".
class DailyContestVideoOffers : public Engine::Trackable {
public:
    using Number = std::optional<int64_t>;

    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    /// The videos are ready and the offer allows one more retry of this difficulty.
    bool CanShowVideoForDailyContestRetry(DailyContestDifficulty difficulty, int retries);
    /// An empty `startRestart` is still sent, as an empty text.
    void AddDailyContestVideoOfferEvent(std::string_view eventId, int p3, Number p4 = {}, BqText startRestart = "",
                                        const JSONNode& data = {}, bool forceActive = false);
    void AddDailyContestNoVideoOfferEvent(std::string_view eventId, int p3, BqText startRestart = "",
                                          const JSONNode& data = {});
};

} // namespace Korvalen::Brisklane
