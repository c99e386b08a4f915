/*
 * Turns presses, selection and the enabled state into one look and hands it to the chosen
 * transition. Input and setters change flags, UpdateSelectionState folds the flags into the stored
 * state, and ShowState puts Disabled in its place where needed before DoStateTransition draws it.
 * ShowState draws nothing while the button is inactive, so activation works the state out again
 * and shows it without a fade. The press and release sounds pass the same AcceptsInput test as the
 * state changes.
 */
#include "ui/toolkit/buttons/KvSelectable.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/ButtonDefaults.h"

namespace Korvalen::Brisklane {

namespace {

using SelectionState = KvSelectable::SelectionState;

template <class T>
T ForState(SelectionState state, T normal, T highlighted, T pressed, T disabled) {
    switch (state) {
    case SelectionState::Highlighted: return highlighted;
    case SelectionState::Pressed: return pressed;
    case SelectionState::Disabled: return disabled;
    default: return normal;
    }
}

// The normal value comes separately because sprites and tweens have none: their callers pass null,
// which means no override or no tween.
template <class T, class Set>
T ForState(SelectionState state, T normal, const Set& set) {
    return ForState<T>(state, normal, set.Highlighted, set.Pressed, set.Disabled);
}

// Holds the sound by Ref across the wait and tests it afterwards, since a plain reference could
// dangle once the button is gone.
Engine::Task<> PlayAfterFrame(Ref<Audio::AudioEventObject> sound) {
    co_await Engine::NextFrame();
    if (sound) sound->Play();
}

} // namespace

DESCRIBE_ENUM(KvSelectable::TransitionType, None, ColorTint, SpriteSwap, Animation, TweenEvent);

DESCRIBE(KvSelectable, Engine::UiBehaviour) {
    type.Property("Interactable", &KvSelectable::Interactable, &KvSelectable::SetInteractable);
    type.Property("Transition", &KvSelectable::Transition, &KvSelectable::SetTransition);
    type.Property("Colors", &KvSelectable::Colors, &KvSelectable::SetColors);
    type.Property("Sprites", &KvSelectable::SpriteState, &KvSelectable::SetSpriteState);
    type.Property("Triggers", &KvSelectable::AnimationTriggers, &KvSelectable::SetAnimationTriggers);
    type.Property("TweenEvents", &KvSelectable::TweenEvents, &KvSelectable::SetTweenEvents);
    type.Property("TargetGraphic", &KvSelectable::TargetGraphic, &KvSelectable::SetTargetGraphic);
    FIELD(DelayedTouch);
    FIELD(DisableAfterTouch);
    FIELD(AudioEventUp);
    FIELD(AudioEventDown);
    FIELD(Animator);
    FIELD(Face);
    FIELD(PressOffset);
    type.AfterRead([](KvSelectable& button, const Engine::Node& node, Engine::LoadContext&) {
        const Ref<Engine::Graphic> face = ApplyButtonDefaults(button, node);
        if (face) button.SetTargetGraphic(face);
        // Colors written in the content win; FaceColors only fills in for a node that has none.
        if (face && !node.Has("Colors")) button.SetColors(FaceColors);
    });
}

void PlayNextFrame(Audio::AudioEventObject& sound) {
    if (sound.AudioEventData) PlayAfterFrame(&sound);
}

void KvSelectable::SetInteractable(bool interactable) {
    if (!Assign(_interactable, interactable)) return;
    Engine::EventSystem* system = Engine::EventSystem::Current();
    // Input is ignored while the button is disabled, so the stored state may be stale and is
    // worked out again from the flags. On the way out, the selection is given up only if this very
    // element holds it.
    if (interactable)
        UpdateSelectionState();
    else if (IsActiveAndEnabled() && system && system->Selected() == &Owner())
        system->SetSelected(nullptr);
    ShowState(false);
}

bool KvSelectable::IsInteractable() const {
    return _groupsAllowInteraction && _interactable;
}

// Uses unscaled time, so a paused or slowed game does not stretch the wait. A button created at
// 10.0 refuses touches until 10.3.
bool KvSelectable::DelayTouch() const {
    return DelayedTouch && Engine::Time::Unscaled() - AwakeTime < DefaultDelayTouchTime;
}

void KvSelectable::PlayAudioEventDown() {
    if (AcceptsInput()) AudioEventDown.Play();
}

void KvSelectable::PlayAudioEventUp() {
    if (AcceptsInput()) PlayNextFrame(AudioEventUp);
}

void KvSelectable::OnPointerDown(Engine::PointerEvent& event) {
    if (event.Button != Engine::PointerButton::Primary) return;
    if (Engine::EventSystem* system = Engine::EventSystem::Current(); system && IsInteractable())
        system->SetSelected(&Owner());
    // Noted even when the button is not interactable, so that enabling it under a held finger
    // shows it pressed. The calls below do nothing in that case.
    _isPointerDown = IsActiveAndEnabled();
    EvaluateAndTransitionToSelectionState();
    PlayAudioEventDown();
}

void KvSelectable::OnPointerUp(Engine::PointerEvent& event) {
    if (event.Button != Engine::PointerButton::Primary) return;
    // Cleared before any test for input; otherwise a button disabled during a press would come
    // back pressed when enabled again.
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
    PlayAudioEventUp();
}

void KvSelectable::OnGroupsChanged() {
    if (!Assign(_groupsAllowInteraction, Engine::CanvasGroup::AllowInteraction(GetTransform()))) return;
    UpdateSelectionState();
    ShowState(false);
}

// Drops both flags, so a button switched off under the finger does not come back pressed. The tint
// returns to plain white rather than to the normal colour, and the tween transition is left alone.
void KvSelectable::InstantClearState() {
    _isPointerDown = false;
    _isSelected = false;
    PressFace(false);
    switch (_transition) {
    case TransitionType::ColorTint: return StartColorTween(Color::White, true);
    case TransitionType::SpriteSwap: return DoSpriteSwap(nullptr);
    case TransitionType::Animation: return TriggerAnimation(_animationTriggers.Normal);
    default: return;
    }
}

void KvSelectable::DoStateTransition(SelectionState state, bool instant) {
    // Comes before the switch because the face moves with every kind of transition, None included.
    PressFace(state == SelectionState::Pressed);
    switch (_transition) {
    case TransitionType::None: return;
    case TransitionType::ColorTint:
        return StartColorTween(ForState(state, _colors.Normal, _colors) * _colors.Multiplier, instant);
    // The type is spelled out because it cannot be deduced from a null normal value.
    case TransitionType::SpriteSwap: return DoSpriteSwap(ForState<Engine::Sprite*>(state, nullptr, _spriteState));
    case TransitionType::Animation:
        return TriggerAnimation(ForState(state, _animationTriggers.Normal, _animationTriggers));
    case TransitionType::TweenEvent:
        return PlayEvent(ForState<TweenDataSO*>(state, nullptr, _tweenEvents.HighlightedEvent,
                                                _tweenEvents.PressedEvent, _tweenEvents.DisabledEvent));
    }
}

void KvSelectable::OnCreated() {
    AwakeTime = Engine::Time::Unscaled();
}

void KvSelectable::OnActivated() {
    _appearance.OnShown();
    // Read afresh, because the groups above may have changed while the button was inactive.
    _groupsAllowInteraction = Engine::CanvasGroup::AllowInteraction(GetTransform());
    UpdateSelectionState();
    ShowState(true);
}

// A press outranks the selection. Disabled is never a result here, which lets the real state
// reappear as soon as the button is enabled.
void KvSelectable::UpdateSelectionState() {
    _currentSelectionState = IsPressed()       ? SelectionState::Pressed
                             : IsHighlighted() ? SelectionState::Highlighted
                                               : SelectionState::Normal;
}

void KvSelectable::EvaluateAndTransitionToSelectionState() {
    if (!AcceptsInput()) return;
    UpdateSelectionState();
    ShowState(false);
}

void KvSelectable::ShowState(bool instant) {
    if (IsActiveAndEnabled())
        DoStateTransition(IsInteractable() ? _currentSelectionState : SelectionState::Disabled, instant);
}

void KvSelectable::StartColorTween(const Color& color, bool instant) {
    if (_targetGraphic) _targetGraphic->CrossFadeColor(color, instant ? 0 : _colors.FadeDuration);
}

void KvSelectable::DoSpriteSwap(Engine::Sprite* sprite) {
    if (const auto image = Image()) image->SetOverrideSprite(sprite);
}

void KvSelectable::TriggerAnimation(const std::string& trigger) {
    if (!Animator || !Animator->IsActiveAndEnabled() || trigger.empty()) return;
    const Engine::AnimationTriggers& all = _animationTriggers;
    // A trigger stays set until the animator consumes it. Clearing all four first keeps an older
    // one from firing after the new one.
    for (const std::string* name : {&all.Normal, &all.Pressed, &all.Highlighted, &all.Disabled})
        Animator->ResetTrigger(*name);
    Animator->SetTrigger(trigger);
}

// A state without a tween plays the last one backwards. Going from Pressed to Normal reverses the
// pressed tween, and since the exchange has then stored null, a second Normal plays nothing.
// PlayReversed is put back afterwards because the tween object is not this button's own copy.
void KvSelectable::PlayEvent(TweenDataSO* tween) {
    TweenDataSO* last = std::exchange(_lastTweenEvent, tween);
    if (tween) {
        tween->Play(&GetTransform());
    } else if (last) {
        last->PlayReversed = true;
        last->Play(&GetTransform());
        last->PlayReversed = false;
    }
}

// Moves the face only when the flag changes, so repeated calls do not add up. With the default
// offset, a face at y 10 goes to 4 on press and back to 10 on release. The offset is relative, so
// changing PressOffset during a press would leave the face displaced.
void KvSelectable::PressFace(bool down) {
    if (Face && Assign(_isFaceDown, down))
        Face->SetAnchoredPosition(Face->AnchoredPosition() + (down ? PressOffset : -PressOffset));
}

} // namespace Korvalen::Brisklane
