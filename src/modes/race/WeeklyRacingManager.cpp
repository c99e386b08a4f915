#include "modes/race/WeeklyRacingManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/RaceRecords.h"
#include "data/events/EventWindow.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Countdown.h"
#include "engine/io/KeyValueStore.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/rest/ApiClient.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PlayerBalances.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/BrskBackendHelper.h"

#include <algorithm>
#include <fmt/ranges.h>
#include <limits>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* AnalyticsGroup = "weekly-race";
constexpr const char* DebugTournamentId = "weekly-debug";
/// The next tournament counts as running only this long after its start, when the current one no longer does.
constexpr TimeSpan NextTournamentGrace = TimeSpan::FromTicks(TimeSpan::TicksPerDay);
// A reply that lists every paid tournament that the game remembers still reaches one that it has not paid.
static_assert(WeeklyRacingManager::PaidTournamentsKept < RankingsClient::MostClaimsOfAReply);

std::string CurrencyOf(const Json::Text& id) {
    if (!id || id->empty()) throw Outside::RefusedError("The currency is missing");
    return *id;
}

} // namespace

WeeklyRacingManager::WeeklyRacingManager() : _client(std::make_unique<RankingsClient>()) {
    // A copy of the configuration's race, which each launch takes afresh from the configuration. Which race the
    // player's points belong to is kept with the points (`PointsRaceKey`), so that an older copy takes none of them.
    Engine::KeyValueStore::MarkRefetchable(ActiveWeeklyRacingConfigKey);
}

WeeklyRacingManager::~WeeklyRacingManager() = default;

void WeeklyRacingManager::Init() {
    // Made whole as the launch reads it, so that a damage is told once however often the list is asked.
    MakePaidTournamentsWhole();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &WeeklyRacingManager::OnGridUpdate);
}

// The configuration

void WeeklyRacingManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    if (BackendConfigurationManager->Ready())
        _weeklyRacingConfigs = configuration.Ext ? configuration.Ext->WeeklyRacingConfigs : nullptr;
    if (!_weeklyRacingConfigs) return DisableWeeklyRacing();

    const Config::WeeklyRacingConfigs& configs = *_weeklyRacingConfigs;
    RankingsRefreshCooldown = configs.RankingsRefreshCooldown;
    Enabled = !configs.Disabled;
    const auto active = ActiveTournamentId();
    const auto idOf = [](const std::shared_ptr<Config::Tournament>& tournament) {
        return tournament ? tournament->Id : std::nullopt;
    };
    if (active && active != idOf(configs.CurrentTournament) && active != idOf(configs.NextTournament) &&
        TutorialManager->IsMultiplayerUnlockedTutorialDone())
        return EndCurrentTournament();
    if (active && active == idOf(configs.CurrentTournament)) {
        const auto end = Engine::Calendar::FromUnixMilliseconds(configs.CurrentTournament->EndDate);
        if (end && *end <= Enterprise::TimeUtils::UtcNow()) return EndCurrentTournament();
    }
    UpdateWeeklyRacingConfigs(configs);
}

void WeeklyRacingManager::UpdateWeeklyRacingConfigs(const Config::WeeklyRacingConfigs& weeklyRacingConfigs) {
    const auto current = weeklyRacingConfigs.CurrentTournament
                             ? ParseWeeklyRacingConfig(*weeklyRacingConfigs.CurrentTournament)
                             : nullptr;
    const auto next =
        weeklyRacingConfigs.NextTournament ? ParseWeeklyRacingConfig(*weeklyRacingConfigs.NextTournament) : nullptr;
    const DateTime now = Enterprise::TimeUtils::UtcNow();
    if (current && current->StartDate <= now && now < current->EndDate) return SetActiveWeeklyRacingConfig(current);
    if (next && next->StartDate <= now &&
        now < Engine::Calendar::Add(next->StartDate, NextTournamentGrace).value_or(DateTime::MaxValue()))
        return SetActiveWeeklyRacingConfig(next);
    SetActiveWeeklyRacingConfig(nullptr);
    Enabled = false;
}

void WeeklyRacingManager::DisableWeeklyRacing() {
    SetActiveWeeklyRacingConfig(nullptr);
    Enabled = false;
}

std::shared_ptr<WeeklyRacingConfig> WeeklyRacingManager::ParseWeeklyRacingConfig(const Config::Tournament& tournament) {
    if (!EventWindow::Read(tournament.StartDate, tournament.EndDate)) {
        EventWindow::ReportRefused("weekly-racing");
        return nullptr;
    }
    // Its claim is known by the same id, and one past an id's bound is refused there: the week would pay nothing.
    if (tournament.Id.value_or("").size() > Outside::MostBytesOfAnId) {
        Outside::Refuse("The weekly race's tournament",
                        Outside::RefusedError("its id holds {} bytes, more than the {} of an id", tournament.Id->size(),
                                              Outside::MostBytesOfAnId));
        return nullptr;
    }
    auto config = std::make_shared<WeeklyRacingConfig>();
    config->Id = tournament.Id.value_or("");
    // A tournament's dates are the server's moments of UTC, measured on the game's UTC clock.
    config->StartDate = DateTime::FromUnixMilliseconds(tournament.StartDate);
    config->EndDate = DateTime::FromUnixMilliseconds(tournament.EndDate);
    for (const Config::RacingRewardGroup& group :
         tournament.RacingRewardGroups.value_or(std::vector<Config::RacingRewardGroup>{}))
        config->RewardTiers.push_back(ParseWeeklyRacingRewardTier(group));
    return config;
}

WeeklyRacingRewardTier WeeklyRacingManager::ParseWeeklyRacingRewardTier(const Config::RacingRewardGroup& group) {
    WeeklyRacingRewardTier tier;
    tier.Tier = group.Tier;
    tier.TierPercentage = ShareOfPlayers(group.TierConfigPercent, "a tier of the weekly race's configuration");
    const auto add = [&](auto parse) {
        try {
            std::shared_ptr<Reward> reward = parse();
            Outside::Known(PlayerBalances::HasAccount(reward->CurrencyId), "The currency", reward->CurrencyId);
            tier.Rewards.push_back(std::move(reward));
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse("A prize of the weekly race's configuration", refused);
        }
    };
    if (group.Rewards) {
        for (const auto& reward : *group.Rewards) add([&] { return ParseWeeklyRacingReward(reward); });
    } else if (group.LegacyRewards) {
        for (const auto& reward : *group.LegacyRewards) add([&] { return ParseWeeklyRacingRewardLegacy(reward); });
    }
    return tier;
}

// A place's prize pays something: one of none would show a prize of "0" for the places that the race ranks.
std::shared_ptr<Reward> WeeklyRacingManager::ParseWeeklyRacingReward(const Config::RacingReward& reward) {
    return std::make_shared<Reward>(CurrencyOf(reward.CurrencyId), Outside::Paid(reward.Amount, "The prize"));
}

std::shared_ptr<Reward> WeeklyRacingManager::ParseWeeklyRacingRewardLegacy(const Config::LegacyRacingReward& reward) {
    return std::make_shared<Reward>(CurrencyOf(reward.CurrencyId), Outside::Paid(reward.Amount, "The prize"));
}

// What survives restarts

std::shared_ptr<WeeklyRacingConfig> WeeklyRacingManager::ActiveWeeklyRacingConfig() const {
    if (!_activeWeeklyRacingConfig) {
        const auto stored = UserPrefs::GetStringOrNull(ActiveWeeklyRacingConfigKey);
        _activeWeeklyRacingConfig =
            stored
                ? WeeklyRacingConfig::ReadKept(*stored, fmt::format("The stored \"{}\"", ActiveWeeklyRacingConfigKey))
                : nullptr;
    }
    return *_activeWeeklyRacingConfig;
}

void WeeklyRacingManager::SetActiveWeeklyRacingConfig(std::shared_ptr<WeeklyRacingConfig> config) {
    if (config)
        UserPrefs::SetString(ActiveWeeklyRacingConfigKey, config->Write());
    else
        UserPrefs::Remove(ActiveWeeklyRacingConfigKey);
    _activeWeeklyRacingConfig = std::move(config);
}

std::shared_ptr<WeeklyRacingRewardClaim> WeeklyRacingManager::RewardToClaim() const {
    if (!_rewardToClaim) {
        const auto stored = UserPrefs::GetStringOrNull(RewardToClaimKey);
        _rewardToClaim =
            stored ? WeeklyRacingRewardClaim::ReadKept(*stored, fmt::format("The stored \"{}\"", RewardToClaimKey))
                   : nullptr;
        // A prize refused on reading is reported once: the claim is saved again without it.
        if (*_rewardToClaim && (*_rewardToClaim)->RefusedPrizes)
            UserPrefs::SetString(RewardToClaimKey, (*_rewardToClaim)->Write());
    }
    return *_rewardToClaim;
}

void WeeklyRacingManager::SetRewardToClaim(std::shared_ptr<WeeklyRacingRewardClaim> claim) {
    if (claim)
        UserPrefs::SetString(RewardToClaimKey, claim->Write());
    else
        UserPrefs::Remove(RewardToClaimKey);
    _rewardToClaim = std::move(claim);
}

WeeklyRacingRewardState WeeklyRacingManager::RewardState() const {
    if (_rewardState < 0)
        _rewardState =
            Enterprise::SavedDataDamage::ReadInt(UserPrefs::Preferences(), RewardStateKey, 0, 0,
                                                 static_cast<int>(WeeklyRacingRewardState::ClaimRewardOnBackend));
    return static_cast<WeeklyRacingRewardState>(_rewardState);
}

void WeeklyRacingManager::SetRewardState(WeeklyRacingRewardState state) {
    _rewardState = static_cast<int>(state);
    UserPrefs::SetInt(RewardStateKey, _rewardState);
}

bool WeeklyRacingManager::IsEnabled() const {
    return ActiveWeeklyRacingConfig() && Enabled;
}

std::optional<std::string> WeeklyRacingManager::ActiveTournamentId() const {
    const auto config = ActiveWeeklyRacingConfig();
    return config ? std::optional(config->Id) : std::nullopt;
}

DateTime WeeklyRacingManager::WeeklyRacingEndDate() const {
    const auto config = ActiveWeeklyRacingConfig();
    return config ? config->EndDate : DateTime();
}

TimeSpan WeeklyRacingManager::WeeklyRacingTimeLeft() const {
    return Engine::Countdown::Between(Enterprise::TimeUtils::UtcNow(), WeeklyRacingEndDate());
}

// Settling a finished tournament

void WeeklyRacingManager::EndCurrentTournament() {
    if (RewardState() != WeeklyRacingRewardState::Idle) return;
    SetRewardState(WeeklyRacingRewardState::FetchReward);
    FetchReward();
}

void WeeklyRacingManager::FetchReward() {
    if (RewardState() != WeeklyRacingRewardState::FetchReward) return;
    // With no server at all nobody can ever name a reward, and waiting for one would keep the finished week for good:
    // it is settled as a reply without a reward settles it. A server that is named but out of reach is waited for.
    if (BackendHelper->ServerBaseUrl().empty()) return SetRewardToClaim(std::optional<WeeklyRacingClaimsSent>());
    RaceRankingsManager->GetRankings(true);
}

void WeeklyRacingManager::SetRewardToClaim(const std::optional<WeeklyRacingClaimsSent>& claims) {
    const WeeklyRacingRewardState state = RewardState();
    const bool waitsForReward = state == WeeklyRacingRewardState::Idle || state == WeeklyRacingRewardState::FetchReward;
    if (!waitsForReward) return;
    MakePaidTournamentsWhole();
    // While the list of those paid cannot be read even so, none is paid.
    const auto paid = PaidTournaments();
    if (auto claim = paid ? ParseRewardToClaim(claims.value_or(WeeklyRacingClaimsSent()), *paid) : nullptr) {
        // Those paid so far go with the claim, which stays stored once settled: with this one they are every week
        // that the list keeps, and so every week that a reply replayed from before the backend heard of them can name.
        claim->PaidBefore = *paid;
        if (std::ssize(claim->PaidBefore) >= PaidTournamentsKept)
            claim->PaidBefore.erase(claim->PaidBefore.begin(), claim->PaidBefore.end() - (PaidTournamentsKept - 1));
        SetRewardToClaim(std::move(claim));
        return SetRewardState(WeeklyRacingRewardState::GiveReward);
    }
    // Claims of which none could be read are left for the backend to send again, sound: the week waits for them. One
    // that it can read and has paid tells that the backend knows the week settled.
    const auto isRefused = [](const std::optional<WeeklyRacingRewardClaimSent>& claim) { return !claim; };
    const bool noneRead = claims && !claims->empty() && std::ranges::all_of(*claims, isRefused);
    if (noneRead || state != WeeklyRacingRewardState::FetchReward) return;
    SetRewardState(WeeklyRacingRewardState::Idle);
    StartNextTournament();
}

std::shared_ptr<WeeklyRacingRewardClaim> WeeklyRacingManager::ParseRewardToClaim(const WeeklyRacingClaimsSent& claims,
                                                                                 const std::vector<std::string>& paid) {
    // A stale or replayed reply may name a tournament that was paid and confirmed: it is owed nothing more. A claim
    // that was refused (told of as it was read) is passed over for the next.
    for (const std::optional<WeeklyRacingRewardClaimSent>& claim : claims)
        if (claim && std::ranges::find(paid, claim->TournamentId) == paid.end()) return claim->Claim();
    return nullptr;
}

void WeeklyRacingManager::GiveReward() {
    if (RewardState() != WeeklyRacingRewardState::GiveReward) return;
    const auto claim = RewardToClaim();
    if (!claim) return SetRewardState(WeeklyRacingRewardState::Idle);
    MakePaidTournamentsWhole();
    {
        // Each reward saves the balance as it is paid: the payment, the tournament's id among those paid and the
        // claim's next state reach the save together, so that a kill between them neither pays twice nor loses it.
        const Engine::KeyValueStore::Step step;
        if (!IsTournamentPaid(claim->TournamentId)) {
            for (const auto& reward : claim->Rewards)
                GiveWeeklyRaceEarnedReward(reward->CurrencyId, reward->Amount, claim->TournamentId);
            RememberPaid(claim->TournamentId);
        }
        // Moved on before anything can fail: a claim that is confirmed again never pays again.
        SetRewardState(WeeklyRacingRewardState::ClaimRewardOnBackend);
        PersistenceManager->Save(PersistenceType::Disk);
    }
    MarkRewardAsClaimedOnBackend();
}

void WeeklyRacingManager::GiveWeeklyRaceEarnedReward(std::string_view currencyId, int amount,
                                                     const std::optional<std::string>& weeklyRaceId) {
    CurrencyManager->GotFreeCurrency(currencyId, amount, "weekly-race", weeklyRaceId, true, true);
}

bool WeeklyRacingManager::IsTournamentPaid(const std::string& tournamentId) const {
    const auto paid = PaidTournaments();
    return !paid || std::ranges::find(*paid, tournamentId) != paid->end();
}

std::optional<std::vector<std::string>> WeeklyRacingManager::PaidTournaments() const {
    auto ids =
        Enterprise::SavedDataDamage::ReadPaidList(UserPrefs::Preferences(), PaidTournamentsKey, PaidTournamentsKept);
    // No claim with an id past the bound is paid: one that an older game stored is let go.
    if (ids) std::erase_if(*ids, [](const std::string& id) { return id.size() > Outside::MostBytesOfAnId; });
    return ids;
}

void WeeklyRacingManager::MakePaidTournamentsWhole() {
    if (PaidTournaments()) return;
    // The backend's replies name only the tournaments whose rewards it has not been told were claimed, and a claim is
    // told only once its reward is paid and remembered; a reply replayed from before that can name any of them. The
    // stored claim keeps those paid before it, and was paid itself unless it still waits to be paid, as its payment
    // moves the claim on in the same commit.
    std::vector<std::string> paid;
    const auto claim = RewardToClaim();
    if (claim) {
        paid = claim->PaidBefore;
        std::erase_if(paid, [](const std::string& id) { return id.empty() || id.size() > Outside::MostBytesOfAnId; });
        if (RewardState() != WeeklyRacingRewardState::GiveReward) paid.push_back(claim->TournamentId);
        if (std::ssize(paid) > PaidTournamentsKept) paid.erase(paid.begin(), paid.end() - PaidTournamentsKept);
    }
    // Each copy was told as it was read.
    Enterprise::SavedDataDamage::WritePaidList(UserPrefs::Preferences(), PaidTournamentsKey, paid);
    Engine::Log::Warning(fmt::format(
        "The saved {} is made whole from the stored claim ({}): the backend's replies name only the rewards not yet "
        "claimed",
        PaidTournamentsKey, paid.empty() ? std::string("none") : fmt::format("{}", fmt::join(paid, ", "))));
}

void WeeklyRacingManager::RememberPaid(const std::string& tournamentId) {
    // A claim that an older game stored with an id of no sense moves on once paid, and no reply names it again.
    if (tournamentId.size() > Outside::MostBytesOfAnId) return;
    std::vector<std::string> ids = PaidTournaments().value_or(std::vector<std::string>());
    ids.push_back(tournamentId);
    if (std::ssize(ids) > PaidTournamentsKept) ids.erase(ids.begin(), ids.end() - PaidTournamentsKept);
    Enterprise::SavedDataDamage::WritePaidList(UserPrefs::Preferences(), PaidTournamentsKey, ids);
}

void WeeklyRacingManager::MarkRewardAsClaimedOnBackend() {
    if (RewardState() != WeeklyRacingRewardState::ClaimRewardOnBackend) return;
    const auto claim = RewardToClaim();
    if (!claim) return SetRewardState(WeeklyRacingRewardState::Idle);
    PostClaim(claim->TournamentId);
}

void WeeklyRacingManager::PostClaim(const std::string& tournamentId) {
    // Without a server the claim waits for a visit when there is one.
    const std::string server = BackendHelper->ServerBaseUrl();
    if (server.empty()) return;
    ApiClient::BaseUrl() = server;
    _client->EncodedAccountId = std::nullopt;
    _client->ClaimTournamentReward({tournamentId},
                                   {Guarded(this, [this] { OnPostCancel(); }),
                                    Guarded(this, [this](const std::string& reply) { OnPostFinish(reply); }),
                                    Guarded(this, [this](std::exception_ptr error) { OnPostError(error); })});
}

void WeeklyRacingManager::OnPostFinish(const std::string&) {
    if (RewardState() != WeeklyRacingRewardState::ClaimRewardOnBackend) return;
    SetRewardState(WeeklyRacingRewardState::Idle);
    const auto claim = RewardToClaim();
    if (claim && claim->TournamentId == ActiveTournamentId()) StartNextTournament();
    // The claim stays stored, settled, until the next one takes its place: a reply replayed from before the backend
    // heard of it still names its week, and where neither copy of the list of those paid can be read, the list is
    // made whole from it, so that the week is not paid again.
}

void WeeklyRacingManager::OnPostError(std::exception_ptr) {
    // The claim stays due; the next visit to the race yard sends it again.
}

void WeeklyRacingManager::SyncRewardState() {
    switch (RewardState()) {
    case WeeklyRacingRewardState::FetchReward: return FetchReward();
    case WeeklyRacingRewardState::ClaimRewardOnBackend: return MarkRewardAsClaimedOnBackend();
    default: return;
    }
}

void WeeklyRacingManager::ResetRewardState() {
    SetRewardState(WeeklyRacingRewardState::Idle);
}

void WeeklyRacingManager::StartNextTournament() {
    if (RewardState() != WeeklyRacingRewardState::Idle) return;
    // Points earned in a later race than the copy that ended (a copy dropped on a full disk, and an older one read
    // again) stay with that race.
    const auto ended = ActiveTournamentId();
    const std::optional<std::string> pointsRace = UserPrefs::GetStringOrNull(PointsRaceKey);
    if (!ended || !pointsRace || *pointsRace == Enterprise::CryptoUtils::Sha1(*ended)) {
        PersistenceManager->UserEntity()->WeeklyRacePoints = 0;
        UserPrefs::Remove(PointsRaceKey);
    }
    PersistenceManager->Save(PersistenceType::Disk);
    if (_weeklyRacingConfigs)
        UpdateWeeklyRacingConfigs(*_weeklyRacingConfigs);
    else
        DisableWeeklyRacing();
}

// Analytics

void WeeklyRacingManager::AddWeeklyRacePoints(std::int64_t& total, int points) {
    std::optional<std::string> race = ActiveTournamentId();
    // A race won after the week's end, while a server out of reach keeps the week from being settled, is a race of the
    // week that runs by then: the settling keeps points noted as another week's, where the ended week's go with it.
    const auto active = ActiveWeeklyRacingConfig();
    if (active && Enterprise::TimeUtils::UtcNow() >= active->EndDate) {
        race = RunningWeekAfter(*active);
        if (!race) return;
        if (UserPrefs::GetStringOrNull(PointsRaceKey) != Enterprise::CryptoUtils::Sha1(*race)) total = 0;
    }
    total += points;
    if (race) UserPrefs::SetString(PointsRaceKey, Enterprise::CryptoUtils::Sha1(*race));
}

std::optional<std::string> WeeklyRacingManager::RunningWeekAfter(const WeeklyRacingConfig& ended) const {
    if (!_weeklyRacingConfigs) return std::nullopt;
    const DateTime now = Enterprise::TimeUtils::UtcNow();
    const auto runs = [&](const std::shared_ptr<Config::Tournament>& tournament, bool isNext) {
        if (!tournament || !tournament->Id || *tournament->Id == ended.Id) return false;
        const auto start = Engine::Calendar::FromUnixMilliseconds(tournament->StartDate);
        const auto end = Engine::Calendar::FromUnixMilliseconds(tournament->EndDate);
        if (!start || !end || now < *start || now >= *end) return false;
        // The next tournament is started only on its first day, as `UpdateWeeklyRacingConfigs` starts it.
        return !isNext || now < Engine::Calendar::Add(*start, NextTournamentGrace).value_or(DateTime::MaxValue());
    };
    if (runs(_weeklyRacingConfigs->CurrentTournament, false)) return _weeklyRacingConfigs->CurrentTournament->Id;
    if (runs(_weeklyRacingConfigs->NextTournament, true)) return _weeklyRacingConfigs->NextTournament->Id;
    return std::nullopt;
}

void WeeklyRacingManager::AddWeeklyRacePointsEvent(const std::string& place, int points, int balance) {
    Enterprise::BigQueryEventBuilder::Create(AnalyticsGroup, "race", true)
        .SetP1("medal")
        .SetP2(place)
        .SetP3(points)
        .SetP4(balance)
        .SetP5(ActiveTournamentId())
        .Add();
}

void WeeklyRacingManager::AddTimerClickEvent() {
    Enterprise::BigQueryEventBuilder::Create(AnalyticsGroup, "timer-click").SetP5(ActiveTournamentId()).Add();
}

void WeeklyRacingManager::AddTimerCloseEvent(const std::string& closeType) {
    Enterprise::BigQueryEventBuilder::Create(AnalyticsGroup, "timer-close")
        .SetP1(closeType)
        .SetP5(ActiveTournamentId())
        .Add();
}

void WeeklyRacingManager::AddRewardsPopUpEvent(int rewardTier) {
    Enterprise::BigQueryEventBuilder::Create(AnalyticsGroup, "rewards-pop-up")
        .SetP1(std::to_string(rewardTier))
        .SetP5(ActiveTournamentId())
        .Add();
}

// For the developer menu

void WeeklyRacingManager::DbgShowRewardScreen() {
    auto claim = std::make_shared<WeeklyRacingRewardClaim>();
    claim->TournamentId = DebugTournamentId;
    claim->TierPercentage = 11;
    claim->Rewards = {std::make_shared<Reward>("diamond", 99), std::make_shared<Reward>("dynamite", 99)};
    DialogStateManager->OpenDialog(RewardDialogState, claim);
}

void WeeklyRacingManager::DbgEndCurrentTournament() {
    SetRewardState(WeeklyRacingRewardState::Idle);
    if (TutorialManager->IsMultiplayerUnlockedTutorialDone()) EndCurrentTournament();
}

void WeeklyRacingManager::DbgClaimFakeRewardOnBackend() {
    PostClaim(DebugTournamentId);
}

} // namespace Korvalen::Brisklane
