#pragma once

#include "data/events/FloorIsLavaConfig.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/core/Event.h"

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class TokenPickupsConfig;
class BaseGameState;

/// Runs the floor-is-lava event: its schedule, milestones and pass.
class FloorIsLavaManager : public Engine::Trackable {
public:
    int TotalRuns = 0;
    int TotalFinishedRuns = 0;
    Event<> OnLavaPassBought;

    void Init(TokenPickupsConfig* pickups);
    bool Enabled();
    /// None without an event.
    std::shared_ptr<Brisklane::FloorIsLavaConfig> FloorIsLavaConfig() const;
    Brisklane::FloorIsLavaThemeConfig* FloorIsLavaThemeConfig() const;
    bool CanShowEntryButton();
    bool EnoughRunsCompleted() const;
    bool CanShowNewEventPopup() const;
    bool ShouldShowNewEventPopup() const;
    void SetShouldShowNewEventPopup(bool show);
    void SetNextNewEventPopupShowTime(DateTime time);
    bool IsNotificationAllowed() const;
    void TrySendStartEvent();
    /// The progression screen once the player has got anywhere, and else the choice of character.
    BaseGameState* GetFirstFloorIsLavaState(int additionalTokens = 0) const;
    int GetCurrentTokensAmount() const;
    std::shared_ptr<FloorIsLavaMilestone> FirstMilestone() const;
    std::shared_ptr<FloorIsLavaMilestone> LastUnlockedMilestone() const;
    std::shared_ptr<FloorIsLavaMilestone> EndMilestone() const;
    void UpdateRewardsState(bool sendBqEvents);
    using Rewards = std::vector<std::shared_ptr<FloorIsLavaReward>>;
    Rewards GetAllUnclaimedRewards(bool useCurrentConfiguration);
    bool RewardsClaimed() const;
    bool IsLavaPassBought() const;
    std::string PremiumCharacterId() const;
    /// None while the store does not sell it.
    std::shared_ptr<Enterprise::PurchasePack> LavaPassPurchasePack() const;
    void LavaPassBought();
    static bool CanBuyLavaPassForHardCurrency();
    static bool CanShowAds();
};

} // namespace Korvalen::Brisklane
