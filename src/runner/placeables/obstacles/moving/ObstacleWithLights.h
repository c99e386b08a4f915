#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A vehicle. When it comes towards the runner it shows its lights, and honks and flashes at one who is in its lane.
class ObstacleWithLights : public Obstacle {
public:
    Ref<Engine::Renderer> Lights;
    Audio::AudioEventObject AudioEventHorn;
    Audio::AudioEventObject AudioEventPassBy;
    float PassBySfxDistance = 6;
    /// Seconds from one flash to the next.
    float HonkSpeed = 0.17f;

    void SetMoving(bool firstInQueue);
    bool IsMoving() const { return _isMoving; }

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

private:
    void UpdateHonking(float deltaTime, const CharacterPathKinematics& runner);

    bool _isMoving = false;
    bool _hasLights = false;
    bool _isHonking = false;
    bool _passByPlayed = false;
    float _honkTimer = 0;
    float _halfLaneWidth = 0.625f;
};

class RedCar : public ObstacleWithLights {};

} // namespace Korvalen::Brisklane
