#pragma once

#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "ui/events/arena/ObstacleArenaIntroUiController.h"

#include <optional>

namespace Korvalen::Enterprise {
class AppTiming;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class ObstacleArenaManager;
class TutorialManager;
class YardManager;

/// Presents the obstacle arena, as a pop-up of its own or from a link; its play button leads to the arena's yard.
/// It keeps the active day on which it was last shown, which home reads for the arena's tutorial hand.
class ObstacleArenaIntroState : public BaseDynamicState<ObstacleArenaIntroUiController>,
                                public IMasterPopupState,
                                public IDeepLinkState {
public:
    static constexpr const char* LastActiveDayWhenIntroShownKey = "ObstacleArena.LastActiveDayWhenIntroShown";
    static constexpr int NeverShown = -999;

    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Enterprise::AppTiming> AppTiming;
    Dep<Brisklane::TutorialManager> TutorialManager;

    int LastRunningDayWhenIntroShown();
    void SetLastRunningDayWhenIntroShown(int day);
    /// Whether the player has seen it.
    bool WasAlreadyShown() { return LastRunningDayWhenIntroShown() != NeverShown; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

protected:
    std::string TemplateName() const override { return "ObstacleArenaIntro"; }

private:
    void HandlePlayAction();

    std::optional<int> _lastActiveDayWhenIntroShown;
};

} // namespace Korvalen::Brisklane
