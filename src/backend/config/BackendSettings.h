#pragma once

#include <string>

namespace Korvalen::Enterprise {

/// Where one family of signed requests goes, and what it is signed with.
struct BackendSettings {
    /// A secret that the backend shares: never log or show it.
    std::string AppSignatureMagic;
    std::string AppRestPath = "/rest/qv/v2/users/";
    std::string CouponRestPath = "/rest/coupons/v2/users/";

    /// With this build's signing constants.
    static BackendSettings ForPlayerState();
    static BackendSettings ForCoupons();

    /// The address of a request to `restPath` on the app's server, signed for this user and this moment.
    std::string SignedUrl(const std::string& restPath) const;
};

} // namespace Korvalen::Enterprise
