#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ClipPlayer;
}

namespace Korvalen::Brisklane {

class CameraFollowPlayer;
class Character3DReference;

/// The stars that circle a runner's head during a wobble.
class CharacterHitStarsController : public Engine::Component {
public:
    Ref<Engine::ClipPlayer> CharacterHitStarsAnimation;
    Ref<Brisklane::CameraFollowPlayer> CameraFollowPlayer;
    Vector3 PositionDefault{0};
    Vector3 PositionWithHelmet{0};
    /// Added while the character sits in a cart.
    Vector3 OffsetHigh{0};
    float ScaleAnimationTime = 0.2f;

    void StartHitStarsAnimation(const Ref<Character3DReference>& character, bool isBot);
    void StopHitStarsAnimation();
    /// Shrinks the stars away, or grows them back.
    void ToggleVisibility(bool visible);
    bool HighPos() const;
    bool HelmetOn() const;

protected:
    void OnCreated() override;

private:
    void OnFrame() override;
    Engine::Task<> ScaleTo(Vector3 scale);

    Ref<Engine::Transform> _originalParent;
    Vector3 _defaultScale{1};
    bool _starsActive = false;
};

} // namespace Korvalen::Brisklane
