/*
 * Decides whether a master pop-up may be queued and opened, and opens it, for game states and for
 * dialogs alike. CanOpen collects a refusal text through FindRefusal, logs it if there is one, and
 * reports success only when it is empty. Open then shows the target, or tells the pop-up manager
 * that the pop-up is closed when nothing was shown.
 */
#include "data/popups/MasterPopups.h"

#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/popups/OpenAsPopup.h"
#include "states/home/HomeState.h"

namespace Korvalen::Brisklane {

namespace {

/// Only a state that can be a pop-up, and agrees to be one now, is queued.
bool CanEnqueueTarget(Engine::Trackable* target, const std::string& fromState, const std::string& toState) {
    // A null result from the cast, for a target that is no pop-up state, means that it is not
    // queued.
    auto* popup = Engine::CastTo<IMasterPopupState>(target);
    return popup && popup->CanEnqueueMasterPopup(fromState, toState);
}

/// Why nothing may open on the way to this state, or "".
std::string CheckDestination(const std::string& toState) {
    HomeState& home = *BrskGameStateManager::Instance()->HomeState;
    // Only the way to home is restricted; other destinations pass at once.
    if (toState != home.Name()) return "";
    const std::optional<HomeYard> yard = home.ModeButtons.YardShown(home);
    // No yard shown, or one that allows pop-ups, gives the empty string and so lets the pop-up
    // through.
    return yard && !yard->Popups ? "Special mode yard is active, cannot open MPL popups." : "";
}

/// The machine's reason for refusing, or else the destination's, or else the target's own; "" when it may open.
std::string FindRefusal(std::string reason, Engine::Trackable* target, const std::string& fromState,
                        const std::string& toState, MasterPopupResolution& resolution) {
    // Set up front, so that a refusal by the caller or the destination leaves with this value. For
    // example, a home yard with Popups false gives a reason at the next step, the target is never
    // asked, and GameCriteria stands.
    resolution = MasterPopupResolution::GameCriteria;
    if (reason.empty()) reason = CheckDestination(toState);
    // Need() is reached only with an empty reason. A missing game state arrives here with its
    // reason already filled in, so the null target is never cast.
    if (reason.empty())
        reason =
            Engine::Need(Engine::CastTo<IMasterPopupState>(target)).CanOpenMasterPopup(fromState, toState, resolution);
    if (reason.empty()) resolution = MasterPopupResolution::CanOpen;
    return reason;
}

} // namespace

bool GameStateMasterPopup::CanEnqueue(const std::string& fromState, const std::string& toState) {
    return CanEnqueueTarget(GameState(), fromState, toState);
}

bool GameStateMasterPopup::CanOpen(const std::string& fromState, const std::string& toState,
                                   MasterPopupResolution& resolution) {
    constexpr const char* NoTarget =
        "Game state associated with this master popup is null. Cannot open. Maybe event is not ready/started?";
    BaseGameState* target = GameState();
    // Here the starting reason covers only a missing target, while the dialog version below starts
    // from what the dialog manager answers.
    const std::string reason = FindRefusal(target ? "" : NoTarget, target, fromState, toState, resolution);
    if (!reason.empty()) LogConditionFailed(reason);
    return reason.empty();
}

void GameStateMasterPopup::Open(const std::string& fromState, const std::string& toState) {
    BaseGameState* target = GameState();
    // The target is looked up again, as it may have gone since CanOpen. Marking the pop-up closed
    // tells the manager that nothing came up, which it would not learn from here otherwise.
    if (!target || !OpenAsPopup(*target, fromState, toState))
        BrskMasterPopupManager::Instance()->MarkRegularMasterPopupAsClosed(this);
}

bool DialogMasterPopup::CanEnqueue(const std::string& fromState, const std::string& toState) {
    return CanEnqueueTarget(DialogState(), fromState, toState);
}

bool DialogMasterPopup::CanOpen(const std::string& fromState, const std::string& toState,
                                MasterPopupResolution& resolution) {
    // An empty answer from the dialog manager lets FindRefusal go on to the destination and then
    // to the dialog itself.
    const std::string blocked = BrskDialogStateManager::Instance()->CheckCanChangeState(DialogState());
    const std::string reason = FindRefusal(blocked, DialogState(), fromState, toState, resolution);
    if (!reason.empty()) LogConditionFailed(reason);
    return reason.empty();
}

void DialogMasterPopup::Open(const std::string& fromState, const std::string& toState) {
    if (!OpenAsPopup(*DialogState(), fromState, toState))
        BrskMasterPopupManager::Instance()->MarkRegularMasterPopupAsClosed(this);
}

} // namespace Korvalen::Brisklane
