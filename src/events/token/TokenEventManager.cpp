/*
 * Picks the token event that should run from the cached schedule, starts it and answers what it
 * currently allows. OnGridUpdate replaces the cached list, then builds a configuration from the
 * first entry whose time has come. That configuration becomes the current one, or waits as the
 * pending one until a home state lets StateExit swap it in. Starting stamps the player's own start
 * in preferences, works out the personal end and takes back tokens left from another entry. An
 * active digging event takes precedence and clears both configurations at home. The activity
 * queries build on Enabled, which also rereads the times after a zone change.
 */
#include "events/token/TokenEventManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/WebImageHelper.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEntry.h"
#include "data/events/MetEvent.h"
#include "data/events/TokenEventsIdRepo.h"
#include "data/run/TokenPickupsConfig.h"
#include "engine/core/Cast.h"
#include "engine/core/time/SavedClock.h"
#include "engine/scene/SceneObject.h"
#include "events/BaseLiveOpsEventManager.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JSONNode.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/FarMeeting.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"
#include "runner/GameController.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/placeables/obstacles/InteractiveObstacle.h"

namespace Korvalen::Brisklane {

namespace {

// These strings name values already saved on devices, so changing one loses what is stored under
// it. With another HashIdKey, for instance, a running event would look unstarted and its flags and
// start date would be written again. TokenIdKey is only read and removed here, its value moving
// into the user record.
constexpr const char* TokenEventIdKey = "TokenEventId";
constexpr const char* StartWindowTimeKey = "TokenEventStartWindowTime";
constexpr const char* TokenIdKey = "TokenEventTokenId";
constexpr const char* HashIdKey = "TokenEventHashId";
constexpr const char* UserStartDateKey = "TokenEventUserStartDate";
constexpr const char* IntroKey = "TokenEventIntro";
constexpr const char* SendStartEventKey = "TokenEventSendStartEventKey";
constexpr const char* RouletteTokenRewardKey = "TokenEventRouletteTokenReward";

/// The window opens this early in the list, so that the event's creatives can load before it starts.
const TimeSpan CreativesLead = TimeSpan::FromDays(2);

/// The 32-bit fingerprint of a window start by which the device remembers that it has started the event.
int WindowStartHash(DateTime start) {
    // The ticks of the packed form without its kind, low word XOR high word; the result is a wrapping bit pattern.
    const auto ticks = static_cast<uint64_t>(start.Ticks()) & 0x3FFF'FFFF'FFFF'FFFFull;
    // For example, ticks of 0x0000'0001'0000'0002 have the low word 2 and the high word 1, which
    // fold to 3. A result with the top bit set becomes a negative int. Saved marks depend on this
    // exact folding, so a change here would make a started event look new.
    const auto folded = static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
    return std::bit_cast<int32_t>(folded);
}

// The id alone is not enough: the same event scheduled again at another start counts as a
// different one and has to be started anew.
bool SameEvent(const TokenEventConfig& a, const TokenEventConfig& b) {
    return a.Id == b.Id && a.ScheduledStart == b.ScheduledStart;
}

} // namespace

TokenEventManager::TokenEventManager() = default;
TokenEventManager::~TokenEventManager() = default;

std::span<const std::string_view> TokenEventManager::OwnedCurrencies() const {
    // Static storage keeps the array alive after the return, since the span only points to it.
    static constexpr std::string_view Owned[] = {CurrencyTable::TokenCurrencyId};
    return Owned;
}

// The configuration callback can build and start an event, so the deal defaults, the currency
// ownership and the pickup are set up before it is registered. The state hook comes last and is
// skipped without a state manager; events then move on through OnGridUpdate alone.
void TokenEventManager::Init(TokenPickupsConfig* pickups) {
    SetDealDefaults();
    CurrencyManager->AddCurrencyOwner(*this, Life());
    if (pickups && pickups->Test.Pickup) _pickup = pickups->Test.Pickup->GetComponent<PlaceableObject>();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &TokenEventManager::OnGridUpdate);
    if (GameStateManager) GameStateManager->OnStateExit.Add(this, &TokenEventManager::StateExit);
}

std::string TokenEventManager::CachePath() {
    return WebImageHelper::GetCachePath();
}

Ref<PlaceableObject> TokenEventManager::Pickup() const {
    return _pickup;
}

// Only writes an analytics row; the caller decides whether to skip the entry or give up. The
// search over the schedule runs again on configuration updates and on returns home, so one faulty
// entry can be reported many times.
void TokenEventManager::ReportFault(const std::string& reason) {
    BigQueryEventBuilder::Create("cdn-config", "error").SetP1("token-event").SetP2(reason).Add();
}

// Finding and starting

namespace {

/// The kind under which the met entry is kept: the digging event's entries share the line.
constexpr std::string_view EntryKind = "token-event";

// The identity by which schedule entries are matched with the met one and with the current
// configuration. A missing id counts as an empty string.
std::pair<std::string, int64_t> EntryIdAndStart(const Config::TokenLiveOpsEvent& entry) {
    return {entry.Id.value_or(""), entry.StartTime};
}

} // namespace

// The first entry in list order that passes wins, even if a later one also fits. The pointer leads
// into _cachedTokenLiveOpsEvents, so it must not be kept past the next OnGridUpdate, which
// replaces that vector.
const Config::TokenLiveOpsEvent* TokenEventManager::FindCurrentTokenEventData() const {
    const EventTime now = EventTime::Now();
    for (const Config::TokenLiveOpsEvent& entry : _cachedTokenLiveOpsEvents) {
        if (entry.StartTime == 0) {
            ReportFault("no-start-time");
            continue;
        }
        if (entry.EndTime == 0) {
            ReportFault("no-end-time");
            continue;
        }
        // Without its length only the event that the player has met runs (to its window's end); any other entry
        // without one gives way to the next.
        if (!entry.DurationInDays && !Met().Is(entry.Id.value_or(""), entry.StartTime)) {
            ReportFault("no-event-duration");
            continue;
        }
        const auto scheduled =
            EventWindow::ReadOnLocalClock(entry.StartTime, entry.EndTime, CreativesLead, entry.DurationInDays);
        if (!scheduled) {
            EventWindow::ReportRefused("token-event");
            continue;
        }
        // The test below uses the window that Hold returns, not the scheduled one. With a two-day
        // lead, a window starting on the 10th at noon is accepted from the 8th at noon, while the
        // end itself is already outside. An entry can therefore be returned before its start, and
        // TryStartCurrentEventConfiguration then holds it back.
        const EventWindow window = Met().Hold(entry.Id.value_or(""), entry.StartTime, *scheduled);
        if (window.Start - CreativesLead <= now && now < window.End) return &entry;
    }
    return nullptr;
}

// Builds a configuration for the entry found, without touching the current or the pending one.
// Null means either that no entry fits or that the chosen one was refused; a refusal does not move
// on to the next entry in the list.
std::shared_ptr<TokenEventConfig> TokenEventManager::TryGetNewConfiguration() {
    _avoidClearingEvent = false;
    if (!_hasCachedList) return nullptr;
    const Config::TokenLiveOpsEvent* entry = FindCurrentTokenEventData();
    if (!entry) return nullptr;

    const std::string id = entry->Id.value_or("");
    if (id.empty()) {
        ReportFault("no-id");
        return nullptr;
    }
    if (!DefaultGridConfig->TokenEventsDataConfig) {
        ReportFault("no-token-event-data-config");
        return nullptr;
    }
    const BaseTokenEventData* data = DefaultGridConfig->TokenEventsDataConfig->GetTokenEventData(id);
    if (!data) {
        ReportFault("no-such-token-event-id");
        return nullptr;
    }

    auto configuration = std::make_shared<TokenEventConfig>();
    configuration->Id = id;
    // The progression data is parsed only once the base data has been accepted. If either step
    // fails, the half-filled configuration is disposed before it is dropped. The reskin step below
    // returns nothing and so cannot refuse the event.
    if (!ParseBaseTokenEventConfigData(*data, *configuration, *entry) ||
        !ParseProgressionTokenEventConfigData(*configuration, *data, *entry)) {
        configuration->Dispose();
        return nullptr;
    }
    ParseReskinnableWorldTokenEventConfigData(*configuration, *data, *entry);
    return configuration;
}

void TokenEventManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // The flag tells a configuration without a token event list from one whose list is empty;
    // without a list, TryGetNewConfiguration does not search at all.
    _hasCachedList = configuration.Ext && configuration.Ext->TokenLiveOpsEvents;
    _cachedTokenLiveOpsEvents =
        _hasCachedList ? WithMetEntry(*configuration.Ext->TokenLiveOpsEvents, Met(), EntryKind, EntryIdAndStart)
                       : std::vector<Config::TokenLiveOpsEvent>{};
    _isDiggingEventActive = DiggingEventManager::HasActiveDiggingEventConfiguration(
        configuration, Met(), DefaultGridConfig ? DefaultGridConfig->DiggingEventDataConfig.get() : nullptr);
    BaseGameState* state = GameStateManager ? GameStateManager->CurrentState() : nullptr;
    // Away from home this clears nothing. The flag stays set, and StateExit does the clearing when
    // the next home state is entered.
    if (_isDiggingEventActive) return TryClearTokenEventConfiguration(state);
    TryFindAndStartNewConfig(state);
}

// With no current event the fresh one is taken at once, whatever the state. If it is the same
// event, the fresh copy is thrown away and the current object stays, along with the start and end
// already worked out for the player. A different event becomes the pending one, replacing any that
// was waiting.
void TokenEventManager::TryFindAndStartNewConfig(BaseGameState* state) {
    std::shared_ptr<TokenEventConfig> fresh = TryGetNewConfiguration();
    if (fresh) {
        if (!_configuration) {
            _configuration = std::move(fresh);
        } else if (SameEvent(*fresh, *_configuration)) {
            fresh->Dispose();
        } else {
            if (_newUnappliedConfiguration) _newUnappliedConfiguration->Dispose();
            _newUnappliedConfiguration = std::move(fresh);
            TryDisposeOfPreviousConfigAndApplyNew(state);
        }
        // If the swap above went through, the event has already been started once and this call
        // starts it again. Starting must therefore stay repeatable: the second pass finds the mark
        // and the id that the first one saved.
        return TryStartCurrentEventConfiguration();
    }
    if (!_avoidClearingEvent && _newUnappliedConfiguration) {
        // An event that has left the schedule no longer waits; the current one ends by its own times.
        _newUnappliedConfiguration->Dispose();
        _newUnappliedConfiguration.reset();
    }
    TryStartCurrentEventConfiguration();
}

// Swaps only at home, so that an event does not change under a run in progress. The exchange
// leaves the pending slot empty, which keeps StateExit from applying the same configuration twice.
void TokenEventManager::TryDisposeOfPreviousConfigAndApplyNew(BaseGameState* state) {
    if (!BaseLiveOpsEventManager::IsHomeOrNone(state) || !_newUnappliedConfiguration) return;
    if (_configuration) _configuration->Dispose();
    _configuration = std::exchange(_newUnappliedConfiguration, nullptr);
    TryStartCurrentEventConfiguration();
}

void TokenEventManager::TryClearTokenEventConfiguration(BaseGameState* state) {
    // A null state is refused here, whereas the swap above leaves it to IsHomeOrNone to judge. An
    // update that arrives without a state therefore keeps the configurations.
    if (!state || !BaseLiveOpsEventManager::IsHomeOrNone(state)) return;
    // Only the objects in memory go; the saved id, mark and start date stay. If the same entry
    // comes back before another has started, it can be recognised as started before and keep its
    // tokens.
    for (auto* slot : {&_configuration, &_newUnappliedConfiguration}) {
        if (*slot) (*slot)->Dispose();
        slot->reset();
    }
}

// The order matters: an active digging event clears everything, then a pending event is applied,
// and only then is the schedule searched again. Finding no entry leaves the current event in
// place, to end by its own times.
void TokenEventManager::StateExit(BaseGameState* nextState, const Payload&) {
    if (!nextState || !BaseLiveOpsEventManager::IsHomeOrNone(nextState)) return;
    if (_isDiggingEventActive) return TryClearTokenEventConfiguration(nextState);
    if (_newUnappliedConfiguration) return TryDisposeOfPreviousConfigAndApplyNew(nextState);

    const Config::TokenLiveOpsEvent* entry = FindCurrentTokenEventData();
    if (!entry) return;
    // The same comparison as SameEvent, made on the raw entry so that no configuration has to be
    // parsed on each return home. It also lets an event that was accepted early start once its
    // window has opened.
    if (_configuration && entry->Id.value_or("") == _configuration->Id &&
        EventTime::OnLocalClock(entry->StartTime) == _configuration->ScheduledStart) {
        return TryStartCurrentEventConfiguration();
    }
    // A different entry is built only while the network is available. Otherwise it is left for a
    // later state change or configuration update.
    if (Enterprise::AppPlugin::IsNetworkAvailable()) TryFindAndStartNewConfig(nextState);
}

// Does nothing before the window's start, so callers may try at any time. The steps below depend
// on their order, because several of them overwrite keys that earlier ones read.
void TokenEventManager::TryStartCurrentEventConfiguration() {
    if (!_configuration || EventTime::Now() < _configuration->StartWindowTime) return;
    const int64_t start = EventWindow::LocalClockMilliseconds(_configuration->ScheduledStart);
    // A far clock put right since it met another entry gives the line back as it was before.
    FarMeeting meeting(*Preferences, MetEvent::TokenLine);
    // Undone before the marks are read, so that startedBefore is judged on the keys as this leaves
    // them.
    meeting.UndoIfPutRight(FarMeeting::TokenLineKeys());
    // The event's own keys say whether this entry was started here before; read before the start writes them.
    const bool startedBefore = Enterprise::SavedDataDamage::MarksRunningEntry(
                                   *Preferences, HashIdKey, WindowStartHash(_configuration->ScheduledStart)) &&
                               Preferences->GetStringOrNull(TokenEventIdKey).value_or("") == _configuration->Id;
    // The balance is handed over here because CheckEventChange may take the tokens back further
    // down.
    if (!startedBefore) meeting.BeforeNewEntry(FarMeeting::TokenLineKeys(), TokenBalance());
    const std::optional<int> givenBack = meeting.TakeGivenBack();
    const auto entry =
        std::ranges::find(_cachedTokenLiveOpsEvents, std::pair(_configuration->Id, start), EntryIdAndStart);
    // Recorded before the end is worked out, since CalculateEventEndTime asks Met() to place a
    // saved start. An event that is no longer in the list is recorded with 0 as its schedule end.
    Met().Meet(_configuration->Id, start,
               {.Start = _configuration->StartWindowTime, .End = _configuration->EndWindowTime},
               entry != _cachedTokenLiveOpsEvents.end() ? entry->EndTime : 0, EntryKind,
               KeptEntry(_cachedTokenLiveOpsEvents, EntryIdAndStart, _configuration->Id, start));
    if (_configuration->IsProgressionEvent) StartProgression();
    // This stamps the player's start on a first meeting, and the next call derives the end from
    // it. It also writes the mark that startedBefore was read from, which is why that value was
    // taken earlier and is passed on to CheckEventChange.
    CheckEventStart();
    CalculateEventEndTime();
    _heldOffset = MetEvent::OffsetNow();
    CheckEventChange(startedBefore);
    if (givenBack && startedBefore)
        FarMeeting::GiveBack(*CurrencyManager, BrskCurrencyManager::TokenCurrencyId, *givenBack);
    TrySetConfigCreatives(*_configuration);
}

// Sets up an entry once: with the mark already saved it returns without touching StartTime, and
// CalculateEventEndTime then reads the saved date instead. Otherwise the three flags are raised
// again, so an event that follows another gets its own intro, roulette reward and start report.
void TokenEventManager::CheckEventStart() {
    const int hash = WindowStartHash(_configuration->ScheduledStart);
    if (Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, HashIdKey, hash)) return;
    SetIntroEnabled(true);
    SetForceRouletteTokenReward(true);
    SetSendStartEvent(true);
    const EventTime now = EventTime::Now();
    _configuration->StartTime = now;
    // Kept as the moment that it is: a reading of the local clock would stand for another in the hour that the clocks
    // show twice, or once the zone has changed its clocks.
    Preferences->Set(UserStartDateKey, now.Moment());
    // Written after the flags and the start date. If the app stops before this point, the next
    // launch finds no mark and repeats the whole setup.
    Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, HashIdKey, hash);
    Preferences->Save();
}

void TokenEventManager::CalculateEventEndTime() {
    TokenEventConfig& event = *_configuration;
    // Set when CheckEventStart has just stamped a first meeting. On a relaunch it is empty, and
    // the start has to be recovered from preferences below.
    if (event.StartTime) {
        event.EndTime = EventWindow::PersonalEnd(*event.StartTime, event.Duration, event.EndWindowTime);
        return;
    }
    std::optional<EventTime> start;
    // The key can hold two forms, told apart by range. A number strictly between the two limits is
    // taken as a local clock reading in milliseconds; anything else is read again as a saved date.
    // Without the key, start stays empty and goes to the check below as missing.
    if (Preferences->HasKey(UserStartDateKey)) {
        const int64_t stored = Preferences->GetLong(UserStartDateKey, 0);
        const int64_t earliest = EventWindow::LocalClockMilliseconds(EventTime());
        const int64_t latest = EventWindow::LocalClockMilliseconds(EventTime::FromLocal(DateTime::MaxValue()));
        if (earliest < stored && stored < latest) {
            // As the released game kept it: the local clock's reading where the event was met, in milliseconds,
            // whose moment stands as far from the reading of now as the device has moved since; a start stamped on a
            // clock that stood far ahead and was put right comes back with it.
            const EventTime whereMet =
                EventTime::FromLocal(Engine::SavedClock::BroughtBack(EventTime::OnLocalClock(stored)));
            start = Met().Here(whereMet);
        } else {
            // A moment, which no zone moves, brought back with a far clock as every stored date is; or a date of an
            // older build, a reading of the local clock unless it was saved as UTC.
            const EventTime saved = EventTime::FromSaved(Preferences->GetDateTime(UserStartDateKey));
            start = saved.IsMoment() ? saved : Met().Here(saved);
        }
    }
    const EventTime now = EventTime::Now();
    // A damaged start must not end the running event: the player's days run again from now, within the window.
    if (!Enterprise::SavedDataDamage::IsPlayersStart(
            UserStartDateKey, start ? std::optional(start->Moment()) : std::nullopt, event.StartWindowTime.Moment(),
            now.Moment(), TimeSpan::FromHours(26))) {
        // The replacement is saved as well, so later launches count from the same start. With a
        // duration of five days, for example, the five days are counted from this moment and not
        // from the unreadable one.
        start = now;
        Preferences->Set(UserStartDateKey, now.Moment());
        Preferences->Save();
    }
    event.StartTime = start;
    event.EndTime = EventWindow::PersonalEnd(*event.StartTime, event.Duration, event.EndWindowTime);
}

// Needs a current configuration, which Enabled checks before calling.
void TokenEventManager::HoldInZoneOfNow() {
    // Stored before the entry is looked up. If the entry has left the list, the old times stay,
    // and Enabled does not repeat the search on each call.
    _heldOffset = MetEvent::OffsetNow();
    TokenEventConfig& event = *_configuration;
    const int64_t start = EventWindow::LocalClockMilliseconds(event.ScheduledStart);
    const auto entry = std::ranges::find(_cachedTokenLiveOpsEvents, std::pair(event.Id, start), EntryIdAndStart);
    if (entry == _cachedTokenLiveOpsEvents.end()) return;
    const EventWindow held =
        Met().Hold(event.Id, start, {.Start = event.ScheduledStart, .End = EventTime::OnLocalClock(entry->EndTime)});
    event.StartWindowTime = held.Start;
    event.EndWindowTime = held.End;
    // Read from where it was stamped, as a launch reads it.
    event.StartTime.reset();
    // With StartTime empty, this reads the saved date again and places it in the present zone. Had
    // the old value been kept, only the end would have been recalculated, from a start read in the
    // former zone.
    CalculateEventEndTime();
}

void TokenEventManager::CheckEventChange(bool startedBefore) {
    TokenEventConfig& event = *_configuration;
    // A missing key falls back to this event's own start and so counts as unchanged.
    const DateTime previousStart = Preferences->GetDateTime(StartWindowTimeKey, event.ScheduledStart);
    BrskUser& user = *PersistenceManager->UserEntity();
    // A user record without a last token takes the one from preferences, or else this event's
    // token. A player who has neither a record nor saved keys thus matches on both counts and
    // loses nothing. If the record says "a" and a newly met event uses "b", the balance is taken;
    // the same token with another window start has the same effect.
    if (user.LastActiveTokenId.value_or("").empty()) {
        const auto older = Preferences->GetStringOrNull(TokenIdKey);
        user.LastActiveTokenId = older ? *older : event.TokenId;
        if (older) Preferences->Remove(TokenIdKey);
    }
    // The last token of the line and the start of its window are shared with the digging event; one of them damaged
    // alone must not take the tokens of an entry that the event's own keys say was started here.
    if ((event.TokenId != user.LastActiveTokenId.value_or("") || event.ScheduledStart != previousStart) &&
        !startedBefore)
        ResetTokenCurrency(event.TokenId);

    // Written only after the comparison above, which needs the previous values. From here on, this
    // entry is the one that the next event is compared with.
    Preferences->Set(TokenEventIdKey, event.Id);
    Preferences->Set(StartWindowTimeKey, event.ScheduledStart);
    Preferences->Save();
    user.LastActiveTokenId = event.TokenId;
    PersistenceManager->Save(Enterprise::PersistenceType::Disk);
}

// A balance of zero or less returns early, so no empty withdrawal is reported.
void TokenEventManager::ResetTokenCurrency(const std::string& tokenId) {
    const int balance = TokenBalance();
    if (balance <= 0) return;
    JSONClass data;
    // The callers here pass the token's id, so that is what this field carries.
    data["eventId"] = tokenId;
    CurrencyManager->TakeBackAtEnd(BrskCurrencyManager::TokenCurrencyId, "reset", "reset", {}, data.ToString());
}

// Takes the balance when the user record names another token than the running event, or none at
// all. It asks the configuration's own Enabled, so it neither reports the event's start nor
// rereads its times. The record is left as it is.
void TokenEventManager::Restore() {
    if (_configuration && _configuration->Enabled() &&
        _configuration->TokenId != PersistenceManager->UserEntity()->LastActiveTokenId.value_or(""))
        ResetTokenCurrency(_configuration->TokenId);
}

// Activity

bool TokenEventManager::Enabled() {
    // StartTime is required because a configuration still waiting for its window has not been
    // started. Recalculating it could save the present moment as the player's start too soon.
    if (_configuration && _configuration->StartTime && MetEvent::OffsetNow() != _heldOffset) HoldInZoneOfNow();
    const bool enabled = _configuration && TutorialManager->AreInitialTutorialsDone() &&
                         _configuration->WindowEnabled() && _configuration->Enabled();
    // Reports when the event goes from off to on, and only while the saved flag is up. The flag is
    // raised by CheckEventStart and lowered here, so a relaunch in the middle of the event does
    // not report it again.
    if (enabled && !_enabled && SendStartEvent()) {
        BigQueryEventBuilder::Create("token-event", "event-start", true)
            .SetP2(_configuration->EndTimeMillis)
            .SetP5(_configuration->Id)
            .Add();
        SetSendStartEvent(false);
    }
    _enabled = enabled;
    return enabled;
}

MetEvent TokenEventManager::Met() const {
    return MetEvent(*Preferences, MetEvent::TokenLine);
}

bool TokenEventManager::IsActive(const std::string& eventId) {
    // A true result from Enabled implies a current configuration, so the dereference after it
    // needs no check of its own. The queries below rely on the same order.
    return Enabled() && _configuration->Id == eventId;
}

bool TokenEventManager::IsProgressionEvent() const {
    return _configuration && _configuration->IsProgressionEvent;
}

bool TokenEventManager::IsSummerSportsActive() {
    return Enabled() && _configuration->Type == ProgressionTokenEventType::SummerSports;
}

bool TokenEventManager::IsCarnivalActive() {
    return Enabled() && _configuration->Type == ProgressionTokenEventType::Carnival;
}

bool TokenEventManager::IsRestoreThePlanetActive() {
    return Enabled() && _configuration->Type == ProgressionTokenEventType::RestoreThePlanet;
}

bool TokenEventManager::IsSportsLeagueActive() {
    // Recognised by its id from the repository, unlike the three above, which compare the
    // configuration's type.
    return Enabled() && _configuration->Id == TokenEventsIdRepo::Ids().at(TokenEventType::sports_league);
}

// Repeats the conditions of Enabled so that it can stay const: it reports no start and does not
// react to a zone change. AreInteractableObstaclesActive calls Enabled first and so works on
// refreshed times.
bool TokenEventManager::HasInteractableObstacles() const {
    return _configuration && TutorialManager->AreInitialTutorialsDone() && _configuration->WindowEnabled() &&
           _configuration->Enabled() && _configuration->IsInteractiveEvent();
}

bool TokenEventManager::AreInteractableObstaclesActive() {
    return Enabled() && HasInteractableObstacles();
}

float TokenEventManager::SpawnProbability() const {
    if (!_configuration) return 0;
    if (!_configuration->IsInteractiveEvent()) return _configuration->SpawnProbability;
    // In the dressed main street the props pay the tokens instead.
    const auto game = GameController::Instance();
    const bool propsPay = game && (game->IsInMainWorld() || game->IsInBossFight());
    // An interactive event with a probability of 0.2, for example, gives 0 in the main world or a
    // boss fight and 0.2 elsewhere. Without a game instance it also gives 0.2.
    return propsPay ? 0 : _configuration->SpawnProbability;
}

// The kinds are tried in turn and the first cast that succeeds decides the amount.
int TokenEventManager::GetNumberOfTokensPerInteractiveObstacle(const PlaceableObject& obstacle) const {
    if (!_configuration) return 0;
    if (Engine::CastTo<const BumpIntoInteractiveObstacle>(&obstacle))
        return _configuration->NumberOfTokensPerBumpIntoInteractiveObstacle;
    if (Engine::CastTo<const JumpInteractiveObstacle>(&obstacle))
        return _configuration->NumberOfTokensPerJumpInteractiveObstacle;
    if (Engine::CastTo<const RunBelowInteractiveObstacle>(&obstacle))
        return _configuration->NumberOfTokensPerRunBelowInteractiveObstacle;
    return 0;
}

bool TokenEventManager::IsNotificationAllowed() const {
    if (!_configuration) return false;
    // EnoughTokensToClimb is not const, hence the cast; the manager itself must not be a const
    // object.
    auto& self = const_cast<TokenEventManager&>(*this);
    if (_configuration->IsProgressionEvent) return !_configuration->Rungs.empty() && self.EnoughTokensToClimb();
    const int balance = TokenBalance();
    // Missing deals count as an empty list. With a balance of 50, a marked deal priced at 50
    // tokens allows the notification, while one at 51 does not.
    for (const auto& deal : _configuration->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{})) {
        if (deal->ExclamationMark && deal->PriceCurrency == CurrencyType::Token && deal->PriceAmount <= balance)
            return true;
    }
    return false;
}

int TokenEventManager::TokenBalance() const {
    return CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId);
}

// Flags in preferences: read once, written through.

bool TokenEventManager::GetFlag(const char* key, std::optional<bool>& cache) {
    // An empty optional means not read yet, which differs from a stored false; a missing key reads
    // as false. After the first read, a change made to the key by other means goes unnoticed, so
    // writes have to go through SetFlag.
    if (!cache) cache = Preferences->GetBool(key, false);
    return *cache;
}

void TokenEventManager::SetFlag(const char* key, std::optional<bool>& cache, bool value) {
    // The cache is set along with the preference, so a later GetFlag sees the new value even if
    // the key had never been read.
    cache = value;
    Preferences->Set(key, value);
    Preferences->Save();
}

bool TokenEventManager::IntroEnabled() {
    return GetFlag(IntroKey, _introEnabled);
}

void TokenEventManager::SetIntroEnabled(bool enabled) {
    SetFlag(IntroKey, _introEnabled, enabled);
}

bool TokenEventManager::SendStartEvent() {
    return GetFlag(SendStartEventKey, _sendStartEvent);
}

void TokenEventManager::SetSendStartEvent(bool send) {
    SetFlag(SendStartEventKey, _sendStartEvent, send);
}

bool TokenEventManager::ForceRouletteTokenReward() {
    return GetFlag(RouletteTokenRewardKey, _forceRouletteTokenReward);
}

void TokenEventManager::SetForceRouletteTokenReward(bool force) {
    SetFlag(RouletteTokenRewardKey, _forceRouletteTokenReward, force);
}

} // namespace Korvalen::Brisklane
