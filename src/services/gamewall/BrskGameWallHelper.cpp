#include "services/gamewall/BrskGameWallHelper.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/time/Countdown.h"
#include "foundation/util/timers/TimeUtils.h"
#include "promo/crosspromo/CrossPromoManager.h"

#include <limits>
#include <optional>

namespace Korvalen::Brisklane {
namespace {

/// `a + b`, held at the ends of the range.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingHours(int hours) {
    int64_t ticks = 0;
    if (!__builtin_mul_overflow(static_cast<int64_t>(hours), TimeSpan::TicksPerHour, &ticks)) return ticks;
    return hours > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

/// Whether `binary` is a date packed with its kind that the wall could have written: none lies before 1970, and the
/// earliest dates (a 0, a small or a negative number) would have the reward ready at once, paid again.
bool IsDate(std::optional<int64_t> binary) {
    if (!binary) return false;
    try {
        return DateTime::FromBinary(*binary).ToUniversalTime() >= DateTime::UnixEpoch();
    } catch (const Engine::ArgumentError&) {
        return false;
    }
}

} // namespace

BrskGameWallHelper::BrskGameWallHelper(Enterprise::IPreferences& preferences, Enterprise::BackendConfigurationManager&,
                                       Enterprise::CrossPromoManager& crossPromoManager)
    : _preferences(preferences), _crossPromoManager(crossPromoManager) {}

void BrskGameWallHelper::Init() {
    // A new player has no stamp and is paid at once. A stamp that is there but reads as no date that the wall wrote
    // cannot tell when the wall last paid: it reads as paid now, so that the reward waits a whole interval rather than
    // paying again.
    if (_preferences.HasKey(LastRewardedTimeKey) &&
        !IsDate(Enterprise::SavedDataDamage::StampNumber(_preferences, LastRewardedTimeKey))) {
        Enterprise::SavedDataDamage::Report(LastRewardedTimeKey,
                                            "the last reward's time is no date that the wall wrote");
        ConsumeReward();
        return;
    }
    _lastRewardedTime = _preferences.GetDateTime(LastRewardedTimeKey, DateTime::MinValue());
}

bool BrskGameWallHelper::IsRewardAvailable(TimeSpan& timeLeft) {
    if (_crossPromoManager.GameWallOffers().empty()) {
        timeLeft = TimeSpan::MaxValue();
        return false;
    }
    CheckAndSetRewardIntervalHours();
    // In ticks, so that the earliest date plus any interval stays in range.
    const int64_t sinceLast = Engine::Countdown::Between(TimeUtils::UtcNow(), _lastRewardedTime).Ticks();
    timeLeft = TimeSpan::FromTicks(SaturatingAdd(sinceLast, SaturatingHours(_rewardIntervalHours)));
    return timeLeft <= TimeSpan::Zero();
}

void BrskGameWallHelper::ConsumeReward() {
    _lastRewardedTime = TimeUtils::UtcNow();
    _preferences.Set(LastRewardedTimeKey, _lastRewardedTime);
    _preferences.Save();
}

void BrskGameWallHelper::CheckAndSetRewardIntervalHours() {
    // The wall refills one list in place, so the list itself never tells that it changed: it is read each time.
    for (const auto& offer : _crossPromoManager.GameWallOffers())
        if (const auto* reward = Engine::CastTo<const Enterprise::GameWallOfferReward>(offer.get()))
            _rewardIntervalHours = reward->RewardIntervalHours;
}

} // namespace Korvalen::Brisklane
