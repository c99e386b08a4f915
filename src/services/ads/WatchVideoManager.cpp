/*
 * Decides whether a rewarded video may be offered for a given purpose, and records the ones
 * watched. The purpose's own limits are checked together with `IsOnOffer`, which needs the offer
 * enabled, its daily cap not reached and its cooldown over. Cap and cooldown are worked out afresh
 * from the saved watch history, so `DidWatchVideo` is what uses an offer up. The limits come from
 * the configuration manager owned here. For characters and yards the answer is the track to
 * upgrade, or nothing.
 */
#include "services/ads/WatchVideoManager.h"

#include "data/modes/DailyContest.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Calendar.h"
#include "player/record/LocalRepositories.h"
#include "services/ServiceSources.h"
#include "services/ads/WatchVideoConfigurationManager.h"

#include <algorithm>
#include <span>

namespace Korvalen::Brisklane {

namespace {

// Switches off a daily cap, a retry limit or a bound on gold bars earned.
constexpr int Unlimited = -1;
constexpr int DefaultGoldBarsPerDynamite = 44;

/// Latest first: today's, which count toward its cap, or `lately` those of the day before too, from which a cooldown
/// runs on across midnight.
std::vector<DateTime> TimesWatched(WatchVideoType type, bool lately = false) {
    const VideoWatchRepository history;
    const VideoType kind = WatchVideoManager::MapToVideoType(type);
    std::vector<DateTime> times;
    for (const auto& video : lately ? history.GetVideosWatchedLately(kind) : history.GetVideosWatchedToday(kind))
        times.push_back(video.WatchedAt);
    // The callers rely on this order: the first entry is the latest video, and the first few are
    // the latest block.
    std::ranges::sort(times, std::greater());
    return times;
}

int RetryLimit(const DailyContestVideoRetry& offer, DailyContestDifficulty difficulty) {
    switch (difficulty) {
    case DailyContestDifficulty::Easy: return offer.NumberRetriesEasy;
    case DailyContestDifficulty::Medium: return offer.NumberRetriesMedium;
    case DailyContestDifficulty::Hard: return offer.NumberRetriesHard;
    case DailyContestDifficulty::Survival: return offer.NumberRetriesSurvival;
    }
    return Unlimited;
}

bool IsComfortable(int64_t balance, float maximumRatio, const UpgradeTrack& track) {
    // A ratio of 0 or less switches the check off. At a ratio of 1.5 and a cost of 100, a balance
    // of 150 counts as comfortable and 149 does not.
    return maximumRatio > 0 && static_cast<float>(balance) >= maximumRatio * static_cast<float>(track.UpgradeCost);
}

/// When a video watched then has cooled down: the document's minutes, and a time saved in the record, may be anything.
DateTime CooledDownAt(DateTime watchedAt, int minutes) {
    const auto cooldown = Engine::Calendar::Minutes(minutes);
    // Minutes or a sum out of range give the latest date there is, so the cooldown counts as not
    // over.
    return cooldown ? Engine::Calendar::Add(watchedAt, *cooldown).value_or(DateTime::MaxValue()) : DateTime::MaxValue();
}

} // namespace

WatchVideoManager::WatchVideoManager(const WatchVideoConfiguration& defaults)
    : _configurationManager(std::make_unique<WatchVideoConfigurationManager>(defaults)) {}

WatchVideoManager::~WatchVideoManager() = default;

void WatchVideoManager::Init() {
    // Handed on first, as parsing a configuration asks it whether it is ready.
    _configurationManager->BackendConfigurationManager = BackendConfigurationManager;
    _configurationManager->Init();
}

const WatchVideoConfiguration& WatchVideoManager::Configuration() const {
    return _configurationManager->Configuration;
}

const VideoUpgrade& WatchVideoManager::GetVideoUpgradeConfiguration(WatchVideoType type) const {
    const WatchVideoConfiguration& offers = Configuration();
    switch (type) {
    case WatchVideoType::Vault: return offers.Vault;
    case WatchVideoType::FreeVault: return offers.FreeVault;
    case WatchVideoType::Character: return offers.Character;
    case WatchVideoType::Yard: return offers.Yard;
    case WatchVideoType::DoubleBars: return offers.DoubleBars;
    case WatchVideoType::DailyContestRetry: return offers.DailyContestRetry;
    case WatchVideoType::ContinueRun: return offers.ContinueRun;
    default: throw Engine::NotSupportedError("This kind of video has no limits");
    }
}

VideoType WatchVideoManager::MapToVideoType(WatchVideoType type) {
    switch (type) {
    case WatchVideoType::Vault: return VideoType::Vault;
    case WatchVideoType::Character: return VideoType::Character;
    case WatchVideoType::Yard: return VideoType::Yard;
    case WatchVideoType::DoubleBars: return VideoType::DoubleBars;
    case WatchVideoType::DailyContestRetry: return VideoType::DailyContest;
    case WatchVideoType::ContinueRun: return VideoType::ContinueRun;
    case WatchVideoType::StartWithPowerup: return VideoType::StartWithPowerup;
    case WatchVideoType::BoostOffer: return VideoType::BoostOffer;
    // `FreeVault` ends here, so asking for its history or recording it throws.
    default: throw Engine::NotSupportedError("This kind of video is not recorded");
    }
}

int WatchVideoManager::DoubleBarsForDynamite() const {
    return PurchaseHelper ? PurchaseHelper->BricksForDynamite() : DefaultGoldBarsPerDynamite;
}

bool WatchVideoManager::IsOnOffer(WatchVideoType type) const {
    return GetVideoUpgradeConfiguration(type).Enabled && !IsDailyCapReached(type) &&
           DidPassEnoughTimeSinceLastVideoWatch(type);
}

bool WatchVideoManager::IsDailyCapReached(WatchVideoType type) const {
    const int cap = GetVideoUpgradeConfiguration(type).DailyCap;
    // With a cap of 3, the third video of the day closes the offer; a cap of 0 never opens it.
    return cap != Unlimited && std::ssize(TimesWatched(type)) >= cap;
}

bool WatchVideoManager::DidPassEnoughTimeSinceLastVideoWatch(WatchVideoType type) const {
    const int cooldown = GetVideoUpgradeConfiguration(type).CooldownTime;
    if (cooldown == 0) return true;
    const std::vector<DateTime> times = TimesWatched(type, true);
    // The comparison is strict: with a cooldown of 30 minutes and a video at 12:00, the offer
    // opens just past 12:30, not at it.
    return times.empty() || CooledDownAt(times.front(), cooldown) < Engine::Clock::UtcNow();
}

bool WatchVideoManager::VideoAvailableInVideoBlockWithCooldown(WatchVideoType type, int blockSize,
                                                               int cooldownBetweenVideoBlocks) const {
    if (blockSize <= 0) return false;
    const std::vector<DateTime> times = TimesWatched(type, true);
    // Too few videos to fill a block. This also keeps `first(blockSize)` below within the list.
    if (std::ssize(times) < blockSize) return true;

    // A long enough break anywhere among the latest videos began a block that is not full yet.
    DateTime later = Engine::Clock::UtcNow();
    // Each video is compared with the one watched after it, and the latest with now. Take blocks
    // of 3, a break of 60 minutes and 15:00 as now. Videos at 14:50, 14:40 and 13:00 pass: 13:00
    // cools down at 14:00, before 14:40, so the current block holds only two. With 14:10 in place
    // of 13:00 no gap is long enough, and the block is full.
    for (const DateTime watchedAt : std::span(times).first(blockSize)) {
        if (CooledDownAt(watchedAt, cooldownBetweenVideoBlocks) < later) return true;
        later = watchedAt;
    }
    return false;
}

bool WatchVideoManager::CanOpenVaultByWatchingVideo(int numberOfVaultsOpened, float vaultOpenTimePercentage) const {
    const VaultVideoUpgrade& offer = Configuration().Vault;
    // Both limits are inclusive: with 5 and 50, five vaults opened and 50 left pass, while four or
    // 51 do not.
    return numberOfVaultsOpened >= offer.NumberOfVaultsOpened && vaultOpenTimePercentage <= offer.VaultOpenTimeLeft &&
           IsOnOffer(WatchVideoType::Vault);
}

bool WatchVideoManager::CanDoubleGoldBarsByWatchingVideo(int amountOfGoldBarsEarned) const {
    const DoubleBarsVideoUpgrade& offer = Configuration().DoubleBars;
    // Both bounds belong to the range: from 100 to 500, 100 and 500 pass, 99 and 501 do not.
    if (offer.MinimumGoldBarsEarned != Unlimited && amountOfGoldBarsEarned < offer.MinimumGoldBarsEarned) return false;
    if (offer.MaximumGoldBarsEarned != Unlimited && amountOfGoldBarsEarned > offer.MaximumGoldBarsEarned) return false;
    return IsOnOffer(WatchVideoType::DoubleBars);
}

bool WatchVideoManager::CanRetryDailyContestByWatchingVideo(DailyContestDifficulty difficulty, int retries) const {
    const int limit = RetryLimit(Configuration().DailyContestRetry, difficulty);
    // A limit of 2 lets `retries` of 0 and 1 through, and a limit of 0 lets none.
    return (limit == Unlimited || retries < limit) && IsOnOffer(WatchVideoType::DailyContestRetry);
}

std::optional<UpgradeTrack>
WatchVideoManager::GetCharacterUpgradeableTrackByWatchingVideo(std::vector<UpgradeTrack> upgradeTracks) const {
    const CharacterVideoUpgrade& offer = Configuration().Character;
    // The list is this method's own copy, so it can be thinned out and sorted without touching the
    // caller's.
    std::erase_if(upgradeTracks,
                  [&](const UpgradeTrack& track) { return track.CurrentElementIndex > offer.MaximumUpgradeIndex; });
    if (upgradeTracks.empty() || !IsOnOffer(WatchVideoType::Character)) return std::nullopt;

    std::ranges::sort(upgradeTracks, {}, &UpgradeTrack::UpgradeCost);
    // Counts from 1 at the cheapest. For costs of 100, 200 and 300, index 2 picks 200, 0 picks 100
    // and 9 picks 300. The list must not be empty here, or the clamp's bounds would cross.
    const int position = std::clamp(offer.UpgradeCostIndex, 1, static_cast<int>(upgradeTracks.size()));
    return upgradeTracks[position - 1];
}

std::optional<UpgradeTrack>
WatchVideoManager::GetYardUpgradeableTrackByWatchingVideo(std::vector<UpgradeTrack> upgradeTracks, int goldBarsSpent,
                                                          int diamondsSpent, int goldBarBalance, int dynamiteBalance,
                                                          int diamondBalance) const {
    const YardVideoUpgrade& offer = Configuration().Yard;
    if (!IsOnOffer(WatchVideoType::Yard)) return std::nullopt;
    if (!VideoAvailableInVideoBlockWithCooldown(WatchVideoType::Yard, offer.SuccessiveVideoBlock,
                                                offer.CooldownBetweenVideoBlocks))
        return std::nullopt;

    const bool countsDynamite = static_cast<float>(dynamiteBalance) >= offer.MinimumDynamiteBalance;
    // Widened before the multiplication, which could overflow an int. 1000 gold bars and 10
    // dynamites at 44 each make 1440.
    const int64_t goldWithDynamite = goldBarBalance + int64_t{dynamiteBalance} * DoubleBarsForDynamite();
    // Drops a track when too little of its currency has been spent, or when the balance covers its
    // cost comfortably. Gold is judged alone and, with enough dynamite, together with it.
    std::erase_if(upgradeTracks, [&](const UpgradeTrack& track) {
        if (track.CurrencyType == CurrencyType::Diamond)
            return diamondsSpent < offer.MinimumDiamondsSpent ||
                   IsComfortable(diamondBalance, offer.MaximumBalanceRatioDiamonds, track);
        if (track.CurrencyType != CurrencyType::GoldBar) return false;
        return goldBarsSpent < offer.MinimumGoldBarSpent ||
               IsComfortable(goldBarBalance, offer.MaximumBalanceRatioGoldBars, track) ||
               (countsDynamite && IsComfortable(goldWithDynamite, offer.MaximumBalanceRatioGoldBarsDynamites, track));
    });
    if (upgradeTracks.empty()) return std::nullopt;
    // Of equal priorities the first in the list wins.
    return std::ranges::min(upgradeTracks, {}, &UpgradeTrack::Priority);
}

void WatchVideoManager::DidWatchVideo(WatchVideoType type, DateTime watchedAt) {
    VideoWatchRepository history;
    history.CountToday();

    VideoWatchEntity video;
    // The random source may be seeded alike in each launch, so an id can come round again; the history takes one once.
    do {
        video.Id = Engine::Random::Guid();
    } while (history.GetById(video.Id));
    video.WatchedAt = watchedAt;
    video.VideoType = MapToVideoType(type);
    history.Add(video);
}

} // namespace Korvalen::Brisklane
