/*
 * Turns a press and release on a hub button into an action sent through HubMapActionsManager.
 * Pointer down clears two flags, and whatever calls the press off before the release, such as the
 * pointer leaving or a hub action being raised, sets at least one of them. The click then goes out
 * only if both are still clear. An action has to be registered before the first frame, or the
 * button throws a content error.
 */
#include "hubmap/scene/HubMapButton.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Enum.h"
#include "hubmap/audio/HubMapAudioEventData.h"
#include "hubmap/audio/HubMapAudioManager.h"
#include "hubmap/content/HubMapActionsManager.h"

namespace Korvalen::Enterprise {

DESCRIBE(HubMapButton, Brisklane::KvSelectable) {
    type.Field("AudioEventData", &HubMapButton::AudioEventData);
}

void HubMapButton::OnFirstFrame() {
    KvSelectable::OnFirstFrame();
    if (!IsClickActionSet()) throw Engine::ContentError("No game action set on button {}", Owner().Name);
    HubMapActionsManager::OnAction().Add(this, &HubMapButton::CancelCurrentClick);
}

void HubMapButton::OnDestroyed() {
    HubMapActionsManager::OnAction().Remove(this, &HubMapButton::CancelCurrentClick);
    _clickAction = HubMapAction::None;
    _clickData = nullptr;
    AudioEventData = nullptr;
    KvSelectable::OnDestroyed();
}

void HubMapButton::RegisterClick(HubMapAction action, BaseHubEntryPointData* data) {
    _clickAction = action;
    _clickData = data;
}

std::string HubMapButton::TapAction() const {
    return IsClickActionSet() ? Engine::EnumName(_clickAction) : std::string();
}

void HubMapButton::CancelCurrentClick(HubMapAction, BaseHubEntryPointData*) {
    _cancelCurrentClick = true;
}

void HubMapButton::CancelCurrentInteraction() {
    _hasExitedButtonWhileDown = true;
    _cancelCurrentClick = true;
    InstantClearState();
}

// Both flags are cleared even when the button can't be clicked, so a cancellation left by an
// earlier press doesn't reach this one.
void HubMapButton::OnPointerDown(Engine::PointerEvent& event) {
    _hasExitedButtonWhileDown = false;
    _cancelCurrentClick = false;
    if (CanTriggerPointerClick()) KvSelectable::OnPointerDown(event);
}

void HubMapButton::OnPointerEnter(Engine::PointerEvent&) {
    PointerEntered.Raise();
}

// Leaving while pressed counts as a release: the base class gets its pointer up, and the flag
// makes OnPointerClick ignore a click that still follows.
void HubMapButton::OnPointerExit(Engine::PointerEvent& event) {
    if (!IsPressed()) return;
    KvSelectable::OnPointerUp(event);
    _hasExitedButtonWhileDown = true;
    InstantClearState();
    if (auto* events = Engine::EventSystem::Current()) events->SetSelected(nullptr);
}

bool HubMapButton::FireActionClick() {
    if (_cancelCurrentClick) return false;
    if (AudioEventData) HubMapAudioManager::Play2DEvent(AudioEventData);
    HubMapActionsManager::FireAction(_clickAction, _clickData);
    return true;
}

void HubMapButton::OnPointerClick(Engine::PointerEvent& event) {
    if (event.Button != Engine::PointerButton::Primary) return;
    if (_hasExitedButtonWhileDown || !CanTriggerPointerClick()) return;
    // The release sound depends on the result, so a click that was called off stays silent.
    if (FireActionClick()) PlayAudioEventUp();
    InstantClearState();
    if (auto* events = Engine::EventSystem::Current()) events->SetSelected(nullptr);
}

} // namespace Korvalen::Enterprise
