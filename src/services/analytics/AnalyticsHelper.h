#pragma once

#include "data/collection/AnalyticsYardId.h"
#include "engine/core/Dep.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {
class ScreenFPSCounter;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class RunnerStateData;

enum class OfferStep { PopupShow, PopupClick, Complete, Fail, CallbackFail, Cancel };

enum class WatchVideoFailReason {
    NoReward,
    NativeCancel,
    /// The video dialog's own time ran out before the ad reported back.
    EngineTimeout
};

/// Times each screen and reports the changes between them, reports a new high score, and knows the words that
/// analytics use.
class AnalyticsHelper : public Engine::Trackable {
public:
    using OfferStep = Brisklane::OfferStep;
    using WatchVideoFailReason = Brisklane::WatchVideoFailReason;

    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::ScreenFPSCounter> ScreenFPSCounter;

    static std::string OfferStepToBQId(OfferStep step);
    static std::string WatchVideoFailReasonToBqId(WatchVideoFailReason reason);
    /// The enumerator's name in lower case, whatever the device's language.
    static std::string GetConvertedEnum(Engine::Enumeration auto value) {
        return Engine::ToLower(Engine::EnumName(value));
    }
    static std::string GetAnalyticsYardId(const std::string& yardId) { return AnalyticsYardIdOf(yardId); }

    void DoScreenEnterAnalytics(const Json::Text& previousScreen, const std::string& currentScreen,
                                const std::string& lastAction, int64_t loadingTimeMs);
    /// Reports the screen on which the last session was left, if the app never came back to it.
    void DoLastSessionScreenAnalytics();
    void OnAppPause();
    void OnAppResume();

    void DoHighScoreReachedAnalytics(const RunnerStateData& runnerData);

private:
    /// Milliseconds up to now; none before the first screen.
    std::optional<int> TimeOnCurrentScreen() const;
    void SetCurrentSessionScreenState();
    void ClearLastSessionScreenState();

    /// When the screen was entered or last resumed, and the time spent on it before that, on the monotonic clock.
    std::optional<TimeSpan> _screenEnter;
    int _earlierTimeOnScreen = 0;
    std::optional<TimeSpan> _pauseEnter;
};

} // namespace Korvalen::Brisklane
