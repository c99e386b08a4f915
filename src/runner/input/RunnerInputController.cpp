/*
 * Feeds the touches it is handed to the swipe recognizer by phase and queues the resulting moves
 * on the character. Registration follows activation, and the fight controller inherits it, so the
 * two must not be active together: the main controller throws on a second consumer.
 */
#include "runner/input/RunnerInputController.h"

#include "engine/assets/Describe.h"
#include "engine/input/Screen.h"
#include "runner/GameController.h"
#include "runner/input/MainTouchController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {
constexpr float MinDpi = 50;
}

DESCRIBE(SwipeRecognizer) {
    FIELD(MinDistance);
    FIELD(MinDragDistVertical);
    FIELD(MinDragDistHorizontal);
    FIELD(MaxStatDist);
    FIELD(MaxAccumulations);
}

DESCRIBE(RunnerInputController, Engine::Component) {
    FIELD(CharacterPathKinematics);
    FIELD(Swipes);
}

DESCRIBE(FightInputController, RunnerInputController) {
    REQUIRED(GameController);
}

void RunnerInputController::OnActivated() {
    MainTouchController->Register(this);
    Reset();
}

void RunnerInputController::OnDeactivated() {
    if (MainTouchController) MainTouchController->Unregister(this);
    Reset();
}

void RunnerInputController::Reset() {
    Swipes.Reset();
    // Activation and deactivation both end here, so the special settings must be chosen after the
    // controller is activated.
    SetSwipeSwipeSettings(false);
}

bool RunnerInputController::HandleTouch(const TouchWrapper& touch) {
    // The floor keeps a screen that reports 0 dpi from causing a division by zero: 100 pixels then
    // count as 100 / 50 = 2 inches.
    const Vector2 inches = Vector2(touch.Position) / std::max(MinDpi, Engine::Screen::Dpi());
    std::optional<SwipeRecognizer::Swipe> swipe;
    switch (touch.Phase) {
    case Engine::TouchPhase::Began: Swipes.Begin(touch.FingerId, inches); break;
    case Engine::TouchPhase::Moved: swipe = Swipes.Move(touch.FingerId, inches); break;
    case Engine::TouchPhase::Ended: swipe = Swipes.End(touch.FingerId, inches); break;
    case Engine::TouchPhase::Canceled: Swipes.Cancel(touch.FingerId); break;
    case Engine::TouchPhase::Stationary: break;
    }
    if (swipe) CharacterPathKinematics->QueueMoveAction(swipe->Move, swipe->CanQueue);
    return true;
}

void FightInputController::Enable() {
    if (!GameController->Paused && !GameController->CharacterPathKinematics->GameOver) SetEnabled(true);
}

bool FightInputController::HandleTouch(const TouchWrapper& touch) {
    // Reacting to `Began` alone gives one hit per touch, however long the finger stays down or
    // moves.
    if (touch.Phase == Engine::TouchPhase::Began) GameController->ModeState().HitRobber();
    return true;
}

} // namespace Korvalen::Brisklane
