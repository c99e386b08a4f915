#pragma once

#include "character/animation/BaseAnimationEvents.h"
#include "foundation/util/timers/CountdownTimer.h"
#include "media/audio/AudioEventObject.h"

#include <array>
#include <functional>

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Engine {
class ClipPlayer;
class Renderer;
struct Curve;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BossFightController;
class GameController;
class RobberController;

enum class TruckPlaneState {
    Unactive,
    TruckMovingIn,
    InPosition,
    ClosingDoor,
    MovingOut,
    FlyingUp,
    PlaneMovingIn,
    FlyAwayAndCrash
};

/// The body of the robber's vehicle. Its clips report the door, the crash and the robber's ejection.
class TruckPlaneAnimationController : public BaseAnimationEvents {
public:
    Ref<Animation::AnimationStateMachineOld> TruckPlaneASM;
    std::function<void()> OnTruckDoorOpened;
    std::function<void()> OnPlaneCrashed;
    std::function<void()> OnRaccoonEject;

    void TriggerIntro() { Fire(_intro); }
    void TriggerGroundStart() { Fire(_groundStart); }
    void TriggerWin() { Fire(_win); }
    void TriggerFail() { Fire(_fail); }
    void TriggerGroundHit() { Fire(_groundHit); }
    void TriggerAirHit() { Fire(_airHit); }
    void ResetTriggers();
    using BaseAnimationEvents::OnUpdate;
    void OnUpdate(float deltaTime);

    // Animation events
    void TruckDoorOpened();
    void PlaneCrashed();
    void EjectRaccoon();

protected:
    void OnCreated() override;

private:
    void Fire(int parameter);

    int _intro = -1, _groundStart = -1, _win = -1, _fail = -1, _groundHit = -1, _airHit = -1;
};

/// The hatch above one lane, out of which obstacles and bombs drop.
class TruckPlaneHatch : public BaseAnimationEvents {
public:
    Ref<Animation::AnimationStateMachineOld> HatchASM;
    bool HatchDisabled = false;

    void HatchIntro();
    void HatchStart();
    /// Not once the hatch is hidden.
    void OpenHatch();
    void HideHatch();
    void ResetTriggers();
    using BaseAnimationEvents::OnUpdate;
    void OnUpdate(float deltaTime);

protected:
    void OnCreated() override;

private:
    int _intro = -1, _start = -1, _open = -1, _hide = -1;
};

/// Drops one obstacle out of a hatch: it plays the fall that its index picks.
class TruckPlaneObstacleAnimationController : public BaseAnimationEvents {
public:
    Ref<Animation::AnimationStateMachineOld> ObstacleASM;

    void Init(const Ref<Engine::ClipPlayer>& targetAnimation);
    void TriggerObstacleStart();
    void TriggerObstacleAirStart();
    void SetObstacleIndex(int index);
    void ResetTriggers();
    using BaseAnimationEvents::OnUpdate;
    void OnUpdate(float deltaTime);

protected:
    void OnCreated() override;

private:
    int _start = -1, _airStart = -1, _obstacleIndex = -1;
};

/// The warning light above a hatch. Several obstacles may ask for it; it goes out when the last one lets go.
class TruckPlaneLight : public Engine::Component {
public:
    Ref<Engine::Renderer> LightRenderer;
    Ref<Brisklane::BossFightController> BossFightController;
    int LightBlinking = 0;

    void ToggleLight(bool visible);
    void ResetLight();
};

/// The robber's vehicle in the boss fight: a truck that drives in ahead of the runner, drops things from its hatches,
/// and turns into a plane. It keeps its place relative to the runner; the boss fight tells it when to change.
class TruckPlane : public Engine::Component {
public:
    static constexpr const char* Tag = "TruckPlane";
    /// Half the width of the middle lane's band, in x: what is dropped left or right of it falls from that side's
    /// hatch.
    static constexpr float MiddleLaneHalfWidth = 0.1f;

    /// Both are held, so that they can be stopped.
    Audio::AudioEventObject AudioEventTruckEngineLoop;
    Audio::AudioEventObject AudioEventPlaneEngineLoop;
    /// Where kicked bombs strike it.
    std::vector<Ref<Engine::Transform>> BombHitPositions;
    Ref<TruckPlaneHatch> LeftHatch, MiddleHatch, RightHatch;
    Ref<TruckPlaneLight> LeftLight, MiddleLight, RightLight;
    Ref<Engine::SceneObject> TruckPlaneMeshNode;
    Ref<Brisklane::TruckPlaneAnimationController> TruckPlaneAnimationController;
    Ref<Engine::Transform> RobberJoint;
    Ref<Brisklane::RobberController> RobberController;

    bool IsBackDoorOpened = false;
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::BossFightController> BossFightController;
    float MovingTimerZ = 0;
    float MovingTimerY = 0;
    TruckPlaneState CurrentState = TruckPlaneState::Unactive;
    bool FlyingUpEnded = false;
    Enterprise::CountdownTimer StartMovingOutTimer{[this] { StartMovingOut(); }};
    Ref<Engine::Transform> OriginalRobberParent;

    /// How far ahead of the runner it holds.
    float FinalOffsetZ() const;
    bool IsInPosition() const { return CurrentState == TruckPlaneState::InPosition; }

    void OnUpdate(float deltaTime);
    void Spawn();
    void TransformIntoPlane();
    void DestroyPlane();
    /// Only while in position.
    void CloseDoorAndStartMovingOut();
    void PayToContinue();
    void OnCrash() { StartMovingOutTimer.Reset(); }
    void ResetOnRunEnd();
    void ResetOnSpawn();
    void OnGroundBombHit();
    void OnAirBombHit();
    void TransformIntoPlaneAnimation();
    void SetVisibility(bool visible);
    /// Of the lane at this x.
    TruckPlaneHatch& HatchAt(float x) const;
    TruckPlaneLight& LightAt(float x) const;

    /// Seats the robber on the truck, without his money bag.
    void AttachRobber();
    /// Puts him back where he came from, at the truck's position.
    void DetachRobber();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void UpdatePosition(float deltaTime);
    void MoveTruckPlaneByZ(float deltaTime, float totalDuration, const Engine::Curve& curve, float offset,
                           const std::function<void()>& onFinish);
    void MoveTruckPlaneByY(float deltaTime, float duration, const Engine::Curve& curve);
    void SetTruckInPosition();
    void SetPlaneMovingIn();
    void StartMovingOut();
    void Despawn();
    void OnTruckDoorOpened();
    void FinishMovingOut();
    float PlayerZ() const;
    /// Left, middle and right.
    std::array<TruckPlaneHatch*, 3> Hatches() const;
    std::array<TruckPlaneLight*, 3> Lights() const;
};

} // namespace Korvalen::Brisklane
