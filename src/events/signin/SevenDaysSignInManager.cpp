#include "events/signin/SevenDaysSignInManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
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
    if (_eventState) Preferences->Set(EventStateKey, _eventState->ToText());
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
            FarMeeting(*Preferences, "SevenDaysSignIn").BeforeNewEntry(PlaceKeys, std::nullopt);
            CleanEventState();
            _eventState.emplace(_config->Id, _config->StartTime);
            // Of progress that could not be read at all, any gift may have been taken: none is paid twice.
            if (std::exchange(_giftsTakenUnknown, false)) {
                _eventState->FreeRewardCollectedDays.fill(true);
                _eventState->AdRewardCollectedDays.fill(true);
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
    if (_eventState)
        Preferences->Set(EventStateKey, _eventState->ToText());
    else
        Preferences->Remove(EventStateKey);
    Preferences->Save();
}

std::shared_ptr<Reward> SevenDaysSignInManager::ClaimGift(const Leave&, int day, bool video) {
    if (!_eventState || !_config || day < 1 || day > static_cast<int>(_config->Rewards.size())) return nullptr;
    auto& taken = video ? _eventState->AdRewardCollectedDays : _eventState->FreeRewardCollectedDays;
    if (taken[day - 1] || day > _eventState->SignInDayCount) return nullptr;
    const std::shared_ptr<Reward>& reward = _config->Rewards[day - 1];
    if (video && reward->Type != RewardType::Currency) return nullptr;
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
