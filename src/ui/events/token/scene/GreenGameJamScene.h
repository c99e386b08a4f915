#pragma once

#include "foundation/util/timers/SimpleTimer.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"

namespace Korvalen::Brisklane {

/// Where the macaw perches from stage 5 on, one entry a stage; the last is kept for later stages.
struct PositionScale {
    Vector3 Position{0};
    Vector3 Scale{1};
};

/// The rain forest's main object, which three animals join: the toad at stage 3, the macaw at 5 and the jaguar at 7.
/// From stage 3 on a claim's end comes from the joining animal's intro, not from the main clip.
class GreenGameJamMainMeshController : public ProgressionTokenEventMainMeshController {
public:
    Ref<Engine::Animator> ToadAsm;
    Ref<Engine::Animator> RedMacawAsm;
    Ref<Engine::Animator> JaguarAsm;
    Audio::AudioEventObject ToadIntroSfx;
    Audio::AudioEventObject ToadIdleActionSfx;
    Audio::AudioEventObject ToadIdleAction2Sfx;
    Audio::AudioEventObject RedMacawIntroSfx;
    Audio::AudioEventObject RedMacawIdleActionSfx;
    Audio::AudioEventObject RedMacawOutroSfx;
    Audio::AudioEventObject JaguarIntroSfx;
    Audio::AudioEventObject JaguarIdleActionSfx;
    float ToadIntroAnimationDelay = 0.6f;
    float RedMacawAndJaguarIntroAnimationDelay = 0.6f;
    float ProgressionAnimationDelay = 0.8f;
    float ToadIdleActionCooldown = 6;
    float RedMacawIdleActionCooldown = 7;
    float JaguarIdleActionCooldown = 9;
    float ToadIdleActionOneProbability = 0.6f;
    Ref<Engine::Transform> RedMacawParentTransform;
    std::vector<PositionScale> RedMacawPositionScales;

    void Init(int stage) override;
    void PlayClimbAnimation(int stage, std::function<void()> onEnd, bool maxRungReached) override;
    void OnAnimationEnd() override;

    // Animal events, from their own objects or from this one.
    void OnAnimalIntroAnimationEnd();
    void OnRedMacawIntroAnimationStart() { SetRedMacawPositionScale(); }
    void OnRedMacawOutroAnimationEnd();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    std::function<void()> _onClimbEnd;
    bool _maxRungReached = false;
    bool _playToadSfx = true;
    Enterprise::SimpleTimer _toadIntroTimer, _redMacawIntroTimer, _jaguarIntroTimer;
    Enterprise::SimpleTimer _toadIdleActionTimer, _redMacawIdleActionTimer, _jaguarIdleActionTimer;
    Enterprise::SimpleTimer _progressionAnimationTimer;

    int _pendingStage = 0;

    void OnFrame() override;
    void ShowAnimal(const Ref<Engine::Animator>& animal, bool shown);
    void Intro(const Ref<Engine::Animator>& animal, Audio::AudioEventObject& sound, Enterprise::SimpleTimer& idle,
               float cooldown);
    void ToadIntro();
    void RedMacawIntro();
    void JaguarIntro();
    void ToadIdleAction();
    void SetRedMacawPositionScale();
};

/// On each animal: hands its clip events to the scene's main object.
class GreenGameJamAnimalAnimationEventHandler : public Engine::Component {
public:
    Ref<GreenGameJamMainMeshController> GreenGameJamMainMeshController;

    void OnAnimalIntroAnimationEnd() { GreenGameJamMainMeshController->OnAnimalIntroAnimationEnd(); }
    void OnRedMacawIntroAnimationStart() { GreenGameJamMainMeshController->OnRedMacawIntroAnimationStart(); }
    void OnRedMacawOutroAnimationEnd() { GreenGameJamMainMeshController->OnRedMacawOutroAnimationEnd(); }
};

} // namespace Korvalen::Brisklane
