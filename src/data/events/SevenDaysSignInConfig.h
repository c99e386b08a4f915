#pragma once

#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/rewards/Reward.h"
#include "engine/core/time/CountedDay.h"
#include "foundation/json/JsonRecord.h"

#include <array>
#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class CachedSprite;

/// A running sign-in calendar: its two pictures and its seven day rewards, day 1 first. Its start and end are UTC
/// calendar values, compared with the device's local clock as they stand.
class SevenDaysSignInConfig : public BaseLiveOpsEventConfig {
public:
    std::shared_ptr<CachedSprite> HeaderCreative;
    std::shared_ptr<CachedSprite> BackgroundImage;
    RewardList Rewards;
    TimeSpan AutoOpenCooldown;
    bool IsAutoOpenDisabled = false;

    bool CreativesReady() const override;

protected:
    void DisposeCreatives() override;
};

/// The player's progress in one sign-in event, as it is kept between launches.
class SevenDaysSignInEventState {
public:
    static constexpr const char* KeyEventId = "id";
    static constexpr const char* KeyStartTime = "sT";
    /// The older form of the day signed in: the moment of the sign-in, without the zone it counted in.
    static constexpr const char* KeyLastSignInTime = "lST";
    static constexpr const char* KeySignedInDay = "lSD";
    static constexpr const char* KeySignInDayCount = "dC";
    static constexpr const char* KeyFreeRewardCollectedDays = "fR";
    static constexpr const char* KeyAdRewardCollectedDays = "aR";

    std::string EventId;
    EventTime StartTime;
    /// The last day counted; none until the first.
    Engine::CountedDay SignedInDay;
    int SignInDayCount = 0;
    std::array<bool, 8> FreeRewardCollectedDays{};
    std::array<bool, 8> AdRewardCollectedDays{};
    /// Whether a field of the stored progress was set back (reported): the progress is then the running calendar's
    /// of its id, whatever start it holds.
    bool Damaged = false;

    SevenDaysSignInEventState(std::string eventId, EventTime startTime);
    /// None for a missing, empty or unreadable text; an unreadable one is reported. Each field is read alone: one
    /// damaged costs itself, by what it holds (a mask of the gifts taken counts every gift as taken), told of.
    static std::optional<SevenDaysSignInEventState> FromJson(std::string_view text);
    /// The stored text, every scalar a text as the older tree form wrote it, which earlier versions read.
    std::string ToText() const;

    /// Counts today as one more day signed in, if it is a new day and one of the seven is left, and tells whether it
    /// did.
    bool CountToday();
    int GetFreeRewardCollectedDaysInByte() const { return BitArrayToByte(FreeRewardCollectedDays); }
    int GetAdRewardCollectedDaysInByte() const { return BitArrayToByte(AdRewardCollectedDays); }

    static std::array<bool, 8> ByteToBitArray(int value);
    static int BitArrayToByte(const std::array<bool, 8>& bits);
};

/// The progress as it is stored, every scalar a text as the older tree form wrote it.
struct StoredSignInState {
    std::string EventId;
    int64_t StartMillis = 0;
    std::string SignedInDay;
    int DayCount = 0;
    int FreeMask = 0;
    int AdMask = 0;

    JSON_RECORD(StoredSignInState);
};

/// The same as an older version may have stored it, with the moment of the last sign-in in place of its day.
struct KeptSignInState : StoredSignInState {
    int64_t LastSignInMillis = 0;

    JSON_RECORD(KeptSignInState);
};

} // namespace Korvalen::Brisklane
