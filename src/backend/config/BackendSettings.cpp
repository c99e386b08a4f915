/*
 * Builds request settings from this build's signing constants and turns a rest path into a signed
 * address. Both factories set only the magic, so the rest paths keep their defaults.
 */
#include "backend/config/BackendSettings.h"

#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AppPlugin.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

BackendSettings BackendSettings::ForPlayerState() {
    return {AppPlugin::BuildSetting("signing.player-state")};
}

BackendSettings BackendSettings::ForCoupons() {
    return {AppPlugin::BuildSetting("signing.coupon")};
}

std::string BackendSettings::SignedUrl(const std::string& restPath) const {
    // Read once: the hash and "t" must carry the same milliseconds, or the signature would not
    // match the address.
    const std::string timestamp = std::to_string(TimeUtils::CurrentTimeMillis());
    const std::string signature = CryptoUtils::Sha1(AppPlugin::Uid() + timestamp + AppSignatureMagic);
    return fmt::format("{}{}?{}&s={}&t={}", AppPlugin::ServerBaseUrl(), restPath,
                       AppPlugin::GetFormattedCommonQueryParams(), signature, timestamp);
}

} // namespace Korvalen::Enterprise
