/*
 * Runs one player's entry in the lava event, from the server's list of events to what is kept on
 * disk. A grid update caches the list; when an event config is applied, it is stored first, then
 * the saved progress is either loaded or started afresh, depending on whether the saved hash marks
 * this same entry. Reward states, theme, fallback checks and store packs follow in that order,
 * since they work on the event and on what was restored. Later questions about buttons, popups and
 * screens are answered from preferences, the token balance and the current config. Methods that go
 * through Need throw without an event, so their callers have to make sure of one first.
 */
#include "events/lava/FloorIsLavaManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/FloorIsLavaRecords.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Parse.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "player/FarMeeting.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"

#include <stdexcept>

namespace Korvalen::Brisklane {

namespace Keys {
// These strings name saved data on players' devices, so changing one makes the value already
// stored under it unreachable. PlaceKeys below spells the same strings out again, so a key added
// or renamed here has to be changed there too, unless, like LavaPassBought, it is meant to outlast
// a new entry.
const std::string Hash = "FloorIsLavaManager.Hash";
const std::string StartTime = "FloorIsLavaManager.StartTime";
const std::string Intro = "FloorIsLavaManager.Intro";
const std::string ShouldSendStartEvent = "FloorIsLavaManager.ShouldSendStartEvent";
const std::string ShouldShowNewEventPopup = "FloorIsLavaManager.ShouldShowNewEventPopup";
const std::string NextNewEventPopupShowTime = "FloorIsLavaManager.NextNewEventPopupShowTime";
const std::string LastUnlockedMilestoneIndex = "FloorIsLavaManager.LastUnlockedMilestoneIndex";
const std::string LastCachedTokensAmount = "FloorIsLavaManager.LastCachedTokensAmount";
const std::string CharacterSkinsClaimedDuringEvent = "FloorIsLavaManager.CharacterSkinsClaimedDuringEvent";
const std::string ClaimedFree = "FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes";
const std::string ClaimedPass = "FloorIsLavaManager.ClaimedMilestonePassRewardIndexes";
const std::string UnclaimedRewardsIds = "FloorIsLavaManager.UnclaimedRewardsIds";
const std::string UnclaimedRewardAmounts = "FloorIsLavaManager.UnclaimedRewardAmounts";
const std::string UnclaimedCharacterSkinIds = "FloorIsLavaManager.UnclaimedCharacterSkinIds";
const std::string UnclaimedRewardsTheme = "FloorIsLavaManager.UnclaimedRewardsTheme";
const std::string UnclaimedFree = "FloorIsLavaManager.UnclaimedMilestoneFreeRewardIndexes";
const std::string UnclaimedPass = "FloorIsLavaManager.UnclaimedMilestonePassRewardIndexes";
const std::string LavaPassBought = "FloorIsLavaManager.LavaPassBought";
} // namespace Keys

FloorIsLavaManager::FloorIsLavaManager() {
    Tag = "FloorIsLavaManager";
}

FloorIsLavaManager::~FloorIsLavaManager() = default;

std::span<const std::string_view> FloorIsLavaManager::OwnedCurrencies() const {
    // Static, because the returned span only points at the array and must stay valid after the
    // call returns.
    static constexpr std::string_view Owned[] = {CurrencyTable::FloorIsLavaTokenCurrencyId};
    return Owned;
}

void FloorIsLavaManager::Init(TokenPickupsConfig* pickups) {
    Tag = "FloorIsLavaManager";
    CurrencyManager->AddCurrencyOwner(*this, Life());
    // The bought pass and the rewards still owed are read before the base class starts, so both
    // are in place for whatever its Init sets going. Neither read needs a running event.
    _isLavaPassBought = Enterprise::SavedDataDamage::ReadBought(*Preferences, Keys::LavaPassBought);
    SetUnclaimedRewards();
    if (GameStateManager) GameStateManager->OnStateExit.Add(this, &FloorIsLavaManager::OnStateExit);
    if (StoreIapPackManager) StoreIapPackManager->OnStoreIapsChange.Add(this, &FloorIsLavaManager::OnStoreIapsChange);
    BaseLiveOpsEventManager::Init(pickups);
}

void FloorIsLavaManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto& kv = configuration.ConfigKv;
    // Each level of the configuration may be absent, and the checks run from the outside in, so a
    // missing outer part is never dereferenced.
    const bool listed = kv && kv->NewLiveOpsEvents && kv->NewLiveOpsEvents->LiveOpsFloorIsLavaEvents;
    // The list is copied into a shared constant vector, so the cache does not depend on the life
    // of the configuration passed in. Without a list the cache is emptied rather than left with
    // the previous one. Both happen before the base update, which then sees the new state.
    if (listed)
        CachedLiveOpsEvents = std::make_shared<const std::vector<Config::LiveOpsFloorIsLavaBackendConfig>>(
            *kv->NewLiveOpsEvents->LiveOpsFloorIsLavaEvents);
    else
        CachedLiveOpsEvents.reset();
    BaseLiveOpsEventManager::OnGridUpdate(configuration);
}

void FloorIsLavaManager::OnStateExit(BaseGameState* nextState, const Payload&) {
    // A configuration is tried when the player heads home or to no state at all; an exit towards
    // any other state leaves the event as it is.
    if (IsHomeOrNone(nextState)) TryParseAndApplyConfiguration();
}

bool FloorIsLavaManager::Enabled() {
    return TutorialManager->AreInitialTutorialsDone() && BaseLiveOpsEventManager::Enabled();
}

std::shared_ptr<FloorIsLavaConfig> FloorIsLavaManager::FloorIsLavaConfig() const {
    // Gives null both when there is no configuration and when the current one is of another type,
    // so callers test the result. Need is the counterpart for code that cannot go on without the
    // event.
    return std::dynamic_pointer_cast<Brisklane::FloorIsLavaConfig>(Configuration());
}

FloorIsLavaConfig& FloorIsLavaManager::Need() const {
    // The reference handed out owns nothing: it is good only while the configuration is still held
    // elsewhere, so do not keep it across a change of configuration.
    auto* event = Engine::CastTo<Brisklane::FloorIsLavaConfig>(Configuration().get());
    if (!event) throw std::logic_error("FloorIsLavaManager: there is no event");
    return *event;
}

void FloorIsLavaManager::TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) {
    auto event = std::dynamic_pointer_cast<Brisklane::FloorIsLavaConfig>(configuration);
    if (!event) return;
    // Has to come before the steps below, because StartFloorIsLavaEvent, ApplyTheme and their
    // helpers fetch the event through Need, which would throw or return the previous one.
    SetConfiguration(event);
    for (const auto& milestone : event->FloorIsLavaMilestones) {
        // The list holds copies of the two shared pointers, but they point at the milestone's own
        // rewards, so the sprite set here reaches the event. Either reward may be null.
        for (const auto& reward : {milestone->FirstReward, milestone->SecondReward}) {
            if (!reward || reward->Type != RewardType::Character) continue;
            // The old picture is released before the pointer to it is overwritten; afterwards
            // nothing here could reach it.
            DisposePicture(reward->CachedSprite);
            reward->CachedSprite = CharacterManager->GetSpriteForCharacter(reward->CurrencyId);
        }
    }
    // Restores the claimed marks and the start time, so it runs before UpdateRewardsState looks at
    // the rewards. The false there keeps analytics events from being sent for states that are
    // merely being restored.
    StartFloorIsLavaEvent();
    UpdateRewardsState(false);
    ApplyTheme();
    CheckRewardsForFallback();
    OnStoreIapsChange();
}

namespace {

/// What a new entry sets afresh: the player's place in the event, every key but the bought pass.
constexpr std::string_view PlaceKeys[] = {
    "FloorIsLavaManager.Hash",
    "FloorIsLavaManager.StartTime",
    "FloorIsLavaManager.Intro",
    "FloorIsLavaManager.ShouldSendStartEvent",
    "FloorIsLavaManager.ShouldShowNewEventPopup",
    "FloorIsLavaManager.NextNewEventPopupShowTime",
    "FloorIsLavaManager.LastUnlockedMilestoneIndex",
    "FloorIsLavaManager.LastCachedTokensAmount",
    "FloorIsLavaManager.CharacterSkinsClaimedDuringEvent",
    "FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes",
    "FloorIsLavaManager.ClaimedMilestonePassRewardIndexes",
    "FloorIsLavaManager.UnclaimedRewardsIds",
    "FloorIsLavaManager.UnclaimedRewardAmounts",
    "FloorIsLavaManager.UnclaimedCharacterSkinIds",
    "FloorIsLavaManager.UnclaimedRewardsTheme",
    "FloorIsLavaManager.UnclaimedMilestoneFreeRewardIndexes",
    "FloorIsLavaManager.UnclaimedMilestonePassRewardIndexes",
    "FloorIsLavaManager.RemainingFreeCharacterAttempts",
    "FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime",
    "FloorIsLavaManager.NextFreeCharacterAttemptsResetTime",
    "FloorIsLavaManager.FreeCharacterAttemptsDay",
    "FloorIsLavaManager.TotalRuns",
    "FloorIsLavaManager.TotalFinishedRuns",
};

} // namespace

void FloorIsLavaManager::StartFloorIsLavaEvent() {
    FarMeeting meeting(*Preferences, "FloorIsLavaManager");
    // Comes before the hash is compared, since the hash is itself one of the PlaceKeys that this
    // step may put back; comparing first would judge the entry by the wrong one.
    meeting.UndoIfPutRight(PlaceKeys);
    const std::optional<int> givenBack = meeting.TakeGivenBack();
    if (Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, Keys::Hash, Need().Hash)) {
        LoadPreferences();
        // The entry that a far clock, now put right, took the place of runs again with the tokens it had.
        if (givenBack) FarMeeting::GiveBack(*CurrencyManager, CurrencyTable::FloorIsLavaTokenCurrencyId, *givenBack);
    } else {
        // Must precede the reset, which overwrites these keys and clears the token balance passed
        // in here.
        meeting.BeforeNewEntry(PlaceKeys, GetCurrentTokensAmount());
        ResetPreferences();
    }
    // Both branches above have set event.StartTime by now, and SetEndTime works from it.
    SetEndTime();
}

void FloorIsLavaManager::ResetPreferences() {
    Brisklane::FloorIsLavaConfig& event = Need();
    // Read once, so the start time and the first popup time are the same moment. As
    // CanShowNewEventPopup compares with less-or-equal, the time gate is open from the start of a
    // new entry.
    const EventTime now = EventTime::Now();
    SetIntroEnabled(true);
    _skinsClaimedDuringEvent.clear();
    Preferences->Set(Keys::ShouldSendStartEvent, true);
    event.StartTime = now;
    SetShouldShowNewEventPopup(true);
    SetNextNewEventPopupShowTime(now);
    _lastUnlockedMilestone.reset();
    SetTotalRuns(0);
    SetTotalFinishedRuns(0);
    // Records which entry the saved place belongs to. On the next launch the same hash leads to
    // LoadPreferences, and a different one leads back here.
    Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, Keys::Hash, event.Hash);
    if (EventTime::FromSaved(Preferences->GetDateTime(Keys::StartTime)) != now)
        Preferences->Set(Keys::StartTime, now.Moment());
    SetRemainingFreeCharacterAttempts(event.MaxFreeCharacterAttempts);
    SetNextFreeCharacterAttemptsCooldownTime(EventTime());
    CountFreeCharacterAttemptsDay();
    ResetTokenCurrency();
    // Field and preference are zeroed together, as LoadPreferences later refills the field from
    // the preference.
    LastCachedTokensAmount = 0;
    Preferences->Set(Keys::LastCachedTokensAmount, int64_t{0});
    // Only a different event takes away what the last one paid; the snapshot of what it still owes goes with it.
    for (const std::string* key :
         {&Keys::LastUnlockedMilestoneIndex, &Keys::UnclaimedRewardsTheme, &Keys::UnclaimedRewardsIds,
          &Keys::UnclaimedRewardAmounts, &Keys::UnclaimedCharacterSkinIds, &Keys::UnclaimedFree, &Keys::UnclaimedPass,
          &Keys::CharacterSkinsClaimedDuringEvent})
        Preferences->CheckAndRemove(*key);
    // These lists are stored twice, so the copy goes as well; one left behind could be read as
    // claims on the new event's rungs.
    for (const std::string* key : {&Keys::ClaimedFree, &Keys::ClaimedPass})
        Enterprise::SavedDataDamage::RemoveWithCopy(*Preferences, *key);
    Preferences->Save();
}

EventTime FloorIsLavaManager::SavedStart(const Brisklane::FloorIsLavaConfig& event) {
    // Either zone's stamp: an older build kept the local clock's reading, a newer one the moment.
    return event.ReadPlayersStart(*Preferences, Keys::StartTime, Brisklane::FloorIsLavaConfig::StartStamp::Moment);
}

void FloorIsLavaManager::LoadPreferences() {
    Brisklane::FloorIsLavaConfig& event = Need();
    event.StartTime = SavedStart(event);
    LastCachedTokensAmount = Preferences->GetLong(Keys::LastCachedTokensAmount, 0);
    _skinsClaimedDuringEvent = GetList(Keys::CharacterSkinsClaimedDuringEvent);
    // -1 stands for no rung unlocked yet, which is why the loop below checks for last >= 0.
    const int last = Preferences->GetInt(Keys::LastUnlockedMilestoneIndex, -1);
    _lastUnlockedMilestone.reset();
    // The claimed rewards are restored even before the progression screen has stored a rung: otherwise a relaunch
    // would find them unclaimed again and pay them a second time. They are kept twice; with neither copy whole, every
    // rung reads as claimed. An entry that is not a number is ignored: a damaged preference must not keep the event
    // from loading.
    auto indices = [&](const std::string& key) {
        std::vector<int> result;
        // An empty optional means that neither copy could be read, which differs from an empty
        // list, where nothing has been claimed.
        const auto claimed =
            Enterprise::SavedDataDamage::ReadPaidList(*Preferences, key, Enterprise::Outside::MostEntriesOfAList);
        if (!claimed) {
            // Told once: the list is whole again, every rung in it.
            std::vector<std::string> every;
            // With rungs 0, 1 and 2 the result becomes 0, 1, 2 and the texts "0", "1", "2" are
            // written back, so the next launch reads an ordinary list.
            for (const auto& milestone : event.FloorIsLavaMilestones) {
                result.push_back(milestone->MilestoneIndex);
                every.push_back(std::to_string(milestone->MilestoneIndex));
            }
            Enterprise::SavedDataDamage::WritePaidList(*Preferences, key, every);
        }
        // When the list could not be read this loop runs over an empty vector, leaving the result
        // filled above. A readable list of "3", "x", "5" gives 3 and 5.
        for (const auto& text : claimed.value_or(std::vector<std::string>()))
            if (const auto index = Engine::TryParseInt(text)) result.push_back(*index);
        return result;
    };
    const std::vector<int> free = indices(Keys::ClaimedFree);
    const std::vector<int> pass = indices(Keys::ClaimedPass);
    for (const auto& milestone : event.FloorIsLavaMilestones) {
        const int i = milestone->MilestoneIndex;
        // Rungs are matched by their MilestoneIndex, not by position in the ladder. Indexes with
        // no rung in the event are ignored, and rewards not listed keep the state they had.
        if (std::ranges::find(free, i) != free.end() && milestone->FirstReward)
            milestone->FirstReward->RewardState = FloorIsLavaRewardState::Claimed;
        if (std::ranges::find(pass, i) != pass.end() && milestone->SecondReward)
            milestone->SecondReward->RewardState = FloorIsLavaRewardState::Claimed;
        // If the saved index matches no rung, the last unlocked milestone stays null.
        if (last >= 0 && i == last) _lastUnlockedMilestone = milestone;
    }
}

void FloorIsLavaManager::ClearConfiguration() {
    // A configuration without the event, such as a server's partial answer, keeps what the event has paid with its
    // hash, so that the same entry coming back does not pay its rungs again; and it keeps the snapshot of what is
    // still owed until home has paid it, so that a kill before then loses nothing.
    Preferences->CheckAndRemove(Keys::LastUnlockedMilestoneIndex);
    // Since the hash stays, the same entry coming back takes the loading path in
    // StartFloorIsLavaEvent, where the removed index then reads as -1.
    Preferences->Save();
}

FloorIsLavaThemeConfig* FloorIsLavaManager::GetFloorIsLavaThemConfigByTheme(FloorIsLavaTheme theme) const {
    // The first match wins and null entries are skipped. The caller gets a pointer into the global
    // config, or null where no theme matches, which it has to check.
    for (auto* config : GlobalFloorIsLavaConfig->ThemeConfigs)
        if (config && config->Theme == theme) return config;
    return nullptr;
}

void FloorIsLavaManager::ApplyTheme() {
    Brisklane::FloorIsLavaConfig& event = Need();
    _theme = GetFloorIsLavaThemConfigByTheme(event.Theme);
    // A theme without a config stops the event's setup here with an exception, before any of the
    // theme's values are copied.
    if (!_theme)
        throw std::runtime_error("No configuration found for theme '" + std::string(Engine::EnumName(event.Theme)) +
                                 "'");
    event.GachaBackground = _theme->LuckyCardsBackground;
    event.GachaCardBackIcon = _theme->LuckyCardsBackIcon;
    event.GachaCardBack = _theme->LuckyCardsCardBack;
    event.GachaTitleTextColor = ColorPairData{_theme->LuckyCardsTitleColor, _theme->LuckyCardsTitleOutlineColor};
    event.HeaderTextStyleConfig = TextStyleConfig(_theme->HeaderTextStyle);
}

void FloorIsLavaManager::SetEndTime() {
    Brisklane::FloorIsLavaConfig& event = Need();
    // Relies on StartTime having been set by ResetPreferences or LoadPreferences.
    event.SetPersonalStart(event.StartTime);
}

std::string FloorIsLavaManager::FreeCharacterId() const {
    const auto event = FloorIsLavaConfig();
    // An empty text means that there is no event, so callers can ask at any time.
    return event ? event->FreeCharacterId : std::string();
}

std::string FloorIsLavaManager::PremiumCharacterId() const {
    const auto event = FloorIsLavaConfig();
    return event ? event->PremiumCharacterId : std::string();
}

bool FloorIsLavaManager::ShouldShowX2Image() const {
    const auto event = FloorIsLavaConfig();
    return event && event->ShouldShowX2Image;
}

int FloorIsLavaManager::HardCurrencyLavaPassPrice() const {
    return GlobalFloorIsLavaConfig->HardCurrencyLavaPassPrice;
}

int FloorIsLavaManager::FreeCharacterAttemptNoAdsPrice() const {
    return GlobalFloorIsLavaConfig->FreeCharacterAttemptNoAdsPrice;
}

// Who is offered the event

bool FloorIsLavaManager::CanShowEntryButton() {
    // Without a yard manager the yard does not count against the button. With one, the button is
    // hidden on a special mode yard and on a yard that is not both unlocked and downloaded.
    if (YardManager && (YardManager->IsOnSpecialModeYard() || !YardManager->IsCurrentYardUnlockedAndDownloaded()))
        return false;
    return Enabled();
}

bool FloorIsLavaManager::EnoughRunsCompleted() const {
    // Reaching the number is enough: with 3 runs required, the third completed run already
    // qualifies.
    return TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() >= Need().RequiredNumberOfRuns;
}

bool FloorIsLavaManager::IsTutorialDone() const {
    return TutorialManager->IsFloorIsLavaTutorialDone();
}

void FloorIsLavaManager::TryCompleteTutorial() {
    if (!IsTutorialDone()) TutorialManager->SetTutorialDone(TutorialSecondaryStage::FloorIsLavaTutorial);
}

bool FloorIsLavaManager::IntroEnabled() {
    // Preferences are read on the first call only; after that the answer comes from memory, which
    // SetIntroEnabled keeps in step with the stored value.
    if (!_introEnabled) _introEnabled = Preferences->GetBool(Keys::Intro, false);
    return *_introEnabled;
}

void FloorIsLavaManager::SetIntroEnabled(bool enabled) {
    _introEnabled = enabled;
    Preferences->Set(Keys::Intro, enabled);
    Preferences->Save();
}

bool FloorIsLavaManager::ShouldShowNewEventPopup() const {
    return Preferences->GetBool(Keys::ShouldShowNewEventPopup, false);
}

void FloorIsLavaManager::SetShouldShowNewEventPopup(bool show) {
    Preferences->Set(Keys::ShouldShowNewEventPopup, show);
    Preferences->Save();
}

EventTime FloorIsLavaManager::NextNewEventPopupShowTime() const {
    return EventTime::FromSaved(Preferences->GetDateTime(Keys::NextNewEventPopupShowTime));
}

void FloorIsLavaManager::SetNextNewEventPopupShowTime(EventTime time) {
    Preferences->Set(Keys::NextNewEventPopupShowTime, time);
    Preferences->Save();
}

bool FloorIsLavaManager::CanShowNewEventPopup() {
    // The order matters: CanShowEntryButton goes first so that EnoughRunsCompleted, which throws
    // without an event, is skipped when the button is hidden. Until the tutorial is done the
    // stored popup flag is not consulted, but the next show time holds in either case.
    return CanShowEntryButton() && EnoughRunsCompleted() && (!IsTutorialDone() || ShouldShowNewEventPopup()) &&
           NextNewEventPopupShowTime() <= EventTime::Now();
}

bool FloorIsLavaManager::IsNotificationAllowed() {
    // Besides passing the entry checks, the player needs something to come back for: a free
    // attempt left, or a reward or character skin still unclaimed.
    return CanShowEntryButton() && EnoughRunsCompleted() &&
           (RemainingFreeCharacterAttempts() > 0 || !_unclaimedRewards.empty() || !_unclaimedCharacterSkins.empty());
}

void FloorIsLavaManager::TrySendStartEvent() {
    // ResetPreferences raises this flag and it is lowered below, so relaunching during the same
    // entry does not send the event again.
    if (!Preferences->GetBool(Keys::ShouldSendStartEvent, false)) return;
    if (const auto event = FloorIsLavaConfig()) FloorIsLavaBqEvents::AddBqEventEventStart(*event);
    Preferences->Set(Keys::ShouldSendStartEvent, false);
    Preferences->Save();
}

BaseGameState* FloorIsLavaManager::GetFirstFloorIsLavaState(int additionalTokens) const {
    if (!GameStateManager) return nullptr;
    const auto first = FirstMilestone();
    // The extra tokens let a caller count some that are not in the balance yet. With a first rung
    // at 100 and a balance of 80, passing 20 makes exactly 100, which counts as progress and leads
    // to the progression screen.
    const bool progressed = first && GetCurrentTokensAmount() + additionalTokens >= first->RequiredTokens;
    // A finished tutorial is enough by itself, even with no tokens. The caller gets a plain
    // pointer and does not own the state.
    return &*(IsTutorialDone() || progressed ? ProgressionState : CharacterSelectionState);
}

void FloorIsLavaManager::SaveUserState() {
    PersistenceManager->Save(Enterprise::PersistenceType::Disk);
}

// Preference lists are JSON arrays of strings.

std::vector<std::string> FloorIsLavaManager::GetList(const std::string& key) const {
    const auto text = Preferences->GetStringOrNull(key);
    // A key never written and one holding empty text both read as an empty list, without reaching
    // the parser.
    if (!text || text->empty()) return {};
    try {
        return Json::ReadKept<std::vector<std::string>>(*text, fmt::format("The stored \"{}\"", key));
    } catch (const std::exception&) {
        return {}; // a damaged list reads as none rather than failing the event's start
    }
}

void FloorIsLavaManager::SetList(const std::string& key, const std::vector<std::string>& values) {
    // Only sets the value; unlike the setters above it does not call Save, so a caller that needs
    // it on disk at once has to do that itself.
    Preferences->Set(key, Json::Serialize(values));
}

} // namespace Korvalen::Brisklane
