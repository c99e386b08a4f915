/*
 * Hooks a screen loaded at run time up to the common frame through shared assets. On creation it
 * borrows the frame's canvas, camera and dialog root, publishes its own transform in StateData and
 * then announces itself. While active it listens to the slide's events.
 */
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include "foundation/localization/TextFiles.h"
#include "ui/toolkit/adapt/NotchResizer.h"
#include "ui/toolkit/screens/DynamicFrameAssets.h"

namespace Korvalen::Brisklane {

DESCRIBE(DynamicStateControllerUiBehaviour, Enterprise::ActiveComponent) {
    REQUIRED(StateData);
    DescribeFrameAssets(type);
    FIELD(NotchResizer);
    type.Check([](DynamicStateControllerUiBehaviour& screen) {
        TextFiles::CheckKey(screen.StateData->StateNameLocalizationKey);
    });
}

DESCRIBE(TestingUiController, DynamicStateControllerUiBehaviour) {}

void DynamicStateControllerUiBehaviour::OnCreated() {
    // Unlike a main screen it stays switched on, and borrows its dialog root.
    ActiveComponent::OnCreated();
    DialogRoot = HolderData->DialogRoot;
    CanvasCamera = HolderData->UiCamera;
    MainCanvas = HolderData->MainCanvas;
    if (NotchResizer) NotchResizer->Canvas = MainCanvas;
    StateData->RuntimeTransform = Engine::RectTransform::Of(Owner());
    // The frame's handler dereferences RuntimeTransform to move the screen in, so the line above
    // has to come before this announcement.
    StateEvent->DynamicTemplateWasLoaded(*StateData);
}

void DynamicStateControllerUiBehaviour::ExitDynamicState() {
    Need(StateEvent).DynamicStateExit();
}

void DynamicStateControllerUiBehaviour::OnActivated() {
    AnimationEvent->AddListener(this);
}

void DynamicStateControllerUiBehaviour::OnDeactivated() {
    AnimationEvent->RemoveListener(this);
}

} // namespace Korvalen::Brisklane
