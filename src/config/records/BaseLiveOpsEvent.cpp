#include "config/records/BaseLiveOpsEvent.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(BaseLiveOpsEvent) {
    keys.AddAs<Json::Whole>("sT", &BaseLiveOpsEvent::StartTime);
    keys.AddAs<Json::Whole>("eT", &BaseLiveOpsEvent::EndTime);
}

} // namespace Korvalen::Brisklane::Config
