#include "data/events/SevenDaysSignInConfig.h"

#include "backend/persistence/SavedDataDamage.h"
#include "data/common/CachedSprite.h"
#include "data/common/Pictures.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/TreeForms.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <array>
#include <string>

namespace Korvalen::Brisklane {

namespace {

/// The day that an older save kept as the moment of the sign-in, counted in the zone of now as it was then.
std::optional<Engine::CountedDay> DayOfOlderForm(int64_t millis) {
    if (millis == 0) return Engine::CountedDay();
    const auto time = Engine::Calendar::FromUnixMilliseconds(millis);
    return time ? std::optional(Engine::CountedDay::Of(*time)) : std::nullopt;
}

/// Reports a field of the stored progress set back, and marks the progress `damaged`.
void ReportSetBack(bool& damaged, std::string_view field, std::string_view why) {
    Enterprise::SavedDataDamage::Report(fmt::format("sign-in progress's \"{}\"", field), why);
    damaged = true;
}

using ReadFields = Json::InText::Fields<KeptSignInState>;

/// Why the field under `key` could not be used, for its report.
std::string WhyNot(const ReadFields& fields, std::string_view key, std::string_view what) {
    const auto refused = fields.Refused.find(key);
    if (refused != fields.Refused.end()) return fmt::format("{}: {}", what, refused->second);
    return fmt::format("{}: it is gone", what);
}

/// The days whose gift the mask under `key` says were taken. A mask that is gone, or no whole number within the byte
/// that it is kept in, can no longer say which were taken: every day is taken as claimed, so that no gift is paid
/// twice, and it is told of.
int CollectedDays(const ReadFields& fields, int mask, const char* key, bool& damaged) {
    constexpr int AllDays = 0xFF;
    if (fields.Gives(key) && mask <= AllDays) return mask;
    ReportSetBack(damaged, key,
                  fields.Gives(key) ? fmt::format("{} is no mask of the days; every gift counts as taken", mask)
                                    : WhyNot(fields, key, "no mask of the days; every gift counts as taken"));
    return AllDays;
}

/// The furthest of the seven days whose gift `taken` marks as taken; 0 for none.
int FurthestDayTaken(const std::array<bool, 8>& taken) {
    for (int day = 7; day >= 1; --day)
        if (taken[day - 1]) return day;
    return 0;
}

/// A day whose gift was taken was signed in: a count of days that falls short of it lost days, which come back, with
/// today counted as one of them where no day is kept, so that the calendar moves on no sooner than it would have. A
/// mask set back counts every gift as taken, and so every day as signed in: the next launch reads the same masks whole,
/// and finds the days that they say kept already.
void KeepDaysOfGiftsTaken(SevenDaysSignInEventState& state, bool& damaged) {
    const int furthest =
        std::max(FurthestDayTaken(state.FreeRewardCollectedDays), FurthestDayTaken(state.AdRewardCollectedDays));
    if (state.SignInDayCount >= furthest) return;
    ReportSetBack(damaged, SevenDaysSignInEventState::KeySignInDayCount,
                  fmt::format("{} days signed in fall short of the gifts taken: {} days are kept", state.SignInDayCount,
                              furthest));
    state.SignInDayCount = furthest;
    if (!state.SignedInDay.IsCounted()) state.SignedInDay.CountToday();
}

} // namespace

JSON_KEYS(StoredSignInState) {
    using State = SevenDaysSignInEventState;
    keys.Add(State::KeyEventId, &StoredSignInState::EventId);
    keys.AddAs<Json::InText::Signed>(State::KeyStartTime, &StoredSignInState::StartMillis);
    keys.Add(State::KeySignedInDay, &StoredSignInState::SignedInDay);
    keys.AddAs<Json::InText::Amount>(State::KeySignInDayCount, &StoredSignInState::DayCount);
    keys.AddAs<Json::InText::Amount>(State::KeyFreeRewardCollectedDays, &StoredSignInState::FreeMask);
    keys.AddAs<Json::InText::Amount>(State::KeyAdRewardCollectedDays, &StoredSignInState::AdMask);
}

JSON_KEYS(KeptSignInState) {
    keys.Inherit<StoredSignInState>();
    keys.AddAs<Json::InText::Signed>(SevenDaysSignInEventState::KeyLastSignInTime, &KeptSignInState::LastSignInMillis);
}

bool SevenDaysSignInConfig::CreativesReady() const {
    // The screen draws its header, background and gifts' pictures only where they came: a picture that came to
    // nothing holds the calendar back no longer.
    if (!IsSettled(HeaderCreative) || !IsSettled(BackgroundImage)) return false;
    return std::ranges::none_of(Rewards, [](const auto& reward) { return reward && IsPending(reward->CachedSprite); });
}

void SevenDaysSignInConfig::DisposeCreatives() {
    if (HeaderCreative) HeaderCreative->Dispose();
    if (BackgroundImage) BackgroundImage->Dispose();
    for (const auto& reward : Rewards)
        if (reward && reward->CachedSprite) reward->CachedSprite->Dispose();
}

SevenDaysSignInEventState::SevenDaysSignInEventState(std::string eventId, EventTime startTime)
    : EventId(std::move(eventId)), StartTime(startTime) {}

std::optional<SevenDaysSignInEventState> SevenDaysSignInEventState::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool damaged = false;
    ReadFields fields;
    try {
        fields = Json::ReadKept<ReadFields>(text, "The sign-in's stored state");
    } catch (const Engine::FormatError&) {
    }
    if (!fields.Record) {
        ReportSetBack(damaged, KeyStartTime, "the stored progress is no record");
        return std::nullopt;
    }
    // A stored state that holds none of its keys would start the calendar afresh in silence.
    if (fields.Keys.empty()) {
        ReportSetBack(damaged, KeyStartTime, "the stored progress holds none of its keys");
        return std::nullopt;
    }
    const KeptSignInState& stored = *fields.Record;
    // The id names the event that the progress belongs to: without it the progress is no running calendar's.
    if (!fields.Gives(KeyEventId) || stored.EventId.empty()) ReportSetBack(damaged, KeyEventId, "it names no event");
    // The start tells which run of the event the progress belongs to; a damaged progress is the running one's of its
    // id, so that the gifts taken stay taken.
    const auto start =
        fields.Gives(KeyStartTime) ? Engine::Calendar::FromUnixMilliseconds(stored.StartMillis) : std::nullopt;
    if (!start)
        ReportSetBack(damaged, KeyStartTime,
                      fields.Gives(KeyStartTime) ? fmt::format("{} is no date", stored.StartMillis)
                                                 : WhyNot(fields, KeyStartTime, "no date"));
    // An id refused (written twice) names no event, as an id that is gone does.
    SevenDaysSignInEventState state(fields.Gives(KeyEventId) ? stored.EventId : std::string(),
                                    start ? EventTime::FromUtc(*start) : EventTime());
    // The day signed in, or in the older form the moment of it; one set back counts today again.
    const bool isOlderForm = !fields.Holds(KeySignedInDay) && fields.Holds(KeyLastSignInTime);
    const char* dayKey = isOlderForm ? KeyLastSignInTime : KeySignedInDay;
    std::optional<Engine::CountedDay> day;
    if (fields.Gives(dayKey))
        day = isOlderForm ? DayOfOlderForm(stored.LastSignInMillis) : Engine::CountedDay::FromText(stored.SignedInDay);
    if (!day)
        ReportSetBack(damaged, dayKey,
                      fields.Gives(dayKey) && !isOlderForm
                          ? fmt::format("{:?} is no day", Enterprise::Outside::Shown(stored.SignedInDay))
                          : WhyNot(fields, dayKey, "no day"));
    // A count of days signed in with no day kept for the last of them counts today again: told as a day lost is.
    if (day && !day->IsCounted() && fields.Gives(KeySignInDayCount) && stored.DayCount > 0)
        ReportSetBack(damaged, dayKey, fmt::format("no day is kept for its {} days signed in", stored.DayCount));
    state.SignedInDay = day.value_or(Engine::CountedDay());
    state.SignInDayCount = stored.DayCount;
    if (!fields.Gives(KeySignInDayCount) || state.SignInDayCount > 7) {
        // As a new event's, so that the day of the next refresh counts as the first.
        ReportSetBack(damaged, KeySignInDayCount,
                      fields.Gives(KeySignInDayCount)
                          ? fmt::format("{} days lie outside 0 to 7", state.SignInDayCount)
                          : WhyNot(fields, KeySignInDayCount, "no count of days from 0 to 7"));
        state.SignInDayCount = 0;
        state.SignedInDay = {};
    }
    state.FreeRewardCollectedDays =
        ByteToBitArray(CollectedDays(fields, stored.FreeMask, KeyFreeRewardCollectedDays, damaged));
    state.AdRewardCollectedDays =
        ByteToBitArray(CollectedDays(fields, stored.AdMask, KeyAdRewardCollectedDays, damaged));
    KeepDaysOfGiftsTaken(state, damaged);
    state.Damaged = damaged;
    return state;
}

std::string SevenDaysSignInEventState::ToText() const {
    return Json::Serialize(StoredSignInState{.EventId = EventId,
                                             .StartMillis = StartTime.Moment().ToUnixMilliseconds(),
                                             .SignedInDay = SignedInDay.ToText(),
                                             .DayCount = SignInDayCount,
                                             .FreeMask = GetFreeRewardCollectedDaysInByte(),
                                             .AdMask = GetAdRewardCollectedDaysInByte()});
}

bool SevenDaysSignInEventState::CountToday() {
    if (SignInDayCount >= 7 || !SignedInDay.CountToday()) return false;
    ++SignInDayCount;
    return true;
}

std::array<bool, 8> SevenDaysSignInEventState::ByteToBitArray(int value) {
    std::array<bool, 8> bits{};
    for (int i = 0; i < 8; ++i) bits[i] = (value >> i & 1) != 0;
    return bits;
}

int SevenDaysSignInEventState::BitArrayToByte(const std::array<bool, 8>& bits) {
    int value = 0;
    for (int i = 0; i < 8; ++i)
        if (bits[i]) value |= 1 << i;
    return value;
}

} // namespace Korvalen::Brisklane
