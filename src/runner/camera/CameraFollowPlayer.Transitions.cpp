/*
 * Moves the camera's view from one configuration to another for flights, subways and big tunnels.
 * A transition is set up by storing a start view, an end view and a follow mode; the Step methods
 * then write CurrentCameraConfig, which the chase camera reads in the same update. Flights advance
 * by time, subways by a progress value and big tunnels by the runner's distance. Subway exits and
 * big tunnels also adjust the running speed, and a tunnel blend asked for during a subway exit can
 * be held back until the exit is done.
 */
#include "runner/camera/CameraFollowPlayer.h"

#include "engine/render/Camera.h"
#include "events/RunnerReskinManager.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/environment/EnvironmentConfig.h"
#include "runner/world/environment/EnvironmentShaderController.h"

namespace Korvalen::Brisklane {

namespace {

/// The share of a subway's ascent after which the view starts back to normal.
constexpr float SubwayExitPhase = 0.6f;
/// The weight of a tunnel blend from which the new world's backdrop is shown.
constexpr float BackdropSwitchWeight = 0.6f;

/// In a subway the heights of a view follow curves of their own.
CameraConfig BlendSubwayView(const CameraConfig& from, const CameraConfig& to, float weight, float lookAtWeight,
                             float positionWeight) {
    // The plain blend sets every part of the view first, then the two heights are overwritten with
    // their own weights.
    CameraConfig view = CameraConfig::Lerp(from, to, weight);
    view.LookAtOffset.y = Math::LerpUnclamped(from.LookAtOffset.y, to.LookAtOffset.y, lookAtWeight);
    view.PositionOffset.y = Math::LerpUnclamped(from.PositionOffset.y, to.PositionOffset.y, positionWeight);
    return view;
}

} // namespace

// Starts from the view shown at this moment, so a transition that interrupts another does not
// jump. Setting MaxCameraHeight to -1 lifts the height cap, since ChasePose applies only caps of
// zero or more.
void CameraFollowPlayer::SetCameraTransition(CameraFollowMode mode, float transitionTime) {
    CurrentFollowMode = mode;
    MaxCameraHeight = -1;
    _transitionTime = transitionTime;
    _currentTransitionProgress = 0;
    _startCameraConfig = CurrentCameraConfig;

    switch (mode) {
    case CameraFollowMode::FlyUp: _endCameraConfig = CurrentCameraFollowPlayerConfig.FlyingConfig; break;
    case CameraFollowMode::FlyDown: _endCameraConfig = CurrentCameraFollowPlayerConfig.NormalConfig; break;
    case CameraFollowMode::TransitionDown:
        _endCameraConfig = SubwayCameraSettings.SubwayCenterCameraConfig;
        // Height blends do not advance during the subway modes. Resetting them here makes the
        // height start from 0 when blending resumes, not from an old target.
        CameraBlendingController.HardReset(0);
        break;
    case CameraFollowMode::TransitionUp:
        InternalSubwayExitCameraProgress = 0;
        // The old end view becomes the start and the normal view becomes the new end, in one step.
        _startCameraConfig = std::exchange(_endCameraConfig, CurrentCameraFollowPlayerConfig.NormalConfig);
        break;
    default: break;
    }
}

// Progress is a share of the transition time: at 2 seconds, a step of 0.5 adds 0.25 and the fourth
// step lands on the end view. Landing assigns that view outright, so no rounding is left over, and
// moves on to Flying after FlyUp or to Normal otherwise.
void CameraFollowPlayer::StepTimedTransition(float deltaTime) {
    _currentTransitionProgress += deltaTime / _transitionTime;
    if (_currentTransitionProgress < 1) {
        CurrentCameraConfig = CameraConfig::Lerp(_startCameraConfig, _endCameraConfig, _currentTransitionProgress);
        return;
    }
    _currentTransitionProgress = 0;
    CurrentCameraConfig = _endCameraConfig;
    const bool isUp = CurrentFollowMode == CameraFollowMode::FlyUp;
    CurrentFollowMode = isUp ? CameraFollowMode::Flying : CameraFollowMode::Normal;
}

// Follows SmallTunnelProgress and never leaves the mode by itself; the descent lasts until another
// mode is set.
void CameraFollowPlayer::StepSubwayDescent() {
    const float progress = SmallTunnelProgress;
    CurrentCameraConfig =
        BlendSubwayView(_startCameraConfig, _endCameraConfig, SubwayEnterCameraBlending.Evaluate(progress),
                        SubwayCameraSettings.DescendLookAtYoffsetAC.Evaluate(progress),
                        SubwayCameraSettings.DescendPositionYoffsetAC.Evaluate(progress));
}

// Goes from the centre view to the post-exit view, then on to the end view. Each part has its own
// 0 to 1 range: progress 0.3 is halfway through the first and 0.8 halfway through the second.
// Sideways smoothing is off for the first part and on for the second.
void CameraFollowPlayer::StepSubwayAscent() {
    const auto& subway = SubwayCameraSettings;
    const float progress = InternalSubwayExitCameraProgress;
    const bool isOutside = progress >= SubwayExitPhase;
    _smoothCameraHorizontalMovement = isOutside;

    float weight = 0;
    if (isOutside) {
        weight = SubwayPostExitCameraBlending.Evaluate(Math::InverseLerp(SubwayExitPhase, 1, progress));
        CurrentCameraConfig = CameraConfig::Lerp(subway.SubwayPostExitCameraConfig, _endCameraConfig, weight);
    } else {
        const float phase = progress / SubwayExitPhase;
        weight = SubwayExitCameraBlending.Evaluate(phase);
        CurrentCameraConfig = BlendSubwayView(subway.SubwayCenterCameraConfig, subway.SubwayPostExitCameraConfig,
                                              weight, subway.AscendLookAtYoffsetAC.Evaluate(phase),
                                              subway.AscendPositionYoffsetAC.Evaluate(phase));
    }
    AdjustPlayerSpeed(weight);
    if (progress < 1) return;

    InternalSubwayExitCameraProgress = 0;
    CurrentCameraConfig = _endCameraConfig;
    // The mode has to be Normal before a held blend is started, or the call would take the exit as
    // still running and refuse or store the blend again. The end view is set before that too,
    // because the new blend starts from CurrentCameraConfig.
    CurrentFollowMode = CameraFollowMode::Normal;
    StopDipsToBlack();
    if (const auto delayed = std::exchange(_delayedBlend, std::nullopt))
        StartBlendingToNewCameraConfig(delayed->Config, delayed->Speeds, nullptr);
}

// During a subway exit a development build throws, while other builds keep the request for
// StepSubwayAscent to start; a later request replaces an earlier one. Asking again during a big
// tunnel throws in every build.
void CameraFollowPlayer::StartBlendingToNewCameraConfig(const CameraFollowPlayerConfig& config, Vector2 speeds,
                                                        const WorldConfig* worldLeft) {
    if (CurrentFollowMode == CameraFollowMode::TransitionUp) {
        if (BuildConfig::IsDevel) throw Engine::InvalidOperationError("Side world too small");
        _delayedBlend = {config, speeds};
        return;
    }
    if (CurrentFollowMode == CameraFollowMode::BigTunelTransition)
        throw Engine::InvalidOperationError("BIG TUNNELS ARE TOO CLOSE!");

    SetTransitionSpeeds(speeds);
    // The boss fight is left in the air, with no tunnel to blend in.
    if (!worldLeft || worldLeft != GameController->UniverseConfig->BossFightWorld)
        CurrentFollowMode = CameraFollowMode::BigTunelTransition;
    _startCameraConfig = CurrentCameraConfig;
    _endCameraConfig = config.NormalConfig;
    CurrentCameraFollowPlayerConfig = config;
}

// The weight comes from the signed distance to the blend position, not from time, so it stands
// still when the runner does. With CameraBegin at -20 and CameraEnd at 20, a distance of 10 feeds
// 0.75 to the curve.
void CameraFollowPlayer::StepBigTunnel() {
    const auto& blending = GameController->EnvironmentShaderController->BlendingConfig;
    const float distance = blending.DistanceToActiveBlendPosition * blending.PlayerToTunelDirection;
    const float weight =
        BigTunnelCameraBlending.Evaluate(Math::InverseLerp(blending.CameraBegin, blending.CameraEnd, distance));

    const EnvironmentConfig& environment = GameController->CurrentWorld().GetEnvironmentConfig(
        RunnerReskinManager::GetCurrentActiveReskin(), GameController->WorldStreamingController->CurrentStageIndex);
    // This holds on every step from the threshold on, so SwitchEnvironmentConfig is called
    // repeatedly, not once.
    if (weight >= BackdropSwitchWeight) {
        Camera->BackgroundColor = environment.NearFogColor;
        GameController->SwitchEnvironmentConfig();
    }
    if (weight >= 1) {
        CurrentFollowMode = CameraFollowMode::Normal;
        Camera->FarClipPlane = environment.CameraFarClipPlane;
    }
    AdjustPlayerSpeed(weight);
    CurrentCameraConfig = CameraConfig::Lerp(_startCameraConfig, _endCameraConfig, weight);
}

// Takes the new view at once, without a blend, and leaves the follow mode as it is.
void CameraFollowPlayer::ApplyCameraFollowPlayerConfig(const CameraFollowPlayerConfig& config, Vector2 speeds) {
    SetTransitionSpeeds(speeds);
    CurrentCameraFollowPlayerConfig = config;
    CurrentCameraConfig = _endCameraConfig = config.NormalConfig;
    CameraBlendingController.HardReset(0);

    const EnvironmentConfig& environment = GameController->EnvironmentShaderController->EnvironmentConfig;
    Camera->BackgroundColor = environment.NearFogColor;
    Camera->FarClipPlane = environment.CameraFarClipPlane;
}

// Speeds of practically zero mean that none were given, and the stored pair stays. Reset relies on
// this when it passes a zero vector.
void CameraFollowPlayer::SetTransitionSpeeds(Vector2 speeds) {
    if (Math::SquaredLength(speeds) >= 1e-10f) _transitionSpeeds = speeds;
}

// The weight runs from the first speed to the second, so 20 and 30 give 25 at 0.5. A result of 0
// leaves the running speed alone.
void CameraFollowPlayer::AdjustPlayerSpeed(float weight) {
    const float speed = Math::Lerp(_transitionSpeeds.x, _transitionSpeeds.y, weight);
    if (speed != 0) GameController->CharacterPathKinematics->RunningSpeed = speed;
}

} // namespace Korvalen::Brisklane
