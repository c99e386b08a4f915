#pragma once

#include "backend/config/BackendSettings.h"
#include "backend/coupons/Coupon.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"

#include <functional>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
struct CommonBackendConfiguration;

/// The backend's answer that a code is not one to redeem; other failures are of the connection.
struct CouponRefusedError : Engine::Error {
    using Error::Error;
};

/// The backend answered, but with a failure of its own or with nothing that can be read: the connection is whole, and
/// the code may be tried again later.
struct CouponUnansweredError : Engine::Error {
    using Error::Error;
};

/// Sends a coupon code to the backend.
class CouponRedeemWorker {
public:
    explicit CouponRedeemWorker(BackendSettings settings);

    /// Throws CouponRefusedError when the code is refused, CouponUnansweredError when the backend answered with a
    /// failure of its own or nothing readable, and another error when no answer came.
    Engine::Task<Coupon> Redeem(std::string code) const;

private:
    BackendSettings _settings;
    std::string _userAgentName;
};

/// Redeems coupon codes, as many on this device as the configuration allows.
class CouponManager : public Engine::Trackable {
public:
    static constexpr const char* RedeemedCouponCountPrefKey = "CouponManager.UsedCouponsKey";
    static constexpr const char* RedeemedCodesPrefKey = "CouponManager.RedeemedCodes";

    int RedeemedCouponCount = 0;
    int CouponCountRedeemLimit = 0;
    bool IsCouponRedeemButtonEnabled = false;
    bool BackendConfigReady = false;

    CouponManager(BackendConfigurationManager& configurationManager, IPreferences& preferences,
                  const BackendSettings& backendSettings);

    bool CanRedeemCoupons() const { return RedeemedCouponCount < CouponCountRedeemLimit; }
    bool CanShowCouponRedeemButton() const { return IsCouponRedeemButtonEnabled && CanRedeemCoupons(); }

    /// `onFinish` grants the rewards and tells whether there were any; only then does the coupon count. `onCancel`,
    /// which may be empty, runs at once when no coupon may be redeemed. `onError` is for a code that is refused, or
    /// was redeemed here before; `onNoConnection` for an answer that never came and `onUnanswered` for one that holds
    /// the backend's own failure, either of which may be asked for again: the backend gives a player who asks again
    /// for a code the same grant, and it is granted once.
    Engine::Task<> PostRedeemCoupon(std::string code, std::function<bool(const Coupon&)> onFinish,
                                    std::function<void()> onCancel, std::function<void()> onError,
                                    std::function<void()> onNoConnection, std::function<void()> onUnanswered);

private:
    void OnConfiguration(const CommonBackendConfiguration& configuration);
    /// The codes redeemed on this device, made whole where neither copy can be read (told).
    std::vector<std::string> RedeemedCodes();
    bool WasRedeemedHere(const std::string& code);
    void RememberRedeemed(const std::string& code);

    IPreferences& _preferences;
    CouponRedeemWorker _couponRedeemWorker;
};

} // namespace Korvalen::Enterprise
