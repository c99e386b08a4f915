#include "flow/tutorial/HelperHandController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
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
    for (const auto* rect = Engine::CastTo<const Engine::RectTransform>(&target); rect; rect = rect->ParentRect()) {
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
    _turned = {false, false};
    _pictures = Hand->GetComponentsInChildren<Engine::Graphic>(Engine::Search::IncludeInactive);
    Canvas->SortingOrder = data.CanvasOrder >= 0 ? data.CanvasOrder : DefaultCanvasSortingOrder;
    UpdatePosition();
}

void HelperHandController::UpdatePosition() {
    if (!Data.Target) {
        Owner().SetActive(false);
        return;
    }
    Place();
    if (IsTap(Data.Mode)) KeepOnScreen();
}

void HelperHandController::Place() {
    const bool mirrored = _turned.x != _turned.y;
    Hand->SetLocalEulerAngles({0, 0, mirrored ? -Data.Rotation : Data.Rotation});
    Hand->SetLocalScale({Data.Flipped != _turned.x ? -1 : 1, _turned.y ? -1 : 1, 1});
    // The hand points at the middle of what the target shows, wherever its pivot lies: a button pinned by its foot
    // would have the hand on its lower edge, over the words beneath it.
    const auto* target = Engine::CastTo<const Engine::RectTransform>(Data.Target.Get());
    Hand->SetPosition(target ? target->TransformPoint({target->LocalRect().Center(), 0}) : Data.Target->Position());
    Hand->SetLocalPosition({Vector2(Hand->LocalPosition()), 0});
    // A pointing hand is placed by its wrist, while the pictures have their pivot at the tip.
    const float share = Data.Mode == TutorialHandMode::Point ? TipShareOfOffset : 1;
    const Vector2 offset = Data.Offset * share;
    Hand->SetAnchoredPosition(Hand->AnchoredPosition() +
                              Vector2(_turned.x ? -offset.x : offset.x, _turned.y ? -offset.y : offset.y));
}

void HelperHandController::KeepOnScreen() {
    const Engine::Camera* camera = Engine::Canvas::Of(*Hand)->EventCamera();
    std::optional<Engine::Rect> drawn;
    for (const Ref<Engine::Graphic>& graphic : _pictures) {
        if (!graphic || !graphic->Owner().IsActiveInHierarchy() || !graphic->IsEnabled()) continue;
        const Engine::RectTransform& rect = graphic->RectTransform();
        const Engine::Rect area = rect.ToScreenRect(rect.LocalRect(), camera);
        drawn = drawn
                    ? Engine::Rect::FromCorners(glm::min(drawn->Min(), area.Min()), glm::max(drawn->Max(), area.Max()))
                    : area;
    }
    if (!drawn) return;
    const Vector2 tip = Hand->ToScreenRect({0, 0, 0, 0}, camera).Min();
    const Vector2 screen = Engine::Screen::Size();
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        // The pose as authored, and as turned over the fingertip to the target's other side.
        const float low = drawn->Min()[axis], high = drawn->Max()[axis];
        const float authoredLow = _turned[axis] ? 2 * tip[axis] - high : low;
        const float authoredHigh = _turned[axis] ? 2 * tip[axis] - low : high;
        const auto overrun = [&](float from, float to) { return std::max({0.0f, -from, to - screen[axis]}); };
        const float authored = overrun(authoredLow, authoredHigh);
        const float turned = overrun(2 * tip[axis] - authoredHigh, 2 * tip[axis] - authoredLow);
        // A gesture moves the hand a little: turned, it goes back only once the authored pose fits with room to spare,
        // so that it does not swap sides from frame to frame at the edge.
        const float room = (high - low) * 0.1f;
        const bool wanted = _turned[axis] ? overrun(authoredLow - room, authoredHigh + room) > 0 && turned <= authored
                                          : authored > 0 && turned < authored;
        if (wanted != _turned[axis]) {
            _turned[axis] = wanted;
            changed = true;
        }
    }
    if (changed) Place();
}

} // namespace Korvalen::Brisklane
