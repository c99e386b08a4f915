#pragma once

#include "engine/canvas/widgets/InputField.h"

namespace Korvalen::Brisklane {

/// Reports its text in every update in which the keyboard says that it is done.
class SubmitInputField : public Engine::InputField {
public:
    Event<const std::string&> OnKeyboardDone;

    void OnUpdate();
};

/// Turns any error of the engine's input field into an event.
class NoCrashInputField : public Engine::InputField {
public:
    Event<> OnError;

    void OnUpdateSelected() override;

protected:
    void OnLateFrame() override;

private:
    void HandleException() { OnError.Raise(); }
};

} // namespace Korvalen::Brisklane
