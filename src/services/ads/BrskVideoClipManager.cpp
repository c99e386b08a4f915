#include "services/ads/BrskVideoClipManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "services/BuildStoreFeatures.h"
#include "services/ads/WatchVideoManager.h"
#include "services/debug/MiscDebugSettings.h"

#include <algorithm>
#include <limits>

namespace Korvalen::Brisklane {

namespace {
constexpr const char* VideoForRandomRewardTimeoutEndKey = "LqvVideoClipManager.VideoForRandomRewardTimeoutEnd";
constexpr const char* NumOfVideosForRandomRewardLeftKey = "LqvVideoClipManager.NumOfVideosForRandomRewardLeft";
// The timeout's end is kept in UTC, as the clock that it is compared with reads; none is long past.
constexpr DateTime NeverTimedOut = DateTime::UnixEpoch();
} // namespace

void BrskVideoClipManager::Init() {
    CurrentVideoClipConfig = Need(DefaultGridConfig->VideoClipConfig);
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &BrskVideoClipManager::OnGridReloaded);
    VideoForRandomRewardTimeoutEnd = StoredWindowEnd();
    const int amount = CurrentVideoClipConfig.VideoForRandomRewardsAmount;
    // Every reward's video counts down the videos left, and earlier versions counted on below none: a count below 0
    // is none left, as they saved it. One beyond the day's amount is damage.
    NumOfVideosForRandomRewardLeft =
        std::max(0, Enterprise::SavedDataDamage::ReadInt(UserPrefs::Preferences(), NumOfVideosForRandomRewardLeftKey,
                                                         amount, std::numeric_limits<int>::min(), std::max(amount, 0)));
    UpdateTimeOutsForRandomRewards();
}

DateTime BrskVideoClipManager::StoredWindowEnd() const {
    Enterprise::IPreferences& preferences = UserPrefs::Preferences();
    if (!preferences.HasKey(VideoForRandomRewardTimeoutEndKey)) return NeverTimedOut;
    const DateTime now = TimeUtils::UtcNow();
    const TimeSpan span = CurrentVideoClipConfig.VideoForRandomRewardTimeSpan;
    // Any end long past is one written before a long absence, and one further ahead than a window lasts is what a
    // clock turned back leaves: the window then ends no later than one opened now. One that reads as no date of the
    // zone it is kept in is damage: the window is read as opening now with the videos that it had left, told, so that
    // the damage opens none of a new window's.
    const std::optional<int64_t> stamp =
        Enterprise::SavedDataDamage::StampNumber(preferences, VideoForRandomRewardTimeoutEndKey);
    bool isDate = false;
    try {
        isDate = stamp && DateTime::FromBinary(*stamp).Kind() == NeverTimedOut.Kind();
    } catch (const Engine::ArgumentError&) {
    }
    if (isDate) return std::min(preferences.GetDateTime(VideoForRandomRewardTimeoutEndKey, NeverTimedOut), now + span);
    Enterprise::SavedDataDamage::Report(VideoForRandomRewardTimeoutEndKey,
                                        "it is no date of the zone that it is kept in, and the window is read as "
                                        "opening now with the videos it had left");
    preferences.Set(VideoForRandomRewardTimeoutEndKey, now + span);
    return now + span;
}

void BrskVideoClipManager::SaveWindow() {
    UserPrefs::SetDateTime(VideoForRandomRewardTimeoutEndKey, VideoForRandomRewardTimeoutEnd);
    UserPrefs::SetInt(NumOfVideosForRandomRewardLeftKey, NumOfVideosForRandomRewardLeft);
}

void BrskVideoClipManager::OnAppPause() {
    SaveWindow();
}

void BrskVideoClipManager::WatchedVideoForRandomReward() {
    NumOfVideosForRandomRewardLeft = std::max(NumOfVideosForRandomRewardLeft - 1, 0);
    SaveWindow();
    UserPrefs::Save();
}

void BrskVideoClipManager::OnGridReloaded(const GameBackendConfiguration& configuration) {
    const auto& ext = configuration.Ext;
    IsAbTestVideoDisabled = ext && ext->GameConfig && ext->GameConfig->DisableVideoPositions;
}

void BrskVideoClipManager::UpdateTimeOutsForRandomRewards() {
    const DateTime now = TimeUtils::UtcNow();
    if (now <= VideoForRandomRewardTimeoutEnd) return;
    VideoForRandomRewardTimeoutEnd = now + CurrentVideoClipConfig.VideoForRandomRewardTimeSpan;
    NumOfVideosForRandomRewardLeft = CurrentVideoClipConfig.VideoForRandomRewardsAmount;
    SaveWindow();
}

bool BrskVideoClipManager::VideoReady() const {
    return !DebugVideoDisabled() && !IsAbTestVideoDisabled && VideoAdManager::VideoReady();
}

void BrskVideoClipManager::SetVideoReady(bool ready) {
    if (!DebugVideoDisabled()) VideoAdManager::SetVideoReady(ready);
}

bool BrskVideoClipManager::VideoClipsEnabled() const {
    return BuildStoreFeatures::AreAdsEnabled();
}

bool BrskVideoClipManager::DebugVideoDisabled() const {
    return MiscDebugSettings::Switches().ForceNoFill;
}

bool BrskVideoClipManager::VideoClipAvailable() {
    return Require(VideoReady(), "native-not-ready");
}

bool BrskVideoClipManager::IsEnvironmentReady() {
    return VideoClipsEnabled() && Require(AppPlugin::IsNetworkAvailable(), "no-network") && VideoClipAvailable();
}

bool BrskVideoClipManager::CanShowDeliveryPackage() const {
    return TutorialManager->AreInitialTutorialsDone();
}

bool BrskVideoClipManager::CanShowDeliveryPackageAndVideoForRandomReward() {
    return VideoClipsEnabled() && Require(CanShowDeliveryPackage(), "promo-disabled") &&
           Require(NumOfVideosForRandomRewardLeft > 0, "backend-count-limit") && VideoClipAvailable();
}

bool BrskVideoClipManager::CanShowVideoForDoubleBricks(int goldBarsEarned) {
    return IsEnvironmentReady() && WatchVideoManager->CanDoubleGoldBarsByWatchingVideo(goldBarsEarned);
}

bool BrskVideoClipManager::IsVaultTutorialPostRunComplete() const {
    return TutorialManager->AreInitialTutorialsDone() && TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() > 0;
}

bool BrskVideoClipManager::Require(bool isMet, std::string_view missReason) {
    if (!isMet) ReportVideoClipOpportunityMissReason(std::string(missReason));
    return isMet;
}

void BrskVideoClipManager::ReportVideoClipOpportunityMissReason(const std::string& reason) {
    const BaseGameState* state = GameStateManager->CurrentState();
    const std::string source = state ? state->Name() : "none";
    if (source == _lastVideoClipOpportunityMissSource && reason == LastVideoClipOpportunityMissReason) return;
    _lastVideoClipOpportunityMissSource = source;
    PostOpportunityMiss(reason, source);
}

} // namespace Korvalen::Brisklane
