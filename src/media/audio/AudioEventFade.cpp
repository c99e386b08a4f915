/*
 * Computes a volume factor between 0 and 1 that moves along a curve as time is fed in. Starting
 * sets a direction and a speed, each update moves the progress and reads the curve, and reaching
 * either end makes the fade idle while its volume stays.
 */
#include "media/audio/AudioEventFade.h"

#include "media/audio/AudioEventData.h"

namespace Korvalen::Audio {

DESCRIBE_ENUM(EFadeDirection, Idle, FadeIn, FadeOut);

void AudioEventFade::Initialize(const AudioEventDataFade& dataFade) {
    // Only the address is kept, so the fade data must outlive this object's use of it.
    _data = &dataFade;
    Reset();
}

void AudioEventFade::Reset() {
    _volume = _progress = _fadeSpeed = 0;
    _direction = EFadeDirection::Idle;
}

void AudioEventFade::StartFadeIn(bool skip, float fadeInTime) {
    if (fadeInTime < 0) fadeInTime = Need(_data).FadeInTime.Value();
    Start(EFadeDirection::FadeIn, skip ? 0 : fadeInTime);
}

void AudioEventFade::StartFadeOut(bool skip, float fadeOutTime) {
    if (fadeOutTime < 0) fadeOutTime = Need(_data).FadeOutTime.Value();
    Start(EFadeDirection::FadeOut, skip ? 0 : fadeOutTime);
}

void AudioEventFade::Start(EFadeDirection direction, float seconds) {
    if (seconds > 0) {
        _fadeSpeed = 1 / seconds;
        // A fade-out over 2 seconds that starts at volume 0.5 has speed 0.5 and is silent after 1
        // second, since only half the way is left.
        _progress = _volume;
        _direction = direction;
    } else {
        _volume = direction == EFadeDirection::FadeIn ? 1 : 0;
        _direction = EFadeDirection::Idle;
    }
}

void AudioEventFade::OnUpdate(float deltaTime) {
    if (_direction == EFadeDirection::FadeIn) {
        _progress = std::min(_progress + _fadeSpeed * deltaTime, 1.0f);
        _volume = Math::Clamp01(Need(_data).FadeInCurve.Evaluate(_progress));
        if (_progress >= 1) _direction = EFadeDirection::Idle;
    } else if (_direction == EFadeDirection::FadeOut) {
        // Progress falls from 1 to 0, but the curve is read at 1 minus progress and so still runs
        // from its start to its end.
        _progress = std::max(_progress - _fadeSpeed * deltaTime, 0.0f);
        _volume = Math::Clamp01(Need(_data).FadeOutCurve.Evaluate(1 - _progress));
        if (_progress <= 0) _direction = EFadeDirection::Idle;
    }
}

std::string AudioEventFade::ToString() const {
    return fmt::format("[Volume={:.2f}, Mode={}, Accu={:.2f}]", _volume, Engine::EnumName(_direction), _progress);
}

} // namespace Korvalen::Audio
