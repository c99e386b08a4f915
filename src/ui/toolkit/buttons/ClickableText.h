#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/MethodCall.h"
#include "flow/dialogs/DialogAction.h"

namespace Korvalen::Brisklane {

/// Makes the stretch of a text between two markers a link that fires a dialog action.
class ClickableText : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Ref<Engine::Text> Text;
    std::string ClickableTextStartString;
    std::string ClickableTextEndString;
    DialogAction ClickDialogAction = DialogAction::None;
    Payload ClickDialogActionData;

    void RegisterClick(DialogAction action, Payload data = {});
    void UnregisterClick() { RegisterClick(DialogAction::None); }
    bool IsClickActionSet() const { return ClickDialogAction != DialogAction::None; }

    /// Finds the markers. The first tap does this by itself; after a later change of the text, call it again.
    void SetIndex();
    void OnTextChanged() { SetIndex(); }
    /// The character of the shown text at a screen point, or -1.
    int GetIndexOfClick(Vector2 screenPoint, const Engine::Camera* camera) const;

    void OnPointerClick(Engine::PointerEvent& event) override;

protected:
    virtual bool CanTriggerPointerClick() const;
    virtual bool FireActionClick();

    void OnCreated() override;

private:
    /// Of each marker's first byte in the shown text; -1 for a marker that the text lacks.
    std::optional<int> _clickableTextStartByte;
    std::optional<int> _clickableTextEndByte;
};

/// A link that calls back instead.
class ClickableTextDelegate : public ClickableText {
public:
    Event<> ClickDialogDelegate;
    /// What content gives as `OnClick`.
    std::vector<Engine::MethodCall> Calls;

protected:
    bool CanTriggerPointerClick() const override { return ClickDialogDelegate.HasHandlers() || !Calls.empty(); }
    bool FireActionClick() override;
};

} // namespace Korvalen::Brisklane
