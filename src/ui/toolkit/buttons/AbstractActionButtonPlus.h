#pragma once

#include "engine/canvas/widgets/ITappable.h"
#include "ui/toolkit/buttons/ActionTarget.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Brisklane {

/// A button that fires an action at its state machine when the finger comes down, or on a click.
/// It must have an action by its first frame.
template <class Action>
class AbstractActionButtonPlus : public KvSelectable, public Engine::IPointerClickHandler, public Engine::ITappable {
public:
    Action DownGameAction = Action::None;
    Action ClickGameAction = Action::None;
    Payload UserActionData;
    Event<> OnPointerDownSuccess;
    Event<> OnPointerDownFailed;
    Event<> OnPointerUpSuccess;
    Event<> OnPointerUpFailed;

    /// Without data, these two keep the data that the button has.
    void RegisterDown(Action action, Payload data = {});
    void RegisterClick(Action action, Payload data = {});
    void UnregisterDown() { DownGameAction = Action::None; }
    void UnregisterClick() { ClickGameAction = Action::None; }
    void UnregisterAll();

    bool IsDownActionSet() const { return DownGameAction != Action::None; }
    bool IsClickActionSet() const { return ClickGameAction != Action::None; }
    bool Pressed() const { return IsPressed(); }
    virtual bool CanTouch() const { return IsInteractable() && !DelayTouch(); }
    bool DelayTouch() const override;

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    std::string TapAction() const override;
    bool AcceptsTap() const override { return CanTriggerPointerDown() && !Appearance().MayBeAimedElsewhere(); }

protected:
    virtual void OnStartErrorCheck() const;
    virtual bool CanTriggerPointerDown() const;
    virtual bool CanTriggerPointerClick() const;
    virtual bool FireActionDown() { return Fire(DownGameAction); }
    virtual bool FireActionClick() { return Fire(ClickGameAction); }

    void OnFirstFrame() override { OnStartErrorCheck(); }

private:
    bool Fire(Action action);
};

extern template class AbstractActionButtonPlus<GameAction>;
extern template class AbstractActionButtonPlus<DialogAction>;

} // namespace Korvalen::Brisklane
