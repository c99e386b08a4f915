#include "meta/shop/CouponManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/ThreadedHttpRequest.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "platform/native/AppPlugin.h"

#include <algorithm>

namespace Korvalen::Enterprise {

namespace {

constexpr int SendTimeoutMinutes = 2;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;

/// Throws unless the backend's outcome grants the code: one of the 400s refuses it, and any other outside the 200s (a
/// failure of the backend's own, a code it has no use for, or none) is no answer, which may be asked for again. Only
/// 400 and 404 are the backend's ordinary refusals; any other is reported.
void CheckOutcome(std::optional<int> outcome) {
    if (!outcome) {
        const CouponUnansweredError none("The coupon's answer holds no outcome that can be read");
        Outside::Refuse("The coupon's answer", none);
        throw none;
    }
    const int code = *outcome;
    if (code >= 200 && code <= 299) return;
    const bool refuses = code >= 400 && code <= 499;
    if (code != BadRequest && code != NotFound)
        Outside::Refuse(
            "The coupon's answer",
            Outside::RefusedError("its code {} {}", code,
                                  refuses ? "refuses the coupon" : "is no outcome: it counts as no answer"));
    if (refuses) throw CouponRefusedError("The coupon was refused with {}", code);
    throw CouponUnansweredError("The coupon's answer came with the code {}", code);
}

} // namespace

CouponRedeemWorker::CouponRedeemWorker(BackendSettings settings)
    : _settings(std::move(settings)), _userAgentName(AppPlugin::UserAgentName()) {}

Engine::Task<Coupon> CouponRedeemWorker::Redeem(std::string code) const {
    const std::map<std::string, std::string> body{{"id", code}};
    const ThreadedHttpRequest request(_settings.SignedUrl(_settings.CouponRestPath), _userAgentName,
                                      TimeSpan::FromMinutes(SendTimeoutMinutes),
                                      Engine::ToBytes(Json::Serialize(body)));
    Engine::Bytes answer;
    try {
        answer = co_await request.StartCheckResponse();
    } catch (const HttpStatusException& failed) {
        throw CouponUnansweredError("The coupon's answer came with {}", failed.what());
    }

    Coupon coupon;
    try {
        coupon = Coupon::Read(Engine::AsText(answer));
    } catch (const Engine::FormatError& unread) {
        throw CouponUnansweredError("The coupon's answer could not be read: {}", unread.what());
    }
    CheckOutcome(coupon.ResponseCode);
    coupon.Code = std::move(code);
    co_return coupon;
}

CouponManager::CouponManager(BackendConfigurationManager& configurationManager, IPreferences& preferences,
                             const BackendSettings& backendSettings)
    // A count that neither copy holds whole reads as the cap, so that no coupon is redeemed past the limit.
    : RedeemedCouponCount(
          SavedDataDamage::ReadClaimedPosition(preferences, RedeemedCouponCountPrefKey, 0, Outside::Cap)),
      _preferences(preferences), _couponRedeemWorker(backendSettings) {
    configurationManager.RegisterAndTriggerConfigurationChanged(this, &CouponManager::OnConfiguration);
}

void CouponManager::OnConfiguration(const CommonBackendConfiguration& configuration) {
    BackendConfigReady = true;
    CouponCountRedeemLimit = configuration.Ext ? configuration.Ext->CouponCountRedeemLimit : 0;
    IsCouponRedeemButtonEnabled = configuration.Ext && configuration.Ext->IsCouponRedeemButtonEnabled;
}

Engine::Task<> CouponManager::PostRedeemCoupon(std::string code, std::function<bool(const Coupon&)> onFinish,
                                               std::function<void()> onCancel, std::function<void()> onError,
                                               std::function<void()> onNoConnection,
                                               std::function<void()> onUnanswered) {
    if (!BackendConfigReady || !CanRedeemCoupons()) {
        if (onCancel) onCancel();
        co_return;
    }

    Coupon coupon;
    try {
        coupon = co_await _couponRedeemWorker.Redeem(code);
    } catch (const Engine::CancelledError&) {
        co_return;
    } catch (const CouponRefusedError&) {
        onError();
        co_return;
    } catch (const CouponUnansweredError&) {
        // The player is not told of a connection that is whole.
        onUnanswered();
        co_return;
    } catch (const Engine::Error&) {
        // A timeout too: the backend may have redeemed the code, and will answer a second try with the same grant.
        onNoConnection();
        co_return;
    }
    if (WasRedeemedHere(code)) {
        onError();
        co_return;
    }
    if (!onFinish(coupon)) co_return;
    RememberRedeemed(code);
    SavedDataDamage::WriteClaimedPosition(_preferences, RedeemedCouponCountPrefKey, ++RedeemedCouponCount);
}

std::vector<std::string> CouponManager::RedeemedCodes() {
    if (auto codes = SavedDataDamage::ReadPaidList(_preferences, RedeemedCodesPrefKey, Outside::MostEntriesOfAList))
        return *codes;
    // Any code may have been redeemed here: the list is made whole as none, and no coupon is redeemed on this device
    // again, so that none is granted twice. Each copy was told as it was read.
    RedeemedCouponCount = Outside::Cap;
    SavedDataDamage::WriteClaimedPosition(_preferences, RedeemedCouponCountPrefKey, RedeemedCouponCount);
    SavedDataDamage::WritePaidList(_preferences, RedeemedCodesPrefKey, {});
    Engine::Log::Warning(
        fmt::format("The saved {} is made whole as none, and no more coupons are redeemed", RedeemedCodesPrefKey));
    return {};
}

bool CouponManager::WasRedeemedHere(const std::string& code) {
    const std::vector<std::string> codes = RedeemedCodes();
    // Codes that could not be read close the redeeming on this device.
    return !CanRedeemCoupons() || std::ranges::count(codes, code) > 0;
}

void CouponManager::RememberRedeemed(const std::string& code) {
    std::vector<std::string> codes = RedeemedCodes();
    codes.push_back(code);
    if (codes.size() > Outside::MostEntriesOfAList) codes.erase(codes.begin());
    SavedDataDamage::WritePaidList(_preferences, RedeemedCodesPrefKey, codes);
}

} // namespace Korvalen::Enterprise
