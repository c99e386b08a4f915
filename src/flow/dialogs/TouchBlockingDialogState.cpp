#include "flow/dialogs/TouchBlockingDialogState.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "flow/dialogs/IDialogController.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

void TouchBlockingDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    const auto rect = Dialog->GetComponent<Engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    Dialog->Name = "TouchBlocker";

    // Without a store there is no platform to draw anything, so the layer says what it stands for.
    const bool isVisible = Publishing::Group() == StoreGroup::None;
    DialogController()->SetBackgroundVisibility(isVisible);
    if (isVisible) DialogController()->SetName(Name());
}

} // namespace Korvalen::Brisklane
