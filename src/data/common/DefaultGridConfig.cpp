/*
 * Describes the fields of the default tuning to the asset system and, once they are filled,
 * prepares the nested configurations that need it. The long list of includes gives the full types
 * behind the pointers, which the header only declares.
 */
#include "data/common/DefaultGridConfig.h"

#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/YardUpgradeConfig.h"
#include "data/events/CascadeOfferData.h"
#include "data/events/DiggingEventData.h"
#include "data/events/TokenEventData.h"
#include "data/modes/BotRun.h"
#include "data/modes/DailyContest.h"
#include "data/modes/ExtractionModeConfig.h"
#include "data/modes/RaceRewardConfig.h"
#include "data/run/RunnerConfiguration.h"
#include "data/shop/VaultConfig.h"
#include "data/shop/VideoReward.h"
#include "data/shop/WatchVideoConfiguration.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(DefaultPriceConfig) {
    FIELD(BricksForDynamite);
    FIELD(DoubleItRatio);
    FIELD(FastStartPrice);
}

DESCRIBE(DefaultGridConfig, Engine::Asset) {
    REQUIRED(VaultRewardConfig);
    REQUIRED(FreeVaultRewardConfig);
    REQUIRED(PremiumVaultRewardConfig);
    REQUIRED(VideoRewardConfig);
    REQUIRED(PremiumVideoRewardConfig);
    REQUIRED(JackpotVideoReward);
    REQUIRED(PremiumJackpotVideoReward);
    REQUIRED(CharacterUpgradeConfig);
    REQUIRED(YardUpgradeConfig);
    REQUIRED(VaultConfig);
    REQUIRED(RaccoonFightRewardConfig);
    REQUIRED(RaceRewardConfig);
    REQUIRED(BotDifficultyConfig);
    REQUIRED(WatchVideoConfig);
    REQUIRED(DailyContestConfig);
    REQUIRED(VideoClipConfig);
    // Held by value, like the two lists of deal defaults below, so there is no pointer that could
    // be missing. The entries marked `REQUIRED` are all pointers.
    FIELD(DefaultPriceConfig);
    REQUIRED(LuckyCardsConfig);
    REQUIRED(MultiplierLootConfig);
    REQUIRED(TokenEventsDataConfig);
    FIELD(TokenEventDealDefaultsShort);
    FIELD(TokenEventDealDefaultsLong);
    REQUIRED(CascadeOffersDataConfig);
    REQUIRED(DiggingEventDataConfig);
    REQUIRED(DiggingEventVideoRewardConfig);
    REQUIRED(DiggingEventJackpotVideoReward);
    REQUIRED(ExtractionModeConfig);
}

// Passes the call on to five nested configurations and dereferences each, so all five must be
// loaded before it runs. A nested configuration that gains an `Init` of its own must be added
// here, or it stays unprepared.
void DefaultGridConfig::Init() {
    CharacterUpgradeConfig->Init();
    YardUpgradeConfig->Init();
    VaultConfig->Init();
    VideoClipConfig->Init();
    PremiumVaultRewardConfig->Init();
}

} // namespace Korvalen::Brisklane
