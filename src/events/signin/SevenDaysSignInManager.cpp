#include "events/signin/SevenDaysSignInManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredKeys.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/SevenDaysSignInRecords.h"
#include "data/common/CachedSprite.h"
#include "data/events/EventWindow.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/Calendar.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/FarMeeting.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Entries = std::vector<Config::SevenDaysSignInBackendConfig>;

/// How the analytics name what the calendar pays.
constexpr const char* TrackingEventId = "signin-rewards";

RewardType ParseRewardType(std::string_view type, std::string_view value) {
    const std::string upper = Engine::ToUpper(type);
    if (upper == "CURRENCY") return RewardType::Currency;
    Outside::Known(upper == "ADDON", "The kind of reward", type);
    if (value == "diamond-vault") return RewardType::DiamondVault;
    if (value == "free-vault") return RewardType::FreeVault;
    return RewardType::Character;
}

} // namespace

namespace {

/// The player's calendar: its days taken, and the day last opened.
constexpr std::string_view PlaceKeys[] = {SevenDaysSignInManager::EventStateKey, SevenDaysSignInManager::OpenedDayKey,
                                          SevenDaysSignInManager::LastEnterTimeKey};

/// The name under which the list of gifts taken keeps a gift of the calendar `id` that starts at `start`.
std::string GiftName(const std::string& id, EventTime start, int day, bool video) {
    return fmt::format("{}@{}:{}{}", id, start.Moment().ToUnixMilliseconds(), video ? "video" : "free", day);
}

/// Whether the list of gifts taken, or its copy, is stored at all: a save from before it was kept holds neither.
bool HoldsGiftsTaken(Enterprise::IPreferences& preferences) {
    const std::string key = SevenDaysSignInManager::GiftsTakenKey;
    return preferences.HasKey(key) || preferences.HasKey(std::string(Enterprise::StoredKeys::CopyPrefix()) + key);
}

} // namespace

void SevenDaysSignInManager::Init(TokenPickupsConfig* pickups) {
    Tag = SevenDaysSignInManagerTag;
    // A moment: the cooldown after start-up is real time, which an hour that the clocks show twice does not stretch.
    _initTime = Engine::Clock::UtcNow();
    FarMeeting(*Preferences, "SevenDaysSignIn").UndoIfPutRight(PlaceKeys);
    const std::string openedDay = Preferences->GetString(OpenedDayKey);
    _openedDay = openedDay.empty()
                     ? Engine::CountedDay::Of(Preferences->GetDateTime(LastEnterTimeKey, DateTime::MinValue()))
                     : Engine::CountedDay::FromText(openedDay).value_or(Engine::CountedDay::Today());
    const std::string stored = Preferences->GetString(EventStateKey);
    _eventState = SevenDaysSignInEventState::FromJson(stored);
    _giftsTakenUnknown = !stored.empty() && !_eventState;
    // An older save kept its days without the zone they counted in: they are read in the zone of this launch, and
    // kept with it from now on, so that the next launch, in whichever zone, finds them as they were counted.
    if (_openedDay.IsCounted()) Preferences->Set(OpenedDayKey, _openedDay.ToText());
    Preferences->Remove(LastEnterTimeKey);
    // A gift that the list kept apart holds as taken stays taken, whatever the stored progress came to say.
    const bool held = _eventState && HoldsGiftsTaken(*Preferences);
    std::optional<std::vector<std::string>> taken;
    if (held) taken = Enterprise::SavedDataDamage::ReadPaidList(*Preferences, GiftsTakenKey, 2 * TotalDays);
    if (taken) KeepGiftsTaken(*taken);
    // The gifts taken are kept apart as well from the first launch on, as a save from before holds none. A list kept
    // already stays as it is until the running calendar is known: the progress may name another calendar by a damaged
    // id or start, and the list is what tells the running calendar's gifts taken. One that neither copy of could be
    // used (told as it was read) tells nothing, and is written anew from the progress, so that it is told once.
    if (held && taken)
        Preferences->Set(EventStateKey, _eventState->ToText());
    else if (_eventState)
        SaveEvenStateToDisk();
    Preferences->Save();
    BaseLiveOpsEventManager::Init(pickups);
}

void SevenDaysSignInManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto& kv = configuration.ConfigKv;
    if (kv && kv->NewLiveOpsEvents && kv->NewLiveOpsEvents->SevenDaysSignInReward)
        CachedLiveOpsEvents = std::make_shared<const Entries>(*kv->NewLiveOpsEvents->SevenDaysSignInReward);
    else
        CachedLiveOpsEvents.reset();
    BaseLiveOpsEventManager::OnGridUpdate(configuration);
}

std::shared_ptr<BaseLiveOpsEventConfig> SevenDaysSignInManager::GetNewConfig() {
    const auto* entries = CachedLiveOpsEvents.get();
    _backendConfig = entries ? std::make_shared<Entries>(*entries) : nullptr;
    // An update without sign-in events leaves the running one until it ends.
    if (!_backendConfig || _backendConfig->empty()) return nullptr;
    std::shared_ptr<SevenDaysSignInConfig> next = FindNextValidConfig();
    // The same event again keeps the record that screens may be showing, with its pictures.
    if (next && _config && next->Id == _config->Id && next->StartTime == _config->StartTime) {
        next->Dispose();
        return _config;
    }
    if (_config) _config->Dispose();
    _config = std::move(next);
    return _config;
}

void SevenDaysSignInManager::TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig>) {
    RefreshEventState();
    OnConfigChange.Raise(_config);
}

std::shared_ptr<SevenDaysSignInConfig> SevenDaysSignInManager::FindNextValidConfig() {
    if (!_backendConfig) return nullptr;
    std::sort(_backendConfig->begin(), _backendConfig->end(),
              [](const auto& a, const auto& b) { return a.StartTime < b.StartTime; });
    const int64_t now = Engine::Clock::UnixMilliseconds();
    for (const auto& entry : *_backendConfig) {
        if (entry.EndTime <= now) continue;
        if (!EventWindow::Read(entry.StartTime, entry.EndTime)) {
            EventWindow::ReportRefused("seven-days-sign-in");
            continue;
        }
        if (auto config = ParseBackendConfiguration(entry)) return config;
    }
    return nullptr;
}

std::shared_ptr<SevenDaysSignInConfig>
SevenDaysSignInManager::ParseBackendConfiguration(const Config::SevenDaysSignInBackendConfig& entry) {
    // The days are paid in their order, so a day that cannot be paid refuses the whole week: dropping it would move
    // every later reward to another day.
    RewardList rewards;
    try {
        rewards = ParseRewards(entry.Rewards.value_or(std::vector<Config::SevenDaysSignInBackendConfigReward>{}));
    } catch (const Outside::RefusedError& refused) {
        Outside::Refuse(fmt::format("The sign-in \"{}\"", entry.EventId.value_or("")), refused);
        return nullptr;
    }
    auto config = std::make_shared<SevenDaysSignInConfig>();
    config->Id = entry.EventId.value_or("");
    // The moments that it was chosen by, on the local clock that its days are counted on.
    const auto window = EventWindow::Read(entry.StartTime, entry.EndTime);
    if (!window) {
        EventWindow::ReportRefused("seven-days-sign-in");
        return nullptr;
    }
    config->SetWindow(*window);
    config->SetPersonalStart(window->Start);
    config->HeaderCreative =
        std::make_shared<CachedSprite>(entry.HeaderUrl.value_or(""), CachePath(), MainExecutor.Get(), true);
    config->BackgroundImage =
        std::make_shared<CachedSprite>(entry.BackgroundUrl.value_or(""), CachePath(), MainExecutor.Get(), true);
    config->Rewards = std::move(rewards);
    config->IsAutoOpenDisabled = entry.AutoOpenCooldownInMinutes == AutoOpenDisabledValue;
    const int cooldown =
        config->IsAutoOpenDisabled
            ? 0
            : Outside::AmountOr(entry.AutoOpenCooldownInMinutes, 0,
                                fmt::format("The sign-in \"{}\"'s cooldown (\"pUC\")", entry.EventId.value_or("")));
    config->AutoOpenCooldown = TimeSpan::FromMinutes(cooldown);
    return config;
}

RewardList
SevenDaysSignInManager::ParseRewards(const std::vector<Config::SevenDaysSignInBackendConfigReward>& entries) {
    if (entries.size() != TotalDays)
        throw Outside::RefusedError("It holds {} days' rewards (\"rS\"), not {}", entries.size(), TotalDays);
    RewardList rewards;
    for (const auto& entry : entries) {
        const std::string value = entry.Value.value_or("");
        const RewardType type = ParseRewardType(entry.Type.value_or(""), value);
        switch (type) {
        case RewardType::Currency:
            Outside::Known(BrskCurrencyManager::IsValidCurrency(value), "The currency", value);
            if (!entry.Amount) throw Outside::RefusedError("The reward of {} names no amount", value);
            // A day's gift, which a video may double, pays something.
            rewards.push_back(std::make_shared<Reward>(
                value, Outside::Paid(*entry.Amount, fmt::format("The reward of {}", value)), RewardType::Currency));
            break;
        case RewardType::Character: {
            Outside::Known(CharacterManager->CharacterCustomizationExists(value), "The reward", value);
            auto reward = std::make_shared<Reward>(value, 1, RewardType::Character);
            reward->CachedSprite = CharacterManager->GetSpriteForCharacter(value);
            rewards.push_back(std::move(reward));
            break;
        }
        default: rewards.push_back(std::make_shared<Reward>(value, 1, type)); break;
        }
    }
    return rewards;
}

bool SevenDaysSignInManager::IsAvailable() {
    RefreshEventState();
    return _isEnabled && TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() >= RunsToEnable &&
           TutorialManager->AreInitialTutorialsDone();
}

void SevenDaysSignInManager::RefreshEventState() {
    if (!_config) {
        if (_isEnabled) ResetEventCache();
        return;
    }
    const EventTime now = EventTime::Now();
    if (!_isEnabled) {
        if (_config->StartTime <= now && now < _config->EndTime)
            _isEnabled = true;
        else
            return;
    }
    if (now < _config->EndTime) {
        AdoptProgressOfLostStart(now);
        if (!_eventState || _eventState->EventId != _config->Id || _eventState->StartTime != _config->StartTime) {
            // Read before the state is cleaned: where the running calendar's progress was lost, the gifts taken of it
            // are kept here. A save from before the list was kept holds none.
            // So are they where the progress names another calendar, which a damaged id or start that still reads
            // makes it do: only the gifts that the list names of the running calendar come back.
            const bool lost = !_eventState;
            const bool held = HoldsGiftsTaken(*Preferences);
            std::optional<std::vector<std::string>> taken;
            if (held) taken = Enterprise::SavedDataDamage::ReadPaidList(*Preferences, GiftsTakenKey, 2 * TotalDays);
            FarMeeting(*Preferences, "SevenDaysSignIn").BeforeNewEntry(PlaceKeys, std::nullopt);
            CleanEventState();
            _eventState.emplace(_config->Id, _config->StartTime);
            const bool unknown = std::exchange(_giftsTakenUnknown, false);
            // Where nothing says which gifts were taken (progress that could not be read at all and no list, or a
            // list damaged in both its copies), any may have been: none is paid twice.
            if (lost && (held ? !taken : unknown)) {
                _eventState->FreeRewardCollectedDays.fill(true);
                _eventState->AdRewardCollectedDays.fill(true);
                // A gift taken was taken on a day signed in: the calendar's days are all behind, as the next launch
                // reads them from these marks.
                _eventState->SignInDayCount = TotalDays;
                _eventState->SignedInDay.CountToday();
                SaveEvenStateToDisk();
            } else if (taken) {
                TakeBackLostGifts(*taken);
            }
        }
        TryUpdateDayCount();
        return;
    }
    ResetEventCache();
    _config = FindNextValidConfig();
    RefreshEventState();
    OnConfigChange.Raise(_config);
}

void SevenDaysSignInManager::AdoptProgressOfLostStart(EventTime now) {
    if (!_eventState) return;
    const bool sameId = _eventState->EventId == _config->Id;
    const bool sameStart = _eventState->StartTime == _config->StartTime;
    if (sameId == sameStart) return;
    // No progress is made before its calendar starts: a start ahead of now is a damaged one, and so is any start of a
    // progress damaged otherwise. Either way the progress is the running calendar's, whose id it names, and keeps the
    // gifts taken.
    const bool lostStart = sameId && (_eventState->Damaged || now < _eventState->StartTime);
    // So is one whose id was damaged (told as it was read), which names no calendar.
    const bool lostId = !sameId && _eventState->Damaged && _eventState->EventId.empty();
    if (!lostStart && !lostId) return;
    if (!_eventState->Damaged)
        Enterprise::SavedDataDamage::Report(
            fmt::format("sign-in progress's \"{}\"", SevenDaysSignInEventState::KeyStartTime), "it lies ahead of now");
    _eventState->EventId = _config->Id;
    _eventState->StartTime = _config->StartTime;
    _eventState->Damaged = false;
    SaveEvenStateToDisk();
}

void SevenDaysSignInManager::KeepGiftsTaken(const std::vector<std::string>& taken) {
    int kept = 0;
    for (int day = 1; day <= TotalDays; ++day)
        for (const bool video : {false, true}) {
            auto& marks = video ? _eventState->AdRewardCollectedDays : _eventState->FreeRewardCollectedDays;
            if (!marks[day - 1] &&
                std::ranges::count(taken, GiftName(_eventState->EventId, _eventState->StartTime, day, video)) > 0) {
                marks[day - 1] = true;
                ++kept;
            }
        }
    if (kept > 0)
        Enterprise::SavedDataDamage::Report(
            EventStateKey, fmt::format("it holds {} of the gifts taken as not taken: they stay taken", kept));
}

void SevenDaysSignInManager::TakeBackLostGifts(const std::vector<std::string>& taken) {
    int furthest = 0;
    for (int day = 1; day <= TotalDays; ++day)
        for (const bool video : {false, true})
            if (std::ranges::count(taken, GiftName(_config->Id, _config->StartTime, day, video)) > 0) {
                (video ? _eventState->AdRewardCollectedDays : _eventState->FreeRewardCollectedDays)[day - 1] = true;
                furthest = std::max(furthest, day);
            }
    if (furthest == 0) return;
    // The days signed in are lost with the progress: those of the gifts taken come back, and today counts as signed
    // in already, so that the calendar moves on no sooner than it would have.
    Enterprise::SavedDataDamage::Report(
        EventStateKey, fmt::format("the calendar's progress is gone: {} days signed in of the gifts taken are kept, "
                                   "and today is one of them",
                                   furthest));
    _eventState->SignInDayCount = furthest;
    _eventState->SignedInDay.CountToday();
    SaveEvenStateToDisk();
}

void SevenDaysSignInManager::ResetEventCache() {
    if (_config) _config->Dispose();
    _config = nullptr;
    _isEnabled = false;
    OnConfigChange.Raise(nullptr);
}

void SevenDaysSignInManager::CleanEventState() {
    _eventState.reset();
    Preferences->Remove(EventStateKey);
    Preferences->Save();
    _openedDay = {};
    Preferences->Remove(LastEnterTimeKey);
    Preferences->Remove(OpenedDayKey);
    Preferences->Save();
}

void SevenDaysSignInManager::TryUpdateDayCount() {
    SevenDaysSignInEventState counted = *_eventState;
    if (!counted.CountToday()) return;
    // A day that a far clock counts moves the player on in the calendar as a new one would, and goes with it when
    // the clock is put right.
    FarMeeting(*Preferences, "SevenDaysSignIn").BeforeNewEntry(PlaceKeys, std::nullopt);
    *_eventState = std::move(counted);
    SaveEvenStateToDisk();
}

bool SevenDaysSignInManager::CanAutoOpen() {
    if (!_config || !_isEnabled || _config->IsAutoOpenDisabled) return false;
    if (TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() < RunsToAutoPopup) return false;
    const DateTime now = Engine::Clock::UtcNow();
    return _config->Active() && _config->CreativesReady() && _openedDay.IsOver() &&
           now > Engine::Calendar::Add(_initTime, _config->AutoOpenCooldown).value_or(DateTime::MaxValue());
}

void SevenDaysSignInManager::UpdateLastStateEnterTime() {
    if (!_openedDay.CountToday()) return;
    Preferences->Set(OpenedDayKey, _openedDay.ToText());
    Preferences->Remove(LastEnterTimeKey);
    Preferences->Save();
}

void SevenDaysSignInManager::SaveEvenStateToDisk() {
    if (_eventState) {
        Preferences->Set(EventStateKey, _eventState->ToText());
        std::vector<std::string> taken;
        for (int day = 1; day <= TotalDays; ++day)
            for (const bool video : {false, true})
                if ((video ? _eventState->AdRewardCollectedDays : _eventState->FreeRewardCollectedDays)[day - 1])
                    taken.push_back(GiftName(_eventState->EventId, _eventState->StartTime, day, video));
        Enterprise::SavedDataDamage::WritePaidList(*Preferences, GiftsTakenKey, taken);
    } else {
        Preferences->Remove(EventStateKey);
    }
    Preferences->Save();
}

std::shared_ptr<Reward> SevenDaysSignInManager::ClaimGift(const Leave&, int day, bool video) {
    if (!_eventState || !_config || day < 1 || day > static_cast<int>(_config->Rewards.size())) return nullptr;
    auto& taken = video ? _eventState->AdRewardCollectedDays : _eventState->FreeRewardCollectedDays;
    if (taken[day - 1] || day > _eventState->SignInDayCount) return nullptr;
    const std::shared_ptr<Reward>& reward = _config->Rewards[day - 1];
    if (video && reward->Type != RewardType::Currency) return nullptr;
    if (!GiftLandsWhole(day)) return nullptr;
    taken[day - 1] = true;
    SaveEvenStateToDisk();
    return Pay(reward, _config->Id, day, video);
}

std::shared_ptr<Reward> SevenDaysSignInManager::ClaimWatchedGift(const Leave& leave,
                                                                 const SevenDaysSignInConfig& calendar, int day) {
    if (_config && _config->Id == calendar.Id) return ClaimGift(leave, day, true);
    if (day < 1 || day > static_cast<int>(calendar.Rewards.size())) return nullptr;
    const std::shared_ptr<Reward>& reward = calendar.Rewards[day - 1];
    if (reward->Type != RewardType::Currency) return nullptr;
    if (_eventState && _eventState->EventId == calendar.Id) {
        if (_eventState->AdRewardCollectedDays[day - 1]) return nullptr;
        _eventState->AdRewardCollectedDays[day - 1] = true;
        SaveEvenStateToDisk();
    }
    return Pay(reward, calendar.Id, day, true);
}

bool SevenDaysSignInManager::GiftLandsWhole(int day, const SevenDaysSignInConfig* calendar) const {
    const SevenDaysSignInConfig* of = calendar ? calendar : _config.get();
    if (!of || day < 1 || day > static_cast<int>(of->Rewards.size())) return true;
    const Reward& gift = *of->Rewards[day - 1];
    const bool fallback = gift.Type == RewardType::Character && CharacterManager->IsCharacterUnlocked(gift.CurrencyId);
    return PrizeRoom::PaysWhole(*CurrencyManager, fallback ? CharacterFallbackReward() : gift);
}

const Reward& SevenDaysSignInManager::CharacterFallbackReward() {
    static const Reward reward("dynamite", 200, RewardType::Currency);
    return reward;
}

std::shared_ptr<Reward> SevenDaysSignInManager::Pay(const std::shared_ptr<Reward>& gift, const std::string& calendarId,
                                                    int day, bool video) {
    const std::string dayText = std::to_string(day);
    switch (gift->Type) {
    case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); return gift;
    case RewardType::FreeVault: VaultManager->AddFreeVault(VaultOpenType::Free); return gift;
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrency(gift->CurrencyId, gift->Amount, TrackingEventId, video ? "video" : "free",
                                         dayText);
        return gift;
    case RewardType::Character: {
        if (CharacterManager->IsCharacterUnlocked(gift->CurrencyId)) {
            const Reward& fallback = CharacterFallbackReward();
            CurrencyManager->GotFreeCurrency(fallback.CurrencyId, fallback.Amount, TrackingEventId, "free", dayText);
            return std::make_shared<Reward>(fallback);
        }
        JSONClass data;
        data["eventId"] = calendarId;
        BigQueryEventBuilder::Create("unlock", "special-character", true)
            .SetP1(TrackingEventId)
            .SetP2(gift->CurrencyId)
            .SetP5(dayText)
            .SetCustomData(data.ToString())
            .Add();
        CharacterManager->UnlockCharacterCustomization(gift->CurrencyId);
        return gift;
    }
    default: return nullptr;
    }
}

} // namespace Korvalen::Brisklane
