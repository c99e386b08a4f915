/*
 * A selectable that treats a pointer click and a submit alike: both handlers lead to `Press`, so
 * both obey the same input check.
 */
#pragma once

#include "engine/canvas/widgets/MethodCall.h"
#include "engine/canvas/widgets/Selectable.h"

namespace Korvalen::Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> Clicked;
    /// Made before `Clicked` is raised.
    std::vector<MethodCall> OnClick;

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override { Press(); }

private:
    void Press();
};

} // namespace Korvalen::Engine
