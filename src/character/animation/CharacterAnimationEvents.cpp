#include "character/animation/CharacterAnimationEvents.h"

#include "character/animation/CharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterOutlineController.h"
#include "character/model/OutfitAddOns.h"
#include "character/props/CharacterPropsController.h"
#include "engine/assets/Describe.h"
#include "foundation/game/BqLogger.h"
#include "media/audio/AudioEventData.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/effects/VfxController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {
namespace {

Ref<VfxController> Effects() {
    return ActiveComponentFactory::GetActiveComponent<VfxController>();
}

} // namespace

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
    METHOD(SetRacePlace);
    METHOD(SetRandomRaceAction);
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

bool CharacterAnimationEvents::IsBoardAttached() const {
    return CharacterPropsController && CharacterPropsController->IsBoardAttached;
}

bool CharacterAnimationEvents::IsSkateBoarding() const {
    return CharacterPropsController && CharacterPropsController->IsSkateboarding;
}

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

Ref<CharacterPathKinematics> CharacterAnimationEvents::CharacterPathKinematics() const {
    return GameController::Instance()->CharacterPathKinematics;
}

bool CharacterAnimationEvents::IsJumpingAfterTouchingLava() const {
    return CharacterPathKinematics()->IsJumpingAfterTouchingLava;
}

void CharacterAnimationEvents::CharacterTutorialOutline() {
    CharacterController->CharacterOutlineController->EnableOutline();
    CharacterController->CharacterRigController->OverrideEyeRenderQueue(CharacterTutorialEyeRenderQueue);
    DisableCharacterShadow();
    OnCharacterTutorialOutline.Raise();
}

void CharacterAnimationEvents::CharacterTutorialOutlineHide() {
    CharacterController->CharacterOutlineController->DisableOutline();
    CharacterController->CharacterRigController->RestoreEyeRenderQueue();
    EnableCharacterShadow();
    OnCharacterTutorialOutlineHide.Raise();
}

void CharacterAnimationEvents::DisableCharacterShadow() {
    CharacterController->CharacterRigController->ToggleShadow(false);
}

void CharacterAnimationEvents::EnableCharacterShadow() {
    CharacterController->CharacterRigController->ToggleShadow(true);
}

void CharacterAnimationEvents::StartCharacterScaleAnimation() {
    CharacterController->CharacterRigController->EnableScalesAnimation();
}

void CharacterAnimationEvents::EnableGlasses(bool visible) {
    CharacterController->SetAddonsVisible(visible, &typeid(GlassesAddOnController));
}

void CharacterAnimationEvents::PlayCharacterAudioEvent(Sound* orrin, Sound* bodo, Sound* ferro, Sound* lumi, Sound* pip,
                                                       Sound* nell) {
    const std::array voices{orrin, bodo, ferro, lumi, pip, nell};
    const bool isKnownVoice = CharacterAudioIndex >= 0 && CharacterAudioIndex < std::ssize(voices);
    PlayOneShotAudioEvent(isKnownVoice ? voices[CharacterAudioIndex] : orrin);
}

void CharacterAnimationEvents::FallWaterSplashFx() {
    const auto effects = Effects();
    if (!effects || !GameController::Instance()->RunMode().SplashesOnFall()) return;

    const auto& splash =
        IsInSurfworld() ? effects->WaterSplashVfxControllerZWriteVariant : effects->WaterSplashVfxController;
    splash->PlayVfx();
}

void CharacterAnimationEvents::FallLavaSplashFx() {
    if (const auto effects = Effects()) effects->LavaFallVfxController->PlayVfx();
}

void CharacterAnimationEvents::PlayTouchLavaFx() {
    if (const auto effects = Effects()) effects->TouchLavaVfxController->PlayVfx();
}

void CharacterAnimationEvents::StopTouchLavaFx() {
    if (const auto effects = Effects()) effects->TouchLavaVfxController->StopVfx();
}

void CharacterAnimationEvents::PlayTouchPoisonFx() {
    if (const auto effects = Effects()) effects->TouchPoisonVFxController->PlayVfx();
}

void CharacterAnimationEvents::StopTouchPoisonFx() {
    if (const auto effects = Effects()) effects->TouchPoisonVFxController->StopVfx();
}

void CharacterAnimationEvents::PlayPoisonFallFx() {
    if (const auto effects = Effects()) effects->PoisonFallVFxController->PlayVfx();
}

void CharacterAnimationEvents::EnableFightInputController() {
    const auto game = GameController::Instance();
    if (!game) return BqLogger::LogError("Qv-13523 gameController is null");
    if (!game->FightInputController) return BqLogger::LogError("Qv-13523 gameController.FightInputController is null");
    game->FightInputController->Enable();
}

void CharacterAnimationEvents::OnFullPipeLoopAnimationStart() {
    const auto player = CharacterPathKinematics();
    player->IsInFullPipeLoopAnimation = true;
    player->CharacterAnimationController->CharacterHitStarsController->ToggleVisibility(false);
    player->SetAllowedInputFilter(MoveActions::None);
}

void CharacterAnimationEvents::OnFullPipeLoopAnimationEnd() {
    const auto player = CharacterPathKinematics();
    player->IsInFullPipeLoopAnimation = false;
    player->IsOnCorkscrewRamp = false;
    player->CharacterAnimationController->CharacterHitStarsController->ToggleVisibility(true);
    if (!player->GameOver) player->ClearAllowedInputFilter();
}

void CharacterAnimationEvents::SetRacePlace(int place) {
    MainCharacterAnimationController->SetRacePlace(place);
}

void CharacterAnimationEvents::SetRandomRaceAction() {
    MainCharacterAnimationController->SetRandomRaceAction();
}

void CharacterAnimationEvents::InverseNormalizedTime() {
    MainCharacterAnimationController->InverseNormalizedTime();
}

void CharacterAnimationEvents::ContinueNormalizedTime() {
    MainCharacterAnimationController->ContinueNormalizedTime();
}

void CharacterAnimationEvents::ResetAnimationBallKick() {
    MainCharacterAnimationController->ResetAnimationBallKick();
}

} // namespace Korvalen::Brisklane
