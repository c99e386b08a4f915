#pragma once

#include "data/shop/WatchVideoConfiguration.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"
#include "player/record/LocalEntityTypes.h"
#include "services/ads/UpgradeTrack.h"

#include <vector>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class ServicePrices;
class WatchVideoConfigurationManager;

enum class DailyContestDifficulty;

enum class WatchVideoType {
    Vault,
    FreeVault,
    Character,
    Yard,
    DoubleBars,
    DailyContestRetry,
    ContinueRun,
    StartWithPowerup,
    BoostOffer
};

/// Decides whether an offer of a rewarded video is within its caps, cooldowns and thresholds, from the videos watched
/// on the day counted (`VideoWatchRepository`). It neither shows videos nor grants rewards.
class WatchVideoManager : public Engine::Trackable {
public:
    Dep<ServicePrices> PurchaseHelper;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    explicit WatchVideoManager(const WatchVideoConfiguration& defaults);
    ~WatchVideoManager() override;

    void Init();
    const WatchVideoConfiguration& Configuration() const;
    /// Throws for the kinds that have no limits.
    const VideoUpgrade& GetVideoUpgradeConfiguration(WatchVideoType type) const;
    /// Throws for the free vault, whose videos are not recorded.
    static VideoType MapToVideoType(WatchVideoType type);
    /// The gold bars that one dynamite is worth.
    int DoubleBarsForDynamite() const;

    bool CanOpenVaultByWatchingVideo(int numberOfVaultsOpened, float vaultOpenTimePercentage) const;
    bool CanOpenFreeVaultByWatchingVideo() const { return Configuration().FreeVault.Enabled; }
    bool CanDoubleGoldBarsByWatchingVideo(int amountOfGoldBarsEarned) const;
    bool CanRetryDailyContestByWatchingVideo(DailyContestDifficulty difficulty, int retries) const;
    bool CanContinueRunByWatchingVideo() const { return IsOnOffer(WatchVideoType::ContinueRun); }
    std::optional<UpgradeTrack>
    GetCharacterUpgradeableTrackByWatchingVideo(std::vector<UpgradeTrack> upgradeTracks) const;
    /// Only for a player who has spent enough of the track's currency and cannot easily afford the step.
    std::optional<UpgradeTrack> GetYardUpgradeableTrackByWatchingVideo(std::vector<UpgradeTrack> upgradeTracks,
                                                                       int goldBarsSpent, int diamondsSpent,
                                                                       int goldBarBalance, int dynamiteBalance,
                                                                       int diamondBalance) const;

    bool IsDailyCapReached(WatchVideoType type) const;
    bool DidPassEnoughTimeSinceLastVideoWatch(WatchVideoType type) const;
    /// False once `blockSize` videos have followed each other without a break of so many minutes.
    bool VideoAvailableInVideoBlockWithCooldown(WatchVideoType type, int blockSize,
                                                int cooldownBetweenVideoBlocks) const;

    void DidWatchVideo(WatchVideoType type, DateTime watchedAt = Engine::Clock::UtcNow());

private:
    bool IsOnOffer(WatchVideoType type) const;

    std::unique_ptr<WatchVideoConfigurationManager> _configurationManager;
};

} // namespace Korvalen::Brisklane
