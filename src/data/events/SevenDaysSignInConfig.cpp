#include "data/events/SevenDaysSignInConfig.h"

#include "backend/persistence/SavedDataDamage.h"
#include "data/common/CachedSprite.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"

#include <algorithm>
#include <array>
#include <string>

namespace Korvalen::Brisklane {

namespace {

using Enterprise::JSONClass;
using Enterprise::JSONNode;

bool IsReady(const std::shared_ptr<CachedSprite>& sprite) {
    return sprite && sprite->Ready();
}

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

/// The days whose gift the mask under `key` says were taken. A mask that is no whole number within the byte that it is
/// kept in can no longer say which were taken: every day is taken as claimed, so that no gift is paid twice, and it is
/// told of.
int CollectedDays(const JSONNode& json, const char* key, bool& damaged) {
    constexpr int AllDays = 0xFF;
    if (!json.HasKey(key)) return 0;
    const std::string_view text = json[key].Value();
    if (text.empty()) return 0;
    try {
        const int mask = Enterprise::Outside::AmountOfText(text, "The mask");
        if (mask <= AllDays) return mask;
    } catch (const Enterprise::Outside::RefusedError&) {
    }
    ReportSetBack(
        damaged, key,
        fmt::format("{:?} is no mask of the days; every gift counts as taken", Enterprise::Outside::Shown(text)));
    return AllDays;
}

} // namespace

bool SevenDaysSignInConfig::CreativesReady() const {
    if (!IsReady(HeaderCreative) || !IsReady(BackgroundImage)) return false;
    for (const auto& reward : Rewards)
        if (reward && reward->CachedSprite && !reward->CachedSprite->Ready()) return false;
    return true;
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
    JSONNode json;
    try {
        json = Json::ReadOutside<JSONNode>(text, "The sign-in's stored state");
    } catch (const std::exception&) {
    }
    if (!json || !json.IsObject()) {
        ReportSetBack(damaged, KeyStartTime, "the stored progress is no record");
        return std::nullopt;
    }
    // A stored state that holds none of its keys would start the calendar afresh in silence.
    if (!std::ranges::any_of(std::array{KeyEventId, KeyStartTime, KeyLastSignInTime, KeySignedInDay, KeySignInDayCount,
                                        KeyFreeRewardCollectedDays, KeyAdRewardCollectedDays},
                             [&](const char* key) { return json.HasKey(key); })) {
        ReportSetBack(damaged, KeyStartTime, "the stored progress holds none of its keys");
        return std::nullopt;
    }
    // The start tells which run of the event the progress belongs to; a damaged progress is the running one's of its
    // id, so that the gifts taken stay taken.
    const auto start = Engine::Calendar::FromUnixMilliseconds(json[KeyStartTime].AsLong());
    if (!start) ReportSetBack(damaged, KeyStartTime, fmt::format("{} is no date", json[KeyStartTime].Value()));
    SevenDaysSignInEventState state(json[KeyEventId].Value(), start ? EventTime::FromUtc(*start) : EventTime());
    const auto day = json.HasKey(KeySignedInDay) ? Engine::CountedDay::FromText(json[KeySignedInDay].Value())
                                                 : DayOfOlderForm(json[KeyLastSignInTime].AsLong());
    if (!day) {
        const char* key = json.HasKey(KeySignedInDay) ? KeySignedInDay : KeyLastSignInTime;
        ReportSetBack(damaged, key, fmt::format("{} is no day", json[key].Value()));
    }
    state.SignedInDay = day.value_or(Engine::CountedDay());
    state.SignInDayCount = json[KeySignInDayCount].AsInt();
    if (state.SignInDayCount < 0 || state.SignInDayCount > 7) {
        // As a new event's, so that the day of the next refresh counts as the first.
        ReportSetBack(damaged, KeySignInDayCount, fmt::format("{} days lie outside 0 to 7", state.SignInDayCount));
        state.SignInDayCount = 0;
        state.SignedInDay = {};
    }
    state.FreeRewardCollectedDays = ByteToBitArray(CollectedDays(json, KeyFreeRewardCollectedDays, damaged));
    state.AdRewardCollectedDays = ByteToBitArray(CollectedDays(json, KeyAdRewardCollectedDays, damaged));
    state.Damaged = damaged;
    return state;
}

Enterprise::JSONNode SevenDaysSignInEventState::ToJsonClass() const {
    JSONClass json;
    json[KeyEventId] = EventId;
    json[KeyStartTime] = std::to_string(StartTime.Moment().ToUnixMilliseconds());
    json[KeySignedInDay] = SignedInDay.ToText();
    json[KeySignInDayCount] = std::to_string(SignInDayCount);
    json[KeyFreeRewardCollectedDays] = std::to_string(GetFreeRewardCollectedDaysInByte());
    json[KeyAdRewardCollectedDays] = std::to_string(GetAdRewardCollectedDaysInByte());
    return json;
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
