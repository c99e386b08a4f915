/*
 * Runs the extraction event: it picks an entry from the backend's list, checks it into a
 * configuration, and sells the rewards of its tracks for collected character parts. OnGridUpdate
 * stores the list, GetNewConfig copies the chosen entry, and TryApplyConfiguration fills the
 * configuration from that copy, so they depend on this order. The player's progress lives in
 * _rewardStates, which Init loads before the base class starts and TryResetEventState clears for a
 * new week. Preferences hold that progress twice, as tracks and as paid positions, so that a
 * damaged track can be rebuilt on loading.
 */
#include "modes/extraction/ExtractionModeManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/ExtractionModeRecords.h"
#include "data/common/CachedSprite.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/EventWindow.h"
#include "data/modes/ExtractionModeConfig.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "data/run/ExtractionPickupsConfig.h"
#include "data/run/RunnerEntryData.h"
#include "engine/core/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/FarMeeting.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/placeables/PlaceableObject.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Entries = std::vector<Config::ExtractionModeBackendConfig>;
using PartType = ExtractionCharacterPartType;

// The type is matched in any letter case, the value exactly: "Addon" with "free-vault" gives
// FreeVault. Every other add-on value is taken for a character id, which ParseReward then looks
// up, so a misspelt vault is treated as a character and not as a vault.
std::optional<RewardType> ParseRewardType(std::string_view type, std::string_view value) {
    const std::string upper = Engine::ToUpper(type);
    if (upper == "CURRENCY") return RewardType::Currency;
    if (upper != "ADDON") return std::nullopt;
    if (value == "diamond-vault") return RewardType::DiamondVault;
    if (value == "free-vault") return RewardType::FreeVault;
    return RewardType::Character;
}

// The match is exact, so "Hybrid" or a missing mode gives Invalid. Apply stores that value and
// does not refuse the event for it.
ExtractionGameMode MapToGameMode(std::string_view mode) {
    if (mode == "hybrid") return ExtractionGameMode::HybridMode;
    if (mode == "hardcore") return ExtractionGameMode::HardcoreMode;
    return ExtractionGameMode::Invalid;
}

// Only 1, 2 and 3 name a stage; Apply refuses the whole event when a number comes back as Invalid.
ExtractionModeStage MapToStage(int stageId) {
    switch (stageId) {
    case 1: return ExtractionModeStage::Stage1;
    case 2: return ExtractionModeStage::Stage2;
    case 3: return ExtractionModeStage::Stage3;
    default: return ExtractionModeStage::Invalid;
    }
}

// Empty for a number other than 0 and 1, upon which ParseRewards gives up the whole list.
std::optional<PartType> PartTypeOf(int definition) {
    if (definition == 0) return PartType::Type0;
    if (definition == 1) return PartType::Type1;
    return std::nullopt;
}

// An invalid reference gives null and no wrapper, here and in TryGetMesh, so users of the theme
// must check before they draw, as ExtractionCharacterPartPickup does with its mesh.
std::shared_ptr<CachedSprite> TryGetSprite(const AssetReference& reference) {
    return reference.IsValid() ? std::make_shared<CachedSprite>(reference.ResourcePath) : nullptr;
}

std::shared_ptr<Enterprise::CachedMesh> TryGetMesh(const AssetReference& reference) {
    return reference.IsValid() ? std::make_shared<Enterprise::CachedMesh>(reference.ResourcePath) : nullptr;
}

ExtractionModeCharacterPartAsset LoadCharacterPartAsset(const CharacterPartConfig& part) {
    return {.SpriteAsset = TryGetSprite(part.CharacterPartSprite), .PlaceableMesh = TryGetMesh(part.CharacterPartMesh)};
}

} // namespace

ExtractionModeManager::ExtractionModeManager() {
    Tag = "ExtractionModeManager";
}

std::span<const std::string_view> ExtractionModeManager::OwnedCurrencies() const {
    // Static, because the returned span only points at the array, which has to outlive the call.
    static constexpr std::string_view Owned[] = {CurrencyTable::ExtractionCharacterPartType0Id,
                                                 CurrencyTable::ExtractionCharacterPartType1Id};
    return Owned;
}

namespace {

/// The player's place in the week: the event met, its start, the tracks' progress and whether it opened itself.
constexpr std::string_view WeekKeys[] = {ExtractionModeManager::EventIdKey, ExtractionModeManager::EventStartTimeKey,
                                         ExtractionModeManager::RewardStateKey, ExtractionModeManager::AutoOpenedKey};

/// A far clock's meeting for each part's balance: the first also keeps the week's keys.
FarMeeting MeetingOf(Enterprise::IPreferences& preferences, const char* part) {
    // The part's id makes the name differ for each balance, so that the two meetings do not share
    // one.
    return {preferences, fmt::format("ExtractionMode.{}", part)};
}

// The ids are compared as text, since equal ids need not be the same pointer. The other part gets
// an empty span, so the week's keys go with one meeting and are not handled twice.
std::span<const std::string_view> KeysKeptWith(const char* part) {
    return std::string_view(part) == CurrencyTable::ExtractionCharacterPartType0Id
               ? std::span<const std::string_view>(WeekKeys)
               : std::span<const std::string_view>();
}

// TryResetEventState pairs its given-back amounts with this array by index.
constexpr const char* Parts[] = {CurrencyTable::ExtractionCharacterPartType0Id,
                                 CurrencyTable::ExtractionCharacterPartType1Id};

} // namespace

void ExtractionModeManager::Init(TokenPickupsConfig* pickups) {
    Tag = "ExtractionModeManager";
    CurrencyManager->AddCurrencyOwner(*this, Life());
    // A week that a far clock, now put right, took the place of comes back before it is read.
    for (const char* part : Parts) MeetingOf(*Preferences, part).UndoIfPutRight(KeysKeptWith(part));
    try {
        // Copies the preferences into members, so anything put back into the preferences after
        // this call would go unseen.
        LoadSavedState();
    } catch (const std::exception&) {
        // A save that cannot be read at all: starting afresh is all that can be done.
        ClearSavedData();
    }
    // The game state manager may be unset; the event then starts all the same, without the reread
    // on leaving a state.
    if (GameStateManager) GameStateManager->OnStateExit.Add(this, &ExtractionModeManager::OnStateExit);
    // Comes last, so that the saved week is already in memory if the base class applies a
    // configuration at once: TryResetEventState compares the two.
    BaseLiveOpsEventManager::Init(pickups);
}

bool ExtractionModeManager::EnablePrecondition() const {
    // Two runs are not enough; the event is possible from the third on.
    return PersistenceManager->UserEntity()->NumberOfAllRuns > 2;
}

// A set _config is not proof of a good one, as TryApplyConfiguration assigns it before Apply has
// checked the entry. _hasValidConfig is raised only after those checks.
bool ExtractionModeManager::Enabled() {
    return EnablePrecondition() && _config && _config->Enabled() && _hasValidConfig;
}

EventTime ExtractionModeManager::EndTime() const {
    return _config ? _config->EndTime : EventTime();
}

std::optional<std::string> ExtractionModeManager::LiveOpsEventId() const {
    return _config ? std::optional(_config->Id) : std::nullopt;
}

// The list is replaced before the base class sees the update, so a call to GetNewConfig from there
// reads the new entries. A document without the section drops the old list and does not keep it.
void ExtractionModeManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto& kv = configuration.ConfigKv;
    if (kv && kv->NewLiveOpsEvents && kv->NewLiveOpsEvents->ExtractionModeConfig)
        CachedLiveOpsEvents = std::make_shared<const Entries>(*kv->NewLiveOpsEvents->ExtractionModeConfig);
    else
        CachedLiveOpsEvents.reset();
    BaseLiveOpsEventManager::OnGridUpdate(configuration);
}

// A next state that is neither home nor none does not reread the configuration here, so moving on
// into a run does not swap the event by this path.
void ExtractionModeManager::OnStateExit(BaseGameState* nextState, const Payload&) {
    if (IsHomeOrNone(nextState)) TryParseAndApplyConfiguration();
}

// Besides returning the id and window, this leaves the whole entry in _activeBeConfig, from which
// Apply reads the rest. It is a copy because the found pointer leads into CachedLiveOpsEvents,
// which the next OnGridUpdate replaces.
std::shared_ptr<BaseLiveOpsEventConfig> ExtractionModeManager::GetNewConfig() {
    const Config::ExtractionModeBackendConfig* entry = FindActivatedConfig(Engine::Clock::UnixMilliseconds());
    if (!entry) return nullptr;
    _activeBeConfig = std::make_shared<Config::ExtractionModeBackendConfig>(*entry);
    auto config = std::make_shared<ExtractionModeLiveOpsConfig>();
    config->Id = entry->Id.value_or("");
    // Chosen by the moments of its window, and measured by them on the local clock that the screens count down on.
    config->SetWindow(Need(EventWindow::Read(entry->StartTime, entry->EndTime)));
    config->SetPersonalStart(config->StartWindowTime());
    return config;
}

// Sorting by start lets the earlier entry win while two overlap, and an end counts as already
// over. With windows 10 to 20 and 15 to 30, the time 17 gives the first and 20 gives the second; 9
// gives none, and so does 30. The result points into the cached list and is good only as long as
// that list.
const Config::ExtractionModeBackendConfig* ExtractionModeManager::FindActivatedConfig(int64_t now) {
    const auto* entries = CachedLiveOpsEvents.get();
    if (!entries || entries->empty()) return nullptr;
    std::vector<const Config::ExtractionModeBackendConfig*> sorted;
    for (const auto& entry : *entries) {
        // An entry with an unreadable window is reported and skipped, so it does not take the
        // others down with it.
        if (EventWindow::Read(entry.StartTime, entry.EndTime))
            sorted.push_back(&entry);
        else
            EventWindow::ReportRefused("extraction");
    }
    if (sorted.empty()) return nullptr;
    std::ranges::sort(sorted, [](const auto* a, const auto* b) { return a->StartTime < b->StartTime; });
    if (now < sorted.front()->StartTime) return nullptr;
    const auto running = std::ranges::find_if(sorted, [now](const auto* entry) { return entry->EndTime > now; });
    return running == sorted.end() ? nullptr : *running;
}

// Ends either with a checked configuration and _hasValidConfig set, or with everything cleared: a
// refused entry leaves neither itself nor the one before it in force. The look for the event is
// found by id in the grid's own configuration, so an id that is unknown there is refused even if
// the backend's entry is otherwise complete.
void ExtractionModeManager::TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) {
    auto config = std::dynamic_pointer_cast<ExtractionModeLiveOpsConfig>(configuration);
    if (!config || !_activeBeConfig) return ClearConfiguration();
    _localEventConfig = Need(DefaultGridConfig->ExtractionModeConfig).GetEventConfig(config->Id);
    try {
        Outside::Known(_localEventConfig != nullptr, "The event", config->Id);
        _config = config;
        SetConfiguration(config);
        Apply(*config);
    } catch (const Outside::RefusedError& refused) {
        Outside::Refuse(fmt::format("The extraction event \"{}\"", config->Id), refused);
        return ClearConfiguration();
    }
    _hasValidConfig = true;
    // Reached only by an accepted entry, so a refused one costs the player neither parts nor
    // progress.
    TryResetEventState();
}

// Fills the configuration in place and throws at the first thing it cannot use. Nothing filled in
// by then is undone here, since TryApplyConfiguration clears the whole configuration when it
// catches the refusal. It needs _activeBeConfig and _localEventConfig to be set.
void ExtractionModeManager::Apply(ExtractionModeLiveOpsConfig& config) {
    const Config::ExtractionModeBackendConfig& entry = *_activeBeConfig;
    const std::string trial = entry.TrialCharacterId.value_or("");
    Outside::Known(CharacterManager->CharacterCustomizationExists(trial), "The trial character", trial);
    config.TrialCharacterId = trial;

    const auto& gamePlay = entry.GamePlay;
    config.GameMode = MapToGameMode(gamePlay ? gamePlay->Mode.value_or("") : "");
    if (gamePlay && gamePlay->LevelGeneration) {
        for (const auto& stage : *gamePlay->LevelGeneration) {
            const ExtractionModeStage id = MapToStage(stage.StageId);
            // Stages 1, 2 and again 2 refuse the event, since the later entry would otherwise
            // overwrite the lengths of the earlier one.
            if (id == ExtractionModeStage::Invalid || config.LevelGeneration.contains(id))
                throw Outside::RefusedError("The stage \"{}\" is unknown or given twice", stage.StageId);
            // A turn of no blocks, or fewer, would end at every block and give the track no length.
            if (stage.LevelBlocksInRound < 1)
                throw Outside::RefusedError("The stage \"{}\" has {} blocks in a turn (\"bn\"), not 1 or more",
                                            stage.StageId, stage.LevelBlocksInRound);
            config.LevelGeneration[id] = {.BlocksPerTurn = stage.LevelBlocksInRound, .TurnsPerStage = stage.TotalRound};
        }
    }

    std::optional<std::vector<ExtractionModeRewards>> rewards = ParseRewards(entry);
    if (!rewards || rewards->empty())
        throw Outside::RefusedError("Its rewards make no track of a character and its parts, one for each part");
    config.Rewards = std::move(*rewards);
    // The theme is loaded last, so no theme wrappers are made for an event whose rewards were
    // refused.
    config.ThemeAssets = LoadThemeAssets(*_localEventConfig);
}

std::shared_ptr<ExtractionModeThemeAssets>
ExtractionModeManager::LoadThemeAssets(const ExtractionModeEventConfig& look) const {
    auto theme = std::make_shared<ExtractionModeThemeAssets>();
    theme->Background = TryGetSprite(look.BackgroundSprite);
    theme->DefaultHeader = TryGetSprite(look.DefaultHeaderSprite);
    theme->CharacterPartType0Asset = LoadCharacterPartAsset(look.CharacterPartType0);
    theme->CharacterPartType1Asset = LoadCharacterPartAsset(look.CharacterPartType1);
    return theme;
}

// The entry, its look and the configuration built from them are dropped together, because Apply
// reads them as one set. The saved week is left alone: only TryResetEventState decides whether it
// is over.
void ExtractionModeManager::ClearConfiguration() {
    BaseLiveOpsEventManager::ClearConfiguration();
    // The check keeps a configuration that was already disposed from being disposed twice.
    if (_config && !_config->Disposed()) _config->Dispose();
    _hasValidConfig = false;
    _config = nullptr;
    _activeBeConfig = nullptr;
    _localEventConfig = nullptr;
}

// Groups and part definitions are paired by index, so their counts must match. Two groups with
// definitions 0 and 1 give a Type0 and a Type1 track; one definition for two groups, or a
// definition of 2, gives no list at all, not a shorter one.
std::optional<std::vector<ExtractionModeRewards>>
ExtractionModeManager::ParseRewards(const Config::ExtractionModeBackendConfig& entry) {
    const auto& groups = entry.Rewards;
    const auto& definitions = entry.RewardCurrencyTypeDefinition;
    if (!groups || groups->empty() || !definitions || definitions->size() != groups->size()) return std::nullopt;
    std::vector<ExtractionModeRewards> parsed;
    for (size_t index = 0; index < groups->size(); ++index) {
        std::optional<ExtractionModeRewards> group = ParseRewardGroup((*groups)[index]);
        // A part type other than the two would leave a track that nothing can pay for.
        const std::optional<PartType> type = PartTypeOf((*definitions)[index]);
        if (!group || !type) return std::nullopt;
        group->CurrencyType = *type;
        parsed.push_back(std::move(*group));
    }
    return parsed;
}

// The first reward is the character and the rest repeat in order, so at least two are needed: a
// character, a currency and a vault make one character reward and a loop of two. Without a loop,
// nothing would be left to sell once the character is had.
std::optional<ExtractionModeRewards>
ExtractionModeManager::ParseRewardGroup(const std::vector<Config::ExtractionModeBackendReward>& group) {
    if (group.size() < 2) return std::nullopt;
    ExtractionModeRewards rewards;
    rewards.CharacterReward = ParseCharacterReward(group.front());
    if (!rewards.CharacterReward) return std::nullopt;
    for (size_t index = 1; index < group.size(); ++index) {
        auto reward = ParseReward(group[index]);
        if (!reward) return std::nullopt;
        rewards.LoopingRewards.push_back(std::move(reward));
    }
    return rewards;
}

// Null means that the reward could be read but is not a character, which makes ParseRewardGroup
// refuse the group.
std::shared_ptr<ExtractionModeReward>
ExtractionModeManager::ParseCharacterReward(const Config::ExtractionModeBackendReward& entry) {
    auto reward = ParseReward(entry);
    if (reward && reward->Type == RewardType::Character) return reward;
    if (reward && reward->CachedSprite) reward->CachedSprite->Dispose();
    return nullptr;
}

// Builds one reward and checks its currency or character first, so that a bad id stops the event
// while it is being configured and not when the player pays. Only a currency takes its amount from
// the entry; characters and vaults are single whatever the entry says.
std::shared_ptr<ExtractionModeReward>
ExtractionModeManager::ParseReward(const Config::ExtractionModeBackendReward& entry) {
    const std::string value = entry.Value.value_or("");
    const std::optional<RewardType> type = ParseRewardType(entry.Type.value_or(""), value);
    // Must stand before the switch, which reads the optional without another check.
    Outside::Known(type.has_value(), "The kind of reward", entry.Type.value_or(""));
    std::shared_ptr<ExtractionModeReward> reward;
    switch (*type) {
    case RewardType::Currency:
        Outside::Known(BrskCurrencyManager::IsValidCurrency(value), "The currency", value);
        if (!entry.Amount) throw Outside::RefusedError("The reward of {} names no amount", value);
        // The parts that a player collects buy it, so it pays something.
        reward = std::make_shared<ExtractionModeReward>(
            value, Outside::Paid(*entry.Amount, fmt::format("The reward of {}", value)), RewardType::Currency);
        break;
    case RewardType::Character:
        Outside::Known(CharacterManager->CharacterCustomizationExists(value), "The reward", value);
        reward = std::make_shared<ExtractionModeReward>(value, 1, RewardType::Character);
        reward->CachedSprite = CharacterManager->GetSpriteForCharacter(value);
        break;
    default: reward = std::make_shared<ExtractionModeReward>(value, 1, *type); break;
    }
    // Set for every kind alike; CollectReward takes this many parts of the track's own type.
    reward->Price = entry.Price;
    return reward;
}

// Compares the saved week with the accepted entry and either goes on with it or starts a new one.
// Both the id and the start must match, so an event that returns under its old id at another start
// begins afresh.
void ExtractionModeManager::TryResetEventState() {
    const int64_t start = _config->StartTime.Moment().ToUnixMilliseconds();
    std::optional<int> givenBack[std::size(Parts)];
    for (size_t part = 0; part < std::size(Parts); ++part)
        givenBack[part] = MeetingOf(*Preferences, Parts[part]).TakeGivenBack();
    // The week is the start that it was met at: a start that is no number is read as the running week's, and an id
    // damaged beside the running week's start keeps that week, so that damage to either takes no part nor pays a
    // reward again.
    if (Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, EventStartTimeKey, start))
        _currentEventStartTime = start;
    // The start decides when the two disagree: with equal starts, a saved id "a" beside a
    // configured "b" keeps the balances and tracks, and only the id changes to "b".
    if (_currentEventStartTime == start && _currentStateEventId != _config->Id) {
        Enterprise::SavedDataDamage::Report(EventIdKey,
                                            fmt::format("\"{}\" names no entry of the running week's start, "
                                                        "and reads as the running one's",
                                                        _currentStateEventId));
        _currentStateEventId = _config->Id;
        Preferences->Set(EventIdKey, _currentStateEventId);
        Preferences->Save();
    }
    // Returning here is what keeps a week from being reset, and its start event sent again, each
    // time the configuration is reapplied.
    if (_currentStateEventId == _config->Id && _currentEventStartTime == start) {
        // The week that a far clock took the place of runs again with the parts it had.
        for (size_t part = 0; part < std::size(Parts); ++part)
            if (givenBack[part]) FarMeeting::GiveBack(*CurrencyManager, Parts[part], *givenBack[part]);
        return;
    }
    const auto state = CurrencyManager->CurrencyState();
    // The balances are handed over before ResetCharacterPartCurrencies empties them; the other way
    // round, each meeting would be told 0. An account that does not exist counts as 0.
    for (const char* part : Parts)
        MeetingOf(*Preferences, part)
            .BeforeNewEntry(KeysKeptWith(part), state && state->HasAccount(part) ? state->GetBalance(part) : 0);
    ResetCharacterPartCurrencies();
    _currentStateEventId = _config->Id;
    _currentEventStartTime = start;
    // Both tracks start with no character collected and no looping rewards, including a type for
    // which the event has no group. SaveData must follow this, or the old tracks would be stored
    // under the new start.
    _rewardStates.clear();
    for (const PartType type : {PartType::Type0, PartType::Type1}) _rewardStates[type] = {.CurrencyType = type};
    SaveData();
    SetIsAutoOpened(false);
    BigQueryEventBuilder::Create("extraction", "event-start", true).SetP5(_config->Id).Add();
}

void ExtractionModeManager::ResetCharacterPartCurrencies() {
    ResetCurrencyAccount(BrskCurrencyManager::ExtractionCharacterPartType0Id);
    ResetCurrencyAccount(BrskCurrencyManager::ExtractionCharacterPartType1Id);
}

// Does nothing without an account or with a balance of 0 or less, so no empty withdrawal is made.
// The id sent along is that of the configuration in force, which TryApplyConfiguration has set by
// the time a week is reset.
void ExtractionModeManager::ResetCurrencyAccount(const char* accountId) {
    const auto state = CurrencyManager->CurrencyState();
    if (!state || !state->HasAccount(accountId)) return;
    const int balance = state->GetBalance(accountId);
    if (balance <= 0) return;
    CurrencyManager->TakeBackAtEnd(accountId, "reset", "reset", _config ? _config->Id : std::string());
}

// The reward tracks

CurrencyAccount& ExtractionModeManager::GetCharacterPartAccount(PartType type) const {
    // Expects the currency state and both accounts to exist; ResetCurrencyAccount, which may run
    // without them, asks first.
    switch (type) {
    case PartType::Type0:
        return *CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::ExtractionCharacterPartType0Id);
    case PartType::Type1:
        return *CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::ExtractionCharacterPartType1Id);
    }
    throw Engine::NotSupportedError("No character part account of type {}", static_cast<int>(type));
}

// A type without a track gets a fresh one, with nothing collected, and an existing track is
// returned untouched. Even a mere look through GetNextReward can therefore add an entry.
ExtractionModeRewardState& ExtractionModeManager::GetRewardState(PartType type) {
    return _rewardStates.try_emplace(type, ExtractionModeRewardState{.CurrencyType = type}).first->second;
}

std::shared_ptr<ExtractionModeReward> ExtractionModeManager::GetLoopingReward(const ExtractionModeRewards& rewards,
                                                                              int rewardIndex) {
    const int count = static_cast<int>(rewards.LoopingRewards.size());
    if (count == 0) return nullptr;
    // In C++ the remainder of a negative number is negative, so the count is added before the
    // second remainder. With three rewards, index 7 gives 1 and index -1 gives 2.
    return rewards.LoopingRewards.at(((rewardIndex % count) + count) % count);
}

// The track is the character followed by the endless loop. Before the character is had, offsets 0,
// 1 and 2 give the character and loop rewards 0 and 1. Afterwards the loop count moves the start:
// with 4 looping rewards collected out of a loop of three, offset 0 gives reward 1.
std::shared_ptr<ExtractionModeReward> ExtractionModeManager::GetNextReward(int selectedRewardsIndex,
                                                                           int offsetFromNextReward) {
    const ExtractionModeRewards& group = Need(_config).Rewards.at(selectedRewardsIndex);
    const ExtractionModeRewardState& state = GetRewardState(group.CurrencyType);
    // A character unlocked elsewhere also counts, so the player is not asked to buy it again and
    // the track opens at its loop.
    const bool hasCharacter =
        state.IsCharacterRewardCollected || CharacterManager->IsCharacterUnlocked(group.CharacterReward->CurrencyId);
    if (hasCharacter) return GetLoopingReward(group, offsetFromNextReward + state.LoopingRewardCount);
    if (offsetFromNextReward <= 0) return group.CharacterReward;
    // The character fills offset 0 here, so the loop begins one place later.
    return GetLoopingReward(group, offsetFromNextReward + state.LoopingRewardCount - 1);
}

// Takes the parts, moves the track on and pays the reward, in that order. Null means that nothing
// was taken: either no reward is next or the parts do not cover its price.
std::shared_ptr<ExtractionModeReward> ExtractionModeManager::CollectReward(const Leave& leave,
                                                                           int selectedRewardsIndex) {
    // Must be read before the state is updated, since the same call afterwards would name the
    // reward that follows.
    const auto reward = GetNextReward(selectedRewardsIndex, 0);
    CurrencyAccount& parts = GetCharacterPartAccount(Need(_config).Rewards.at(selectedRewardsIndex).CurrencyType);
    if (!reward || !parts.CanDebit(reward->Price)) return nullptr;
    const bool isCharacter = reward->Type == RewardType::Character;
    std::optional<std::string> item;
    if (reward->Type == RewardType::DiamondVault) item = "diamond-vault";
    if (reward->Type == RewardType::FreeVault) item = "free-vault";
    if (isCharacter) item = reward->CurrencyId;
    CurrencyManager->TakeCurrency(leave, parts, reward->Price,
                                  isCharacter ? "special-character" : "extraction-progression", item, _config->Id);
    // Saved before the reward is handed out. The reward is held in a local pointer, so moving the
    // track does not change what is paid below.
    UpdateRewardStateOnRewardCollected(selectedRewardsIndex, reward);
    // What the parts bought is paid by the same act that took them.
    switch (reward->Type) {
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrency(reward->CurrencyId, reward->Amount, "extraction-progression", {}, _config->Id);
        break;
    case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); break;
    case RewardType::FreeVault: VaultManager->AddFreeVault(VaultOpenType::Free); break;
    case RewardType::Character: CharacterManager->UnlockCharacterCustomization(reward->CurrencyId); break;
    default: break;
    }
    return reward;
}

// Moves one track past the reward just bought and saves it, together with its paid position.
void ExtractionModeManager::UpdateRewardStateOnRewardCollected(int selectedRewardsIndex,
                                                               const std::shared_ptr<Reward>& reward) {
    const ExtractionModeRewards& group = Need(_config).Rewards.at(selectedRewardsIndex);
    ExtractionModeRewardState& state = GetRewardState(group.CurrencyType);
    // Also right for a looping reward: GetNextReward offers one at offset 0 only when the
    // character is collected or already unlocked.
    state.IsCharacterRewardCollected = true;
    // Pointers are compared, so the reward must be the very object that GetNextReward returned; an
    // equal copy of the character would count as a looping reward.
    if (reward != group.CharacterReward) ++state.LoopingRewardCount;
    SaveData();
}

// One answer for each reward group, in the order of the configuration, so an index here is the
// same index that CollectReward takes. Without a configuration the list is empty.
std::vector<bool> ExtractionModeManager::GetIfCharacterPartEnoughToProgress() {
    std::vector<bool> enough;
    if (!_config) return enough;
    for (int index = 0; index < static_cast<int>(_config->Rewards.size()); ++index) {
        const auto next = GetNextReward(index, 0);
        enough.push_back(next && GetCharacterPartAccount(_config->Rewards[index].CurrencyType).CanDebit(next->Price));
    }
    return enough;
}

// Null is an ordinary result: the stage is Invalid, the roll missed, or the list gave no item. It
// also comes back when the item has no PlaceableObject.
Ref<PlaceableObject> ExtractionModeManager::GetMissionSpawnPointPickup(ExtractionModeStage stage) {
    ExtractionPickupsStageConfig* settings = nullptr;
    switch (stage) {
    case ExtractionModeStage::Stage1: settings = &ExtractionPickupsConfig->Stage1Config; break;
    case ExtractionModeStage::Stage2: settings = &ExtractionPickupsConfig->Stage2Config; break;
    case ExtractionModeStage::Stage3: settings = &ExtractionPickupsConfig->Stage3Config; break;
    default: return nullptr;
    }
    if (!_random) _random.emplace();
    // The rate is a percentage and the roll a fraction: at a rate of 25, a roll of 0.3 spawns
    // nothing and one of 0.2 goes on to choose an item.
    if (_random->NextDouble() > settings->MissionPointRewardSpawnRate / 100.0) return nullptr;
    const ExtractionPickupItem* item = settings->MissionPointRewardList.GetItem();
    if (!item || !item->ItemValue) return nullptr;
    return item->ItemValue->GetComponent<PlaceableObject>();
}

// Preferences

bool ExtractionModeManager::IsAutoOpened() {
    // Read from the preferences once and then served from memory, so later changes must go through
    // SetIsAutoOpened to be noticed.
    if (!_isAutoOpened) _isAutoOpened = Preferences->GetBool(AutoOpenedKey, false);
    return *_isAutoOpened;
}

void ExtractionModeManager::SetIsAutoOpened(bool value) {
    _isAutoOpened = value;
    Preferences->Set(AutoOpenedKey, value);
    Preferences->Save();
}

// The first call fills the cache and later ones do not touch the preferences. Each counter needs
// its own cache and key, and both must be passed as the same pair to WriteInt. The default and the
// lower bound are 0, the upper bound is the Cap.
int ExtractionModeManager::ReadInt(std::optional<int>& cache, const char* key) {
    if (!cache) cache = Enterprise::SavedDataDamage::ReadInt(*Preferences, key, 0, 0, Enterprise::Outside::Cap);
    return *cache;
}

void ExtractionModeManager::WriteInt(std::optional<int>& cache, const char* key, int value) {
    cache = value;
    Preferences->Set(key, value);
    Preferences->Save();
}

int ExtractionModeManager::RunCount() {
    return ReadInt(_runCount, RunCountKey);
}

// The run is counted and saved as its entry is made, not when it ends, so a run that is abandoned
// counts as well.
std::shared_ptr<RunnerEntryData> ExtractionModeManager::EnterRun(const Leave&) {
    SetRunCount(RunCount() + 1);
    auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = RunnerMode::Extraction;
    entry->StartTimeScale = 0;
    return entry;
}

void ExtractionModeManager::SetRunCount(int value) {
    WriteInt(_runCount, RunCountKey, value);
}

int ExtractionModeManager::SuccessCount() {
    return ReadInt(_successCount, SuccessCountKey);
}

void ExtractionModeManager::SetSuccessCount(int value) {
    WriteInt(_successCount, SuccessCountKey, value);
}

// Serves both for saving and, in LoadSavedState, for telling whether the stored text is still what
// the tracks would give. The same tracks must therefore always give the same text.
std::string ExtractionModeManager::StoredTracks() const {
    std::vector<StoredExtractionReward> states;
    for (const auto& [type, state] : _rewardStates) states.push_back(state.ToStored());
    return Json::Serialize(states);
}

namespace {

// Counts the rewards of a track as one number, the character first: 0 is nothing, 1 the character,
// 4 the character and three looping rewards. A character that was unlocked elsewhere takes up the
// first place too, once a looping reward has been bought.
int PaidPosition(const ExtractionModeRewardState& state) {
    return state.IsCharacterRewardCollected ? state.LoopingRewardCount + 1 : 0;
}

} // namespace

// Writes the progress in two forms, the serialized tracks and one paid position for each part
// type, so that LoadSavedState can rebuild one from the other. A type without a track is written
// as position 0.
void ExtractionModeManager::SaveData() {
    Preferences->Set(EventIdKey, _currentStateEventId);
    // A start that the two copies kept do not agree on is left for the week's check to judge.
    if (_currentEventStartTime != 0)
        Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, EventStartTimeKey, _currentEventStartTime);
    Preferences->Set(RewardStateKey, StoredTracks());
    for (const PartType type : {PartType::Type0, PartType::Type1}) {
        const auto track = _rewardStates.find(type);
        // The enum's number is the index into TrackPaidKeys, so the keys must stay in the order of
        // the part types.
        Enterprise::SavedDataDamage::WriteClaimedPosition(*Preferences, TrackPaidKeys[static_cast<int>(type)],
                                                          track == _rewardStates.end() ? 0
                                                                                       : PaidPosition(track->second));
    }
    Preferences->Save();
}

// Reads the id and start first, then the tracks, and at last corrects the tracks by their paid
// positions. The larger of the two records wins: a track can be moved forward by its paid position
// but not back. No configuration is needed, as the match with the running event is left to
// TryResetEventState.
void ExtractionModeManager::LoadSavedState() {
    _currentStateEventId = Preferences->GetString(EventIdKey, "");
    _currentEventStartTime = Enterprise::SavedDataDamage::ReadEntryMark(*Preferences, EventStartTimeKey).value_or(0);
    // Init may have to clear everything after a failed load, but a load that succeeds must not mix
    // in tracks from before.
    _rewardStates.clear();
    const std::string stored = Preferences->GetString(RewardStateKey, "");
    // Each track is read alone: one damaged costs its own progress, told, and the other keeps its own. Tracks that
    // cannot be read at all keep the week that they belong to, with its parts.
    std::vector<Json::InText::Fields<StoredExtractionReward>> tracks;
    if (!stored.empty()) {
        try {
            tracks = Json::ReadKept<std::vector<Json::InText::Fields<StoredExtractionReward>>>(
                stored, "Extraction's stored rewards");
        } catch (const Engine::FormatError& refused) {
            Enterprise::SavedDataDamage::Report(RewardStateKey, refused.what());
        }
    }
    // A track for each part type at most: a longer list is damaged whole, told once, not once for each of its tracks.
    if (Enterprise::SavedDataDamage::IsLongerThanItsKind(RewardStateKey, tracks.size(), std::size(TrackPaidKeys)))
        tracks.clear();
    for (const auto& track : tracks) {
        const std::optional<ExtractionModeRewardState> state =
            ExtractionModeRewardState::FromStored(track, RewardStateKey);
        if (state && !_rewardStates.emplace(state->CurrencyType, *state).second)
            Enterprise::SavedDataDamage::Report(RewardStateKey,
                                                fmt::format("the part type {} is stored twice: the first is kept",
                                                            Engine::EnumName(state->CurrencyType)));
    }
    // A track that the stored tracks lost, or never gave, comes back from how far it was paid, kept apart, so that
    // what was paid is neither paid again nor lost. A save from before that was kept holds none of it.
    bool kept = true;
    for (const PartType type : {PartType::Type0, PartType::Type1}) {
        const char* key = TrackPaidKeys[static_cast<int>(type)];
        const int paid =
            Enterprise::SavedDataDamage::ReadClaimedPosition(*Preferences, key, 0, Enterprise::Outside::Cap);
        const auto track = _rewardStates.find(type);
        if (track == _rewardStates.end() && paid > 0) {
            // The inverse of PaidPosition: 4 paid means the character and a loop count of 3. The
            // test for more than 0 keeps the count from falling below 0.
            _rewardStates[type] = {
                .CurrencyType = type, .IsCharacterRewardCollected = true, .LoopingRewardCount = paid - 1};
        } else if (track != _rewardStates.end() && paid > PaidPosition(track->second)) {
            // A track that stands short of how far it was paid was damaged into another value that reads: it goes on
            // from what was paid.
            Enterprise::SavedDataDamage::Report(
                RewardStateKey, fmt::format("the part type {}'s track stands at {} of the {} rewards paid",
                                            Engine::EnumName(type), PaidPosition(track->second), paid));
            // A track with the character and 2 looping rewards stands at 3; if 5 were paid, its
            // count becomes 4, which is position 5 again.
            track->second.IsCharacterRewardCollected = true;
            track->second.LoopingRewardCount = paid - 1;
            // Asks for a save at the end. In the branch below, the tracks' text may be unchanged
            // while the paid position lags behind or has no key yet, and comparing the texts would
            // miss that.
            kept = false;
        } else if (track != _rewardStates.end() && (paid != PaidPosition(track->second) || !Preferences->HasKey(key)))
            kept = false;
    }
    // A player with no progress leaves here without a write. An empty list serializes to "[]",
    // which differs from the empty text, so the comparison below would save for nothing.
    if (stored.empty() && _rewardStates.empty()) return;
    // What was set back is kept in its place, so that it is told once.
    if (StoredTracks() != stored || !kept) SaveData();
}

// Forgets the week in memory and in the preferences alike. The counts of runs and successes are
// not part of the week and stay.
void ExtractionModeManager::ClearSavedData() {
    _currentStateEventId.clear();
    _currentEventStartTime = 0;
    _rewardStates.clear();
    for (const char* key : {EventIdKey, RewardStateKey}) Preferences->Remove(key);
    Enterprise::SavedDataDamage::RemoveWithCopy(*Preferences, EventStartTimeKey);
    // The paid positions have to go with the tracks, or the next LoadSavedState would rebuild from
    // them the very progress that was cleared.
    for (const char* key : TrackPaidKeys) Enterprise::SavedDataDamage::RemoveWithCopy(*Preferences, key);
    Preferences->Save();
}

} // namespace Korvalen::Brisklane
