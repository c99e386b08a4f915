#include "services/analytics/AnalyticsHelper.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/text/Format.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/game/ScreenFPSCounter.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/BuildConfig.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LastSessionStateNameKey = "LastSessionStateName";
constexpr const char* LastSessionStateDurationKey = "LastSessionStateDuration";
constexpr const char* StartUpScreen = "StartUp";

int MillisecondsSince(DateTime time) {
    return Math::ToInt((Engine::Clock::UtcNow() - time).TotalMilliseconds());
}

BigQueryEventBuilder RaceEvent(std::string_view eventId, const std::string& charId, const JSONNode& data) {
    return BigQueryEventBuilder::Create("race", eventId, true).SetP1(charId).SetCustomData(data.ToString());
}

enum class BoosterDetail { PickedUpOnly, All };

void AddBoosters(JSONClass& data, const AnalyticsHelper::Boosters& atStart,
                 const std::vector<BoosterData>& collected = {}, BoosterDetail detail = BoosterDetail::All) {
    data["b"] = SimpleJsonUtils::CreateJsonArray(atStart);
    for (const BoosterData& booster : collected) {
        JSONClass counts;
        counts["pu"] = booster.PickedUp;
        if (detail == BoosterDetail::All) {
            counts["fu"] = booster.FilledUp;
            counts["a"] = booster.Activated;
        }
        data["boostersPickedUp"][booster.BoostAnalyticsId()] = counts;
    }
}

} // namespace

std::string AnalyticsHelper::OfferStepToBQId(OfferStep step) {
    static constexpr std::array Ids{"popup-show", "popup-click", "complete", "fail", "callback-fail", "cancel"};
    return Ids.at(static_cast<size_t>(step));
}

std::string AnalyticsHelper::WatchVideoFailReasonToBqId(WatchVideoFailReason reason) {
    static constexpr std::array Ids{"no-reward", "native-cancel", "engine-timeout"};
    return Ids.at(static_cast<size_t>(reason));
}

// Screens

std::optional<int> AnalyticsHelper::TimeOnCurrentScreen() const {
    if (!_screenEnter) return std::nullopt;
    return Math::ToInt(static_cast<double>(_earlierTimeOnScreen) + MillisecondsSince(*_screenEnter));
}

void AnalyticsHelper::DoScreenEnterAnalytics(const Json::Text& previousScreen, const std::string& currentScreen,
                                             const std::string& lastAction, int64_t loadingTimeMs) {
    const std::optional<int> timeOnScreen = TimeOnCurrentScreen();
    const int frames = ScreenFPSCounter->FrameCountOfPreviousScreen();
    if (BuildConfig::IsProdOrDevel && previousScreen == "RunnerState" && currentScreen == "GameOverState" &&
        timeOnScreen >= 1) {
        const float average = static_cast<float>(frames) * 1000 / static_cast<float>(*timeOnScreen);
        PerformanceChecker::AddOtherData(Engine::Format("Performance during tutorial - Average of {0}FPS", average));
    }

    BigQueryEventBuilder::Create("screen", "screen-enter")
        .SetElapsedTime(timeOnScreen)
        .SetP1(Json::OrEmpty(previousScreen).empty() ? StartUpScreen : *previousScreen)
        .SetP2(currentScreen)
        .SetP3(frames)
        .SetP4(loadingTimeMs)
        .SetP5(lastAction)
        .Add();

    _screenEnter = Engine::Clock::UtcNow();
    _earlierTimeOnScreen = 0;
    ScreenFPSCounter->ResetFPSCount();
}

void AnalyticsHelper::OnAppPause() {
    _pauseEnter = Engine::Clock::UtcNow();
    SetCurrentSessionScreenState();
}

void AnalyticsHelper::OnAppResume() {
    if (!_screenEnter || !_pauseEnter) return;
    ClearLastSessionScreenState();
    const int withPause = *TimeOnCurrentScreen();
    const int pause = MillisecondsSince(*_pauseEnter);
    _earlierTimeOnScreen = pause < withPause ? withPause - pause : withPause;
    _screenEnter = Engine::Clock::UtcNow();
    _pauseEnter.reset();
}

void AnalyticsHelper::SetCurrentSessionScreenState() {
    const int timeOnScreen = TimeOnCurrentScreen().value_or(0);
    if (timeOnScreen < 1) return;
    const BaseGameState* screen = GameStateManager ? GameStateManager->CurrentState() : nullptr;
    UserPrefs::SetString(LastSessionStateNameKey, screen ? screen->Name() : "");
    UserPrefs::SetInt(LastSessionStateDurationKey, timeOnScreen);
}

void AnalyticsHelper::ClearLastSessionScreenState() {
    UserPrefs::Remove(LastSessionStateNameKey);
    UserPrefs::Remove(LastSessionStateDurationKey);
}

void AnalyticsHelper::DoLastSessionScreenAnalytics() {
    const std::string screen = UserPrefs::GetString(LastSessionStateNameKey);
    const int duration = UserPrefs::GetInt(LastSessionStateDurationKey);
    if (screen.empty() || duration < 1) return;
    BigQueryEventBuilder::Create("screen", "screen-enter")
        .SetElapsedTime(duration)
        .SetP1(screen)
        .SetP2(StartUpScreen)
        .Add();
}

// Runs and races

void AnalyticsHelper::DoHighScoreReachedAnalytics(const RunnerStateData& runnerData) {
    if (!runnerData.IsHighScoreReached) return;
    BigQueryEventBuilder::Create("run-info", "highscore")
        .SetElapsedTime(runnerData.RunDurationMs())
        .SetP3(runnerData.Score)
        .Add();
}

void AnalyticsHelper::TrackRaceStart(const std::string& charId, const std::string& trackId, float percent,
                                     const std::string& startPoint, const Boosters& boosters) {
    JSONClass data;
    data["r"] = percent;
    AddBoosters(data, boosters);
    RaceEvent("started", charId, data).SetP2(trackId).SetP5(startPoint).Add();
}

void AnalyticsHelper::TrackTimeTrialStart(const std::string& charId, const Json::Text& difficulty, int retries,
                                          int trackId, float percent, const std::string& startPoint,
                                          const Boosters& boosters) {
    JSONClass data;
    data["r"] = percent;
    AddBoosters(data, boosters);
    RaceEvent("started", charId, data).SetP2(difficulty).SetP3(retries).SetP4(trackId).SetP5(startPoint).Add();
}

void AnalyticsHelper::TrackSurvivalStart(const std::string& charId, int retries, int trackId,
                                         const std::string& startPoint, const Boosters& boosters) {
    JSONClass data;
    AddBoosters(data, boosters);
    RaceEvent("started", charId, data).SetP2("survival").SetP3(retries).SetP4(trackId).SetP5(startPoint).Add();
}

void AnalyticsHelper::TrackRaceFinish(int durationMs, const std::string& charId, int trackId,
                                      std::optional<int> position, float percent, const std::string& finishType,
                                      int numOfCrashes, int o1p, int o2p, const Boosters& boosters,
                                      const std::vector<BoosterData>& boostersCollected) {
    JSONClass data;
    data["r"] = percent;
    data["nc"] = numOfCrashes;
    data["op"]["op1"] = o1p;
    data["op"]["op2"] = o2p;
    AddBoosters(data, boosters, boostersCollected);
    RaceEvent("finish", charId, data).SetElapsedTime(durationMs).SetP3(position).SetP4(trackId).SetP5(finishType).Add();
}

void AnalyticsHelper::TrackTimeTrialFinish(int64_t elapsedMs, const std::string& charId, const Json::Text& difficulty,
                                           int retries, int trackId, const std::string& finishType,
                                           const Boosters& boosters, const std::vector<BoosterData>& boostersCollected,
                                           int numOfCrashes) {
    JSONClass data;
    AddBoosters(data, boosters, boostersCollected);
    data["nc"] = numOfCrashes;
    RaceEvent("finish", charId, data)
        .SetElapsedTime(elapsedMs)
        .SetP2(difficulty)
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(finishType)
        .Add();
}

void AnalyticsHelper::TrackSurvivalFinish(int64_t elapsedMs, const std::string& charId, int retries, int trackId,
                                          const std::string& finishType, const Boosters& boosters,
                                          const std::vector<BoosterData>& boostersCollected, int numOfCrashes) {
    JSONClass data;
    AddBoosters(data, boosters, boostersCollected, BoosterDetail::PickedUpOnly);
    data["nc"] = numOfCrashes;
    RaceEvent("finish", charId, data)
        .SetElapsedTime(elapsedMs)
        .SetP2("survival")
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(finishType)
        .Add();
}

} // namespace Korvalen::Brisklane
