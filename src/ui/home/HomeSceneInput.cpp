/*
 * Turns taps over the yard into game actions and keeps the tap rectangles aligned with the scene.
 * The helper projects points of the yard onto the canvas on each update, and the swipe controller
 * tests a press against rectangles there. The two share no direct calls; they meet in the
 * rectangles' positions.
 */
#include "ui/home/HomeSceneInput.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterRigController.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "meta/collection/yard/TransportMetaCollectionTransportController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"
#include "ui/toolkit/buttons/ActionTarget.h"

namespace Korvalen::Brisklane {

DESCRIBE(HomeScreenSwipeController, ScreenSwipeController) {
    REQUIRED(UICamera);
    REQUIRED(CharacterButton);
    REQUIRED(CharacterNotificationButton);
    REQUIRED(VideoRewardButton);
    REQUIRED(TransportButton);
    REQUIRED(RewardBox);
    REQUIRED(DoubledRewardBox);
}

DESCRIBE(HomeSceneColliderHelper, Engine::Component) {
    FIELD(HomeUiController);
    FIELD(CharacterColliderButton);
    REQUIRED(BoxColliderButton);
    REQUIRED(BoxTransform);
    REQUIRED(DoubledBoxTransform);
    REQUIRED(TransportButton);
}

void HomeScreenSwipeController::DidPressButton(Engine::PointerEvent& event) {
    const GameAction action = ActionAt(event.Position);
    if (action != GameAction::None) ActionTarget<GameAction>::Fire(action);
}

GameAction HomeScreenSwipeController::ActionAt(Vector2 screenPoint) const {
    const auto isPressed = [&](const Ref<Engine::RectTransform>& area) {
        return IsRectPressed(screenPoint, *area, UICamera.Get());
    };

    // Where rectangles overlap, the first test that matches wins: transport, then the video
    // reward, then the character.
    if (TransportButton->CheckIfActive() && isPressed(TransportButton->ButtonRectTransform))
        return GameAction::OpenTransportMetaCollection;
    // A press on the enabled reward area ends the search even when neither box is active, so it
    // gives None and does not reach a character behind it. With the area disabled, the press goes
    // on to the character.
    if (VideoRewardButtonEnabled && isPressed(VideoRewardButton))
        return RewardBox->IsActiveSelf() || DoubledRewardBox->IsActiveSelf() ? GameAction::WatchVideo
                                                                             : GameAction::None;
    return isPressed(CharacterButton) || isPressed(CharacterNotificationButton) ? GameAction::Characters
                                                                                : GameAction::None;
}

void HomeSceneColliderHelper::OnUpdate() {
    // Raised on each update until the data arrives. If a listener sets it during the event, the
    // check below already uses it in this update.
    if (!CharacterData) RequestCharacterData.Raise();
    if (!HomeUiController) return;

    if (CharacterColliderButton && CharacterData)
        Cover(*CharacterColliderButton, CharacterData->CharacterRigController->HeadJoint->Position(), 0);
    // Both boxes share one tap rectangle. If both are active, the doubled one is placed last and
    // decides where it ends up.
    for (const auto& box : {BoxTransform, DoubledBoxTransform}) {
        if (box->Owner().IsActiveInHierarchy()) Cover(*BoxColliderButton, box->Position(), VerticalBoxOffset);
    }
    if (TransportController) TransportButton->SetPosition(ToCanvas(TransportController->GetPosition()));
}

Vector3 HomeSceneColliderHelper::ToCanvas(Vector3 yardPoint) const {
    // The two cameras share no world space, so the point goes through viewport coordinates: what
    // appears at (0.5, 0.5) in the yard's view lands at the centre of the UI camera's view.
    return HomeUiController->UiCamera()->ViewportToWorldPoint(
        HomeUiController->GetBuilderCamera()->WorldToViewportPoint(yardPoint));
}

void HomeSceneColliderHelper::Cover(Engine::RectTransform& rectangle, Vector3 yardPoint, float lift) const {
    rectangle.SetPosition(ToCanvas(yardPoint));
    // The lift is added in local units after the projection, so it does not vary with distance
    // from the yard camera. A local y of 40 with a lift of 100 becomes 140, and z is set to 0 to
    // drop the projected depth.
    const Vector3 local = rectangle.LocalPosition();
    rectangle.SetLocalPosition({local.x, local.y + lift, 0});
}

} // namespace Korvalen::Brisklane
