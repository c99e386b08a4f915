#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class GameController;

/// The few seconds at the end of a run that was not lost: no input, the finish view, and a fade to white.
class FinishSequence : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    float SequenceDuration = 3;
    /// How long before the end the fade starts.
    float FadeDuration = 1;
    float FadeSpeed = 0.001f;

    bool IsPlaying() const { return _sequenceTimer > 0; }
    void StartRun() { Reset(); }
    void Reset();

protected:
    void Begin();
    /// True in the frame in which the time runs out.
    bool Advance(float deltaTime);
    void Finish();

private:
    float _sequenceTimer = 0;
    bool _isFading = false;
};

/// After the finish line of a race, a time trial or a survival run.
class FinishLineSequenceController : public FinishSequence {
public:
    /// From this long after the line, the camera drops back by so many units a second.
    float CameraSlowDownStartTime = 0.2f;
    float CameraSlowDownOffset = 2.7f;

    void StartSequence();
    void OnUpdate(float deltaTime);
    void EndSequence();
};

} // namespace Korvalen::Brisklane
