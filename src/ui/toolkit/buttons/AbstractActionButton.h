#pragma once

#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ITappable.h"
#include "media/audio/AudioEventObject.h"
#include "ui/toolkit/buttons/ActionTarget.h"
#include "ui/toolkit/buttons/AppearanceGuard.h"

namespace Korvalen::Brisklane {

/// An engine button that fires actions: when pressed, when clicked, and when the finger slides off it.
/// It must have an action by its first frame.
class AbstractActionButton : public Engine::Button, public Engine::ITappable {
public:
    /// Refuses touches for a moment after it was created.
    bool DelayedTouch = false;
    /// Switches itself off once its action was accepted.
    bool DisableAfterTouch = false;
    Audio::AudioEventObject AudioEventUp;
    Audio::AudioEventObject AudioEventDown;
    Payload UserActionData;
    Event<> OnPointerDownSuccess;
    Event<> OnPointerDownFailed;
    Event<> OnPointerUpSuccess;
    Event<> OnPointerUpFailed;
    /// The unscaled time of its creation.
    float AwakeTime = 0;

    bool IsDownActionSet() const { return IsActionSet(Trigger::Down); }
    bool IsClickActionSet() const { return IsActionSet(Trigger::Click); }
    bool IsCancelActionSet() const { return IsActionSet(Trigger::Cancel); }
    virtual bool DelayTouch() const;
    virtual bool CanTouch() const { return IsInteractable() && !DelayTouch(); }

    void PlayAudioEventDown();
    /// The sound follows a frame later.
    void PlayAudioEventUp();

    void OnPointerEnter(Engine::PointerEvent&) override {}
    void OnPointerExit(Engine::PointerEvent& event) override;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    bool AcceptsTap() const override { return CanTriggerPointerDown() && !_appearance.MayBeAimedElsewhere(); }

protected:
    enum class Trigger { Down, Cancel, Click };

    virtual bool IsActionSet(Trigger trigger) const = 0;
    virtual bool FireAction(Trigger trigger) = 0;
    virtual bool IsMachineReady(Trigger trigger) const = 0;
    virtual std::string MissingActionMessage() const = 0;
    virtual bool CanPlaySound() const { return AcceptsInput(); }
    /// Whether it is too young for a delayed touch.
    bool IsNew() const;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override { OnStartErrorCheck(); }

private:
    void OnStartErrorCheck() const;
    bool CanTrigger(Trigger trigger) const { return IsActionSet(trigger) && CanTouch() && IsMachineReady(trigger); }
    bool CanTriggerPointerDown() const { return CanTrigger(Trigger::Down) || CanTrigger(Trigger::Click); }
    void ClearState(Engine::PointerEvent& event);

    bool _hasExitedButtonWhileDown = false;
    AppearanceGuard _appearance;
};

} // namespace Korvalen::Brisklane
