/*
 * Turns the outcome of fetching or reading a configuration into an analytics event of the
 * "cdn-config" category, with the id "success" or "error". The overloads that take an `ItemConfig`
 * unpack it and pass on to those with plain values, which fill in the event and send it with
 * `Add`. No state is kept between calls.
 */
#include "player/ItemConfigEventManager.h"

#include "data/ItemConfig.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

BigQueryEventBuilder CreateEvent(std::string_view eventId, int64_t downloadTimeMs) {
    BigQueryEventBuilder event = BigQueryEventBuilder::Create("cdn-config", eventId);
    // Errors met while reading a cache file come with the default time of 0, so they carry no
    // elapsed time.
    if (downloadTimeMs > 0) event.SetElapsedTime(downloadTimeMs);
    return event;
}

} // namespace

void ItemConfigEventManager::AddSuccessEvent(const ItemConfig& config) const {
    AddSuccessEvent(config.Type, config.Url, config.Hash, config.DownloadTimeMs);
}

void ItemConfigEventManager::AddSuccessEvent(const std::string& type, const std::string& url, const std::string& hash,
                                             int64_t downloadTimeMs) const {
    CreateEvent("success", downloadTimeMs).SetP1(type).SetP2(url).SetP5(hash).Add();
}

void ItemConfigEventManager::AddErrorEvent(const ItemConfig& config, const std::string& failureReason) const {
    AddErrorEvent(config.Type, config.Url, failureReason, config.DownloadTimeMs);
}

void ItemConfigEventManager::AddRefusedEvent(const ItemConfig& config, const std::exception& reason) const {
    // The text of `reason` goes to `Refuse` alone; the event below has a fixed text, the same for
    // every refused table.
    Enterprise::Outside::Refuse(fmt::format("The item table \"{}\"", config.Type), reason);
    AddErrorEvent(config, "Failed parsing item config");
}

void ItemConfigEventManager::AddErrorEvent(const std::string& type, const std::string& url,
                                           const std::string& failureReason, int64_t downloadTimeMs) const {
    CreateEvent("error", downloadTimeMs).SetP1(type).SetP2(url).SetP5(failureReason).Add();
}

void ItemConfigEventManager::AddConfigParsingEvent(const std::string& failurePlace, const std::string& failureReason,
                                                   int64_t downloadTimeMs) const {
    // P2 holds the reason here, where the other error events hold an address, and P5 stays unset.
    CreateEvent("error", downloadTimeMs).SetP1(failurePlace).SetP2(failureReason).Add();
}

} // namespace Korvalen::Brisklane
