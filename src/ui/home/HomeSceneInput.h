#pragma once

#include "ui/toolkit/input/ScreenSwipeController.h"

namespace Korvalen::Brisklane {

class Character3DReference;
class HomeUiController;
class TransportMetaCollectionHomeButtonController;
class TransportMetaCollectionTransportController;

/// The touch area over the yard: swipes change the yard, and taps reach the character, the chest and the transport.
class HomeScreenSwipeController : public ScreenSwipeController {
public:
    Ref<Engine::Camera> UICamera;
    Ref<Engine::RectTransform> CharacterButton;
    Ref<Engine::RectTransform> CharacterNotificationButton;
    Ref<Engine::RectTransform> VideoRewardButton;
    Ref<TransportMetaCollectionHomeButtonController> TransportButton;
    Ref<Engine::SceneObject> RewardBox;
    Ref<Engine::SceneObject> DoubledRewardBox;
    bool VideoRewardButtonEnabled = true;

protected:
    void DidPressButton(Engine::PointerEvent& event) override;

private:
    GameAction ActionAt(Vector2 screenPoint) const;
};

/// Keeps those tap rectangles over the things in the yard that they stand for.
class HomeSceneColliderHelper : public Engine::Component {
public:
    static constexpr float VerticalBoxOffset = 100;

    Ref<Brisklane::HomeUiController> HomeUiController;
    Ref<Engine::RectTransform> CharacterColliderButton;
    Ref<Engine::RectTransform> BoxColliderButton;
    Ref<Engine::Transform> BoxTransform;
    Ref<Engine::Transform> DoubledBoxTransform;
    Ref<TransportMetaCollectionHomeButtonController> TransportButton;

    Ref<TransportMetaCollectionTransportController> TransportController;
    Ref<Character3DReference> CharacterData;
    /// Asks for `CharacterData` to be set.
    Event<> RequestCharacterData;

    void OnUpdate();

private:
    /// The point of the canvas that covers a point of the yard.
    Vector3 ToCanvas(Vector3 yardPoint) const;
    void Cover(Engine::RectTransform& rectangle, Vector3 yardPoint, float lift) const;
};

} // namespace Korvalen::Brisklane
