#pragma once

#include "engine/canvas/widgets/ITappable.h"
#include "engine/canvas/widgets/MethodCall.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Brisklane {

/// A button that only calls back; no state machine has a say.
class EventButton : public KvSelectable,
                    public Engine::IPointerClickHandler,
                    public Engine::ISubmitHandler,
                    public Engine::ITappable {
public:
    Event<> OnClick;
    /// What content gives as `OnClick`; made before the event is raised.
    std::vector<Engine::MethodCall> Calls;

    void Press();

    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnSubmit() override;
    bool AcceptsTap() const override { return AcceptsInput() && !Appearance().MayBeAimedElsewhere(); }

private:
    Engine::Task<> FinishSubmit();
};

} // namespace Korvalen::Brisklane
