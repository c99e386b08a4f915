/*
 * Describes the limits of the rewarded videos to the asset system. The specialised kinds name
 * `VideoUpgrade` as their base and list just their own fields, so the cooldown, the cap and the
 * switch are described once.
 */
#include "data/shop/WatchVideoConfiguration.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(VideoUpgrade) {
    FIELD(CooldownTime);
    FIELD(DailyCap);
    FIELD(Enabled);
}

DESCRIBE(VaultVideoUpgrade, VideoUpgrade) {
    FIELD(NumberOfVaultsOpened);
    FIELD(VaultOpenTimeLeft);
}

DESCRIBE(CharacterVideoUpgrade, VideoUpgrade) {
    FIELD(UpgradeCostIndex);
    FIELD(MaximumUpgradeIndex);
}

DESCRIBE(YardVideoUpgrade, VideoUpgrade) {
    FIELD(MinimumGoldBarSpent);
    FIELD(MinimumDiamondsSpent);
    FIELD(MaximumBalanceRatioGoldBars);
    FIELD(MaximumBalanceRatioGoldBarsDynamites);
    FIELD(MinimumDynamiteBalance);
    FIELD(MaximumBalanceRatioDiamonds);
    // Counts videos, while the next field is in minutes: with 3 and 60, three videos may follow
    // each other before 60 minutes must pass.
    FIELD(SuccessiveVideoBlock);
    FIELD(CooldownBetweenVideoBlocks);
}

DESCRIBE(DoubleBarsVideoUpgrade, VideoUpgrade) {
    FIELD(MinimumGoldBarsEarned);
    FIELD(MaximumGoldBarsEarned);
}

DESCRIBE(DailyContestVideoRetry, VideoUpgrade) {
    FIELD(NumberRetriesEasy);
    FIELD(NumberRetriesMedium);
    FIELD(NumberRetriesHard);
    FIELD(NumberRetriesSurvival);
}

// `FreeVault` and `ContinueRun` are plain `VideoUpgrade`s, with the shared limits alone.
DESCRIBE(WatchVideoConfiguration) {
    FIELD(Vault);
    FIELD(FreeVault);
    FIELD(ContinueRun);
    FIELD(Character);
    FIELD(Yard);
    FIELD(DoubleBars);
    FIELD(DailyContestRetry);
}

} // namespace Korvalen::Brisklane
