/*
 * Adds three animals to the main scene object and fits their arrivals into the climb. Timers
 * ticked in OnFrame delay the intros, repeat the idle actions and, from stage 6, hold back the
 * base climb while the macaw leaves. The stage lives in the base's shared cache, which the base
 * climb updates, so code reading it during that hold sees the former stage. The claim's callback
 * is given to the base and also kept in _onClimbEnd; the main clip's end uses the first and an
 * animal's intro end the second.
 */
#include "ui/events/token/scene/GreenGameJamScene.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

const int TriggerIntro = Engine::Animator::StringToHash("TriggerIntro");
const int TriggerIdleAction = Engine::Animator::StringToHash("TriggerIdleAction");
const int TriggerIdleAction2 = Engine::Animator::StringToHash("TriggerIdleActionTwo");
const int TriggerOutro = Engine::Animator::StringToHash("TriggerOutro");

// The stage at which each animal joins. An equal stage plays the arrival, and a higher one means
// the animal is already there.
constexpr int ToadStage = 3;
constexpr int RedMacawStage = 5;
constexpr int JaguarStage = 7;

} // namespace

DESCRIBE(PositionScale) {
    FIELD(Position);
    FIELD(Scale);
    type.Shorthand({"Position", "Scale"});
}

DESCRIBE(GreenGameJamMainMeshController, ProgressionTokenEventMainMeshController) {
    REQUIRED(ToadAsm);
    REQUIRED(RedMacawAsm);
    REQUIRED(JaguarAsm);
    FIELD(ToadIntroSfx);
    FIELD(ToadIdleActionSfx);
    FIELD(ToadIdleAction2Sfx);
    FIELD(RedMacawIntroSfx);
    FIELD(RedMacawIdleActionSfx);
    FIELD(RedMacawOutroSfx);
    FIELD(JaguarIntroSfx);
    FIELD(JaguarIdleActionSfx);
    FIELD(ToadIntroAnimationDelay);
    FIELD(RedMacawAndJaguarIntroAnimationDelay);
    FIELD(ProgressionAnimationDelay);
    FIELD(ToadIdleActionCooldown);
    FIELD(RedMacawIdleActionCooldown);
    FIELD(JaguarIdleActionCooldown);
    FIELD(ToadIdleActionOneProbability);
    REQUIRED(RedMacawParentTransform);
    REQUIRED(RedMacawPositionScales);
    METHOD(OnAnimalIntroAnimationEnd);
    METHOD(OnRedMacawIntroAnimationStart);
    METHOD(OnRedMacawOutroAnimationEnd);
}

DESCRIBE(GreenGameJamAnimalAnimationEventHandler, Engine::Component) {
    REQUIRED(GreenGameJamMainMeshController);
    METHOD(OnAnimalIntroAnimationEnd);
    METHOD(OnRedMacawIntroAnimationStart);
    METHOD(OnRedMacawOutroAnimationEnd);
}

// Handlers are attached once here, and the timers are started elsewhere. The idle timers run in a
// loop and so report through OnLoopComplete, the others through OnComplete.
void GreenGameJamMainMeshController::OnCreated() {
    ProgressionTokenEventMainMeshController::OnCreated();
    _toadIntroTimer.OnComplete.Add(this, [this] { ToadIntro(); });
    _redMacawIntroTimer.OnComplete.Add(this, [this] { RedMacawIntro(); });
    _jaguarIntroTimer.OnComplete.Add(this, [this] { JaguarIntro(); });
    _toadIdleActionTimer.OnLoopComplete.Add(this, [this] { ToadIdleAction(); });
    _redMacawIdleActionTimer.OnLoopComplete.Add(this, [this] {
        RedMacawAsm->SetTrigger(TriggerIdleAction);
        RedMacawIdleActionSfx.Play();
    });
    _jaguarIdleActionTimer.OnLoopComplete.Add(this, [this] {
        JaguarAsm->SetTrigger(TriggerIdleAction);
        JaguarIdleActionSfx.Play();
    });
    _progressionAnimationTimer.OnComplete.Add(this, [this] {
        // Names the base version outright. Going through the override would send the macaw off
        // again and restart this timer each time it ended.
        ProgressionTokenEventMainMeshController::PlayClimbAnimation(_pendingStage, _onClimbEnd, _maxRungReached);
    });
}

// Works from the argument, as the cache holds the former stage until the base call. It also hides
// animals whose stage has not come, which OnActivated does not do.
void GreenGameJamMainMeshController::Init(int stage) {
    ShowAnimal(ToadAsm, stage >= ToadStage);
    ShowAnimal(RedMacawAsm, stage >= RedMacawStage);
    ShowAnimal(JaguarAsm, stage >= JaguarStage);
    ProgressionTokenEventMainMeshController::Init(stage);
}

// Brings the animals back from the cached stage without an intro. An idle timer that is still
// running keeps its rhythm.
void GreenGameJamMainMeshController::OnActivated() {
    const int stage = Cached().CachedStage;
    const auto settle = [&](const Ref<Engine::Animator>& animal, int from, Enterprise::SimpleTimer& idle,
                            float cooldown) {
        if (stage < from) return;
        ShowAnimal(animal, true);
        if (!idle.IsPlaying()) idle.Start(cooldown, true);
    };
    settle(ToadAsm, ToadStage, _toadIdleActionTimer, ToadIdleActionCooldown);
    // The perch is set before the macaw is shown, so it doesn't appear in its old place.
    if (stage >= RedMacawStage) SetRedMacawPositionScale();
    settle(RedMacawAsm, RedMacawStage, _redMacawIdleActionTimer, RedMacawIdleActionCooldown);
    settle(JaguarAsm, JaguarStage, _jaguarIdleActionTimer, JaguarIdleActionCooldown);
    ProgressionTokenEventMainMeshController::OnActivated();
}

void GreenGameJamMainMeshController::PlayClimbAnimation(int stage, std::function<void()> onEnd, bool maxRungReached) {
    _onClimbEnd = std::move(onEnd);
    _maxRungReached = maxRungReached;
    if (stage == ToadStage) _toadIntroTimer.Start(ToadIntroAnimationDelay);
    if (stage == RedMacawStage) _redMacawIntroTimer.Start(RedMacawAndJaguarIntroAnimationDelay);
    if (stage == JaguarStage) _jaguarIntroTimer.Start(RedMacawAndJaguarIntroAnimationDelay + ProgressionAnimationDelay);

    // Stage 6 is the first where the macaw already has a perch to leave. The member is passed on
    // because onEnd has been moved from, and it is copied, so both places hold the callback.
    if (stage < 6 || maxRungReached) {
        ProgressionTokenEventMainMeshController::PlayClimbAnimation(stage, _onClimbEnd, maxRungReached);
        return;
    }
    // The macaw flies off its perch, and comes back to the next one while the forest grows.
    _redMacawIntroTimer.Start(RedMacawAndJaguarIntroAnimationDelay + ProgressionAnimationDelay);
    RedMacawAsm->SetTrigger(TriggerOutro);
    RedMacawOutroSfx.Play();
    // Kept for the timer's handler, which takes no arguments. The cache changes when that timer
    // fires, ahead of the macaw's later intro, so the new perch is looked up with the new stage.
    _pendingStage = stage;
    _progressionAnimationTimer.Start(ProgressionAnimationDelay);
}

// Swallows the main clip's end where an animal's intro ends the claim. Stage 4 brings no animal,
// so there the main clip ends it, as it does below stage 3 and on reaching the max rung.
void GreenGameJamMainMeshController::OnAnimationEnd() {
    const int stage = Cached().CachedStage;
    const bool animalEnds = stage == ToadStage || stage >= RedMacawStage;
    if (animalEnds && !_maxRungReached) return;
    ProgressionTokenEventMainMeshController::OnAnimationEnd();
}

// The callback is emptied before it is called, so a second intro's end finds nothing to call, and
// a callback that starts another climb can store its own.
void GreenGameJamMainMeshController::OnAnimalIntroAnimationEnd() {
    // At stage 7 two animals arrive at once; the claim goes on with the first.
    if (const auto done = std::exchange(_onClimbEnd, nullptr)) done();
}

// Shrinks the macaw to nothing but leaves its object active. SetRedMacawPositionScale gives the
// size back when the next intro starts.
void GreenGameJamMainMeshController::OnRedMacawOutroAnimationEnd() {
    RedMacawParentTransform->SetLocalScale(Vector3(0));
}

void GreenGameJamMainMeshController::OnFrame() {
    OnUpdate();
    const float delta = Engine::Time::Delta();
    // The timers advance through this list; a new timer must be added to it or it will not fire.
    for (Enterprise::SimpleTimer* timer :
         {&_toadIntroTimer, &_redMacawIntroTimer, &_jaguarIntroTimer, &_toadIdleActionTimer, &_redMacawIdleActionTimer,
          &_jaguarIdleActionTimer, &_progressionAnimationTimer})
        timer->Update(delta);
}

void GreenGameJamMainMeshController::ShowAnimal(const Ref<Engine::Animator>& animal, bool shown) {
    animal->Owner().SetActive(shown);
}

// The macaw comes in again at later stages, so a running idle timer is left as it is.
void GreenGameJamMainMeshController::Intro(const Ref<Engine::Animator>& animal, Audio::AudioEventObject& sound,
                                           Enterprise::SimpleTimer& idle, float cooldown) {
    ShowAnimal(animal, true);
    animal->SetTrigger(TriggerIntro);
    sound.Play();
    if (!idle.IsPlaying()) idle.Start(cooldown, true);
}

void GreenGameJamMainMeshController::ToadIntro() {
    Intro(ToadAsm, ToadIntroSfx, _toadIdleActionTimer, ToadIdleActionCooldown);
}

void GreenGameJamMainMeshController::RedMacawIntro() {
    Intro(RedMacawAsm, RedMacawIntroSfx, _redMacawIdleActionTimer, RedMacawIdleActionCooldown);
}

void GreenGameJamMainMeshController::JaguarIntro() {
    Intro(JaguarAsm, JaguarIntroSfx, _jaguarIdleActionTimer, JaguarIdleActionCooldown);
}

void GreenGameJamMainMeshController::ToadIdleAction() {
    if (Engine::Random::Value() < ToadIdleActionOneProbability) {
        ToadAsm->SetTrigger(TriggerIdleAction);
        // The exchange yields the old value and stores its opposite. Starting from true, the sound
        // plays on every other first action, while the second action plays its sound each time.
        if (std::exchange(_playToadSfx, !_playToadSfx)) ToadIdleActionSfx.Play();
    } else {
        ToadAsm->SetTrigger(TriggerIdleAction2);
        ToadIdleAction2Sfx.Play();
    }
}

// With two entries, stage 5 takes entry 0, stage 6 entry 1, and stage 7 gives min(2, 1) = 1. The
// size is cast to int before subtracting, so an empty list gives -1; that or a stage below 5
// leaves the macaw where it is.
void GreenGameJamMainMeshController::SetRedMacawPositionScale() {
    const int index =
        std::min(Cached().CachedStage - RedMacawStage, static_cast<int>(RedMacawPositionScales.size()) - 1);
    if (index < 0) return;
    const PositionScale& perch = RedMacawPositionScales.at(static_cast<size_t>(index));
    RedMacawParentTransform->SetLocalPosition(perch.Position);
    RedMacawParentTransform->SetLocalScale(perch.Scale);
}

} // namespace Korvalen::Brisklane
