#pragma once

#include "dialogs/video/WatchVideoDialogState.h"
#include "engine/core/time/DateTime.h"
#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"
#include "ui/run/race/MultiplayerDialogControllers.h"

namespace Korvalen::Brisklane {

class MultiplayerManager;
class WatchVideoManager;
class WeeklyRacingManager;

/// Announces that races have opened, and starts the race tutorial when it is closed. A pop-up of its own.
class MultiplayerUnlockedDialogState : public CommonDialogState<MultiplayerUnlockedDialogController>,
                                       public IMasterPopupState {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::MultiplayerManager> MultiplayerManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;
    bool CanEnqueueMasterPopup(const std::string&, const std::string&) override { return true; }

private:
    std::string DialogTemplateName() const override { return "MultiplayerUnlockedDialog"; }
};

/// Tells how many runs are still needed before races open.
class MultiplayerUnlockInfoDialogState : public CommonDialogState<MultiplayerUnlockInfoDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::MultiplayerManager> MultiplayerManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::string DialogTemplateName() const override { return "MultiplayerUnlockInfoDialog"; }
};

/// The week's tournament: what its tiers win, and a countdown. It closes by itself when the tournament ends, and lets
/// no other dialog in but the reward's.
class WeeklyRacingDialogState : public CommonDialogState<WeeklyRacingDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnUpdate() override;
    void OnAction(DialogAction action, const Payload& data) override;
    bool BlockOtherDialogs(BaseDialogState* other) override;

private:
    std::string DialogTemplateName() const override { return "WeeklyRacingDialog"; }
    void Close(const std::string& closeType);

    DateTime _weeklyRacingEndDate;
    bool _closing = false;
};

/// The prize of a finished tournament. Opened with a claim it only shows it; without, it shows the pending claim and
/// pays it.
class WeeklyRacingRewardDialogState : public CommonDialogState<WeeklyRacingRewardDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::string DialogTemplateName() const override { return "WeeklyRacingRewardDialog"; }
};

/// Pays for a booster at the start of a race. Open it with a `PowerupType`.
class StartRaceWithPowerupWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;

    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override;
    void Report(const VideoEvent& event) override;

private:
    bool IsOverdrive() const;
};

} // namespace Korvalen::Brisklane
