#include "events/digging/DiggingEventManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEntry.h"
#include "data/events/MetEvent.h"
#include "data/run/TokenPickupsConfig.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "events/digging/DiggingEventBqEvents.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/collections/BitUtils.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/FarMeeting.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"
#include "runner/placeables/PlaceableObject.h"
#include "services/analytics/SharedEventsManager.h"

#include <bit>

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

/// The entry is taken this early, so that its pictures are ready when its window opens.
const TimeSpan CreativesLead = TimeSpan::FromDays(2);

/// The 32-bit fingerprint of a window start by which the device remembers that it has started the event.
int WindowStartHash(DateTime start) {
    const auto ticks = static_cast<uint64_t>(start.Ticks()) & 0x3FFF'FFFF'FFFF'FFFFull;
    return std::bit_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
}

bool SameEvent(const DiggingEventConfig& a, const DiggingEventConfig& b) {
    return a.Id == b.Id && a.ScheduledStart() == b.ScheduledStart();
}

/// The kind under which the met entry is kept: the token events' entries share the line.
constexpr std::string_view EntryKind = "digging-event";

std::pair<std::string, int64_t> EntryIdAndStart(const Config::LiveOpsDiggingEventBackendConfig& entry) {
    return {entry.Id.value_or(""), entry.StartTime};
}

/// An entry runs while the local clock shows a time of its window as the player holds it. One whose dates leave the
/// calendar never runs; `report` tells of it.
bool IsRunning(const Config::LiveOpsDiggingEventBackendConfig& entry, const MetEvent& met, TimeSpan lead, bool report) {
    if (entry.StartTime < 1 || entry.EndTime < 1) return false;
    // Without its length only the event that the player has met runs, to its window's end.
    if (!entry.DurationInDays && !met.Is(entry.Id.value_or(""), entry.StartTime)) return false;
    const auto scheduled =
        EventWindow::ReadOnLocalClock(entry.StartTime, entry.EndTime, CreativesLead, entry.DurationInDays);
    if (!scheduled) {
        if (report) EventWindow::ReportRefused("digging-event");
        return false;
    }
    const EventWindow window = met.Hold(entry.Id.value_or(""), entry.StartTime, *scheduled);
    const EventTime now = EventTime::Now();
    return window.Start - lead <= now && now < window.End;
}

/// Reports `entry` as refused for `reason`, and gives the event that it makes: none.
std::nullptr_t RefuseEntry(const Config::LiveOpsDiggingEventBackendConfig& entry, std::string_view reason) {
    Enterprise::Outside::Refuse(fmt::format(R"(The digging event "{}")", entry.Id.value_or("")),
                                Enterprise::Outside::RefusedError("{}", reason));
    return nullptr;
}

/// Whether `entry` names one of the game's own digging events, whose board, levels and pictures it runs; one that
/// names none is told of where `report` asks, and passed over for the entries after it.
bool Known(const Config::LiveOpsDiggingEventBackendConfig& entry, const DiggingEventDataConfig* events, bool report) {
    const std::string id = entry.Id.value_or("");
    if (!id.empty() && events && events->GetDiggingEventData(id)) return true;
    if (report) RefuseEntry(entry, id.empty() ? R"(it has no id ("id"))" : "the game has no digging event of its id");
    return false;
}

Engine::Sprite* SpriteOf(const AssetReference& reference) {
    return reference.IsValid() ? reference.Load<Engine::Sprite>() : nullptr;
}

} // namespace

std::span<const std::string_view> DiggingEventManager::OwnedCurrencies() const {
    static constexpr std::string_view Owned[] = {CurrencyTable::TokenCurrencyId};
    return Owned;
}

void DiggingEventManager::Init(TokenPickupsConfig* pickups) {
    Tag = "DiggingEventManager";
    CurrencyManager->AddCurrencyOwner(*this, Life());
    if (pickups && pickups->Test.Pickup) _pickup = pickups->Test.Pickup->GetComponent<PlaceableObject>();
    BaseLiveOpsEventManager::Init(nullptr);
    if (GameStateManager) GameStateManager->OnStateExit.Add(this, &DiggingEventManager::StateExit);
}

void DiggingEventManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto& kv = configuration.ConfigKv;
    if (kv && kv->NewLiveOpsEvents && kv->NewLiveOpsEvents->DiggingEvent)
        CachedLiveOpsEvents = std::make_shared<const Entries>(
            WithMetEntry(*kv->NewLiveOpsEvents->DiggingEvent, Met(), EntryKind, EntryIdAndStart));
    else
        CachedLiveOpsEvents.reset();
    BaseLiveOpsEventManager::OnGridUpdate(configuration);
}

bool DiggingEventManager::HasActiveDiggingEventConfiguration(const Config::GameBackendConfiguration& configuration,
                                                             const MetEvent& met,
                                                             const DiggingEventDataConfig* events) {
    const auto& kv = configuration.ConfigKv;
    if (!kv || !kv->NewLiveOpsEvents || !kv->NewLiveOpsEvents->DiggingEvent) return false;
    // Only an entry that the game can run withdraws the token event: one of an id that it lacks would leave neither.
    return std::ranges::any_of(
        WithMetEntry(*kv->NewLiveOpsEvents->DiggingEvent, met, EntryKind, EntryIdAndStart),
        [&](const auto& entry) { return IsRunning(entry, met, TimeSpan(), false) && Known(entry, events, false); });
}

MetEvent DiggingEventManager::Met() const {
    return MetEvent(*Preferences, MetEvent::TokenLine);
}

const DiggingEventManager::Entries* DiggingEventManager::CachedEntries() const {
    return CachedLiveOpsEvents.get();
}

std::shared_ptr<BaseLiveOpsEventConfig> DiggingEventManager::GetNewConfig() {
    TryFindAndStartNewConfig(CachedEntries(), GameStateManager ? GameStateManager->CurrentState() : nullptr);
    return _config;
}

// Choosing the event.

const Config::LiveOpsDiggingEventBackendConfig*
DiggingEventManager::FindCurrentDiggingEventData(const Entries& entries) const {
    const MetEvent met = Met();
    // An entry that the game cannot run is told of and passed over: the running one after it is the event.
    const DiggingEventDataConfig* events = DefaultGridConfig->DiggingEventDataConfig.get();
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) {
        return IsRunning(entry, met, CreativesLead, true) && Known(entry, events, true);
    });
    return found == entries.end() ? nullptr : &*found;
}

std::shared_ptr<DiggingEventConfig> DiggingEventManager::TryGetNewConfiguration(const Entries* entries) {
    auto config = std::make_shared<Brisklane::DiggingEventConfig>();
    _avoidClearingEvent = false;
    const auto* entry = entries ? FindCurrentDiggingEventData(*entries) : nullptr;
    if (!entry) return nullptr;
    config->Id = *entry->Id;
    // The board, its levels and its pictures are the game's own, by the event's id, which the entry was found by.
    const DiggingEventData& data =
        Need(Need(DefaultGridConfig->DiggingEventDataConfig).GetDiggingEventData(config->Id));
    return ParseDiggingEventConfigData(data, std::move(config), *entry);
}

std::shared_ptr<DiggingEventConfig>
DiggingEventManager::ParseDiggingEventConfigData(const DiggingEventData& data,
                                                 std::shared_ptr<Brisklane::DiggingEventConfig> config,
                                                 const Config::LiveOpsDiggingEventBackendConfig& entry) {
    // The event opens when the device's own clock shows its times; a time of 0 leaves that end of the window open.
    const auto onTheClock = [](int64_t milliseconds) {
        return milliseconds != 0 ? EventTime::OnLocalClock(milliseconds) : EventTime();
    };
    const EventWindow scheduled{.Start = onTheClock(entry.StartTime), .End = onTheClock(entry.EndTime)};
    config->SetWindow(Met().Hold(config->Id, entry.StartTime, scheduled), scheduled);
    if (_config && SameEvent(*_config, *config)) {
        _avoidClearingEvent = true;
        return nullptr;
    }
    // One that the player has met runs to its window's end without its length, as the token event does.
    if (!entry.DurationInDays && !Met().Is(config->Id, entry.StartTime))
        return RefuseEntry(entry, R"(it lasts no days ("dID"))");
    const auto window = EventWindow::Read(entry.StartTime, entry.EndTime, {}, entry.DurationInDays);
    if (!window) return nullptr;
    _duration = config->Duration = window->Duration;

    config->GoldAmount = data.GoldAmount;
    config->GemMinAmount = data.GemMinAmount;
    config->GemMaxAmount = data.GemMaxAmount;
    config->RockCreatives.clear();
    // Copies, so that the pictures given to them later belong to this event alone.
    for (const auto& reward : data.RewardConfig)
        config->LevelRewards.push_back(std::make_shared<DiggingEventRewardData>(reward));
    for (const auto& reward : data.RewardFallbackConfig)
        config->LevelFallbackRewards.push_back(std::make_shared<DiggingEventRewardData>(reward));
    if (data.HeaderTextStyleData) config->HeaderTextStyleConfig = TextStyleConfig(*data.HeaderTextStyleData);

    config->RouletteDoubleRewardTileColor = data.RouletteDoubleRewardTileColor;
    config->GachaTitleTextColor = ColorPairData{data.LuckyCardsTitleColor, data.LuckyCardsTitleOutlineColor};

    config->ArtifactSprites.clear();
    config->ArtifactLockSprites.clear();
    _artifactTemplates.clear();
    for (const auto& kind : data.ArtifactsConfig) {
        Artifact artifact;
        artifact.Type = kind.Id;
        artifact.Width = kind.Width;
        artifact.Height = kind.Height;
        artifact.LockColor = kind.ColorLock;
        _artifactTemplates.push_back(std::move(artifact));
    }
    config->PropGlowColor = data.PropGlowColorValue;
    return config;
}

void DiggingEventManager::TryFindAndStartNewConfig(const Entries* entries, BaseGameState* state) {
    std::shared_ptr<Brisklane::DiggingEventConfig> fresh = TryGetNewConfiguration(entries);
    if (fresh) {
        if (!_config) {
            _config = std::move(fresh);
            return TryStartCurrentEventConfiguration();
        }
        if (SameEvent(*fresh, *_config)) {
            fresh->Dispose();
            return TryStartCurrentEventConfiguration();
        }
        if (_pending) _pending->Dispose();
        _pending = std::move(fresh);
    } else {
        if (_avoidClearingEvent) return TryStartCurrentEventConfiguration();
        // A failed build forgets only the event that was waiting; the current one ends by its own times.
        if (_pending) _pending->Dispose();
        _pending.reset();
    }
    TryDisposeOfPreviousConfigAndApplyNew(state);
    TryStartCurrentEventConfiguration();
}

void DiggingEventManager::TryDisposeOfPreviousConfigAndApplyNew(BaseGameState* state) {
    if (!IsHomeOrNone(state) || !_pending) return;
    if (_config) _config->Dispose();
    _config = std::exchange(_pending, nullptr);
    TryStartCurrentEventConfiguration();
}

void DiggingEventManager::StateExit(BaseGameState* nextState, const Payload&) {
    if (_pending) return TryDisposeOfPreviousConfigAndApplyNew(nextState);
    StartCurrentOrUpdateConfigurationIfNecessary(nextState);
}

void DiggingEventManager::StartCurrentOrUpdateConfigurationIfNecessary(BaseGameState* state) {
    if (!IsHomeOrNone(state)) return;
    const Entries* entries = CachedEntries();
    const auto* entry = entries ? FindCurrentDiggingEventData(*entries) : nullptr;
    if (!entry) return;
    if (_config && entry->Id.value_or("") == _config->Id &&
        EventTime::OnLocalClock(entry->StartTime) == _config->ScheduledStart())
        return TryStartCurrentEventConfiguration();
    if (Enterprise::AppPlugin::IsNetworkAvailable()) TryFindAndStartNewConfig(entries, state);
}

void DiggingEventManager::TryClearCurrentConfiguration() {
    if (_config) _config->Dispose();
    _config.reset();
}

// Starting it.

void DiggingEventManager::TryStartCurrentEventConfiguration() {
    if (!_config || EventTime::Now() < _config->StartWindowTime()) return;
    const int64_t start = EventWindow::LocalClockMilliseconds(_config->ScheduledStart());
    const Entries* entries = CachedEntries();
    // A far clock put right since it met another entry gives the line back as it was before.
    FarMeeting meeting(*Preferences, MetEvent::TokenLine);
    meeting.UndoIfPutRight(FarMeeting::TokenLineKeys());
    // The event's own keys say whether this entry was started here before; read before the start writes them.
    const bool startedBefore = Enterprise::SavedDataDamage::MarksRunningEntry(
                                   *Preferences, HashIdKey, WindowStartHash(_config->ScheduledStart())) &&
                               Preferences->GetStringOrNull(EventIdKey).value_or("") == _config->Id;
    if (!startedBefore)
        meeting.BeforeNewEntry(FarMeeting::TokenLineKeys(),
                               CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId));
    const std::optional<int> givenBack = meeting.TakeGivenBack();
    const auto entry = entries ? std::ranges::find(*entries, std::pair(_config->Id, start), EntryIdAndStart)
                               : Entries::const_iterator();
    Met().Meet(_config->Id, start, {.Start = _config->StartWindowTime(), .End = _config->EndWindowTime()},
               entries && entry != entries->end() ? entry->EndTime : 0, EntryKind,
               entries ? KeptEntry(*entries, EntryIdAndStart, _config->Id, start) : std::string());
    TrySetConfigCreatives(*_config);
    TryStartEvent(*_config);
    CalculateEventEndTime(*_config);
    _heldOffset = MetEvent::OffsetNow();
    StartEvent(*_config, startedBefore);
    if (givenBack && startedBefore)
        FarMeeting::GiveBack(*CurrencyManager, BrskCurrencyManager::TokenCurrencyId, *givenBack);
}

void DiggingEventManager::TrySetConfigCreatives(Brisklane::DiggingEventConfig& config) {
    if (config.CreativesSet) return;
    const DiggingEventData* data = DefaultGridConfig->DiggingEventDataConfig
                                       ? DefaultGridConfig->DiggingEventDataConfig->GetDiggingEventData(config.Id)
                                       : nullptr;
    if (!data) return;
    config.TokenCreative = SpriteOf(data->TokenCreativeSprite);
    config.BackgroundImage = SpriteOf(data->BackgroundSprite);
    config.ShoreProps.clear();
    for (const auto& prop : data->ShorePropSprites) config.ShoreProps.push_back(SpriteOf(prop));
    config.AccessPointIcon = SpriteOf(data->AccessPointIconSprite);
    config.TileCreative = SpriteOf(data->TileCreativeSprite);
    for (const auto& rock : data->RockCreativeSprites)
        if (auto* sprite = SpriteOf(rock)) config.RockCreatives.push_back(sprite);
    config.GachaBackground = SpriteOf(data->GachaBackgroundSprite);
    config.GachaCardBackIcon = SpriteOf(data->GachaCardBackIconSprite);
    config.GachaBigIcon = SpriteOf(data->GachaBigIconSprite);
    config.GachaCardBack = SpriteOf(data->GachaCardBackSprite);
    config.ChestNormal = SpriteOf(data->ChestNormalSprite);
    config.ChestNormalLid = SpriteOf(data->ChestNormalLidSprite);
    config.ChestNormalLidOpen = SpriteOf(data->ChestNormalLidOpenSprite);
    config.ChestSilver = SpriteOf(data->ChestSilverSprite);
    config.ChestSilverLid = SpriteOf(data->ChestSilverLidSprite);
    config.ChestSilverLidOpen = SpriteOf(data->ChestSilverLidOpenSprite);
    config.ChestGold = SpriteOf(data->ChestGoldSprite);
    config.ChestGoldLid = SpriteOf(data->ChestGoldLidSprite);
    config.ChestGoldLidOpen = SpriteOf(data->ChestGoldLidOpenSprite);
    for (const auto& kind : data->ArtifactsConfig) {
        const auto found = std::ranges::find(_artifactTemplates, kind.Id, &Artifact::Type);
        if (found == _artifactTemplates.end()) continue;
        found->Image = config.ArtifactSprites[kind.Id] = SpriteOf(kind.ImageSprite);
        found->LockImage = config.ArtifactLockSprites[kind.Id] = SpriteOf(kind.ImageLockSprite);
    }
    if (data->PlaceableMesh.IsValid())
        config.PlaceableMesh = std::make_shared<Enterprise::CachedMesh>(data->PlaceableMesh.ResourcePath);
    config.CreativesSet = true;
}

void DiggingEventManager::TryStartEvent(Brisklane::DiggingEventConfig& config) {
    const int hash = WindowStartHash(config.ScheduledStart());
    if (Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, HashIdKey, hash)) return;
    SetIntroEnabled(true);
    // Every new event plays the digging tutorial again.
    TutorialManager->UnsetTutorialDone(TutorialManager::Stage::DiggingEventTutorial);
    // At launch the events start before the tutorials are restored from the player's record, which would bring the
    // step back: it is cleared there too.
    BrskUser& user = *PersistenceManager->UserEntity();
    user.TutorialState = Enterprise::BitUtils::UnsetBit(user.TutorialState,
                                                        static_cast<int>(TutorialManager::Stage::DiggingEventTutorial));
    SetForceRouletteTokenReward(true);
    SetSendStartEvent(true);
    config.StartTime = EventTime::Now();
    Preferences->Set(UserStartDateKey, config.StartTime.Moment().ToUnixMilliseconds());
    Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, HashIdKey, hash);
    Preferences->Save();
}

void DiggingEventManager::CalculateEventEndTime(Brisklane::DiggingEventConfig& config) {
    EventTime start = config.StartTime;
    if (start == EventTime())
        start = config.ReadPlayersStart(*Preferences, UserStartDateKey,
                                        Brisklane::DiggingEventConfig::StartStamp::UnixMilliseconds);
    config.SetPersonalStart(start);
}

void DiggingEventManager::HoldInZoneOfNow() {
    _heldOffset = MetEvent::OffsetNow();
    const Entries* entries = CachedEntries();
    if (!entries) return;
    const int64_t start = EventWindow::LocalClockMilliseconds(_config->ScheduledStart());
    const auto entry = std::ranges::find(*entries, std::pair(_config->Id, start), EntryIdAndStart);
    if (entry == entries->end()) return;
    const EventWindow scheduled{.Start = _config->ScheduledStart(),
                                .End = entry->EndTime != 0 ? EventTime::OnLocalClock(entry->EndTime) : EventTime()};
    _config->SetWindow(Met().Hold(_config->Id, entry->StartTime, scheduled), scheduled);
    // Read from the moment it was stamped, as a launch reads it.
    _config->StartTime = EventTime();
    CalculateEventEndTime(*_config);
}

void DiggingEventManager::StartEvent(Brisklane::DiggingEventConfig& config, bool startedBefore) {
    const DateTime previousStart = Preferences->GetDateTime(StartWindowTimeKey, config.ScheduledStart());
    BrskUser& user = *PersistenceManager->UserEntity();
    if (user.LastActiveTokenId.value_or("").empty()) {
        const auto older = Preferences->GetStringOrNull(TokenIdKey);
        user.LastActiveTokenId = older ? *older : config.Id;
        if (older) Preferences->Remove(TokenIdKey);
    }
    const bool levelsBuilt = !config.IsSetup;
    if (levelsBuilt) {
        SetupEventData(config);
        config.IsSetup = true;
    }
    // The last event of the line and the start of its window are shared with the token events; one of them damaged
    // alone must not take the board of an entry that the event's own keys say was started here. Only an entry new by
    // both is a new event.
    const bool lineMoved = config.Id != user.LastActiveTokenId.value_or("") || config.ScheduledStart() != previousStart;
    if (lineMoved && !startedBefore) {
        ResetTokenCurrency(config.Id);
        ClearCurrentStateProgress();
        TryClearPreferences();
    }
    // Levels built afresh stand where the player left them, for whatever asks before the board is next opened.
    if (levelsBuilt) {
        SetLevelsDataFromSavePrefs();
        SetCurrentTilesDataFromSavePrefs();
    }
    Preferences->Set(EventIdKey, config.Id);
    Preferences->Set(StartWindowTimeKey, config.ScheduledStart());
    Preferences->Save();
    user.LastActiveTokenId = config.Id;
}

void DiggingEventManager::ResetTokenCurrency(const std::string& eventId) {
    const int balance = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId);
    if (balance <= 0) return;
    JSONClass data;
    data["eventId"] = eventId;
    CurrencyManager->TakeBackAtEnd(BrskCurrencyManager::TokenCurrencyId, "reset", "reset", {}, data.ToString());
}

void DiggingEventManager::ClearProgress() {
    ClearCurrentStateProgress();
    TryClearPreferences();
}

void DiggingEventManager::ClearCurrentStateProgress() {
    _currentLevelIndex = 0;
    _progressBar.CurrentCellIndex = 0;
    SetIsFinished(false);
}

void DiggingEventManager::TryClearPreferences() {
    bool removed = false;
    for (const char* key : {LevelStateKey, LevelIndexKey, TutorialFreeDigsKey}) {
        if (!Preferences->HasKey(key)) continue;
        Preferences->Remove(key);
        removed = true;
    }
    if (removed) Preferences->Save();
}

// Whether it runs.

bool DiggingEventManager::Enabled() {
    if (!_config || !TutorialManager->AreInitialTutorialsDone()) return false;
    if (_config->StartTime != EventTime() && MetEvent::OffsetNow() != _heldOffset) HoldInZoneOfNow();
    if (!_config->WindowEnabled() || !_config->Enabled() || IsFinished()) return false;
    if (SendStartEvent()) {
        DiggingEventBqEvents::AddBqEventStart(_config->Id, std::ssize(_config->LevelRewards));
        SetSendStartEvent(false);
    }
    return true;
}

bool DiggingEventManager::CanShowTutorialHand() const {
    return !TutorialManager->IsDiggingEventTutorialDone();
}

// Flags in preferences: read once, written through.

bool DiggingEventManager::GetFlag(const char* key, std::optional<bool>& cache) {
    if (!cache) cache = Preferences->GetBool(key, false);
    return *cache;
}

void DiggingEventManager::SetFlag(const char* key, std::optional<bool>& cache, bool value) {
    cache = value;
    Preferences->Set(key, value);
    Preferences->Save();
}

bool DiggingEventManager::IsFinished() {
    return GetFlag(FinishedKey, _isFinished);
}

void DiggingEventManager::SetIsFinished(bool finished) {
    SetFlag(FinishedKey, _isFinished, finished);
}

bool DiggingEventManager::IntroEnabled() {
    return GetFlag(IntroKey, _introEnabled);
}

void DiggingEventManager::SetIntroEnabled(bool enabled) {
    SetFlag(IntroKey, _introEnabled, enabled);
}

bool DiggingEventManager::ForceRouletteTokenReward() {
    return GetFlag(RouletteTokenRewardKey, _forceRouletteTokenReward);
}

void DiggingEventManager::SetForceRouletteTokenReward(bool force) {
    SetFlag(RouletteTokenRewardKey, _forceRouletteTokenReward, force);
}

bool DiggingEventManager::SendStartEvent() {
    return GetFlag(SendStartEventKey, _sendStartEvent);
}

void DiggingEventManager::SetSendStartEvent(bool send) {
    SetFlag(SendStartEventKey, _sendStartEvent, send);
}

// Analytics.

void DiggingEventManager::AddWatchVideoEvent(const std::string& eventId, bool premium,
                                             const std::string& entryPoint) const {
    if (eventId == "object-show") SharedEventsManager::VideoOfferSeqNum() = 1;
    JSONClass offer;
    offer["offerType"] = premium ? "premium" : DoublerRouletteEventManager->IsActive() ? "doubler" : "normal";
    offer["tokenEvent"] = GetDiggingEventStringAnalytics();
    BigQueryEventBuilder::Create("video-offers", eventId)
        .SetP2("random-reward")
        .SetP3(SharedEventsManager::VideoOfferSeqNum())
        .SetP5(entryPoint)
        .SetCustomData(offer.ToString())
        .Add();
}

std::string DiggingEventManager::GetDiggingEventStringAnalytics() const {
    return _config ? _config->Id : "NULL";
}

} // namespace Korvalen::Brisklane
