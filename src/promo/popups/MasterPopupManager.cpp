/*
 * Queues the pop-ups that qualify on a change of state and opens the first one that can show.
 * TryOpenNextMasterPopup refuses while a pop-up is open or the global cooldown runs; otherwise it
 * fills the queue, searches it, records the show and opens. The caller must then report the close
 * through OnMasterPopupClosed, which frees the slot and starts the cooldown. Backend updates
 * rebuild the priority list and swap in new rules, while the queue is kept.
 */
#include "promo/popups/MasterPopupManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/timing/AppSession.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"

#include <algorithm>
#include <fmt/ranges.h>
#include <utility>

namespace Korvalen::Enterprise {

namespace {

const std::string& IdOf(const MasterPopup* popup) {
    return Json::OrEmpty(popup->Configuration->Id);
}

MplData DataOf(const MasterPopupTransition& change) {
    const Json::Text from = change.From.empty() ? Json::Text() : change.From;
    return {from, change.To};
}

/// Replaces a pop-up's rules with the backend's for the same id, if it sent any. The pop-up's kind stays.
void Reconfigure(MasterPopup& popup, const std::vector<std::shared_ptr<MasterPopupConfiguration>>& received) {
    const auto match =
        std::ranges::find_if(received, [&](const auto& rules) { return rules && rules->Id == IdOf(&popup); });
    if (match == received.end()) return;
    // Only the counters in memory are dropped. The stored record keeps the old group until the
    // next OnOpen or OnClose, so a later Init loads it and this check drops it again.
    if (popup.IsDifferentTestGroupId((*match)->TestGroupId)) popup.ResetPreferences();
    (*match)->Type = popup.Configuration->Type;
    popup.Configuration = *match;
}

} // namespace

MasterPopupManager::MasterPopupManager(BackendConfigurationManager& configurationManager, IAppSession& appSession,
                                       IAppTiming& appTiming, IPreferences& preferences,
                                       MasterPopupManagerConfiguration& configuration)
    : _appSession(appSession), _appTiming(appTiming), _preferences(preferences), _configuration(configuration) {
    DetermineAvailablePopups();
    InitAvailablePopups();
    appSession.RegisterAndTriggerOnNewSessionEvent(Engine::Guarded(this, [this](int) { OnNewSession(); }));
    configurationManager.RegisterAndTriggerConfigurationChanged(this,
                                                                &MasterPopupManager::OnBackendConfigurationUpdate);
}

const MasterPopupManagerBackendConfiguration& MasterPopupManager::Scheduling() const {
    return Need(_configuration.Scheduling);
}

void MasterPopupManager::DetermineAvailablePopups() {
    _availablePopupsByPriority.clear();
    for (const std::string& id : Scheduling().PopupIdsByPriority) {
        if (MasterPopup* popup = _configuration.TryGetMasterPopupById(id)) _availablePopupsByPriority.push_back(popup);
    }
}

void MasterPopupManager::InitAvailablePopups() {
    for (MasterPopup* popup : _availablePopupsByPriority) popup->Init(_preferences);
}

void MasterPopupManager::OnBackendConfigurationUpdate(const CommonBackendConfiguration& configuration) {
    const auto received = configuration.ConfigKv ? configuration.ConfigKv->MasterPopupBackendConfiguration : nullptr;
    if (received && received->MasterPopupManagerBackendConfiguration)
        _configuration.Scheduling = received->MasterPopupManagerBackendConfiguration;
    // The new scheduling is in place before the list is built from it. Init then reloads the
    // stored counters, and Reconfigure has to follow, or Init would bring back counters that a
    // changed test group had just dropped.
    DetermineAvailablePopups();
    InitAvailablePopups();
    if (!received) return;
    for (MasterPopup* popup : _availablePopupsByPriority)
        Reconfigure(*popup, Json::OrEmpty(received->MasterPopupConfigurations));
}

bool MasterPopupManager::TryOpenNextMasterPopup(const std::string& fromState, const std::string& toState) {
    const MasterPopupTransition change{fromState, toState};
    if (IsPopupOpened() || IsGlobalCooldownStillActive()) {
        PostPopupRequestEvent(IsPopupOpened() ? RequestResult::PopupAlreadyOpen : RequestResult::GlobalCooldownActive,
                              change);
        return false;
    }

    EnqueuePopups(change);
    MasterPopup* popup = FindPopupToOpen(change);
    // Posted before the opening and the erase, so the reported queue still names the pop-up about
    // to open.
    PostPopupRequestEvent(popup ? RequestResult::RequestProcessed : RequestResult::QueueExhausted, change);
    if (!popup) return false;
    OpenPopup(*popup, change);
    std::erase(_queuedPopups, popup);
    return true;
}

void MasterPopupManager::EnqueuePopups(const MasterPopupTransition& change) {
    for (MasterPopup* leader : _availablePopupsByPriority) {
        if (!TryEnqueue(*leader, change)) continue;
        // Followers go in right behind their leader, ahead of lower priorities: with priorities
        // ads, offer, rate and a chain from ads to rate, the queue becomes ads, rate, offer. The
        // later turn of rate adds nothing, as it is already queued. A leader that was not queued
        // on this call pulls in no one.
        for (const std::string& id : leader->Configuration->PopupIdQueueChain) {
            const auto follower = std::ranges::find(_availablePopupsByPriority, id, IdOf);
            if (follower != _availablePopupsByPriority.end()) TryEnqueue(**follower, change);
        }
    }
}

bool MasterPopupManager::TryEnqueue(MasterPopup& popup, const MasterPopupTransition& change) {
    // Stale daily and version counts go first, since the conditions below read them.
    popup.CheckAndSetConfigurationDefaults();
    if (!CanEnqueueMasterPopup(popup, change)) return false;
    _queuedPopups.push_back(&popup);
    return true;
}

bool MasterPopupManager::CanEnqueueMasterPopup(MasterPopup& popup, const MasterPopupTransition& change) const {
    return std::ranges::count(_queuedPopups, &popup) == 0 && FitsTheMoment(popup, change) &&
           popup.ArePopupConditionsSatisfied(_appSession, _appTiming) && popup.CanEnqueue(change.From, change.To);
}

// Checked on queueing and again on opening, because a queued pop-up may wait through several
// changes of state. Caps and cooldowns after the last show are judged only on queueing.
bool MasterPopupManager::FitsTheMoment(const MasterPopup& popup, const MasterPopupTransition& change) const {
    return popup.CanOpenOnTransition(change.From, change.To, Scheduling().StateGroups) &&
           popup.ArePopupSessionConditionsSatisfied(_appSession, _appTiming);
}

MasterPopup* MasterPopupManager::FindPopupToOpen(const MasterPopupTransition& change) const {
    for (MasterPopup* popup : _queuedPopups) {
        if (!FitsTheMoment(*popup, change)) continue;
        // Starts as GameCriteria, the first value, which is what the event carries if CanOpen sets
        // nothing.
        MasterPopupResolution resolution{};
        const bool canOpen = popup->CanOpen(change.From, change.To, resolution);
        MplEventsPopupResolution::Create(popup->Configuration->Type, resolution, IdOf(popup), DataOf(change)).Post();
        if (canOpen) return popup;
    }
    return nullptr;
}

void MasterPopupManager::OpenPopup(MasterPopup& popup, const MasterPopupTransition& change) {
    if (_currentlyOpenedPopup) {
        throw Engine::InvalidOperationError("_currentlyOpenedPopup is not null, can't show multiple popups at once! "
                                            "Already opened: {} Tried to open: {}",
                                            IdOf(_currentlyOpenedPopup), IdOf(&popup));
    }
    // Set before Open, so that a pop-up which fails at once can already report through
    // OnMasterPopupClosed. OnOpen stores the show first, so it counts even if Open throws.
    _currentlyOpenedPopup = &popup;
    popup.OnOpen(_appSession, _appTiming, _preferences);
    popup.Open(change.From, change.To);
    MplEventsPopupOpen::Create(popup.Configuration->Type, IdOf(&popup), DataOf(change)).Post();
}

void MasterPopupManager::OnMasterPopupClosed() {
    // A second call finds null and returns, so it cannot restart the cooldown.
    MasterPopup* popup = std::exchange(_currentlyOpenedPopup, nullptr);
    if (!popup) return;
    _timeOfLastPopupClosed = _appSession.CurrentSessionRunningDuration();
    _temporaryGlobalCooldownOverride = popup->Configuration->TemporaryGlobalCooldownOverride;
    popup->OnClose(_appTiming, _preferences);
}

double MasterPopupManager::RemainingGlobalCooldown() const {
    // Zero stands for no close in this session. OnNewSession sets it back, since times on the
    // session's clock cannot be compared across sessions.
    if (_timeOfLastPopupClosed == TimeSpan::Zero()) return 0;
    // An override of 0 or more wins, so 0 removes the cooldown after that pop-up. With no override
    // and a general cooldown of 60, a close at 100 leaves 30 at 130 and 0 at 160.
    const int cooldown = _temporaryGlobalCooldownOverride >= 0 ? _temporaryGlobalCooldownOverride
                                                               : Scheduling().GlobalCooldownBetweenPopups;
    const TimeSpan elapsed = _appSession.CurrentSessionRunningDuration() - _timeOfLastPopupClosed;
    return std::max(0.0, cooldown - elapsed.TotalSeconds());
}

std::string MasterPopupManager::DebugGetGlobalCooldownBetweenPopups() const {
    if (_temporaryGlobalCooldownOverride >= 0)
        return fmt::format("Temporary override: {}", _temporaryGlobalCooldownOverride);
    return std::to_string(Scheduling().GlobalCooldownBetweenPopups);
}

void MasterPopupManager::PostPopupRequestEvent(RequestResult result, const MasterPopupTransition& change) const {
    std::vector<std::string> ids;
    // On a refusal the queue holds what earlier changes left waiting.
    for (const MasterPopup* popup : _queuedPopups) ids.push_back(IdOf(popup));
    const std::string queue = ids.empty() ? "Null" : fmt::to_string(fmt::join(ids, ","));
    MplEventsPopupRequest::Create(result, queue, DataOf(change)).Post();
}

} // namespace Korvalen::Enterprise
