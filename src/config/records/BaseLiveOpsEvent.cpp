/*
 * Reads an event's start and end from "sT" and "eT" as signed numbers, into 64-bit fields that
 * have room for Unix milliseconds.
 */
#include "config/records/BaseLiveOpsEvent.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(BaseLiveOpsEvent) {
    keys.AddAs<Json::Signed>("sT", &BaseLiveOpsEvent::StartTime);
    keys.AddAs<Json::Signed>("eT", &BaseLiveOpsEvent::EndTime);
}

} // namespace Korvalen::Brisklane::Config
