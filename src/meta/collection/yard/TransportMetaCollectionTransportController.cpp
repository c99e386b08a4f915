/*
 * Keeps a parked vehicle at an offset from the yard and shows the prop that matches the selected
 * transport. An appearance begins as Appearing and becomes Visible in OnUpdate once the prop's
 * root joint is no longer collapsed. If it is marked as interrupted before that, a repeated
 * SetActive or TryShowSelectedTransport call starts it again while the transport is active.
 */
#include "meta/collection/yard/TransportMetaCollectionTransportController.h"

#include "character/props/SkinnableCharacterPropAnimationController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/collection/TransportData.h"
#include "meta/collection/yard/YardController.h"

namespace Korvalen::Brisklane {

DESCRIBE(TransportMetaCollectionTransportController, Engine::Component) {
    FIELD(PropAnimationControllers);
    FIELD(PositionOffset);
    FIELD(NoTransportPositionOffset);
}

void TransportMetaCollectionTransportController::Init() {
    for (const auto& prop : PropAnimationControllers) prop->TrySetDefaultJointsTransforms();
}

void TransportMetaCollectionTransportController::OnUpdate(float deltaTime) {
    // Following the yard comes before the early return, so the position stays current even with no
    // prop on show.
    if (_yard) GetTransform().SetPosition(_yard->GetTransform().Position() + PositionOffset);
    if (!_isTransportActive || !_currentProp) return;
    _currentProp->OnUpdate(deltaTime);
    TryMarkVisible();
}

void TransportMetaCollectionTransportController::SetActive(bool active) {
    // Repeating the current value changes nothing except that it gives an interrupted appearance
    // another chance.
    if (std::exchange(_isTransportActive, active) == active) return TryRestartInterruptedAppear();
    if (active) {
        Owner().SetActive(true);
        Appear();
    } else {
        // The prop is hidden while the owner is still active, the reverse of the order used for
        // showing.
        Disappear();
        Owner().SetActive(false);
    }
}

void TransportMetaCollectionTransportController::TryShowSelectedTransport(TransportData& selectedTransport) {
    // Compares addresses, so changed contents in the same TransportData do not count as a new
    // selection.
    if (std::exchange(_shownTransport, &selectedTransport) == &selectedTransport) return TryRestartInterruptedAppear();

    _currentProp = nullptr;
    for (const auto& prop : PropAnimationControllers) {
        // The first prop of the right type wins and the rest are switched off. Without a match
        // _currentProp stays null, and Appear sets the state to Hidden.
        if (!_currentProp && prop->TransportType == selectedTransport.TransportType) _currentProp = prop;
        prop->Owner().SetActive(prop == _currentProp);
        prop->TrySetSkin(&selectedTransport);
    }
    if (const auto board = _currentProp.As<SkateboardController>()) board->RemoveBoardOffsets();
    Appear();
}

void TransportMetaCollectionTransportController::Appear() {
    _visibilityState = _currentProp ? TransportVisibilityState::Appearing : TransportVisibilityState::Hidden;
    if (_currentProp) _currentProp->Appear();
}

void TransportMetaCollectionTransportController::Disappear() {
    if (_currentProp) _currentProp->Hide();
    _visibilityState = TransportVisibilityState::Hidden;
}

bool TransportMetaCollectionTransportController::IsCollapsed() const {
    return _currentProp && _currentProp->IsRootJointScaleCollapsed();
}

// An appearance whose root joint has already grown is left to finish.
void TransportMetaCollectionTransportController::TryMarkAppearInterrupted() {
    if (_visibilityState == TransportVisibilityState::Appearing && IsCollapsed())
        _visibilityState = TransportVisibilityState::Interrupted;
}

void TransportMetaCollectionTransportController::TryRestartInterruptedAppear() {
    if (_isTransportActive && _visibilityState == TransportVisibilityState::Interrupted) Appear();
}

void TransportMetaCollectionTransportController::TryMarkVisible() {
    if (_visibilityState == TransportVisibilityState::Appearing && !IsCollapsed())
        _visibilityState = TransportVisibilityState::Visible;
}

Vector3 TransportMetaCollectionTransportController::GetPosition() const {
    return _currentProp ? _currentProp->RootJointTransform->Position()
                        : GetTransform().Position() + NoTransportPositionOffset;
}

} // namespace Korvalen::Brisklane
