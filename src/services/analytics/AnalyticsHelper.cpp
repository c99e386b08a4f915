/*
 * Times how long the player stays on a screen and reports it when the next one is entered.
 * DoScreenEnterAnalytics reports the screen being left and restarts the timing, while OnAppPause
 * and OnAppResume keep time in the background out of it. A pause also stores the screen and its
 * time in UserPrefs and a resume removes them, so entries that survive describe a session that
 * ended while paused. DoLastSessionScreenAnalytics must read them before the next pause overwrites
 * them.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/text/Format.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/game/ScreenFPSCounter.h"
#include "foundation/util/BuildConfig.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LastSessionStateNameKey = "LastSessionStateName";
constexpr const char* LastSessionStateDurationKey = "LastSessionStateDuration";
constexpr const char* StartUpScreen = "StartUp";

int MillisecondsSince(TimeSpan time) {
    return Math::ToInt((Engine::Clock::Monotonic() - time).TotalMilliseconds());
}

} // namespace

// The step's position in the enum is the index into Ids, so both lists must keep the same order:
// CallbackFail is 4 and gives "callback-fail". A step beyond the table makes at() throw.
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
    // Time and frame count must be read here, because both are reset at the end of this method.
    const std::optional<int> timeOnScreen = TimeOnCurrentScreen();
    const int frames = ScreenFPSCounter->FrameCountOfPreviousScreen();
    // An empty timeOnScreen compares as less than 1, so this test guards both the dereference and
    // the division. 1800 frames in 60000 ms give 30 FPS.
    if (BuildConfig::IsProdOrDevel && previousScreen == "RunnerState" && currentScreen == "GameOverState" &&
        timeOnScreen >= 1) {
        const float average = static_cast<float>(frames) * 1000 / static_cast<float>(*timeOnScreen);
        PerformanceChecker::AddOtherData(Engine::Format("Performance during tutorial - Average of {0}FPS", average));
    }

    // The elapsed time and frames belong to the screen in P1, the one being left, not to the one
    // in P2.
    BigQueryEventBuilder::Create("screen", "screen-enter")
        .SetElapsedTime(timeOnScreen)
        .SetP1(Json::OrEmpty(previousScreen).empty() ? StartUpScreen : *previousScreen)
        .SetP2(currentScreen)
        .SetP3(frames)
        .SetP4(loadingTimeMs)
        .SetP5(lastAction)
        .Add();

    _screenEnter = Engine::Clock::Monotonic();
    _earlierTimeOnScreen = 0;
    ScreenFPSCounter->ResetFPSCount();
}

void AnalyticsHelper::OnAppPause() {
    _pauseEnter = Engine::Clock::Monotonic();
    SetCurrentSessionScreenState();
}

void AnalyticsHelper::OnAppResume() {
    if (!_screenEnter || !_pauseEnter) return;
    ClearLastSessionScreenState();
    // Entered at 0 s, paused at 10 s and resumed at 25 s: 25000 ms less a pause of 15000 leaves
    // 10000 to carry over. If the screen was entered after the pause began, the pause is the
    // longer of the two and nothing is subtracted.
    const int withPause = *TimeOnCurrentScreen();
    const int pause = MillisecondsSince(*_pauseEnter);
    _earlierTimeOnScreen = pause < withPause ? withPause - pause : withPause;
    _screenEnter = Engine::Clock::Monotonic();
    _pauseEnter.reset();
}

void AnalyticsHelper::SetCurrentSessionScreenState() {
    const int timeOnScreen = TimeOnCurrentScreen().value_or(0);
    // Before the first screen the time counts as 0, so nothing is stored.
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
    // Uses the same event as a normal screen change, with the start-up screen as the one entered.
    BigQueryEventBuilder::Create("screen", "screen-enter")
        .SetElapsedTime(duration)
        .SetP1(screen)
        .SetP2(StartUpScreen)
        .Add();
}

// Runs

void AnalyticsHelper::DoHighScoreReachedAnalytics(const RunnerStateData& runnerData) {
    if (!runnerData.IsHighScoreReached) return;
    BigQueryEventBuilder::Create("run-info", "highscore")
        .SetElapsedTime(runnerData.RunDurationMs())
        .SetP3(runnerData.Score)
        .Add();
}

} // namespace Korvalen::Brisklane
