#pragma once

#include "runner/kinematics/AbstractCharacterPathKinematics.h"

namespace Korvalen::Brisklane {

class BotAnimationController;
class CollisionController;
struct BotRun;

/// A race opponent's runner: it keeps to a straight road of its own lanes beside the player's, follows the ground
/// with two rays instead of colliding, and never crashes. Distances are world units, times seconds of the run.
class BotPathKinematics : public AbstractCharacterPathKinematics {
public:
    Ref<BotAnimationController> CharacterAnimationController;
    /// Casts the bot's ground rays.
    Ref<Brisklane::CollisionController> CollisionController;
    float RunningSpeed = 2.5f;
    int NumberOfLanes = 3;
    /// Before the bot may move, it may glide onto its lane's centre.
    bool CanFixXpos = true;
    int CurrentLaneMeshIndex = 0;

    std::string_view Tag() const override { return "BotPathKinematics"; }

    void Init();
    void SetInitialPathMesh(int numberOfLanes, float speed, float laneWidth, int currentLane);
    using AbstractCharacterPathKinematics::StartRun;
    /// `run` may be none: the bot then runs straight at its stage's speed.
    virtual void StartRun(const Ref<CharacterInstance>& character, Vector3 position, IntroType introType,
                          const BotRun* run);
    void Reset(Vector3 position, IntroType introType, JumpMode jumpMode) override;
    virtual void OnUpdate(float deltaTime);
    /// From here on the screens place the character.
    void EndRun();

    void ChangeLane(bool left);
    bool TryingToJumpOffRoad(bool jumpLeft) const;
    float GetLaneStartOffset(int laneIndex) const;
    float GetLaneCenterOffset(int laneIndex) const;

    void OnDuckStart() { IsDucking = true; }
    void OnDuckEnd() { IsDucking = false; }
    void OnSlipStart() { IsSlipping = true; }
    void OnSlipEnd() { IsSlipping = false; }

    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    void MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) override;
    void UpdateChangeLaneMesh() override;
    void ResetWobble() override;

protected:
    /// Seconds since the race started, on the run's clock.
    float RaceTime() const;
    void UpdateWobble();
    void OnLateFrame() override;

private:
    void UpdateMove(float deltaTime);
    void UpdateXpos(float deltaTime);
    void UpdateMoveCollision(float deltaTime);

    bool _placesGraphics = false;
};

} // namespace Korvalen::Brisklane
