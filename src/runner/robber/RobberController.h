#pragma once

#include "data/run/RunnerMode.h"
#include "runner/placeables/collision/CollisionCache.h"
#include "runner/robber/LanePath.h"
#include "runner/robber/RobberAnimationController.h"

namespace Korvalen::Brisklane {

class CharacterInstance;
class CharacterPropsController;
class GameController;
class PlaceableObject;
class WorldConfig;
class WorldMusicData;

/// The robber, who runs ahead of the player: he keeps his lead, waits at checkpoints, is chased down and fought in the
/// chase world, and rides the boss fight's truck. Lengths are along the track; a phase's length is the player's travel.
class RobberController : public Engine::Component {
public:
    // clang-format off
    enum class Mode {
        None, Intro, Moving, BlendBackToTrigger, Wait, Fight, ChaseStart, ChaseAtADistance, CatchUp, OnTruck,
        OnParachute,
    };
    // clang-format on
    static constexpr int Lanes = 3;
    static constexpr int CentreLane = 1;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::RobberAnimationController> RobberAnimationController;
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;
    Ref<Engine::SceneObject> RobberMesh;
    Ref<Engine::SceneObject> Truck;
    WorldMusicData* RaccoonFightMusic = nullptr;

    // Running freely
    float MinimalDistance = 50;
    float JetPackDistance = 100;
    /// He runs at up to this multiple, or fraction, of the player's speed, once he is `SpeedBlendDistance` off his
    /// lead.
    float SpeedFactor = 3;
    float SpeedBlendDistance = 20;

    // Lanes
    /// In lane widths.
    std::vector<float> LaneOffsets{-1, 0, 1};
    int StartLaneIndex = 2;
    /// Lane changes for each unit of travel.
    float NormalBlendSpeed = 0.1f;
    float FightLaneBlendSpeed = 0.32f;
    float FrontCheckDistance = 4;
    float GravityConstant = -9.8f;
    float SmallJumpVelocity = 3;
    float TopJumpVelocity = 3;

    // Stop points
    float CheckpointBlendSpeed = 5;
    /// He leaves when the player is this many seconds away.
    float CheckpointSpeedDistanceFactor = 0.5f;
    float CheckpointPreBlendTime = 5;
    Vector3 CoonChaseCheckpointPositionOffset{0};

    // The chase
    float RunAwayLength = 50;
    float ChaseAtADistanceLength = 350;
    float ChaseDownLength = 250;
    float FightLength = 200;
    float SwitchMusicDistance = 500;
    float RunAwayCharacterDistance = 20;
    float FightCharacterDistance = 2;
    /// For the camera.
    float FightFov = 30;
    float FightFovBlendSpeed = 0.5f;

    Mode CurrentMode = Mode::None;
    float CurrentSpeed = 0;
    int ActiveLaneIndex = 0;
    int TargetLaneIndex = 0;
    /// The stop point ahead; a checkpoint sets it when it spawns.
    Ref<Engine::SceneObject> RobberStopTarget;

    void StartRun(const Ref<CharacterInstance>& character, Vector3 startPosition, IntroType introType, float zOffset);
    /// Does nothing in a world without the robber.
    void Reset(Vector3 position, IntroType introType, float zOffset, bool resetScale = true, Mode mode = Mode::Intro);
    void Stop();
    void EndRun() { Stop(); }
    void Offset(Vector3 offset);
    void SwitchToSideWorld(const WorldConfig* sideWorld);
    void OnUpdate(float deltaTime);
    /// His animation's event for having started to run.
    void OnRun();

    void ChaseDownStart();
    void HitRobber(int fightIndex);
    void OnFightEnd(bool perfectEnd);
    void TriggerFightAction(Brisklane::RobberAnimationController::FightAction fightAction);
    void OnCrash();
    void PayToContinue();

    void ClimbOnTruck();
    void StartTruckAnimation();
    void StartTruckIdleAnimation();
    void TriggerTruckHitAnimation();
    void TriggerTruckOpenHatchAnimation();
    void PositionOnGroundAndRunAway();
    void JumpOffTruckWithParachute();

    bool CanPlaySaveMeTauntAnimation() const;
    bool IsInChaseWorld() const;
    bool IsInsideCameraFrustrum() const;
    void SetMoneyBagVisibility(bool visible);

private:
    /// What one probe sees ahead of it and below it.
    struct LaneSight;

    WorldConfig* ActiveWorld() const;
    Vector3 PlayerPosition() const;
    float PlayerSpeed() const;
    float Z() const { return GetTransform().Position().z; }
    void OnIntroStart();
    void UpdateMode(float deltaTime);
    void ResetLanes(Vector3 start);
    void ResetLook(bool resetScale);
    void UpdateFreeSpeed();
    void UpdateSlide(float deltaTime);
    void UpdateWait();
    void UpdateParachute();
    void PutLanesOnRoad(float z);

    // RobberController.Chase.cpp
    void UpdateChase();
    void ApproachInTime(float endPosition, float finalLead);
    void StartClosingIn();
    void StartFight();
    void UpdateChaseMusic();

    // RobberController.Lanes.cpp
    void UpdateMovement(float deltaTime);
    void UpdateLane(LanePath& lane, float deltaTime, bool isActiveLane) const;
    LaneSight Look(Vector3 position, float step) const;
    void ChooseLane(Vector3 position);
    void CollectBestLanes(Vector3 position);
    void CollectNearestFreeLanes(Vector3 position);
    void StartLaneChange(int lane, Vector3 position);
    Vector3 BlendLanes(float deltaTime);
    void TryStartSlide(Vector3 position, float deltaTime);
    void AnimateMovement(int laneChange);
    void AnalyzeNearObjects(Vector3 position, float lookAhead);
    void AddPlacableObjectListToNearObjects(const PlaceableList& objects, Vector3 position, float lookAhead);
    void AddPlacableObjectToNearObject(PlaceableObject& object, Vector3 position);
    void AddNearObject(PlaceableObject& object, Vector3 position);

    std::array<LanePath, Lanes> _lanePaths;
    PlaceableList _nearCollidableObjects{60};
    CollisionCache _nearColliders;
    NonReallocatingList<int> _bestLaneIndices{Lanes};
    Ref<PlaceableObject> _closestCoin;
    float _closestCoinDistance = -1;
    int _laneCount = Lanes;
    float _laneBlend = 0;
    float _laneBlendSpeed = 0;
    Vector3 _laneBlendPosition{0};

    Vector3 _checkpointFromPosition{0};
    Vector3 _checkpointToPosition{0};
    float _currentCheckpointBlend = 0;
    bool _coonChaseInstantBlendToCheckpoint = false;

    // Where the player is when each phase of the chase ends
    float _runAwayEndPosition = 0;
    float _chaseAtADistancePosition = 0;
    float _catchUpPosition = 0;
    float _fightEndPosition = 0;

    IntroType _introType{};
    Mode _saveMeMode = Mode::None;
    bool _musicSwitched = false;
    bool _isClimbingOnTruck = false;
    bool _moneyBagVisible = true;
};

} // namespace Korvalen::Brisklane
