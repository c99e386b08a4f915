/*
 * Maps the `social` key of a push payload to the record's flag.
 */
#include "platform/native/SocialPushData.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(SocialPushData) {
    keys.Add("social", &SocialPushData::Social);
}

} // namespace Korvalen::Enterprise
