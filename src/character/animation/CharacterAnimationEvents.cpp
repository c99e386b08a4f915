/*
 * Turns calls made by animation clips into actions on the character, its props and the run. A
 * block at the top publishes the methods under their names, and the bodies below mostly forward to
 * one partner: the model behind CharacterController for outline, shadow and add-ons, Run for
 * effects and input, and MainCharacterAnimationController for playback time. The prop queries read
 * flags from CharacterPropsController. These partners are assigned from outside, so they must be
 * in place before clips play; the fall and touch effects tolerate a missing Run, and the prop
 * queries a missing props controller.
 */
#include "character/animation/CharacterAnimationEvents.h"

#include "character/animation/CharacterRun.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterOutlineController.h"
#include "character/model/OutfitAddOns.h"
#include "character/props/CharacterPropsController.h"
#include "engine/assets/Describe.h"
#include "foundation/game/BqLogger.h"
#include "media/audio/AudioEventData.h"

namespace Korvalen::Brisklane {

// Clips and states reach these methods by name, so a rename here has to be matched in the
// animation data that uses the old name. A new clip event needs an entry in this list as well as
// its declaration in the class.
DESCRIBE(CharacterAnimationEvents, BaseAnimationEvents) {
    METHOD(IntroPreStart);
    METHOD(IntroStart);
    METHOD(IntroEnd);
    METHOD(ObstacleArenaRunEndExit);
    METHOD(ObstacleArenaBotOutroAnimationEnd);
    METHOD(CrashEnd);
    METHOD(FallEnd);
    METHOD(DuckStart);
    METHOD(DuckEnd);
    METHOD(SlipStart);
    METHOD(SlipEnd);
    METHOD(NearMissEnd);
    METHOD(StartCelebrationVfx);
    METHOD(BuildSwipeEnd);
    METHOD(YardUnlock);
    METHOD(ResetCharacterPosition);
    METHOD(CharacterStatsUpgraded);
    METHOD(SnapToCamera);
    METHOD(CharacterTutorialOutline);
    METHOD(CharacterTutorialOutlineHide);
    METHOD(DisableCharacterShadow);
    METHOD(EnableCharacterShadow);
    METHOD(StartCharacterScaleAnimation);
    METHOD(EnableGlasses);
    METHOD(PlayCharacterAudioEvent);
    METHOD(FallWaterSplashFx);
    METHOD(FallLavaSplashFx);
    METHOD(PlayTouchLavaFx);
    METHOD(StopTouchLavaFx);
    METHOD(PlayTouchPoisonFx);
    METHOD(StopTouchPoisonFx);
    METHOD(PlayPoisonFallFx);
    METHOD(EnableFightInputController);
    METHOD(OnFullPipeLoopAnimationStart);
    METHOD(OnFullPipeLoopAnimationEnd);
    METHOD(InverseNormalizedTime);
    METHOD(ContinueNormalizedTime);
    METHOD(ResetAnimationBallKick);
    METHOD(SetAnimationTime);
    METHOD(SetAnimationIndex);
    METHOD(SetRandomAnimationIndex);
    METHOD(SwitchAnimationIndex);
    METHOD(RevertAnimationIndex);
    METHOD(SetAnimationIndexWithProbability);
    METHOD(SetBoardAnimationIndex);
    METHOD(SetBoardOrWingsuitIndex);
    METHOD(SetNormalBoardSkateAnimationIndex);
    METHOD(SetHitBoardAnimationIndex);
    METHOD(SetWingsuitAnimationIndex);
    METHOD(SetBallGroundKickAnimationIndex);
    METHOD(SetSideCrashAnimationIndex);
    METHOD(SetSmallCrashAnimationIndex);
    METHOD(SetSlideAnimationIndex);
    METHOD(SetLeftRightAnimationIndex);
    METHOD(SetBoardJumpAnimationIndex);
    METHOD(SetHeightAnimationIndex);
    METHOD(PlayProp);
    METHOD(PlayPropIndex);
    METHOD(StopProp);
    METHOD(ResetAllProps);
    METHOD(AttachBoard);
    METHOD(BicycleIntroStart);
    METHOD(BicycleIntroEnd);
    METHOD(SkateIntroStart);
    METHOD(SkateIntroEnd);
    METHOD(SpecialEventOnLeft);
    METHOD(SpecialEventOnRight);
    METHOD(SpecialEventOnRunNormal);
    METHOD(SpecialEventOnJumpIntro);
    METHOD(SpecialEventOnJumpLoop);
    METHOD(SpecialEventOnJumpOutro);
    METHOD(SpecialEventOnJumpDown);
    METHOD(SpecialEventOnDuck);
    METHOD(SpecialEventOnHitLeft);
    METHOD(SpecialEventOnHitRight);
    METHOD(SpecialEventOnHitFeet);
    METHOD(SpecialEventOnSmallCrash);
    METHOD(SpecialEventOnHitCrash);
    METHOD(SpecialEventOnLargeCrash);
    METHOD(SpecialEventOnSideCrash);
    METHOD(SpecialEventOnSpecialJumpLeft);
    METHOD(SpecialEventOnSpecialJumpRight);
    METHOD(SpecialEventOnJumpLeft);
    METHOD(SpecialEventOnJumpRight);
    METHOD(SpecialEventOnSlideStart);
    METHOD(SpecialEventOnSlideLoop);
    METHOD(SpecialEventOnSlideOutro);
    METHOD(SpecialEventOnFallGravity);
    METHOD(SpecialEventOnFallGravityOutro);
    METHOD(SpecialEventOnFall);
    METHOD(BicycleFall);
    METHOD(SpecialEventOnBallGroundKickStart);
    METHOD(SpecialEventOnBallGroundKickEnd);
    METHOD(SpecialEventOnCheckpointStart);
    METHOD(SpecialEventOnCheckpointEnd);
    METHOD(SpecialEventOnGameOverIntro);
    METHOD(SpecialEventOnGameOverIdle1);
    METHOD(SpecialEventOnGameOverIdle2);
    METHOD(SpecialEventOnGameOverAction1);
    METHOD(SpecialEventOnGameOverAction2);
}

// The reference is tested before the flag is read, here and in the seven prop queries that follow,
// so callers can choose a variant without first checking that the character has props.
bool CharacterAnimationEvents::IsBoardAttached() const {
    return CharacterPropsController && CharacterPropsController->IsBoardAttached;
}

bool CharacterAnimationEvents::IsSkateBoarding() const {
    return CharacterPropsController && CharacterPropsController->IsSkateboarding;
}

// FallWaterSplashFx depends on this answer: a character without props counts as outside the surf
// world and gets the plain splash.
bool CharacterAnimationEvents::IsInSurfworld() const {
    return CharacterPropsController && CharacterPropsController->IsInSurfWorld;
}

bool CharacterAnimationEvents::IsWingsuitAttached() const {
    return CharacterPropsController && CharacterPropsController->IsWingsuitAttached;
}

bool CharacterAnimationEvents::IsCartAttached() const {
    return CharacterPropsController && CharacterPropsController->IsCartAttached;
}

bool CharacterAnimationEvents::IsSwimGearAttached() const {
    return CharacterPropsController && CharacterPropsController->IsSwimGearAttached;
}

bool CharacterAnimationEvents::IsSpacesuitAttached() const {
    return CharacterPropsController && CharacterPropsController->IsSpacesuitAttached;
}

bool CharacterAnimationEvents::IsBicycleAttached() const {
    return CharacterPropsController && CharacterPropsController->IsBicycleAttached;
}

// Unlike the prop queries, this has no fallback for a missing reference, so Run must be assigned
// before the call.
bool CharacterAnimationEvents::IsJumpingAfterTouchingLava() const {
    return Run->IsJumpingAfterTouchingLava();
}

// Sets the tutorial look in one go: outline on, eyes moved to render queue 3000, shadow off.
// CharacterTutorialOutlineHide undoes each of these steps, so a change to one method needs its
// counterpart in the other.
void CharacterAnimationEvents::CharacterTutorialOutline() {
    CharacterController->CharacterOutlineController->EnableOutline();
    CharacterController->CharacterRigController->OverrideEyeRenderQueue(CharacterTutorialEyeRenderQueue);
    DisableCharacterShadow();
    // Raised last, so that listeners find the outline, eyes and shadow already switched.
    OnCharacterTutorialOutline.Raise();
}

// Mirrors CharacterTutorialOutline. The shadow is switched on unconditionally, not put back to
// what it was before the outline, so a shadow that was already hidden then becomes visible here.
void CharacterAnimationEvents::CharacterTutorialOutlineHide() {
    CharacterController->CharacterOutlineController->DisableOutline();
    CharacterController->CharacterRigController->RestoreEyeRenderQueue();
    EnableCharacterShadow();
    OnCharacterTutorialOutlineHide.Raise();
}

// Both a clip event of its own and a step of the tutorial outline. Shadow calls are not counted:
// one enable follows any number of disables.
void CharacterAnimationEvents::DisableCharacterShadow() {
    CharacterController->CharacterRigController->ToggleShadow(false);
}

void CharacterAnimationEvents::EnableCharacterShadow() {
    CharacterController->CharacterRigController->ToggleShadow(true);
}

void CharacterAnimationEvents::StartCharacterScaleAnimation() {
    CharacterController->CharacterRigController->EnableScalesAnimation();
}

// The type passed along limits the change to glasses add-ons; other add-ons keep their visibility.
// The suit code in MainCharacterAnimationController also calls this.
void CharacterAnimationEvents::EnableGlasses(bool visible) {
    CharacterController->SetAddonsVisible(visible, &typeid(GlassesAddOnController));
}

// The clip supplies one sound per voice and CharacterAudioIndex picks among them, so the same clip
// can serve different characters. Index 3 plays lumi; an index of -1 or 6 is outside the range 0
// to 5 and falls back to orrin.
void CharacterAnimationEvents::PlayCharacterAudioEvent(Sound* orrin, Sound* bodo, Sound* ferro, Sound* lumi, Sound* pip,
                                                       Sound* nell) {
    // The order here defines what CharacterAudioIndex means, so a new voice belongs at the end,
    // where it leaves the existing indices alone.
    const std::array voices{orrin, bodo, ferro, lumi, pip, nell};
    const bool isKnownVoice = CharacterAudioIndex >= 0 && CharacterAudioIndex < std::ssize(voices);
    PlayOneShotAudioEvent(isKnownVoice ? voices[CharacterAudioIndex] : orrin);
}

// Does nothing without a run, or in a run that reports no splashes on falling. The null test has
// to come first because the second test goes through Run.
void CharacterAnimationEvents::FallWaterSplashFx() {
    if (!Run || !Run->SplashesOnFall()) return;
    Run->PlayEffect(IsInSurfworld() ? CharacterRunEffect::WaterSplashZWrite : CharacterRunEffect::WaterSplash);
}

void CharacterAnimationEvents::FallLavaSplashFx() {
    if (Run) Run->PlayEffect(CharacterRunEffect::LavaFall);
}

// Starts an effect that StopTouchLavaFx ends by passing the same enum value; the touch poison pair
// works the same way. The fall effects have no stop method here.
void CharacterAnimationEvents::PlayTouchLavaFx() {
    if (Run) Run->PlayEffect(CharacterRunEffect::TouchLava);
}

void CharacterAnimationEvents::StopTouchLavaFx() {
    if (Run) Run->StopEffect(CharacterRunEffect::TouchLava);
}

void CharacterAnimationEvents::PlayTouchPoisonFx() {
    if (Run) Run->PlayEffect(CharacterRunEffect::TouchPoison);
}

void CharacterAnimationEvents::StopTouchPoisonFx() {
    if (Run) Run->StopEffect(CharacterRunEffect::TouchPoison);
}

void CharacterAnimationEvents::PlayPoisonFallFx() {
    if (Run) Run->PlayEffect(CharacterRunEffect::PoisonFall);
}

// A missing Run is logged rather than ignored, because without this call the fight input is not
// enabled. Problems further along are reported by the run itself.
void CharacterAnimationEvents::EnableFightInputController() {
    if (!Run) return BqLogger::LogError("Qv-13523 gameController is null");
    Run->EnableFightInput();
}

// Has to be paired with OnFullPipeLoopAnimationEnd: the run blocks the player's moves while the
// flag is set, so a clip that starts the loop without ending it leaves the player unable to move.
// Run must be assigned.
void CharacterAnimationEvents::OnFullPipeLoopAnimationStart() {
    Run->SetInFullPipeLoopAnimation(true);
}

void CharacterAnimationEvents::OnFullPipeLoopAnimationEnd() {
    Run->SetInFullPipeLoopAnimation(false);
}

// Meant to be called while the state machine is on the layer concerned, since the controller
// applies the change to whichever layer is current. ContinueNormalizedTime has the same
// requirement.
void CharacterAnimationEvents::InverseNormalizedTime() {
    MainCharacterAnimationController->InverseNormalizedTime();
}

void CharacterAnimationEvents::ContinueNormalizedTime() {
    MainCharacterAnimationController->ContinueNormalizedTime();
}

// Withdraws a ball kick trigger that is still set, so that it cannot start another kick later.
void CharacterAnimationEvents::ResetAnimationBallKick() {
    MainCharacterAnimationController->ResetAnimationBallKick();
}

} // namespace Korvalen::Brisklane
