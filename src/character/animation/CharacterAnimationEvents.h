#pragma once

#include "character/animation/BaseAnimationEvents.h"
#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class Character3DReference;
class CharacterPropsController;
class CharacterRun;
class MainCharacterAnimationController;

/// The receiver on a character's animation object. Its public methods are what clips and states call by name: they
/// tell the game how far an animation has come, choose among its variants, and keep the props in step with it.
class CharacterAnimationEvents : public BaseAnimationEvents {
public:
    static constexpr int CharacterTutorialEyeRenderQueue = 3000;

    // Set by the character instance
    Ref<Character3DReference> CharacterController;
    Ref<Brisklane::MainCharacterAnimationController> MainCharacterAnimationController;
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;
    int CharacterAudioIndex = 0;
    /// Set by the characters' manager.
    Dep<Brisklane::CharacterRun> Run;

    /// The variant that was chosen last, and the one that the last jump chose.
    int LastAnimationIndex = -1;
    int LastHeightAnimationIndex = -1;

    Event<> OnIntroPreStart, OnIntroStart, OnIntroEnd;
    Event<> OnCrashEnd, OnFallEnd, OnDuckStart, OnDuckEnd, OnSlipStart, OnSlipEnd, OnNearMissEnd;
    /// The offset from the camera at which the character is to stick.
    Event<float, float, float> OnSnapToCamera;
    Event<> OnObstacleArenaRunEndExit, OnObstacleArenaBotOutroAnimationEnd;
    Event<> OnStartCelebrationVfx, OnCharacterStatsUpgraded, OnYardUnlocked, OnResetCharacterPosition, OnBuildSwipeEnd;
    Event<> OnCharacterTutorialOutline, OnCharacterTutorialOutlineHide;

    // All false without props
    bool IsBoardAttached() const;
    bool IsSkateBoarding() const;
    bool IsInSurfworld() const;
    bool IsWingsuitAttached() const;
    bool IsCartAttached() const;
    bool IsSwimGearAttached() const;
    bool IsSpacesuitAttached() const;
    bool IsBicycleAttached() const;
    /// The player's, whichever character this is.
    bool IsJumpingAfterTouchingLava() const;

    // Notifications
    void IntroPreStart() { OnIntroPreStart.Raise(); }
    void IntroStart() { OnIntroStart.Raise(); }
    void IntroEnd() { OnIntroEnd.Raise(); }
    void ObstacleArenaRunEndExit() { OnObstacleArenaRunEndExit.Raise(); }
    void ObstacleArenaBotOutroAnimationEnd() { OnObstacleArenaBotOutroAnimationEnd.Raise(); }
    void CrashEnd() { OnCrashEnd.Raise(); }
    void FallEnd() { OnFallEnd.Raise(); }
    void DuckStart() { OnDuckStart.Raise(); }
    void DuckEnd() { OnDuckEnd.Raise(); }
    void SlipStart();
    void SlipEnd() { OnSlipEnd.Raise(); }
    void NearMissEnd() { OnNearMissEnd.Raise(); }
    void StartCelebrationVfx() { OnStartCelebrationVfx.Raise(); }
    void BuildSwipeEnd() { OnBuildSwipeEnd.Raise(); }
    void YardUnlock() { OnYardUnlocked.Raise(); }
    void ResetCharacterPosition() { OnResetCharacterPosition.Raise(); }
    void CharacterStatsUpgraded() { OnCharacterStatsUpgraded.Raise(); }
    void SnapToCamera(float offsetX, float offsetY, float offsetZ) { OnSnapToCamera.Raise(offsetX, offsetY, offsetZ); }

    // Look and voice
    void CharacterTutorialOutline();
    void CharacterTutorialOutlineHide();
    void DisableCharacterShadow();
    void EnableCharacterShadow();
    void StartCharacterScaleAnimation();
    void EnableGlasses(bool visible);
    void PlayCharacterAudioEvent(Sound* orrin, Sound* bodo, Sound* ferro, Sound* lumi, Sound* pip, Sound* nell);

    // The run's effects
    void FallWaterSplashFx();
    void FallLavaSplashFx();
    void PlayTouchLavaFx();
    void StopTouchLavaFx();
    void PlayTouchPoisonFx();
    void StopTouchPoisonFx();
    void PlayPoisonFallFx();

    // The run's input
    void EnableFightInputController();
    void OnFullPipeLoopAnimationStart();
    void OnFullPipeLoopAnimationEnd();

    // Parameters
    void InverseNormalizedTime();
    void ContinueNormalizedTime();
    void ResetAnimationBallKick();
    void SetAnimationTime(float min, float max, bool round);

    // Variants by chance
    /// One of `count`, and if possible not the last one again.
    void SetAnimationIndex(int count);
    void SetRandomAnimationIndex(int maximumIndex) { SetAnimationIndex(maximumIndex); }
    void SwitchAnimationIndex() { WriteIndex(LastAnimationIndex < 1 ? 1 : 0); }
    void RevertAnimationIndex() { WriteIndex(LastHeightAnimationIndex); }
    /// The probabilities are cumulative from the highest index down, and 0 takes what is left.
    void SetAnimationIndexWithProbability(float probability0, float probability1, float probability2,
                                          float probability3);

    // Variants by what the character wears or rides; docs/content/character-animation.md lists the numbers
    void SetBoardAnimationIndex();
    void SetBoardOrWingsuitIndex();
    void SetNormalBoardSkateAnimationIndex();
    void SetHitBoardAnimationIndex();
    void SetWingsuitAnimationIndex();
    void SetBallGroundKickAnimationIndex();
    void SetSideCrashAnimationIndex();
    void SetSmallCrashAnimationIndex();
    void SetSlideAnimationIndex();
    void SetLeftRightAnimationIndex();
    void SetBoardJumpAnimationIndex();
    /// On foot there are `downCount` jumps below `height` and `upCount` above it.
    void SetHeightAnimationIndex(float height, int downCount, int upCount);

    // Props
    void PlayProp(const std::string& name);
    void PlayPropIndex(const std::string& name, int index);
    void StopProp(const std::string& name);
    void ResetAllProps();
    void AttachBoard();
    void BicycleIntroStart();
    void BicycleIntroEnd();
    void SkateIntroStart();
    void SkateIntroEnd();

    // Moves that the attached prop mirrors
    void SpecialEventOnLeft();
    void SpecialEventOnRight();
    void SpecialEventOnRunNormal();
    void SpecialEventOnJumpIntro();
    void SpecialEventOnJumpLoop();
    void SpecialEventOnJumpOutro();
    void SpecialEventOnJumpDown();
    void SpecialEventOnDuck();
    void SpecialEventOnHitLeft();
    void SpecialEventOnHitRight();
    void SpecialEventOnHitFeet();
    void SpecialEventOnSmallCrash();
    void SpecialEventOnHitCrash();
    void SpecialEventOnLargeCrash();
    void SpecialEventOnSideCrash() { SpecialEventOnHitCrash(); }
    void SpecialEventOnSpecialJumpLeft();
    void SpecialEventOnSpecialJumpRight();
    void SpecialEventOnJumpLeft();
    void SpecialEventOnJumpRight();
    void SpecialEventOnSlideStart();
    void SpecialEventOnSlideLoop();
    void SpecialEventOnSlideOutro();
    void SpecialEventOnFallGravity();
    void SpecialEventOnFallGravityOutro();
    void SpecialEventOnFall();
    void BicycleFall();
    void SpecialEventOnBallGroundKickStart();
    void SpecialEventOnBallGroundKickEnd();
    void SpecialEventOnCheckpointStart();
    void SpecialEventOnCheckpointEnd();
    void SpecialEventOnGameOverIntro();
    void SpecialEventOnGameOverIdle1();
    void SpecialEventOnGameOverIdle2();
    void SpecialEventOnGameOverAction1();
    void SpecialEventOnGameOverAction2();

private:
    static int GetRandomAnimationIndex(int startIndex, int count);
    int GetNextRandomAnimationIndex(int startIndex, int count) const;
    void WriteIndex(int index);
    bool IsSkatingOrSurfing() const { return IsSkateBoarding() || IsInSurfworld(); }
    void ChooseJump(float height, int downCount, int upCount);
};

} // namespace Korvalen::Brisklane
