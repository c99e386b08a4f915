#include "config/records/BaseLiveOpsEvent.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(BaseLiveOpsEvent) {
    keys.Add("sT", &BaseLiveOpsEvent::StartTime);
    keys.Add("eT", &BaseLiveOpsEvent::EndTime);
}

} // namespace Korvalen::Brisklane::Config
