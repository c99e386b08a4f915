#pragma once

#include "promo/popups/MplEvents.h"

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct CommonBackendConfiguration;
struct MasterPopupManagerConfiguration;

/// Decides on each change of state which automatic pop-up may open: one at a time, by priority, with a cooldown
/// between any two. A pop-up that qualifies but cannot open stays queued for a later change.
class MasterPopupManager : public Engine::Trackable {
public:
    MasterPopupManager(BackendConfigurationManager& configurationManager, IAppSession& appSession,
                       IAppTiming& appTiming, IPreferences& preferences,
                       MasterPopupManagerConfiguration& configuration);

    /// True when this call opened a pop-up.
    bool TryOpenNextMasterPopup(const std::string& fromState, const std::string& toState);
    /// To be called once after each opening, when the open pop-up has closed or has failed to show.
    void OnMasterPopupClosed();
    bool IsPopupOpened() const { return _currentlyOpenedPopup != nullptr; }

    std::string DebugGetGlobalCooldownBetweenPopups() const;
    /// Seconds.
    double DebugGetRemainingGlobalCooldown() const { return RemainingGlobalCooldown(); }

private:
    using RequestResult = MplEventsPopupRequest::ResolutionEnum;

    void OnBackendConfigurationUpdate(const CommonBackendConfiguration& configuration);
    void OnNewSession() { _timeOfLastPopupClosed = {}; }
    void DetermineAvailablePopups();
    void InitAvailablePopups();
    const MasterPopupManagerBackendConfiguration& Scheduling() const;
    double RemainingGlobalCooldown() const;
    bool IsGlobalCooldownStillActive() const { return RemainingGlobalCooldown() > 0; }

    void EnqueuePopups(const MasterPopupTransition& change);
    bool TryEnqueue(MasterPopup& popup, const MasterPopupTransition& change);
    bool CanEnqueueMasterPopup(MasterPopup& popup, const MasterPopupTransition& change) const;
    bool FitsTheMoment(const MasterPopup& popup, const MasterPopupTransition& change) const;
    MasterPopup* FindPopupToOpen(const MasterPopupTransition& change) const;
    void OpenPopup(MasterPopup& popup, const MasterPopupTransition& change);
    void PostPopupRequestEvent(RequestResult result, const MasterPopupTransition& change) const;

    IAppSession& _appSession;
    IAppTiming& _appTiming;
    IPreferences& _preferences;
    MasterPopupManagerConfiguration& _configuration;
    std::vector<MasterPopup*> _availablePopupsByPriority;
    std::vector<MasterPopup*> _queuedPopups;
    MasterPopup* _currentlyOpenedPopup = nullptr;
    /// On the session's clock; zero until a pop-up has closed in this session.
    TimeSpan _timeOfLastPopupClosed;
    /// Seconds, or -1 for none.
    int _temporaryGlobalCooldownOverride = -1;
};

} // namespace Korvalen::Enterprise
