#include "modes/contest/DailyContestManager.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "config/records/RaceRecords.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Random.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/YardManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/FarMeeting.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

/// The manager's own copies, so that the editor's records stay as they were loaded.
DailyContestConfiguration CopyOf(const DailyContestConfiguration* defaults) {
    DailyContestConfiguration copy = defaults ? *defaults : DailyContestConfiguration{};
    auto clone = [](auto& difficulty) {
        if (difficulty) difficulty = std::make_shared<std::decay_t<decltype(*difficulty)>>(*difficulty);
    };
    clone(copy.EasyDifficulty);
    clone(copy.MediumDifficulty);
    clone(copy.HardDifficulty);
    clone(copy.SurvivalDifficulty);
    return copy;
}

/// The prizes of `sent`, by place, or none where one of them pays nothing: a contest that a player pays to enter pays
/// each place something, and a list with a gap would move the places after it.
template <class Sent>
std::optional<std::vector<std::shared_ptr<Reward>>> PrizesOf(const std::vector<Sent>& sent) {
    std::vector<std::shared_ptr<Reward>> prizes;
    try {
        for (std::size_t place = 0; place < sent.size(); ++place) {
            const std::string currency = sent[place].CurrencyId.value_or("");
            if (!BrskCurrencyManager::IsValidCurrency(currency))
                throw Outside::RefusedError("The prize of place {} is paid in \"{}\", which is no currency", place + 1,
                                            currency);
            const int amount = Outside::Paid(sent[place].Amount, fmt::format("The prize of place {}", place + 1));
            prizes.push_back(std::make_shared<Reward>(currency, amount));
        }
    } catch (const Outside::RefusedError& refused) {
        Outside::Refuse("The daily contest's prizes", refused);
        return std::nullopt;
    }
    return prizes;
}

/// The contest's place: the one offer kept, ready, in play or played, with the contest day that it counts.
std::span<const std::string_view> Place() {
    static const std::string key = DailyContestOfferRepository().CollectionSaveKey();
    static const std::string_view place[] = {key};
    return place;
}

FarMeeting Meeting() {
    return FarMeeting(UserPrefs::Preferences(), "DailyContest");
}

void UpdatePriceAndRewards(DailyContestOfferData& offer, const Config::DifficultyConfiguration& settings) {
    offer.PriceCurrencyId = "dynamite";
    offer.PriceAmount = settings.PriceInDynamites;
    // Prizes refused keep the contest's own.
    if (settings.DailyContestOldRewards) {
        if (auto prizes = PrizesOf(*settings.DailyContestOldRewards)) offer.RewardsList = std::move(*prizes);
    }
    if (settings.DailyContestRewards) {
        if (auto prizes = PrizesOf(*settings.DailyContestRewards)) offer.RewardsList = std::move(*prizes);
    }
}

void UpdateTimeTrial(std::shared_ptr<TimeTrialOfferData>& offer, DailyContestDifficulty difficulty,
                     const std::shared_ptr<Config::DifficultyConfiguration>& settings) {
    if (!settings) return;
    if (!offer) offer = std::make_shared<TimeTrialOfferData>(difficulty);
    if (settings->TimesToBeatInSeconds) offer->Times = *settings->TimesToBeatInSeconds;
    UpdatePriceAndRewards(*offer, *settings);
}

} // namespace

DailyContestConfiguration
DailyContestConfigurationManager::ParseBackendConfiguration(const GameBackendConfiguration& backend) {
    DailyContestConfiguration& configuration = Configuration;
    if (!BackendConfigurationManager->Ready()) return configuration;

    const auto& ext = backend.Ext;
    if (ext && ext->GameConfig && ext->GameConfig->SurvivalHealthDepletion) {
        const Config::SurvivalHealthDepletion& depletion = *ext->GameConfig->SurvivalHealthDepletion;
        if (depletion.Stage1 != 0) configuration.SurvivalHealthDepletionStage1 = depletion.Stage1;
        if (depletion.Stage2 != 0) configuration.SurvivalHealthDepletionStage2 = depletion.Stage2;
        if (depletion.Stage3 != 0) configuration.SurvivalHealthDepletionStage3 = depletion.Stage3;
    }
    if (!ext) {
        configuration.Enabled = false;
        return configuration;
    }
    configuration.Enabled = ext->PremiumRace != nullptr;
    if (!ext->PremiumRace) return configuration;

    const Config::PremiumRace& race = *ext->PremiumRace;
    // An hour of the day; any other would move the offers by days or off the calendar. None sent, or one refused as
    // it was read, keeps the hour in force.
    if (const std::optional<int> hour = race.OfferEnableAtHour; hour && *hour >= 0 && *hour < 24)
        configuration.OfferEnableAtHour = *hour;
    else if (hour)
        Enterprise::BigQueryEventBuilder::Create("cdn-config", "error")
            .SetP1("daily-contest")
            .SetP2("no-such-hour")
            .Add();
    if (const auto& settings = race.DifficultySettings) {
        UpdateTimeTrial(configuration.EasyDifficulty, DailyContestDifficulty::Easy, settings->Easy);
        UpdateTimeTrial(configuration.MediumDifficulty, DailyContestDifficulty::Medium, settings->Medium);
        UpdateTimeTrial(configuration.HardDifficulty, DailyContestDifficulty::Hard, settings->Hard);
        if (settings->Survivor) {
            if (!configuration.SurvivalDifficulty)
                configuration.SurvivalDifficulty = std::make_shared<SurvivalOfferData>();
            UpdatePriceAndRewards(*configuration.SurvivalDifficulty, *settings->Survivor);
        }
    }
    return configuration;
}

bool& DailyContestDebugPanel::AlwaysSurvival() {
    static bool alwaysSurvival = false;
    return alwaysSurvival;
}

DailyContestManager::DailyContestManager(DailyContestConfiguration* defaults)
    : ConfigurationManager(CopyOf(defaults)) {}

void DailyContestManager::Init() {
    DebugPanel.Init(*this);
    // A far clock put right since it dealt or played an offer gives back the offer of today, and the day played.
    Meeting().UndoIfPutRight(Place());
    ConfigurationManager.OnConfigurationChanged = [this] { OnConfigurationChanged(); };
    if (BackendConfigurationManager) {
        ConfigurationManager.BackendConfigurationManager = BackendConfigurationManager;
        ConfigurationManager.Init();
    } else {
        OnConfigurationChanged();
    }
}

bool DailyContestManager::CanShowDailyContestButton() const {
    return IsDailyContestEnabled() && TutorialManager->IsMultiplayerRunTutorialDone() && _readyOffer;
}

bool DailyContestManager::CanShowDailyContestButtonOnCurrentYard() const {
    return CanShowDailyContestButton() && YardManager->IsOnRaceYard();
}

DateTime DailyContestManager::Now() const {
    return OverridenNowDate ? *OverridenNowDate : Engine::Clock::Now();
}

DateTime DailyContestManager::GetTodayDateWithEnableAtHour() const {
    return Now().Date().AddHours(ConfigurationManager.Configuration.OfferEnableAtHour);
}

TimeSpan DailyContestManager::ContestDayStart() const {
    return TimeSpan::FromHours(ConfigurationManager.Configuration.OfferEnableAtHour);
}

bool DailyContestManager::OpensAsConfigured(const DailyContestOffer& offer) const {
    if (offer.PlayedDay.IsCounted() && offer.PlayedDay.StartsAt() == ContestDayStart())
        return offer.EnableAt == offer.PlayedDay.NextDay();
    return offer.EnableAt.Hour() == GetNewOfferEnabledTime(false, true).Hour();
}

DateTime DailyContestManager::GetNewOfferEnabledTime(bool mustBeInPast, bool mustBeInFuture) const {
    if (!IsDailyContestEnabled())
        throw Engine::InvalidOperationError("Trying to get new offer activation time when time trial is disabled");
    const DateTime now = Now();
    DateTime enableAt = GetTodayDateWithEnableAtHour();
    if (mustBeInPast && enableAt >= now) enableAt = enableAt.AddDays(-1);
    if (mustBeInFuture && enableAt <= now) enableAt = enableAt.AddDays(1);
    return enableAt.ToUniversalTime();
}

RunnerMode DailyContestManager::GetModeForNewOffer(const std::shared_ptr<DailyContestOffer>& lastOffer) {
    if (!lastOffer) return RunnerMode::Survival;
    return lastOffer->RunnerMode == RunnerMode::TimeTrial ? RunnerMode::Survival : RunnerMode::TimeTrial;
}

std::shared_ptr<DailyContestOffer> DailyContestManager::GetNewOffer() {
    if (!IsDailyContestEnabled())
        throw Engine::InvalidOperationError("Trying to get new offer when daily contest is disabled");
    const std::shared_ptr<DailyContestOffer> last = GetLastOffer();
    // A kept offer that cannot be read is no new player's: the day that it played may be today's, so the next offer
    // waits for the next opening hour rather than opening at once to be played and paid again.
    const bool lost = !last && UserPrefs::HasKey(std::string(Place().front()));
    if (lost)
        Enterprise::SavedDataDamage::Report(Place().front(),
                                            "no offer can be read: the next one opens at the next opening hour");
    bool mustBeInPast = !last && !lost;
    if (last && last->UsedAt) {
        // Played before today's opening hour, which has passed since: today's offer is due already.
        const DateTime todayUtc = GetTodayDateWithEnableAtHour().ToUniversalTime();
        const DateTime nowUtc = Now().ToUniversalTime();
        mustBeInPast = *last->UsedAt < todayUtc && nowUtc >= todayUtc;
    }
    auto offer = std::make_shared<DailyContestOffer>();
    offer->PlayedDay = last ? last->PlayedDay : Engine::CountedDay();
    // The contest day after the one last played, which no move of the device's zone brings sooner, nor takes away.
    offer->OpensWithNextDay = offer->PlayedDay.IsCounted() && offer->PlayedDay.StartsAt() == ContestDayStart();
    offer->EnableAt =
        offer->OpensWithNextDay ? offer->PlayedDay.NextDay() : GetNewOfferEnabledTime(mustBeInPast, !mustBeInPast);
    offer->TrackIndex = last ? (last->TrackIndex + 1) % NumberOfTracks : 0;
    offer->RunnerMode = DailyContestDebugPanel::AlwaysSurvival() ? RunnerMode::Survival : GetModeForNewOffer(last);
    return offer;
}

void DailyContestManager::ActivateNextOffer() {
    _currentOffer = nullptr;
    _currentOfferData = nullptr;
    if (!IsDailyContestEnabled()) return DeactivateReadyOffer();
    _readyOffer = GetNewOffer();
    SaveOffer(_readyOffer);
    if (DailyContestDebugPanel::AlwaysSurvival()) EnableOffer(TimeSpan::Zero());
}

void DailyContestManager::DeactivateReadyOffer() {
    _readyOffer = nullptr;
    SaveOffer(nullptr);
}

void DailyContestManager::EnableOffer(TimeSpan span) {
    Need(_readyOffer).EnableAt = Engine::Clock::UtcNow() + span;
    _readyOffer->OpensWithNextDay = false;
    SaveOffer(_readyOffer);
}

void DailyContestManager::UseCurrentOffer(std::shared_ptr<DailyContestOfferData> selectedOfferData) {
    if (!IsDailyContestEnabled())
        throw Engine::InvalidOperationError("Trying to get new offer when daily contest is disabled");
    if (!_readyOffer) throw Engine::InvalidOperationError("Trying to use offer but offer is null");
    _readyOffer->UsedAt = Now().ToUniversalTime();
    _readyOffer->PlayedDay = Engine::CountedDay::Today(ContestDayStart());
    _currentOffer = _readyOffer;
    _readyOffer->EntryPaid = DifficultyOf(Need(selectedOfferData));
    _currentOfferData = std::move(selectedOfferData);
    SaveOffer(_readyOffer);
}

void DailyContestManager::BuyRetry(bool forVideo) {
    DailyContestOffer& offer = Need(_currentOffer);
    ++offer.NumberTotalRetries;
    if (forVideo) ++offer.NumberVideoRetries;
    const DailyContestOfferData& terms = Need(_currentOfferData);
    offer.EntryPaid = DifficultyOf(terms);
    if (const auto* survival = Engine::CastTo<const SurvivalOfferData>(&terms))
        offer.PrizesHad = static_cast<int>(survival->ObtainedRewards.size());
    SaveOffer(_currentOffer);
}

void DailyContestManager::StartPaidRun() {
    if (!OwesRun()) return;
    _currentOffer->EntryPaid.reset();
    SaveOffer(_currentOffer);
}

std::shared_ptr<DailyContestOfferData> DailyContestManager::TermsOf(DailyContestDifficulty difficulty) {
    DailyContestConfiguration& terms = ConfigurationManager.Configuration;
    switch (difficulty) {
    case DailyContestDifficulty::Easy: return terms.EasyDifficulty;
    case DailyContestDifficulty::Medium: return terms.MediumDifficulty;
    case DailyContestDifficulty::Hard: return terms.HardDifficulty;
    case DailyContestDifficulty::Survival: return terms.SurvivalDifficulty;
    }
    return nullptr;
}

DailyContestDifficulty DailyContestManager::DifficultyOf(const DailyContestOfferData& terms) {
    if (const auto* trial = Engine::CastTo<const TimeTrialOfferData>(&terms)) return trial->Difficulty;
    return DailyContestDifficulty::Survival;
}

bool DailyContestManager::ResumeOwedRun() {
    DailyContestOffer& offer = Need(_readyOffer);
    if (!offer.Used() || !offer.EntryPaid) return false;
    const DailyContestDifficulty difficulty = *offer.EntryPaid;
    std::shared_ptr<DailyContestOfferData> terms = TermsOf(difficulty);
    const bool survival = difficulty == DailyContestDifficulty::Survival;
    if (!terms || survival != (offer.RunnerMode == RunnerMode::Survival)) {
        Enterprise::SavedDataDamage::Report(
            "daily contest's \"entryPaid\"",
            fmt::format("the run paid on the {} terms cannot be played", StringFromDifficulty(difficulty)));
        offer.EntryPaid.reset();
        SaveOffer(_readyOffer);
        return false;
    }
    if (auto* kept = Engine::CastTo<SurvivalOfferData>(terms.get())) {
        const auto had = std::min<std::size_t>(offer.PrizesHad, kept->RewardsList.size());
        kept->ObtainedRewards.assign(kept->RewardsList.begin(), kept->RewardsList.begin() + had);
    }
    _currentOffer = _readyOffer;
    _currentOfferData = std::move(terms);
    return true;
}

std::shared_ptr<DailyContestOffer> DailyContestManager::GetLastOffer() const {
    const std::optional<DailyContestOfferEntity> entity = OfferRepository.GetLastOffer();
    return entity ? MapFromEntity(*entity, ContestDayStart()) : nullptr;
}

void DailyContestManager::SaveOffer(const std::shared_ptr<DailyContestOffer>& offer) {
    // Each new offer, and each one played, takes the place of the last: a far clock keeps the one that it took first.
    Meeting().BeforeNewEntry(Place(), std::nullopt);
    OfferRepository.SetLastOffer(offer ? std::optional(MapToEntity(*offer)) : std::nullopt);
}

void DailyContestManager::OnConfigurationChanged() {
    if (!IsDailyContestEnabled()) return DeactivateReadyOffer();
    bool needsNew = false;
    if (!_readyOffer) {
        const std::optional<DailyContestOfferEntity> stored = OfferRepository.GetLastOffer();
        _readyOffer = stored ? MapFromEntity(*stored, ContestDayStart()) : nullptr;
        // An offer whose fields were set back is kept as it now stands, so that the next launch finds it sound.
        const bool termsUnread = stored && stored->EntryPaid && !stored->EntryPaid->empty() && !_readyOffer->EntryPaid;
        if (_readyOffer && (_readyOffer->TrackIndex != stored->TrackIndex ||
                            MapFromRunnerMode(_readyOffer->RunnerMode) != stored->DailyContestType || termsUnread))
            SaveOffer(_readyOffer);
        // A move west puts the day after the one played later, but not the turn: the ready offer keeps its mode
        // and track, and opens with the new zone's day rather than being passed over for the one after it. A
        // player who has never played counts no day: their first offer, dealt open, stays open whichever way they
        // moved, where the day counted back from its opening would shut it until the new zone's hour.
        const bool kept = _readyOffer && !_readyOffer->Used() && _readyOffer->PlayedDay.IsCounted() &&
                          _readyOffer->PlayedDay.StartsAt() == ContestDayStart();
        const bool neverPlayed = kept && !stored->PlayedDay && !stored->UsedAt;
        const bool open = neverPlayed && _readyOffer->Enabled();
        if (kept && !open && !OpensAsConfigured(*_readyOffer)) {
            _readyOffer->EnableAt = _readyOffer->PlayedDay.NextDay();
            SaveOffer(_readyOffer);
        }
        if (_readyOffer) _readyOffer->OpensWithNextDay = kept && !open;
        // A run paid for that had not started when the game last closed is played before any new offer.
        if (_readyOffer && ResumeOwedRun()) return;
        needsNew = !_readyOffer || _readyOffer->Used() || (!open && !OpensAsConfigured(*_readyOffer));
    }
    if (needsNew) ActivateNextOffer();
}

std::optional<std::string> DailyContestManager::GetCurrentDifficultyAnalyticsId() const {
    if (!_currentOfferData) return std::nullopt;
    if (std::dynamic_pointer_cast<SurvivalOfferData>(_currentOfferData))
        throw Engine::InvalidOperationError("Trying to get difficulty from a non TimeTrial offer");
    const DailyContestConfiguration& configuration = ConfigurationManager.Configuration;
    // By identity: the offer holds the configured record itself.
    if (_currentOfferData == configuration.EasyDifficulty) return "easy";
    if (_currentOfferData == configuration.MediumDifficulty) return "medium";
    if (_currentOfferData == configuration.HardDifficulty) return "hard";
    throw Engine::NotSupportedError("The current offer's terms are none of the configured difficulties");
}

std::string DailyContestManager::StringFromDifficulty(DailyContestDifficulty difficulty) {
    switch (difficulty) {
    case DailyContestDifficulty::Easy: return "easy";
    case DailyContestDifficulty::Medium: return "medium";
    case DailyContestDifficulty::Hard: return "hard";
    case DailyContestDifficulty::Survival: return "survival";
    }
    throw Engine::NotSupportedError("No difficulty {}", static_cast<int>(difficulty));
}

DailyContestOfferEntity DailyContestManager::MapToEntity(const DailyContestOffer& offer) {
    DailyContestOfferEntity entity;
    entity.Id = Engine::Random::Guid();
    entity.TrackIndex = offer.TrackIndex;
    entity.EnableAt = offer.EnableAt;
    entity.UsedAt = offer.UsedAt;
    entity.PlayedDay = offer.PlayedDay.ToText();
    entity.DailyContestType = MapFromRunnerMode(offer.RunnerMode);
    if (offer.EntryPaid) entity.EntryPaid = StringFromDifficulty(*offer.EntryPaid);
    entity.NumberTotalRetries = offer.NumberTotalRetries;
    entity.NumberVideoRetries = offer.NumberVideoRetries;
    entity.PrizesHad = offer.PrizesHad;
    return entity;
}

std::shared_ptr<DailyContestOffer> DailyContestManager::MapFromEntity(const DailyContestOfferEntity& entity,
                                                                      TimeSpan dayStart) {
    auto offer = std::make_shared<DailyContestOffer>();
    offer->TrackIndex = entity.TrackIndex;
    // A saved offer that this game could not have written keeps the rest, with the field at its default.
    if (offer->TrackIndex < 0 || offer->TrackIndex >= NumberOfTracks) {
        Enterprise::SavedDataDamage::Report("daily contest's \"trackIndex\"",
                                            fmt::format("there is no track {}", offer->TrackIndex));
        offer->TrackIndex = 0;
    }
    offer->EnableAt = entity.EnableAt.WithKind(DateTimeKind::Utc);
    if (entity.UsedAt) offer->UsedAt = entity.UsedAt->WithKind(DateTimeKind::Utc);
    if (entity.PlayedDay) {
        const auto day = Engine::CountedDay::FromText(*entity.PlayedDay);
        if (!day)
            Enterprise::SavedDataDamage::Report("daily contest's \"playedDay\"",
                                                fmt::format("{} is no day", *entity.PlayedDay));
        // One that does not read is today's, so that a damaged save opens no second contest.
        offer->PlayedDay = day.value_or(Engine::CountedDay::Today(dayStart));
    } else {
        offer->PlayedDay = offer->UsedAt ? Engine::CountedDay::Of(*offer->UsedAt, dayStart)
                                         : Engine::CountedDay::EndingAt(offer->EnableAt, dayStart);
    }
    offer->NumberTotalRetries = entity.NumberTotalRetries;
    offer->NumberVideoRetries = std::min(entity.NumberVideoRetries, entity.NumberTotalRetries);
    offer->PrizesHad = entity.PrizesHad;
    if (entity.EntryPaid && !entity.EntryPaid->empty()) {
        for (const DailyContestDifficulty difficulty : Engine::EnumValues<DailyContestDifficulty>())
            if (StringFromDifficulty(difficulty) == *entity.EntryPaid) offer->EntryPaid = difficulty;
        if (!offer->EntryPaid)
            Enterprise::SavedDataDamage::Report("daily contest's \"entryPaid\"",
                                                fmt::format("there are no terms \"{}\"", *entity.EntryPaid));
    }
    const auto type = entity.DailyContestType;
    if (type != DailyContestType::TimeTrial && type != DailyContestType::Survival) {
        Enterprise::SavedDataDamage::Report("daily contest's \"dailyContestType\"",
                                            fmt::format("there is no contest {}", static_cast<int>(type)));
        offer->RunnerMode = RunnerMode::TimeTrial;
        return offer;
    }
    offer->RunnerMode = MapToRunnerMode(type);
    return offer;
}

RunnerMode DailyContestManager::MapToRunnerMode(DailyContestType type) {
    switch (type) {
    case DailyContestType::TimeTrial: return RunnerMode::TimeTrial;
    case DailyContestType::Survival: return RunnerMode::Survival;
    }
    throw Engine::NotSupportedError("dailyContestType: {}", static_cast<int>(type));
}

DailyContestType DailyContestManager::MapFromRunnerMode(RunnerMode mode) {
    switch (mode) {
    case RunnerMode::TimeTrial: return DailyContestType::TimeTrial;
    case RunnerMode::Survival: return DailyContestType::Survival;
    default: throw Engine::NotSupportedError("runnerMode: {}", Engine::EnumName(mode));
    }
}

} // namespace Korvalen::Brisklane
