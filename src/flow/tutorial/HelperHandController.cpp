#include "flow/tutorial/HelperHandController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

namespace {

bool IsTap(TutorialHandMode mode) {
    return mode == TutorialHandMode::Point || mode == TutorialHandMode::Click || mode == TutorialHandMode::FastClick;
}

/// Whether a right-to-left screen has put the target where it stands, mirrored: it, or a group that holds it, is
/// placed mirrored. Within a group that keeps left to right (the arrows beside the 3-D view) it stands as authored.
bool PlacedMirrored(const Engine::Transform& target) {
    for (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&target); rect; rect = rect->ParentRect()) {
        if (rect->IsMirrored()) return true;
        const Engine::RectTransform* parent = rect->ParentRect();
        if (parent && parent->KeepsLeftToRight() && !parent->FollowsReading()) return false;
    }
    return false;
}

} // namespace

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
    // The hand's own canvas keeps left to right, so that a swipe shows the way to swipe on the screen as it is. A tap's
    // pose is authored for a screen read from the left: where the target stands mirrored, so does the hand, or it
    // would reach for a button at the screen's edge from beyond it.
    if (IsTap(data.Mode) && data.Target && PlacedMirrored(*data.Target)) {
        Data.Offset.x = -Data.Offset.x;
        Data.Rotation = -Data.Rotation;
        Data.Flipped = !Data.Flipped;
    }
    Hand->SetLocalEulerAngles({0, 0, Data.Rotation});
    Hand->SetLocalScale({Data.Flipped ? -1 : 1, 1, 1});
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
