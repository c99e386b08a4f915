#pragma once

#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"

#include <array>

namespace Korvalen::Engine {
class ClipPlayer;
}

namespace Korvalen::Brisklane {

class Hole;

class FloatingFloorObstacleProxyReference : public TriggeredMoveObstacleProxyReference {
public:
    std::vector<bool> EnabledPlatforms;
    std::vector<float> TriggerDelays;
    bool HasStartPositionXs = false;
    float LeftStartPositionX = 0;
    float RightStartPositionX = 0;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// A row of up to five platforms across the track, each on its own timer: it waits, shakes, drops away and opens
/// the hole under it, stays down, and rises again. A runner over an open hole falls through it.
class FloatingFloorObstacle : public TriggeredMoveObstacle {
public:
    static constexpr int MaxPlatformCount = 5;
    static constexpr std::string_view AnimationNamePrefix = "obstaclearena_floatingfloor";
    static constexpr std::string_view ShakeAnimationSuffix = "shake";
    static constexpr std::string_view DropAnimationSuffix = "drop";
    static constexpr std::string_view UpAnimationSuffix = "up";

    enum class PlatformState { Up, Shaking, Falling, Down, Rising, Disabled };

    struct Platform {
        bool Enabled = true;
        /// Seconds up before it starts to shake.
        float TriggerDelay = 1;
        Ref<Brisklane::Hole> Hole;
        Ref<Engine::ClipPlayer> Animation;
    };

    /// Left to right.
    std::vector<Platform> Platforms = std::vector<Platform>(MaxPlatformCount);
    int ActivePlatformCount = MaxPlatformCount;
    float ShakeDuration = 0.5f;
    float DropDownDuration = 0.35f;
    /// From the start of the fall to the hole's opening; 0 or less opens it at once.
    float HoleActivationDelay = 0;
    float PlatformDownTime = 1;
    float RiseUpDuration = 0.35f;
    Ref<Engine::Transform> StartPositionLeft;
    Ref<Engine::Transform> StartPositionRight;
    Ref<Engine::Transform> LeftBaseJoint;
    Ref<Engine::Transform> RightBaseJoint;

    const std::type_info& CorrespondingType() const override { return typeid(FloatingFloorObstacleProxyReference); }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

    /// One frame of the hole and platform timers.
    void StepPlatforms(float deltaTime);
    /// Every platform back to its first state; `setupHoleActive` closes every hole as well.
    void ResetPlatforms(bool setupHoleActive);

    // Configuration, by platform index from 0; an index out of range reads as no platform. Each setter resets.
    void SetActivePlatformCount(int count);
    void SetPlatformEnabled(int index, bool enabled);
    bool IsPlatformEnabled(int index) const;
    const Platform* GetPlatform(int index) const;
    std::array<bool, MaxPlatformCount> GetEnabledPlatformsCopy() const;
    /// A missing or short list leaves the rest enabled.
    void SetEnabledPlatforms(const std::vector<bool>* enabled);
    float GetPlatformTriggerDelay(int index) const;
    std::array<float, MaxPlatformCount> GetPlatformTriggerDelaysCopy() const;
    /// Negative delays become 0; a missing or short list gives the rest 1 s.
    void SetPlatformTriggerDelays(const std::vector<float>* delays);
    void ValidatePlatformParameters();
    /// The local x of both start markers; false, and both 0, when one is missing.
    bool TryGetStartPositionXs(float& left, float& right) const;
    void SetStartPositionXs(float left, float right);
    void ApplyStartPositions();

    PlatformState StateOf(int index) const { return _states.at(index); }
    float TimerOf(int index) const { return _timers.at(index); }
    bool IsHoleActivationPending(int index) const { return _pendingHoleActivations.at(index); }

protected:
    void TryTrigger(CharacterPathKinematics&) override {}
    bool HasMovingRoot() const override { return false; }
    bool CanApplyRunnerPathForcedTriggerPose() const override { return false; }
    void LogMissingMovingRoot() const override {}
    void ResetObstacleState() override;

private:
    bool IsActive(int index) const;
    void EnsureConfiguration();
    void StepHoleTimers(float deltaTime);
    void StepPlatformTimers(float deltaTime);
    void Advance(int index);
    void StartShake(int index);
    void StartFall(int index);
    void SetDown(int index);
    void StartRise(int index);
    void SetUp(int index);
    bool PlayPlatformClip(int index, std::string_view suffix, float duration);
    void ResetAnimationSpeeds(int index);
    /// At the end of its rise.
    void PoseRisen(int index);
    void StartHoleActivation(int index);
    void CancelHoleActivation(int index) { _pendingHoleActivations[index] = false; }
    void SetHoleActive(int index, bool active);

    std::array<PlatformState, MaxPlatformCount> _states{};
    std::array<float, MaxPlatformCount> _timers{};
    std::array<bool, MaxPlatformCount> _pendingHoleActivations{};
    std::array<float, MaxPlatformCount> _holeActivationTimers{};
};

} // namespace Korvalen::Brisklane
