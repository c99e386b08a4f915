/*
 * Decides where and when the banner shows, holds the set of buttons labelled as advertisements,
 * adds up time on screen and sends the run's ad events. State changes in the game or its dialogs
 * lead to `RecheckBannersForState`, which only notes a decision; `Update` passes it on to
 * `BannerAdManager`. The labels live in one shared object rather than in the manager, so static
 * methods can read them, and a configuration update rebuilds them. `Init` must come before any
 * timing, since it loads the stored totals that later sums add to.
 */
#include "services/ads/BrskAdManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Static.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "foundation/json/JSONNode.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/TutorialManager.h"
#include "promo/ads/BannerAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "services/ServiceSources.h"

#include <utility>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(AdLabelButtons, None, SaveMe, FreeVault, OpenPremiumVault, UpgradeYard, UpgradeCharacter, DoubleCoins,
              RetryDailyContest, RewardedVideo, RewardChest, LootboxInfoFree, LootboxInfoPremium, LootboxInfoStore,
              StartWithPowerup, UpdateBannerPromo, RouletteInfo, RouletteInfoTokens, LootboxInfoTokens);

namespace {

struct AdLabels {
    AdLabelButtons EnabledFlags = AdLabelButtons::None;
    bool AreParsed = false;
};

AdLabels& Labels() {
    return Engine::Static<AdLabels>();
}

/// `None` for a placement that the game does not know.
AdLabelButtons ButtonOf(const Json::Text& placementId) {
    using enum AdLabelButtons;
    static constexpr std::pair<std::string_view, AdLabelButtons> Placements[] = {
        {"saveMe", SaveMe},
        {"freeVault", FreeVault},
        {"openPremiumVault", OpenPremiumVault},
        {"upgradeYard", UpgradeYard},
        {"upgradeCharacter", UpgradeCharacter},
        {"doubleCoins", DoubleCoins},
        {"retryDailyContest", RetryDailyContest},
        {"rewardedVideo", RewardedVideo},
        {"rewardChest", RewardChest},
        {"lootboxInfoFree", LootboxInfoFree},
        {"lootboxInfoPremium", LootboxInfoPremium},
        {"lootboxInfoStore", LootboxInfoStore},
        {"startWithPowerup", StartWithPowerup},
        {"updateBannerPromo", UpdateBannerPromo},
        {"rouletteInfoTokens", RouletteInfoTokens},
        {"lootboxInfoTokens", LootboxInfoTokens},
    };
    for (const auto& [id, button] : Placements) {
        if (placementId == id) return button;
    }
    return None;
}

void ParseAdLabels(const Config::Ext* ext) {
    AdLabelButtons& flags = Labels().EnabledFlags;
    flags = AdLabelButtons::None;
    // Without a placement list the set stays empty and `AreParsed` keeps its earlier value.
    if (!ext || !ext->AppAdPlacementConfigs) return;
    for (const Config::AdPlacementConfig& placement : *ext->AppAdPlacementConfigs) {
        const AdLabelButtons button = ButtonOf(placement.PlacementId);
        // Entries apply in order, so the last one for a placement wins. With "ad" on saveMe and
        // freeVault the flags go to 1, then 3; a later saveMe entry with another label clears its
        // bit and leaves 2. An unknown placement has no bits and changes nothing.
        flags = placement.Label == "ad" ? flags | button : flags & ~button;
    }
    Labels().AreParsed = true;
}

} // namespace

Event<const std::string&>& AdEventTracker::AdLoaded() {
    // A type of its own gives this event its own static object, apart from other events with the
    // same signature.
    struct Hook : Event<const std::string&> {};
    return Engine::Static<Hook>();
}

void BrskAdManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &BrskAdManager::OnGridUpdate);
    BannerAdManager->OnOfflineBannerAdClicked.Add(this, &BrskAdManager::OnOfflineBannerAdClicked);

    // Both current states are read afresh, so a game state entered beneath an open dialog still
    // leaves the decision to the dialog.
    const auto recheck = [this](auto*, const Payload&) {
        RecheckBannersForState(GameStateManager->CurrentState(), DialogStateManager->CurrentState());
    };
    GameStateManager->OnStateEnter.Add(this, recheck);
    DialogStateManager->OnStateEnter.Add(this, recheck);
    DialogStateManager->OnStateExit.Add(this, [this](BaseDialogState* nextDialog, const Payload&) {
        // A following dialog rechecks on its own entry. With none, null goes in as the dialog, so
        // that the game state decides, whatever `CurrentState` gives at this moment.
        if (!nextDialog) RecheckBannersForState(GameStateManager->CurrentState(), nullptr);
    });

    SetAdDurationsFromPrefs();
    AdEventTracker::AdLoaded().Add(this, &BrskAdManager::AddRunAdsLoadedEvent);
}

// Banners

void BrskAdManager::RecheckBannersForState(BaseGameState* gameState, BaseDialogState* dialogState) {
    // Comes first, so that no dialog or state can turn the banner on during the initial tutorials
    // or with ads off.
    if (!TutorialManager->AreInitialTutorialsDone() || !BuildStoreFeatures::AreAdsEnabled()) {
        _bannersEnabled = false;
        _adBannerPosition = Enterprise::BannerPosition::Top;
    } else if (dialogState) {
        _bannersEnabled = dialogState->SupportsAdBanner();
        _adBannerPosition = Enterprise::BannerPosition::Top;
    } else if (gameState) {
        _bannersEnabled = IsBannerAllowedIn(*gameState);
        _adBannerPosition = gameState->AdBannerPosition();
    }
    UpdateBanners = true;
}

bool BrskAdManager::IsBannerAllowedIn(const BaseGameState& gameState) const {
    // A run decides for itself; other states are looked up by name, the overriding name where one
    // is set.
    if (IsState(&gameState, GameStateManager->RunnerState)) return RunnerManager->IsBannerAllowedInRun();
    return BannerAdManager->IsBannerAllowedInState(gameState.OverridenName.empty() ? gameState.Name()
                                                                                   : gameState.OverridenName);
}

void BrskAdManager::Update() {
    // Until the post-loading dialog has closed, the flag stays up and newer decisions replace
    // older ones, so only the latest is applied.
    if (!UpdateBanners || !DialogStateManager->PostLoadingDialogState->WasClosed()) return;
    SetBannerPosition(_adBannerPosition);
    BannerAdManager->SetBannerEnabled(_bannersEnabled);
    UpdateBanners = false;
}

// Takes effect at the next `Update` and lasts until the next recheck; the position is left alone.
void BrskAdManager::HideBanner() {
    _bannersEnabled = false;
    UpdateBanners = true;
}

void BrskAdManager::SetBannerPosition(Enterprise::BannerPosition position) {
    // Stores the new position and compares the old one with it, so the banner manager hears of
    // changes only. A first `Top` is no change, as the field starts there.
    if (std::exchange(_bannerPosition, position) != position) BannerAdManager->SetPosition(position);
}

int BrskAdManager::BannerHeightInPx() const {
    return BannerAdManager->BannerHeightInPx();
}

void BrskAdManager::OnOfflineBannerAdClicked(const std::string&) {
    GameStateManager->OnOfflineBannerAdPressed();
}

// Labels

AdLabelButtons BrskAdManager::AdLabelEnabledFlags() {
    return Labels().EnabledFlags;
}

// Leaves `IsCaru` as it was, since that is worked out in `OnGridUpdate`; the next configuration
// replaces the flags.
void BrskAdManager::SetAdLabelEnabledFlags(AdLabelButtons flags) {
    Labels().EnabledFlags = flags;
}

bool BrskAdManager::AdLabelsAreParsed() {
    return Labels().AreParsed;
}

void BrskAdManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    ParseAdLabels(configuration.Ext.get());
    IsCaru = HasFlag(AdLabelEnabledFlags(), AdLabelButtons::RewardChest);
}

// Time on screen

BrskAdManager::ScreenTime* BrskAdManager::ScreenTimeOf(AdType type) {
    if (type == AdType::Banner) return nullptr;
    return type == AdType::Video ? &_videos : &_interstitials;
}

void BrskAdManager::SetAdDurationsFromPrefs() {
    for (ScreenTime* time : {&_videos, &_interstitials}) time->DurationSum = UserPrefs::GetLong(time->Preference);
}

void BrskAdManager::SetAdStartTime(AdType type) {
    if (ScreenTime* time = ScreenTimeOf(type)) time->StartTime = Engine::Clock::Monotonic();
}

void BrskAdManager::SetAdDurationSum(AdType type) {
    if (ScreenTime* time = ScreenTimeOf(type)) {
        // Needs a `SetAdStartTime` before each call, as the start is kept and would be counted
        // from again. A start at 10 s and an end at 40.5 s add 30500; a fraction of a millisecond
        // is dropped.
        time->DurationSum += static_cast<int64_t>((Engine::Clock::Monotonic() - time->StartTime).TotalMilliseconds());
        UserPrefs::SetLong(time->Preference, time->DurationSum);
    }
    UserPrefs::Save();
}

int64_t BrskAdManager::GetAdDurationSum(AdType type) const {
    if (type == AdType::Banner) return 0;
    return (type == AdType::Video ? _videos : _interstitials).DurationSum;
}

// The run's events

void BrskAdManager::AddRunAdsShownEvent(const std::string& provider, int adsCreated, int adsShown,
                                        const std::string& runType) {
    if (adsCreated == 0) return;
    BigQueryEventBuilder::Create("run-ads", "ads-shown", true)
        .SetP2(provider)
        .SetP3(adsCreated)
        .SetP4(adsShown)
        .SetP5(runType)
        .Add();
}

void BrskAdManager::AddRunAdsImpressionsEvent(int64_t runDurationMs, const OrderedMap<int>& impressionsPerProvider) {
    JSONClass impressions;
    for (const auto& [provider, count] : impressionsPerProvider) impressions[provider] = count;
    JSONClass data;
    data["impressionsPerProvider"] = impressions;
    BigQueryEventBuilder::Create("run-ads", "ad-shown-callback", true)
        .SetElapsedTime(runDurationMs)
        .SetCustomData(data.ToString())
        .Add();
}

void BrskAdManager::AddRunAdsLoadedEvent(const std::string& provider) {
    RunnerStateData* run = RunnerManager->CurrentRunData();
    // During a run the event goes into the run's own list; with no run, or one that is not
    // running, it goes straight to the builder.
    if (run && run->IsRunning)
        run->AnalyticsEvents.Add(AnalyticsEvent("run-ads", "ads-loaded").SetP2(provider));
    else
        BigQueryEventBuilder::Create("run-ads", "ads-loaded").SetP2(provider).Add();
}

} // namespace Korvalen::Brisklane
