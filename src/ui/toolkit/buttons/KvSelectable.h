#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "media/audio/AudioEventObject.h"
#include "runner/input/TouchShield.h"
#include "ui/toolkit/buttons/AppearanceGuard.h"
#include "ui/toolkit/tween/TweenDataSO.h"

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Brisklane {

/// Base of the game's own buttons: it follows the finger, shows its state and plays a sound on press and release.
class KvSelectable : public Engine::UiBehaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public TouchShield {
public:
    enum class TransitionType { None, ColorTint, SpriteSwap, Animation, TweenEvent };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    static constexpr float DefaultDelayTouchTime = 0.3f;

    /// Refuses touches for a moment after it was created.
    bool DelayedTouch = false;
    /// An action button switches itself off once its action was accepted.
    bool DisableAfterTouch = false;
    Audio::AudioEventObject AudioEventUp;
    Audio::AudioEventObject AudioEventDown;
    Ref<Engine::Animator> Animator;
    /// An element that moves by `PressOffset` while pressed, whatever the transition.
    Ref<Engine::RectTransform> Face;
    Vector2 PressOffset{0, -6};
    /// The unscaled time of its creation.
    float AwakeTime = 0;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    TransitionType Transition() const { return _transition; }
    void SetTransition(TransitionType transition) { Change(_transition, transition); }
    const Engine::ColorBlock& Colors() const { return _colors; }
    void SetColors(const Engine::ColorBlock& colors) { Change(_colors, colors); }
    const Engine::SpriteState& SpriteState() const { return _spriteState; }
    void SetSpriteState(const Engine::SpriteState& sprites) { Change(_spriteState, sprites); }
    const Engine::AnimationTriggers& AnimationTriggers() const { return _animationTriggers; }
    void SetAnimationTriggers(const Engine::AnimationTriggers& triggers) { Change(_animationTriggers, triggers); }
    const Brisklane::TweenEvents& TweenEvents() const { return _tweenEvents; }
    void SetTweenEvents(const Brisklane::TweenEvents& events) { Change(_tweenEvents, events); }
    const Ref<Engine::Graphic>& TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(const Ref<Engine::Graphic>& graphic) { Change(_targetGraphic, graphic); }
    /// The target graphic, if that is an image.
    Ref<Engine::Image> Image() const { return _targetGraphic.As<Engine::Image>(); }

    /// Never `Disabled`, which is shown but not stored.
    SelectionState CurrentSelectionState() const { return _currentSelectionState; }
    /// Also asks the canvas groups above it.
    virtual bool IsInteractable() const;
    virtual bool DelayTouch() const;
    bool IsPressed() const { return IsActiveAndEnabled() && _isPointerDown; }
    bool IsHighlighted() const { return IsActiveAndEnabled() && !_isPointerDown && _isSelected; }
    void Select(bool selected) { _isSelected = selected; }
    void ForceStateReevaluation() { EvaluateAndTransitionToSelectionState(); }

    void PlayAudioEventDown();
    /// The sound follows a frame later.
    void PlayAudioEventUp();

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnGroupsChanged() override;
    const AppearanceGuard& Appearance() const { return _appearance; }
    void OnFieldsAnimated() override { ShowState(false); }

protected:
    virtual void InstantClearState();
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { InstantClearState(); }
    void OnParentChanged() override { OnGroupsChanged(); }

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (Assign(field, value)) ShowState(false);
    }
    void UpdateSelectionState();
    void EvaluateAndTransitionToSelectionState();
    void ShowState(bool instant);
    void StartColorTween(const Color& color, bool instant);
    void DoSpriteSwap(Engine::Sprite* sprite);
    void TriggerAnimation(const std::string& trigger);
    void PlayEvent(TweenDataSO* tween);
    void PressFace(bool down);

    bool _interactable = true;
    TransitionType _transition = TransitionType::ColorTint;
    Engine::ColorBlock _colors;
    Engine::SpriteState _spriteState;
    Engine::AnimationTriggers _animationTriggers;
    Brisklane::TweenEvents _tweenEvents;
    Ref<Engine::Graphic> _targetGraphic;

    SelectionState _currentSelectionState = SelectionState::Normal;
    TweenDataSO* _lastTweenEvent = nullptr;
    bool _groupsAllowInteraction = true;
    bool _isPointerDown = false;
    bool _isSelected = false;
    bool _isFaceDown = false;
    AppearanceGuard _appearance;
};

/// Plays a sound in the next frame, unless its holder has died by then.
void PlayNextFrame(Audio::AudioEventObject& sound);

} // namespace Korvalen::Brisklane
