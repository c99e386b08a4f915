#pragma once

#include "data/events/CascadeOfferConfig.h"
#include "engine/core/Dep.h"
#include "events/BaseLiveOpsEventManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

namespace Config {
struct LiveOpsCascadeOffer;
struct LiveOpsCascadeOfferDeal;
struct LiveOpsCascadeOfferReward;
} // namespace Config

struct BaseCascadeOfferData;
class BrskCurrencyManager;
class CharacterManager;
struct DefaultGridConfig;
struct GlobalCascadeOfferConfig;
class ItemConfigEventManager;
class TokenPickupsConfig;
class TutorialManager;
class VaultManager;
class YardManager;

/// Runs the cascade offer: a chain of deals that are claimed one after another, free, for videos or for dynamite.
/// After the last deal the chain goes on from the configured cycle start, until the offer ends. The claimed position
/// and the videos watched toward the next video deal live in the preferences and survive launches as long as the
/// backend's entry stays the same (by its hash).
class CascadeOfferManager : public LiveOpsEventManager<std::vector<Config::LiveOpsCascadeOffer>> {
public:
    static constexpr const char* HashKey = "CascadeOfferHash";
    static constexpr const char* StartTimeKey = "CascadeOfferStartTime";
    static constexpr const char* LastClaimedIndexKey = "CascadeOfferLastClaimedOfferIndex";
    static constexpr const char* VideosWatchedKey = "CascadeOfferLastVideosWatchedAmount";
    static constexpr const char* ShouldSendStartEventKey = "CascadeOfferShouldSendStartEvent";
    static constexpr const char* FeatureId = "cascade-offer";

    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<Brisklane::GlobalCascadeOfferConfig> GlobalCascadeOfferConfig;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;

    /// Videos watched toward the next video deal.
    int ActiveOfferCurrentVideosWatched = 0;

    void Init(TokenPickupsConfig* pickups) override;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration) override;
    void ClearConfiguration() override;
    /// Never in the subscription stores' builds, nor before the opening tutorials are done.
    bool Enabled() override;
    using Leave = LiveActOf<CascadeOfferManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    bool CanShowEntryButton();
    /// The reason why the offer may not open by itself now; empty when it may.
    std::string CanShowPopUp();

    /// None without an offer.
    std::shared_ptr<Brisklane::CascadeOfferConfig> CascadeOfferConfig() const;

    /// The index of the deal after `index`: the next one, or the cycle start after the last.
    static int GetNextDealIndex(int index, int count, int cycleStart);
    std::shared_ptr<CascadeOfferDeal> GetNextDeal() const;
    bool IsNextDealFree() const;
    /// Takes the next deal, `deal` as the screen showed it, and pays its rewards, in one act: the chain moves on by
    /// one deal and is saved. Only with the offer's leave, from the tap or the video that paid for it. A vault
    /// counted here is opened by the screen, a character unlocked here is chosen there, lucky cards are dealt there.
    /// False, claiming and paying nothing, where a currency among its rewards would not land whole (`PrizeRoom`): the
    /// screen asks that before it takes the deal's price or videos.
    bool ClaimDeal(const Leave& leave, const CascadeOfferDeal& deal, bool paidWithVideos);
    /// The next deals, as many as the screen shows, the first unlocked and owned characters replaced by the fallback.
    std::vector<std::shared_ptr<CascadeOfferDeal>> GetDealsToDisplay(const Brisklane::CascadeOfferConfig& config);
    void SaveVideosWatched();
    void TrySendStartEvent();
    /// The characters that the offer's deals give, which the lucky cards must not offer too.
    std::vector<std::string> GetCascadeOfferRewardsCharactersSkinsIds() const;

    bool ShouldSendStartEvent() const { return _shouldSendStartEvent; }

protected:
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override;
    void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) override;

private:
    /// Moves the chain on by one deal and saves it.
    void IncrementClaimedIndex();
    void StateExit(BaseGameState* nextState, const Payload& data);
    /// The first entry after `after` (from the list's start without one) whose window holds the present; each one
    /// passed over for its dates is reported.
    const Config::LiveOpsCascadeOffer*
    GetCurrentLiveOpsCascadeOffer(const Config::LiveOpsCascadeOffer* after = nullptr);
    /// The offer of `entry`, or none when it cannot be offered; one refused for what it holds is reported.
    std::shared_ptr<Brisklane::CascadeOfferConfig> ParseCascadeOfferConfig(const Config::LiveOpsCascadeOffer& entry);
    /// The deals that the offer can hold, numbered from 1, each other passed over and reported under `offerId`;
    /// `cycleStart`, an index of `entries`, becomes that of the first deal kept from it on (or of the last deal).
    std::vector<std::shared_ptr<CascadeOfferDeal>>
    ParseCascadeOfferDeals(const std::vector<std::optional<Config::LiveOpsCascadeOfferDeal>>& entries,
                           const std::string& offerId, int& cycleStart);
    /// These throw a RefusedError, with the reason, for a deal or reward that the offer cannot hold.
    std::shared_ptr<CascadeOfferDeal> ParseCascadeOfferDeal(const Config::LiveOpsCascadeOfferDeal& entry, int position);
    RewardList ParseCascadeOfferRewards(const std::vector<Config::LiveOpsCascadeOfferReward>& entries);
    /// Throws a RefusedError for a reward that the game does not have.
    std::shared_ptr<Reward> ParseCascadeOfferReward(const Config::LiveOpsCascadeOfferReward& entry);
    void ApplyCascadeOfferData(Brisklane::CascadeOfferConfig& config, const BaseCascadeOfferData& data);
    void StartCascadeOffer(Brisklane::CascadeOfferConfig& config);
    void Report(const std::string& reason) const;
    void SetShouldSendStartEvent(bool value);

    bool _shouldSendStartEvent = false;
};

} // namespace Korvalen::Brisklane
