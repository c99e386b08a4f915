#pragma once

#include "data/common/CurrencyType.h"
#include "dialogs/video/WatchVideoDialogState.h"

namespace Korvalen::Brisklane {

class CharacterManager;
class VaultManager;
class WatchVideoManager;
class YardManager;

/// Upgrades a power of the character on show. Open it with the power's `CurrencyType`.
class CharacterUpgradeWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::CharacterManager> CharacterManager;

    using WatchVideoDialogState::WatchVideoDialogState;

    CurrencyType PowerType() const { return EnterData.As<CurrencyType>(); }

protected:
    void VideoWatchSuccess() override;
    void ClickAnalytics() override { ReportClick(); }
    void Report(const VideoEvent& event) override;
};

/// Doubles the gold of a run. Open it with the screen's name.
class DoubleBricksWatchVideoDialogState : public WatchVideoDialogState {
public:
    using WatchVideoDialogState::WatchVideoDialogState;

    Text AnalyticsScreenId() const { return EnterData.TryAs<std::string>(); }

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override { EnqueueStateChange(nullptr); }
    void Report(const VideoEvent& event) override;
};

/// Unlocks the mystery mission, and returns to the missions dialog either way.
class MysteryMissionWatchVideoDialogState : public WatchVideoDialogState {
public:
    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override;
    void Report(const VideoEvent& event) override;
};

/// Opens the shop's free vault.
class OpenFreeVaultWatchVideoDialogState : public WatchVideoDialogState {
public:
    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void ClickAnalytics() override { ReportClick(); }
    void Report(const VideoEvent& event) override;
};

/// Blasts the shop's vault open.
class OpenVaultWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::VaultManager> VaultManager;

    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void ClickAnalytics() override { ReportClick(); }
    void Report(const VideoEvent& event) override;
};

/// Builds a step in the yard. Open it with the index of the track.
class YardUpgradeWatchVideoDialogState : public WatchVideoDialogState {
public:
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::YardManager> YardManager;

    using WatchVideoDialogState::WatchVideoDialogState;

    int TrackIndex() const { return EnterData.As<int>(); }

protected:
    void VideoWatchSuccess() override;
    void ClickAnalytics() override { ReportClick(); }
    void Report(const VideoEvent& event) override;
};

} // namespace Korvalen::Brisklane
