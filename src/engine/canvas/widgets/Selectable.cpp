/*
 * Reduces a widget's pointer, press and selection flags to one state, and shows it by a tint, a
 * sprite, an animation trigger and a shifted face. The event handlers set a flag and call
 * ShowState, which starts a transition only if the state differs from the one last shown.
 * Selecting goes through the current event system; the widget's own flag changes only in OnSelect,
 * OnDeselect and on deactivation.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/EventSystem.h"

namespace Korvalen::Engine {
namespace {

// Returns a reference, so a temporary passed as the normal value may be used only within the
// calling expression.
template <class T>
const T& ForState(Selectable::SelectionState state, const T& normal, const auto& others) {
    switch (state) {
    case Selectable::SelectionState::Highlighted: return others.Highlighted;
    case Selectable::SelectionState::Pressed: return others.Pressed;
    case Selectable::SelectionState::Selected: return others.Selected;
    case Selectable::SelectionState::Disabled: return others.Disabled;
    default: return normal;
    }
}

} // namespace

DESCRIBE_ENUM(Selectable::TransitionType, None, ColorTint, SpriteSwap, Animation);

DESCRIBE(ColorBlock) {
    FIELD(Normal);
    FIELD(Highlighted);
    FIELD(Pressed);
    FIELD(Selected);
    FIELD(Disabled);
    FIELD(Multiplier);
    FIELD(FadeDuration);
}

DESCRIBE(SpriteState) {
    FIELD(Highlighted);
    FIELD(Pressed);
    FIELD(Selected);
    FIELD(Disabled);
}

DESCRIBE(AnimationTriggers) {
    FIELD(Normal);
    FIELD(Highlighted);
    FIELD(Pressed);
    FIELD(Selected);
    FIELD(Disabled);
}

DESCRIBE(Selectable, UiBehaviour) {
    type.Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    FIELD(Transition);
    FIELD(TargetGraphic);
    FIELD(Colors);
    FIELD(Sprites);
    FIELD(Triggers);
    FIELD(Face);
    FIELD(PressOffset);
}

void Selectable::SetInteractable(bool interactable) {
    if (!Assign(_interactable, interactable)) return;
    // A widget that is switched off gives up the selection.
    if (!interactable && _isSelected && EventSystem::Current()) EventSystem::Current()->SetSelected(nullptr);
    ShowState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowInteraction(GetTransform());
}

// The order of the tests is the priority. A widget that is pressed, selected and under the pointer
// shows Pressed, and on release Selected, not Highlighted. Leaving it with the pointer held down
// keeps it Pressed.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_isSelected) return SelectionState::Selected;
    return _isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

Image* Selectable::Image() const {
    return TargetGraphic.As<Engine::Image>().Get();
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelected(&Owner());
}

void Selectable::OnPointerDown(PointerEvent&) {
    // Set even while the widget takes no input, so one that becomes interactable during the press
    // shows as pressed. It comes before Select so that a state shown from there already counts the
    // press.
    _isPointerDown = true;
    if (IsInteractable()) Select();
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isPointerDown = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _isPointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    _isPointerInside = false;
    ShowState();
}

void Selectable::OnSelect() {
    _isSelected = true;
    ShowState();
}

void Selectable::OnDeselect() {
    _isSelected = false;
    ShowState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    _shownState = state;
    PressFace(state == SelectionState::Pressed);
    if (Transition == TransitionType::ColorTint && TargetGraphic) {
        TargetGraphic->CrossFadeColor(ForState(state, Colors.Normal, Colors) * Colors.Multiplier,
                                      instant ? 0 : Colors.FadeDuration);
    } else if (Transition == TransitionType::SpriteSwap && Image()) {
        // SpriteState has no normal sprite; null stands for it and leaves the image its own.
        Image()->SetOverrideSprite(ForState<Sprite*>(state, nullptr, Sprites));
    } else if (Transition == TransitionType::Animation) {
        TriggerAnimation(ForState(state, Triggers.Normal, Triggers));
    }
}

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnCreated() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
}

// Calls the transition directly, because ShowState would skip a state equal to the last one shown.
// It is instant, so the widget does not fade in from an old look.
void Selectable::OnActivated() {
    DoStateTransition(CurrentSelectionState(), true);
}

// The flags are cleared first, so nothing of the press or selection survives until the next
// activation. The direct transition to Normal also brings a pressed face back.
void Selectable::OnDeactivated() {
    _isPointerDown = _isPointerInside = _isSelected = false;
    EventSystem* system = EventSystem::Current();
    if (system && system->Selected() == &Owner()) system->SetSelected(nullptr);
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::ShowState() {
    if (IsActiveAndEnabled() && CurrentSelectionState() != _shownState)
        DoStateTransition(CurrentSelectionState(), false);
}

// The face moves relative to where it is, so Assign must let each change through only once. With
// the default offset, a face at y = 10 goes to 4 and back to 10. PressOffset has to stay the same
// between the two moves.
void Selectable::PressFace(bool down) {
    if (Face && Assign(_isFaceDown, down))
        Face->SetAnchoredPosition(Face->AnchoredPosition() + (down ? PressOffset : -PressOffset));
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    Animator* animator = FindRunning<Animator>(GetTransform());
    if (!animator) return;
    // Clearing the triggers of all states first leaves at most one of them set when the state
    // changes quickly.
    for (const std::string* name :
         {&Triggers.Normal, &Triggers.Highlighted, &Triggers.Pressed, &Triggers.Selected, &Triggers.Disabled}) {
        animator->ResetTrigger(*name);
    }
    animator->SetTrigger(trigger);
}

} // namespace Korvalen::Engine
