#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace Korvalen::Engine {

class ToggleGroup;

/// A switch that each click flips.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Fades in while the toggle is on.
    Ref<Graphic> Checkmark;
    Ref<ToggleGroup> Group;
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;

protected:
    void OnActivated() override;

private:
    void Set(bool on, bool notify);
    void ShowValue(float seconds);

    bool _isOn = false;
};

/// Of the toggles below it that name it, at most one is on.
class ToggleGroup : public UiBehaviour {
public:
    /// Whether a click may switch off the one that is on.
    bool AllowSwitchOff = false;
};

} // namespace Korvalen::Engine
