#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Korvalen::Engine {
class Animator;
class Camera;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BackgroundAnimatorController;
class CameraAspectRatioViewportRect;
class DeliveryPackageController;
class ScreenFraming;
class YardController;

/// The home scene's camera. It travels from yard to yard, greys a locked one out, and turns to frame the character
/// screen and the race lobby. Whichever screen is showing calls `OnUpdate`.
class BuilderCameraController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    Ref<Engine::Camera> Camera;
    Ref<CameraAspectRatioViewportRect> CameraAspectController;
    Ref<DeliveryPackageController> PackageController;
    Ref<Animation::AnimationStateMachineOld> ObstacleArenaOutroCameraAnimationStateMachine;
    /// The character screen's backdrop and light. Their triggers are "TurnOn", "TurnOff", "InstantOn" and "InstantOff".
    Ref<Engine::Animator> HomeBackground;
    Ref<Engine::Animator> HomeLight;
    Ref<Brisklane::BackgroundAnimatorController> BackgroundAnimatorController;

    float CameraSpeed = 2;
    float CameraRotationSpeed = 4;
    Engine::Curve CharacterSelectionRotationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    /// From a yard's z to the camera's.
    float WorldCenterOffset = -7.127f;

    /// Euler angles for screens of 9:16, 2:3, 3:4 and 4:5.
    using Framing = std::array<Vector3, 4>;
    /// Fields of view in degrees for the same screens; 0 keeps the lens's own.
    using Lenses = std::array<float, 4>;
    Vector3 NormalRotation{0};
    Framing CharacterSelectionRotations{};
    /// The framings of the modes' own screens, under the modes' keys.
    Engine::JoinedValues<Framing> ScreenRotations;
    Engine::JoinedValues<Lenses> ScreenFovs;
    /// The yard builder looks further down on shorter screens, so that its sheet leaves the yard's front in view.
    Framing BuilderScreenRotations{};
    Lenses BuilderScreenFovs{};

    /// A local position.
    Vector3 TargetCameraPosition{0};
    bool GrayoutEnabled = false;

    /// Once for each move, just before the middle of the yard.
    Event<> MovingYardCameraFinishedEvent;
    /// In every step of a move in which the yard fills the view.
    Event<> OnYardFrammedEvent;
    /// A change of framing has ended.
    Event<> OnSizeSettingEnded;

    /// Greys the whole scene: 0 is full colour.
    static void SetSceneGrayout(float amount);

    void SetYard(const Ref<YardController>& yard, std::vector<Ref<YardController>> yardControllers, bool animated,
                 bool grayoutEnabled);
    void OnUpdate();
    bool IsYardFocused(const YardController& yard) const;
    void SetGrayoutParameter(bool grayoutEnabled) { GrayoutEnabled = grayoutEnabled; }

    void SetCharacterSelection(bool isCharacterSelection, bool instant);
    /// A mode's own screen that frames the yard while it says so, until another takes its place or it is forgotten.
    void SetModeScreen(const ScreenFraming& screen, bool instant);
    void ForgetModeScreen(const ScreenFraming& screen);
    void SetBuilderScreen(bool builderScreen, bool instant);
    void ForceCameraToNormal();
    void MovingYardCameraFinished() { MovingYardCameraFinishedEvent.Raise(); }
    void TryForceOnSizeSettingEnded() { OnSizeSettingEnded.Raise(); }

    /// These two call back at once when there is nothing to play.
    void PlayCameraGoMovement(Callback onCompleted);
    void PlayObstacleArenaOutroCameraAnimation(Callback onCompleted);
    void OnObstacleArenaOutroCameraAnimationFinished();

protected:
    void OnCreated() override;

private:
    struct Shot {
        Framing Rotations{};
        Lenses Fovs{};
    };
    struct GoMovement {
        Vector3 Start;
        Vector3 Target;
        float Duration;
        Engine::Curve Curve;
        Callback Completed;
        float Time = 0;
    };

    Engine::Transform& Moved() const;
    void UpdateGoMovement();
    void UpdateFraming();
    void UpdateYardMove();
    bool HasReachedYard() const;
    void StartFramingBlend(bool instant);
    Shot NormalShot() const;
    Shot FramingFor(const Framing& rotations, const Lenses& fovs) const;
    Shot TargetShot() const;
    void ApplyFraming(const Shot& shot);

    Ref<YardController> _currentYard;
    std::vector<Ref<YardController>> _yardControllers;
    bool _isMoving = false;
    bool _hasAnnouncedArrival = false;
    bool _isCharacterSelection = false;
    const ScreenFraming* _modeScreen = nullptr;
    bool _isBuilderScreen = false;
    /// From 0 to 1 while the framing changes.
    std::optional<float> _framingProgress;
    /// The lens's own fields of view, and the framing that the camera shows and that a blend starts from.
    Lenses _normalFovs{};
    Shot _shown;
    Shot _blendStart;
    std::optional<GoMovement> _goMovement;
    std::optional<Vector3> _positionBeforeGoMovement;
    Callback _outroCompleted;
};

/// A mode's screen over home that turns the camera its own way while it shows.
class ScreenFraming {
public:
    virtual ~ScreenFraming() = default;

    virtual bool FramesCamera() const = 0;
    /// None keeps the camera square on; unset lenses keep the lens's own.
    virtual const BuilderCameraController::Framing* Rotations() const = 0;
    virtual const BuilderCameraController::Lenses* Fovs() const = 0;
};

} // namespace Korvalen::Brisklane
