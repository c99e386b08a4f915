#pragma once

#include "backend/config/MasterPopupConfiguration.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/CountedDay.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {

class IAppSession;
class IAppTiming;
class IPreferences;

/// Why a pop-up may, or may not, open now.
enum class MasterPopupResolution {
    GameCriteria,
    NoFill,
    Offline,
    SceneTransition,
    PaidUser,
    AdsNotEnabled,
    TimeLimit,
    CanOpen,
    NoData,
    AlreadyShowing,
    NotAllowedTransition
};

/// A pop-up that the scheduler may open on a change of state: its rules, and the counters kept for it.
class MasterPopup : public Engine::Asset {
public:
    /// The backend's record for the same id replaces it.
    std::shared_ptr<MasterPopupConfiguration> Configuration;
    MasterPopupData Data;

    virtual bool CanEnqueue(const std::string& fromState, const std::string& toState) = 0;
    virtual bool CanOpen(const std::string& fromState, const std::string& toState,
                         MasterPopupResolution& resolution) = 0;
    /// The scheduler must be told once when it has closed, or could not be shown.
    virtual void Open(const std::string& fromState, const std::string& toState) = 0;

    void Init(IPreferences& preferences);
    void CheckAndSetConfigurationDefaults();
    bool CanOpenOnTransition(const std::string& fromState, const std::string& toState,
                             const std::vector<StateGroup>& stateGroups) const;
    bool ArePopupSessionConditionsSatisfied(const IAppSession& session, const IAppTiming& timing) const;
    bool ArePopupConditionsSatisfied(const IAppSession& session, const IAppTiming& timing) const;
    void OnOpen(const IAppSession& session, const IAppTiming& timing, IPreferences& preferences);
    void OnClose(const IAppTiming& timing, IPreferences& preferences);
    void ResetPreferences() { Data = {}; }
    bool IsDifferentTestGroupId(std::string_view testGroupId) const { return Data.LastShowTestGroupId != testGroupId; }
    const std::string& GetTestGroupId() const { return Data.LastShowTestGroupId; }

protected:
    /// The day of the last show, which a move of the device's zone neither ends sooner nor counts again.
    Engine::CountedDay ShowDay() const;

    /// Names the reason of a refusal, for whoever reads the code or stops here in a debugger.
    void LogConditionFailed(std::string_view reason) const {}
};

} // namespace Korvalen::Enterprise
