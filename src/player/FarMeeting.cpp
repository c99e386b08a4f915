#include "player/FarMeeting.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/StoredKeys.h"
#include "engine/core/time/SavedClock.h"
#include "player/currency/BrskCurrencyManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Korvalen::Brisklane {
namespace {

/// A kept value's key: the event's, then the key it copies.
constexpr char Between = ':';
/// Where the balance of an undone meeting waits for its event.
constexpr const char* GivenBack = ".GivenBack";
/// Where the lead's start and the balance of the meeting are kept beside the moment of the meeting.
constexpr const char* LeadFrom = ".LeadFrom";
constexpr const char* Balance = ".Balance";

constexpr std::string_view TokenLine[] = {
    "MetEvent.token",
    "MetEvent.token.Zone",
    "MetEvent.token.Entry",
    "MetEvent.token.Window",
    "TokenEventId",
    "TokenEventStartWindowTime",
    "TokenEventTokenId",
    "TokenEventHashId",
    "TokenEventUserStartDate",
    "TokenEventIntro",
    "TokenEventSendStartEventKey",
    "TokenEventRouletteTokenReward",
    "TokenEventProgressionCurrentMilestone",
    "ProgressionTokenEventLastRewardClaimedMilestoneIndex",
    "ProgressionTokenEventTutorialRewardReadyEventSent",
    "ProgressionTokenEventMaxMilestoneReached",
    "ProgressionTokenEventFlowersColoredKey",
    "ProgressionTokenEventMaterialSetKey",
    "ProgressionTokenEventCachedProgressionEventStartDate",
    "TokenEventFreeDealsEvent",
    "TokenEventFreeDealsClaimed",
    "DiggingEventHashId",
    "DiggingEventUserStartDate",
    "DiggingEventIntro",
    "DiggingEventSendStartEventKey",
    "DiggingEventRouletteTokenReward",
    "DiggingEventFinished",
    "DiggingEventId",
    "DiggingEventCurrentLevelState",
    "DiggingEventCurrentLevelIndex",
    "DiggingEventTutorialFreeDigs",
};

/// The keys as they are stored: a list of what was paid and an entry's mark keep a second copy beside them, which goes
/// with them.
std::vector<std::string> Stored(std::span<const std::string_view> keys) {
    using Enterprise::StoredKeys::Kind;
    std::vector<std::string> stored;
    for (const std::string_view key : keys) {
        stored.emplace_back(key);
        if (const Kind kind = Enterprise::StoredKeys::KindOf(key); kind == Kind::PaidList || kind == Kind::EntryMark)
            stored.push_back(std::string(Enterprise::StoredKeys::CopyPrefix()) + std::string(key));
    }
    return stored;
}

} // namespace

std::span<const std::string_view> FarMeeting::TokenLineKeys() {
    return TokenLine;
}

void FarMeeting::GiveBack(BrskCurrencyManager& currencies, std::string_view currency, int balance) {
    const BrskCurrencyManager::EventLeave leave(currencies);
    currencies.TakeBackAtEnd(currency, "clock-put-right");
    if (balance > 0) currencies.GotFreeCurrency(currency, balance, "clock-put-right");
}

FarMeeting::FarMeeting(Enterprise::IPreferences& preferences, std::string_view event)
    : _preferences(preferences), _key(fmt::format("FarMeeting.{}", event)) {}

std::string FarMeeting::CopyOf(std::string_view key) const {
    return fmt::format("{}{}{}", _key, Between, key);
}

std::optional<FarMeeting::Kept> FarMeeting::Read() {
    if (!_preferences.HasKey(_key)) return std::nullopt;
    Kept kept{_preferences.GetLong(_key, 0), _preferences.GetLong(_key + LeadFrom, 0), std::nullopt};
    if (_preferences.HasKey(_key + Balance)) kept.Balance = std::max(_preferences.GetInt(_key + Balance, 0), 0);
    return kept;
}

void FarMeeting::BeforeNewEntry(std::span<const std::string_view> keys, std::optional<int> balance) {
    const std::optional<Engine::SavedClock::FarJump> lead = Engine::SavedClock::LastFarJump();
    if (!lead) return;
    const int64_t from = lead->From.ToUnixMilliseconds();
    if (const std::optional<Kept> kept = Read(); kept && kept->LeadFrom == from) return;
    for (const std::string& key : Stored(keys)) {
        const std::optional<std::string> value = _preferences.GetStringOrNull(key);
        if (value)
            _preferences.Set(CopyOf(key), *value);
        else
            _preferences.CheckAndRemove(CopyOf(key));
    }
    _preferences.Set(_key, Engine::Clock::UtcNow().ToUnixMilliseconds());
    _preferences.Set(_key + LeadFrom, from);
    if (balance)
        _preferences.Set(_key + Balance, *balance);
    else
        _preferences.CheckAndRemove(_key + Balance);
    _preferences.Save();
}

bool FarMeeting::UndoIfPutRight(std::span<const std::string_view> keys) {
    const std::optional<Kept> kept = Read();
    if (!kept) return false;
    // Kept while the lead that it was made in is open.
    const std::optional<Engine::SavedClock::FarJump> lead = Engine::SavedClock::LastFarJump();
    if (kept->MetAt != 0 && lead && lead->From.ToUnixMilliseconds() == kept->LeadFrom) return false;
    // The lead is closed: put right, where the meeting lies among the stamps that the far clock left, which the
    // return brings back from where the far clock's first turn took the game's time; or left for good.
    const std::optional<Engine::SavedClock::Return> back = Engine::SavedClock::LastReturn();
    if (kept->MetAt == 0 || !back || kept->MetAt < back->After.ToUnixMilliseconds() ||
        kept->MetAt > back->Until.ToUnixMilliseconds() || kept->LeadFrom > back->Floor.ToUnixMilliseconds()) {
        Forget(keys);
        return false;
    }
    for (const std::string& key : Stored(keys)) {
        const std::optional<std::string> value = _preferences.GetStringOrNull(CopyOf(key));
        if (value)
            _preferences.Set(key, *value);
        else
            _preferences.CheckAndRemove(key);
    }
    if (kept->Balance) _preferences.Set(_key + GivenBack, *kept->Balance);
    Forget(keys);
    return true;
}

std::optional<int> FarMeeting::TakeGivenBack() {
    const std::string key = _key + GivenBack;
    if (!_preferences.HasKey(key)) return std::nullopt;
    const int balance = std::max(_preferences.GetInt(key, 0), 0);
    _preferences.CheckAndRemove(key);
    _preferences.Save();
    return balance;
}

void FarMeeting::Forget(std::span<const std::string_view> keys) {
    for (const std::string& key : Stored(keys)) _preferences.CheckAndRemove(CopyOf(key));
    for (const char* part : {LeadFrom, Balance}) _preferences.CheckAndRemove(_key + part);
    _preferences.CheckAndRemove(_key);
    _preferences.Save();
}

} // namespace Korvalen::Brisklane
