/*
 * Opens a state or dialog without a tap during a transition, either from a list or because a deep
 * link is pending. TryAutoOpenStates tries the list first and the link second, and both go through
 * TryOpen, which asks whether the target is blocked, whether it is willing, and then opens it. A
 * success starts a cooldown that holds back the list but not the links. ApplyPropertiesAndInit
 * must run first, as it stores the managers and fills the lists.
 */
#include "flow/popups/AutoOpenManager.h"

#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/popups/OpenAsPopup.h"
#include "promo/popups/MasterPopupManager.h"
#include "services/DeepLinkManager.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float CooldownSeconds = 10;

enum class Cause { List, DeepLink };

// The state's own manager answers with a reason for refusing, so an empty string means that
// nothing blocks it.
bool IsBlocked(BaseGameState& state) {
    return !state.GameStateManager->CheckCanChangeState(&state).empty();
}

bool IsBlocked(BaseDialogState& dialog) {
    return !dialog.DialogStateManager->CheckCanChangeState(&dialog).empty();
}

// The cause picks the interface that is asked: a deep link needs IDeepLinkState, a listed state
// IMasterPopupState. A target without the matching interface counts as unwilling.
bool IsWilling(Engine::Trackable& state, Cause cause, const std::string& previousStateName,
               const std::string& currentStateName) {
    if (cause == Cause::DeepLink) {
        auto* destination = Engine::CastTo<IDeepLinkState>(&state);
        return destination && destination->CanOpenDeepLink(previousStateName, currentStateName);
    }
    auto* popup = Engine::CastTo<IMasterPopupState>(&state);
    MasterPopupResolution unused{};
    return popup && popup->CanOpenMasterPopup(previousStateName, currentStateName, unused).empty();
}

bool TryOpen(std::variant<BaseGameState*, BaseDialogState*> target, Cause cause, const std::string& previousStateName,
             const std::string& currentStateName) {
    // The generic lambda lets one body serve both kinds of target, with IsBlocked chosen by
    // overload. The checks short-circuit, so OpenAsPopup runs only after both have passed.
    const auto tryOpen = [&](auto* state) {
        return !IsBlocked(*state) && IsWilling(*state, cause, previousStateName, currentStateName) &&
               OpenAsPopup(*state, previousStateName, currentStateName);
    };
    return std::visit(tryOpen, target);
}

} // namespace

void AutoOpenManager::ApplyPropertiesAndInit(MasterPopupManager& scheduler, DeepLinkManager& deepLinkManager,
                                             BrskMasterPopupManager& popupManager) {
    _masterPopupManager = &scheduler;
    _deepLinkManager = &deepLinkManager;
    _brskMasterPopupManager = &popupManager;
    FillLists();
}

void AutoOpenManager::OnUpdate() {
    // May run far below zero, which does no harm because only a value above zero holds the list
    // back.
    _cooldownTillNextAutoOpen -= Engine::Time::Delta();
}

bool AutoOpenManager::TryAutoOpenStates(const std::string& previousStateName, const std::string& currentStateName) {
    if (DynamicStateAnimator::InAnimation() || _masterPopupManager->IsPopupOpened()) return false;
    if (!TryOpenListedState(previousStateName, currentStateName) &&
        !TryFollowDeepLink(previousStateName, currentStateName))
        return false;
    // Set after a followed link too. With 10 set and 4 seconds gone, 6 remain and the list is
    // skipped; once 10 have gone, 0 is no longer above zero and the list is tried again.
    _cooldownTillNextAutoOpen = CooldownSeconds;
    _brskMasterPopupManager->PreventOpenMasterPopupOnThisTransition();
    return true;
}

bool AutoOpenManager::TryOpenListedState(const std::string& previousStateName, const std::string& currentStateName) {
    if (_cooldownTillNextAutoOpen > 0) return false;
    for (const AutoOpenState& state : _autoOpenStates) {
        if (TryOpen(state, Cause::List, previousStateName, currentStateName)) return true;
    }
    return false;
}

bool AutoOpenManager::TryFollowDeepLink(const std::string& previousStateName, const std::string& currentStateName) {
    const DeepLinkType pending = _deepLinkManager->CurrentPendingDeepLinkType;
    for (const auto& [state, type] : _deeplinkAutoOpenStates) {
        // A link whose target refuses is not marked as handled here, so it stays pending for a
        // later call, and the loop goes on to other entries of the same type.
        if (type != pending || !TryOpen(state, Cause::DeepLink, previousStateName, currentStateName)) continue;
        _deepLinkManager->SetDeepLinkAsHandled(type);
        return true;
    }
    return false;
}

} // namespace Korvalen::Brisklane
