#include "flow/tutorial/HelperHandController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TutorialHandMode, Point, Click, FastClick, SwipeLeft, SwipeRight, SwipeUp, SwipeDown);

DESCRIBE(HelperHandController, Engine::Component) {
    REQUIRED(Hand);
    REQUIRED(HelperHandAnimator);
    FIELD(HandContainer);
    FIELD(DesktopCue);
    REQUIRED(Canvas);
}

Ref<Engine::Camera> HelperHandController::CanvasCamera() const {
    return Canvas->WorldCamera;
}

void HelperHandController::SetCanvasCamera(const Ref<Engine::Camera>& camera) {
    Canvas->PlaneDistance = 1;
    Canvas->SetWorldCamera(camera);
}

void HelperHandController::SetAnimation(TutorialHandMode mode) {
    const bool isDesktop = Publishing::Group() == StoreGroup::GooglePlayPc;
    if (HandContainer) HandContainer->SetActive(!isDesktop);
    if (DesktopCue) DesktopCue->SetActive(isDesktop);
    HelperHandAnimator->SetBool(Engine::EnumName(mode), true);
    // Otherwise the first frame would show the pose in which the last gesture was hidden.
    HelperHandAnimator->Update(0);
}

void HelperHandController::SetData(const HandData& data) {
    Data = data;
    Hand->SetLocalEulerAngles({0, 0, data.Rotation});
    Hand->SetLocalScale({data.Flipped ? -1 : 1, 1, 1});
    Canvas->SortingOrder = data.CanvasOrder >= 0 ? data.CanvasOrder : DefaultCanvasSortingOrder;
    UpdatePosition();
}

void HelperHandController::UpdatePosition() {
    if (!Data.Target) {
        Owner().SetActive(false);
        return;
    }
    Hand->SetPosition(Data.Target->Position());
    Hand->SetLocalPosition({Vector2(Hand->LocalPosition()), 0});
    // A pointing hand is placed by its wrist, while the pictures have their pivot at the tip.
    const float share = Data.Mode == TutorialHandMode::Point ? TipShareOfOffset : 1;
    Hand->SetAnchoredPosition(Hand->AnchoredPosition() + Data.Offset * share);
}

} // namespace Korvalen::Brisklane
