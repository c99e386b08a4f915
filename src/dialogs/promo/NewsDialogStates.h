#pragma once

#include "flow/dialogs/TouchBlockingDialogState.h"
#include "flow/popups/IMasterPopupState.h"

namespace Korvalen::Enterprise {
class AutoNewsManager;
class ManualNewsManager;
class NewsManager;
class NewsState;
class NewsStateManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class BrskVideoClipManager;
class DailyContestManager;
class GameAudioEventManager;

/// Keeps the dialogs busy while news is shown: on its third update it has the news machine load the news scene, then
/// hides the game's screen and mutes it, and it closes once the news scene has gone.
class NewsDialogState : public TouchBlockingDialogState {
public:
    using TouchBlockingDialogState::TouchBlockingDialogState;

    Dep<Enterprise::NewsStateManager> NewsStateManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::ManualNewsManager> ManualNewsManager;
    /// -1 while idle.
    int DelayOpening = -1;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

protected:
    /// The news that this dialog shows.
    virtual Enterprise::NewsManager& News() const;

private:
    void OnSharedEnter(Enterprise::NewsState* state, const Payload& data);
    void OnSceneUnloaded(const std::string& scene);
    void MuteMusic(bool muted);
    void SetHomeSceneEnabled(bool enabled);
};

/// The news that opens by itself once the native side has it ready.
class AutoNewsDialogState : public NewsDialogState, public IMasterPopupState {
public:
    using NewsDialogState::NewsDialogState;

    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Enterprise::AutoNewsManager> AutoNewsManager;

    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    bool CanEnqueueMasterPopup(const std::string& previousStateName, const std::string& currentStateName) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

protected:
    Enterprise::NewsManager& News() const override;
};

} // namespace Korvalen::Brisklane
