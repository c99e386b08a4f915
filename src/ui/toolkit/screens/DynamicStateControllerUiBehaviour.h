#pragma once

#include "flow/states/DynamicStateData.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

class NotchResizer;

/// Base of a screen that is loaded when its state is entered and shown inside the common frame, which slides it in
/// and destroys it after sliding it out. Content needs to set only `StateData`.
class DynamicStateControllerUiBehaviour : public StateControllerUiBehaviour,
                                          public IDynamicAnimationEventListener,
                                          public IDynamicStateScreen {
public:
    DynamicStateData* StateData = nullptr;
    DynamicStateEvent* StateEvent = nullptr;
    DynamicAnimationEvent* AnimationEvent = nullptr;
    DynamicHolderData* HolderData = nullptr;
    Ref<Brisklane::NotchResizer> NotchResizer;
    Ref<Engine::RectTransform> MainCanvas;

    Event<> EnterAnimationFinished;
    Event<> ExitAnimationFinished;

    void OnEnterAnimationStarted() override {}
    void OnEnterAnimationFinished() override { EnterAnimationFinished.Raise(); }
    void OnExitAnimationStarted() override {}
    void OnExitAnimationFinished() override { ExitAnimationFinished.Raise(); }

    Event<>& EnterAnimationEnded() override { return EnterAnimationFinished; }
    Event<>& ExitAnimationEnded() override { return ExitAnimationFinished; }
    void ExitDynamicState() override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

/// The empty screen of the test state.
class TestingUiController : public DynamicStateControllerUiBehaviour {};

} // namespace Korvalen::Brisklane
