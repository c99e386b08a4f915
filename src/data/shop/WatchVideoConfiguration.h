#pragma once

namespace Korvalen::Brisklane {

/// The limits of one kind of rewarded video.
struct VideoUpgrade {
    /// Minutes since the last video of this kind.
    int CooldownTime = 0;
    /// -1 for no cap; 0 blocks the offer.
    int DailyCap = -1;
    bool Enabled = false;
};

/// Opens a cracking vault.
struct VaultVideoUpgrade : VideoUpgrade {
    int NumberOfVaultsOpened = 0;
    /// Offered while at most this fraction of the crack time is left.
    float VaultOpenTimeLeft = 0;
};

/// Upgrades a character's power-up.
struct CharacterVideoUpgrade : VideoUpgrade {
    /// Which of the sorted candidates is offered, counted from 1.
    int UpgradeCostIndex = 0;
    int MaximumUpgradeIndex = 0;
};

/// Upgrades a yard element, for players who have spent enough and cannot easily afford it. A ratio of 0 is no limit.
struct YardVideoUpgrade : VideoUpgrade {
    int MinimumGoldBarSpent = -1;
    int MinimumDiamondsSpent = -1;
    float MaximumBalanceRatioGoldBars = 0;
    float MaximumBalanceRatioGoldBarsDynamites = 0;
    float MinimumDynamiteBalance = 0;
    float MaximumBalanceRatioDiamonds = 0;
    /// So many videos may follow each other before the minutes below must pass.
    int SuccessiveVideoBlock = 9999;
    int CooldownBetweenVideoBlocks = 0;
};

/// Doubles a run's gold bars. A bound of -1 is no bound.
struct DoubleBarsVideoUpgrade : VideoUpgrade {
    int MinimumGoldBarsEarned = -1;
    int MaximumGoldBarsEarned = -1;
};

/// Retries the daily contest. -1 is no limit.
struct DailyContestVideoRetry : VideoUpgrade {
    int NumberRetriesEasy = -1;
    int NumberRetriesMedium = -1;
    int NumberRetriesHard = -1;
    int NumberRetriesSurvival = -1;
};

/// Every offer that a rewarded video pays for.
struct WatchVideoConfiguration {
    VaultVideoUpgrade Vault;
    VideoUpgrade FreeVault;
    VideoUpgrade ContinueRun;
    CharacterVideoUpgrade Character;
    YardVideoUpgrade Yard;
    DoubleBarsVideoUpgrade DoubleBars;
    DailyContestVideoRetry DailyContestRetry;
};

} // namespace Korvalen::Brisklane
