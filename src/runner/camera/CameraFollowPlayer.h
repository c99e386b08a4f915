#pragma once

#include "engine/scene/Component.h"
#include "runner/camera/CameraBlendingController.h"
#include "runner/camera/CameraConfig.h"

namespace Korvalen::Engine {
class Camera;
}

namespace Korvalen::Brisklane {

class CameraShakeController;
class CameraWobbleController;
class CharacterPathKinematics;
class CollidableObject;
class DipToBlackController;
class DipToWhiteController;
class EnvironmentShaderController;
class GameController;
class WorldConfig;

enum class CameraFollowMode {
    BigTunelTransition,
    RunStart,
    Normal,
    FlyUp,
    Flying,
    FlyDown,
    TransitionDown,
    TransitionUp,
    Fighting,
    FinishLine,
    Overdrive,
    FullPipe,
    ObstacleArenaEnd,
};

/// The run's camera. It stays behind and above the player, glides between the road and the roofs instead of following
/// every bump, and blends between the views of the intro, flight, subways and worlds. It also holds the screen's dips.
class CameraFollowPlayer : public Engine::Component {
public:
    static constexpr float ElevatedCameraHeight = 1.911f;
    static constexpr float ElevatedCameraDropHeight = 1.13f;

    struct CameraState {
        Vector3 Position{0};
        Quaternion Rotation = Math::Identity;
        float FieldOfView = 60;

        static CameraState Of(const Ref<Engine::Camera>& camera);
        void ApplyToCamera(Engine::Camera& camera) const;
    };

    Ref<Engine::Camera> Camera;
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::CameraShakeController> CameraShakeController;
    Ref<Brisklane::CameraWobbleController> CameraWobbleController;
    Ref<Brisklane::DipToBlackController> DipToBlackController, DipToBlackController2;
    Ref<Brisklane::DipToWhiteController> DipToWhiteController, DipToWhiteHeadStartController,
        DipToWhiteHeadStartEndController, DipToWhiteFinishLineController;

    /// The share of the runner's sideways movement that the camera makes up in a frame.
    float XdelayFactor = 1;
    float FOVBlendSpeed = 2;
    /// Eases changes of height.
    Engine::Curve BlendingAC;
    /// Turns the intro's progress into the weight of the chase view.
    Engine::Curve BlendFromCameraPropertyCurve;
    Engine::Curve BigTunnelCameraBlending;
    Engine::Curve SubwayEnterCameraBlending, SubwayExitCameraBlending, SubwayPostExitCameraBlending;
    Brisklane::SubwayCameraSettings SubwayCameraSettings;

    CameraFollowMode CurrentFollowMode = CameraFollowMode::Normal;
    CameraFollowPlayerConfig CurrentCameraFollowPlayerConfig;
    CameraConfig CurrentCameraConfig;
    Brisklane::CameraBlendingController CameraBlendingController;
    /// The intro's or outro's camera.
    Ref<Engine::Transform> BlendFromCameraTransform;
    /// The progress of the intro; -1 in a run without one.
    float BlendFromCameraFactor = 1;
    /// Caps the base height, unless it is negative.
    float MaxCameraHeight = -1;
    /// Fed by the subway: the progress of its descent or ascent, and the share of the ascent that has been run.
    float SmallTunnelProgress = 0;
    float InternalSubwayExitCameraProgress = 0;
    /// How far the camera has dropped back behind a finish line.
    float FinishLineOffsetDistance = 0;

    void StartRun(const Ref<Engine::Camera>& blendFromCamera, const Ref<Engine::Transform>& blendFromTransform,
                  const WorldConfig& startWorld, Vector3 position, Quaternion rotation);
    void HeadStart(const WorldConfig& mainWorld, Vector3 position, Quaternion rotation);
    void Reset(const Ref<Engine::Camera>& blendFromCamera, const Ref<Engine::Transform>& blendFromTransform,
               const WorldConfig& startWorld, Vector3 position, Quaternion rotation);
    void PayToContinue(bool resetToElevated);
    void HardResetToRunningMode(Vector3 position, Quaternion rotation);
    void UpdateCameraPositionAndBlending(const CharacterPathKinematics& runner);

    void StartHeightBlend(float startHeight, float targetHeight, float duration);
    void OnIntroEnd() { BlendFromCameraFactor = 1; }
    void SetIntroCameraBlend(float factor) { BlendFromCameraFactor = factor; }
    void SetOutroCameraBlend(float factor) { BlendFromCameraFactor = factor; }
    void StartOutroCamera(const Ref<Engine::Transform>& outroCamera);
    void SetMaxCameraHeight(float height) { MaxCameraHeight = height; }
    void SetSmallTunnelProgress(float progress) { SmallTunnelProgress = progress; }
    void SetSubwayExitCameraProgress(float progress) { InternalSubwayExitCameraProgress = progress; }
    void SetCameraToNormal() { CurrentCameraConfig = CurrentCameraFollowPlayerConfig.NormalConfig; }

    void SetCameraTransition(CameraFollowMode mode, float transitionTime);
    /// Blends to another world's view through its tunnel. `speeds` are the running speeds before (x) and after (y);
    /// zero keeps those of the last transition.
    void StartBlendingToNewCameraConfig(const CameraFollowPlayerConfig& config, Vector2 speeds,
                                        const WorldConfig* worldLeft);
    void ApplyCameraFollowPlayerConfig(const CameraFollowPlayerConfig& config, Vector2 speeds);

    // For the developer menu
    void DebugSetCameraToNormal() { SetCameraToNormal(); }
    void DebugAdjustFov(int degrees) { CurrentCameraConfig.Fov += static_cast<float>(degrees); }
    float DebugGetCurrentFov() const { return CurrentCameraConfig.Fov; }

protected:
    void OnCreated() override;

private:
    struct DelayedBlend {
        CameraFollowPlayerConfig Config;
        Vector2 Speeds;
    };

    void ForgetMovement(Vector3 position);
    void StopDipsToBlack();
    /// Flights and forced jumps are followed directly, without height blending.
    bool FollowsDirectly(const CharacterPathKinematics& runner);
    void UpdateElevation(const CharacterPathKinematics& runner);
    void ApplyCameraElevation(const CollidableObject* ground);
    bool ShouldApplyCameraElevation(const CollidableObject* ground) const;

    void UpdatePosition(Vector3 position, Quaternion rotation, float deltaTime, bool allowHeightBlending);
    void NormalUpdatePosition(Vector3 position, Quaternion rotation, float targetFov, float deltaTime,
                              bool blendHeight);
    /// The chase view's pose; with `lookFrom` its direction is measured from there.
    CameraState ChasePose(Vector3 position, Quaternion rotation, std::optional<Vector3> lookFrom = {});
    void IntroUpdatePosition(Vector3 position, Quaternion rotation);
    void OutroUpdatePosition();
    void ZoomInOnFight(float fovBefore, float deltaTime);
    void DropBackFromFinishLine(float deltaTime);

    void StepTimedTransition(float deltaTime);
    void StepSubwayDescent();
    void StepSubwayAscent();
    void StepBigTunnel();
    void SetTransitionSpeeds(Vector2 speeds);
    void AdjustPlayerSpeed(float weight);

    CameraState _currentCameraState;
    CameraState _blendFromCameraState;
    CameraConfig _startCameraConfig;
    CameraConfig _endCameraConfig;
    float _transitionTime = 0;
    float _currentTransitionProgress = 0;
    Vector2 _transitionSpeeds{0};
    /// A tunnel blend that waits for a subway's ascent to end.
    std::optional<DelayedBlend> _delayedBlend;

    Vector3 _previousWorldSpacePosition{0};
    float _previousCharacterPosX = 100;
    bool _smoothCameraHorizontalMovement = true;
    bool _isElevated = false;
    bool _goingUpTheRamp = false;
    bool _wasAnimatingJetPack = false;
    bool _wasFollowingCameraDuringJump = false;
    float _currentElevatedCameraHeight = ElevatedCameraHeight;
    float _currentElevatedDropHeight = ElevatedCameraDropHeight;
};

} // namespace Korvalen::Brisklane
