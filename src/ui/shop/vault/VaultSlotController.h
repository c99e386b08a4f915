#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class AnimationClip;
class ClipPlayer;
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// One of the places for a metal vault, whose picture pops in, and hops on towards the front.
class VaultSlotController : public Engine::Component {
public:
    /// What becomes of the slot when the number of vaults is shown.
    struct Change {
        /// A vault arrives or stays, as opposed to leaving.
        bool Unlocked = false;
        bool Animated = false;
        /// It holds a vault afterwards.
        bool Active = false;
        int VaultBalance = 0;
        float Delay = 0;
    };

    /// The slot of the vault that is in front.
    bool IsMainSlot = false;
    Ref<Engine::Image> BackgroundShine;
    /// Only the main slot's shows.
    Ref<Engine::SceneObject> VaultShadow;
    Ref<Engine::Image> AnimationGraphic;
    Ref<Engine::ClipPlayer> AnimationComponent;
    Engine::AnimationClip* EntryAnimationClip = nullptr;
    Engine::AnimationClip* ExitAnimationClip = nullptr;

    /// Driven by the clips: how far the picture is from its start to its end. The curve adds an arc to the way.
    float InterpolationFraction = 0;
    Ref<Engine::Transform> StartPosition;
    Ref<Engine::Transform> EndPosition;
    Engine::Curve OffsetCurve;
    Vector3 OffsetVector{0};

    void SetUnlocked(const Change& change, const Audio::AudioEventObject& entryAudioEvent);
    /// Called by the clips when the picture has come to rest.
    void LastSlotShineDisable();

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void ResetProperties();
    void PlayPendingClip();
    void ShowPicture(bool show);

    Audio::AudioEventObject _entryAudioEvent;
    Engine::AnimationClip* _pendingAnimationClip = nullptr;
    float _animationDelay = 0;
    float _lastInterpolationFraction = 0;
    bool _shouldResetPosition = false;
    bool _isActive = false;
};

} // namespace Korvalen::Brisklane
