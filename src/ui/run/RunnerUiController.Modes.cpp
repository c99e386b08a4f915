/*
 * Handles what timed events and special modes show on the run's screen: token counters, the
 * double-up countdown, flying pick-ups, checkpoint times and the overdrive burst. Calls from the
 * game set _diggingEventEnabled and _doubleUpEnd, and the frame update reads them through
 * UpdateEventCounters. The flies share one start transform, which is moved to the character's head
 * just before a launch. The digging tokens and the overdrive burst also depend on Panels(), so a
 * run must have started before they are asked for.
 */
#include "ui/run/RunnerUiController.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/common/CachedSprite.h"
#include "data/run/RunnerStateData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Countdown.h"
#include "engine/render/Camera.h"
#include "meta/collection/CharacterManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "services/TimerTextHelper.h"
#include "ui/run/RunnerHudParts.h"
#include "ui/run/hud/FlyingPickupPool.h"
#include "ui/run/hud/HealthUiController.h"
#include "ui/run/hud/RunnerRewardUIController.h"
#include "ui/run/hud/RunnerUiAnimationController.h"
#include "ui/run/race/OverdriveUiController.h"
#include "ui/toolkit/text/ImageTextController.h"

namespace Korvalen::Brisklane {

namespace {

/// How far to the side an icon may swing on its way, in world units.
constexpr float MaxFlySwing = 4.4f;
constexpr float SingleHealthFlySwing = 2.4f;

// The sign is turned round: a positive amount swings to the left, a negative one to the right.
Vector3 Swing(float amount) {
    return -Math::Right * amount;
}

Vector3 RandomSwing() {
    return Swing(Engine::Random::Range(-MaxFlySwing, MaxFlySwing));
}

} // namespace

void RunnerUiController::SetDiggingEventData(bool enabled, Engine::Sprite* icon) {
    // The event being on is not enough: the run's mode must show event tokens too. The combined
    // flag also steers UpdateEventCounters.
    _diggingEventEnabled = enabled && Panels().EventTokens;
    DiggingEventCurrencyPanel->SetActive(_diggingEventEnabled);
    if (_diggingEventEnabled) DiggingEventIcon->SetSprite(icon);
}

void RunnerUiController::ShowDoubleUp(Engine::Sprite* tokenImage, TimeSpan expirationTimeOfDay) {
    TokenDoubleUpIcon->SetSprite(tokenImage);
    // The next time that the clock shows the end: the next morning's, for hours that run across midnight.
    DateTime end = Engine::Clock::Today() + expirationTimeOfDay;
    // With an end of 02:00, a run at 23:00 finds today's 02:00 already past and counts to
    // tomorrow's, three hours away; a run at 01:00 keeps today's. An end that equals the present
    // moment also moves on a day.
    if (end <= Engine::Clock::Now()) end = end.AddDays(1);
    _doubleUpEnd = end.ToUniversalTime();
    RunnerUiAnimationController->ShowDoubleUp();
}

void RunnerUiController::CreateHealthFly(bool checkpoint) {
    MoveFlyStartToCharacter();
    // Checkpoint flies scatter at random, while a single one takes the same curve each time.
    const Vector3 swing = checkpoint ? RandomSwing() : Swing(SingleHealthFlySwing);
    FlyingPickupPool->GetFromPool<FlyingHealthController>().SetAndPlay({FlyStartTransform, HealthPanel, swing});
}

void RunnerUiController::CreateTokenFly(int amount, bool doubleUp) {
    MoveFlyStartToCharacter();
    for (int index = 0; index < (doubleUp ? 2 : 1); ++index) {
        // A doubled pick-up sends two flies, at 0 and 0.12 seconds, each with its own swing and
        // each handed the same amount.
        FlyingPickupPool->GetFromPool<FlyingTokenController>().SetAndPlay(
            {FlyStartTransform, TokenRewardEndPosition, RandomSwing(), index * SecondsBetweenFlies}, *_run, amount);
    }
}

void RunnerUiController::SetCheckpointWaterGain(float amount) {
    HealthUiController->SetCheckpointWaterGain(amount);
}

void RunnerUiController::ShowIntermediateTime(float playerTime, float expectedTime) {
    // Positive when the player is early: 28.5 seconds against an expected 30 gives 1.5 on the
    // green panel. A dead heat gives 0 and counts as red. The text drops the sign, as the panel's
    // colour tells it.
    const float lead = expectedTime - playerTime;
    const auto& text = lead > 0 ? CheckpointGreenImageTextController : CheckpointRedImageTextController;
    text->SetValue(TimeSpan::FromSeconds(std::abs(lead)));
    CheckpointGreenPanel->SetActive(lead > 0);
    CheckpointRedPanel->SetActive(lead <= 0);
    RunnerUiAnimationController->ShowCheckpointTime(false);
}

void RunnerUiController::ResetIntermediateTime() {
    RunnerUiAnimationController->ShowCheckpointTime(true);
}

void RunnerUiController::PlayOverdriveEnabledPSIfNeeded() {
    if (Panels().OverdriveBurst) OverdriveUiController->PlayOverdriveEnabledPSIfNeeded();
}

// The digging event goes first: while it is on, the parts are not asked to show tokens and the
// double-up timer is not refreshed. Otherwise the timer moves only when some part shows a counter.
void RunnerUiController::UpdateEventCounters() {
    if (_diggingEventEnabled) {
        DiggingEventTokensItc->SetValue(_run->TokensCollectedUi);
    } else if (_parts && _parts->ShowTokens(_run->TokensCollectedUi)) {
        if (_doubleUpEnd) UpdateDoubleUpTimer();
    }
}

void RunnerUiController::UpdateDoubleUpTimer() {
    // Once it is over the countdown says so, rather than keep the last time that it showed.
    DoubleUpTimerText->SetContent(TimerTextHelper::GetFormattedTimerText(Engine::Countdown::Until(*_doubleUpEnd)));
}

void RunnerUiController::UpdateModePanels() {
    if (_parts) _parts->Each(&RunnerHudPart::OnUpdate);
    OverdriveUiController->OnUpdate();
    HealthUiController->OnUpdate();
}

Vector3 RunnerUiController::RandomFlySwing() {
    return RandomSwing();
}

// Goes through two cameras: the run's camera turns the head joint's place into a screen point, and
// UiCamera turns that into a place in the UI's own world. Copying the world position directly
// would put the flies in the wrong space.
void RunnerUiController::MoveFlyStartToCharacter() {
    const Character3DReference& model = *GameController->CharacterManager->SelectedCharacter->CharacterData;
    const Vector3 head = model.CharacterRigController->HeadJoint->Position();
    const Vector3 onScreen = GameController->CameraFollowPlayer->Camera->WorldToScreenPoint(head);
    FlyStartTransform->SetPosition(UiCamera->ScreenToWorldPoint(onScreen));
}

} // namespace Korvalen::Brisklane
