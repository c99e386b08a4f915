#pragma once

#include "backend/persistence/PersistenceType.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Enterprise {
class IAppSession;
}

namespace Korvalen::Brisklane {

/// The debug overlay's bottom panel: local date and time, time since the session began, the build, and on request how
/// the player was restored. Its frame-rate panel stays in place but invisible, since the launcher shows the rate.
class BrskRuntimeDebugHudController : public Engine::Component {
public:
    static constexpr const char* FpsPanelName = "pnl_fps";
    static constexpr const char* BuildPanelName = "pnl_build";
    static constexpr const char* CurrentTimeName = "txt_currentTime";
    static constexpr const char* ElapsedTimeName = "txt_elapsedTime";
    static constexpr const char* BuildNumberName = "txt_buildNumber";
    static constexpr const char* RestoreTypePanelName = "pnl_restoreType";
    static constexpr const char* RestoreTypeTextName = "txt_restoreType";

    /// Finds its parts again and moves its new-session handler to this session.
    void Initialize(Enterprise::IAppSession* appSession = nullptr);
    void SetVersionAndFpsVisibility(bool visible);
    void HideBottomPanel();
    void ToggleBuildVersionPanel();
    void ShowRestoreTypeDebug(Enterprise::PersistenceType restoreType);
    void HideRestoreTypeDebug();

    /// "75:05" for 75 minutes and 5 seconds: the minutes do not wrap.
    static std::string ElapsedText(float seconds);

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnNewSession(TimeSpan previousDuration);

    Ref<Engine::SceneObject> _fpsPanel;
    Ref<Engine::SceneObject> _buildPanel;
    Ref<Engine::SceneObject> _restoreTypePanel;
    Ref<Engine::Text> _currentTimeText;
    Ref<Engine::Text> _elapsedTimeText;
    Ref<Engine::Text> _buildNumberText;
    Ref<Engine::Text> _restoreTypeText;
    float _startTime = 0;
    /// The second of the clock that the time shown reads, for a text written only when it changes.
    int64_t _shownSecond = -1;
    bool _initialized = false;
    Enterprise::IAppSession* _appSession = nullptr;
};

} // namespace Korvalen::Brisklane
