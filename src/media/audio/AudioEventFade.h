#pragma once

#include <string>

namespace Korvalen::Audio {

struct AudioEventDataFade;

enum class EFadeDirection { Idle, FadeIn, FadeOut };

/// A running fade between silence and full volume. One that turns round goes on from the level it has reached.
class AudioEventFade {
public:
    /// As a fade's time: draw one from the data.
    static constexpr float TimeFromData = -1;

    void Initialize(const AudioEventDataFade& dataFade);
    /// Silent and idle.
    void Reset();
    void StartFadeIn(bool skip, float fadeInTime = TimeFromData);
    void StartFadeOut(bool skip, float fadeOutTime = TimeFromData);
    void OnUpdate(float deltaTime);

    float FadeVolume() const { return _volume; }
    EFadeDirection FadeDirection() const { return _direction; }
    bool IsActive() const { return _direction != EFadeDirection::Idle; }
    std::string ToString() const;

private:
    void Start(EFadeDirection direction, float seconds);

    const AudioEventDataFade* _data = nullptr;
    EFadeDirection _direction = EFadeDirection::Idle;
    float _volume = 0;
    float _fadeSpeed = 0;
    float _progress = 0;
};

} // namespace Korvalen::Audio
