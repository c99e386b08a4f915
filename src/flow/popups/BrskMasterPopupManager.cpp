/*
 * Passes pop-up requests to the scheduler, but holds them back while the screen is changing.
 * `TryOpenNextMasterPopup` stores such a transition, and `OnUpdate` replays it once things are
 * still. `ApplyPropertiesAndInit` has to run before either, because it supplies the scheduler.
 */
#include "flow/popups/BrskMasterPopupManager.h"

#include "engine/core/Static.h"
#include "flow/machine/StateManagerBase.h"
#include "flow/states/DynamicStateSlide.h"
#include "promo/popups/MasterPopupManager.h"

namespace Korvalen::Brisklane {

namespace {

Ref<BrskMasterPopupManager>& TheInstance() {
    return Engine::Static<Ref<BrskMasterPopupManager>>();
}

bool IsScreenChanging() {
    return DynamicStateSlide::InAnimation() || StateManagerBase::Flags().StateChanging;
}

} // namespace

BrskMasterPopupManager::BrskMasterPopupManager(Brisklane::MasterPopupStateConfig& config)
    : MasterPopupStateConfig(&config) {
    TheInstance() = this;
}

Dep<BrskMasterPopupManager> BrskMasterPopupManager::Instance() {
    return TheInstance().Get();
}

void BrskMasterPopupManager::ApplyPropertiesAndInit(MasterPopupManager& scheduler,
                                                    Brisklane::YardManager& yardManager) {
    _scheduler = &scheduler;
    YardManager = &yardManager;
}

bool BrskMasterPopupManager::TryOpenNextMasterPopup(const std::string& previousStateName,
                                                    const std::string& currentStateName) {
    if (IsScreenChanging()) {
        // Only the latest transition is kept: if A to B and then B to C arrive during a slide,
        // only B to C is replayed.
        _awaitingPopupToOpen = {previousStateName, currentStateName};
        return false;
    }
    _awaitingPopupToOpen.reset();
    return _scheduler->TryOpenNextMasterPopup(previousStateName, currentStateName);
}

void BrskMasterPopupManager::OnUpdate() {
    if (!_awaitingPopupToOpen || IsScreenChanging()) return;
    // The copy keeps both names valid even if the request is reset during the call.
    const MasterPopupTransition change = *_awaitingPopupToOpen;
    _scheduler->TryOpenNextMasterPopup(change.From, change.To);
    _awaitingPopupToOpen.reset();
}

void BrskMasterPopupManager::TryCloseMasterPopup(MasterPopup* popup) {
    // States also exit when no pop-up is open, and the scheduler is then told nothing.
    if (IsPopupOpened()) MarkRegularMasterPopupAsClosed(popup);
}

void BrskMasterPopupManager::MarkRegularMasterPopupAsClosed(MasterPopup*) {
    _scheduler->OnMasterPopupClosed();
}

bool BrskMasterPopupManager::IsPopupOpened() const {
    return _scheduler->IsPopupOpened();
}

} // namespace Korvalen::Brisklane
