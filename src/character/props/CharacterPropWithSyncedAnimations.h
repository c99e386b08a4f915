/*
 * Declares a skinnable prop that is told the character's current action and animation index, and
 * the numbers by which its state machine knows those actions.
 */
#pragma once

#include "character/props/SkinnableCharacterPropAnimationController.h"

namespace Korvalen::Brisklane {

/// A prop that mirrors the character's moves.
class CharacterPropWithSyncedAnimations : public SkinnableCharacterPropAnimationController {
public:
    static constexpr const char* ParameterAction = "Action";
    static constexpr const char* ParameterAnimationIndex = "AnimationIndex";

    // clang-format off
    enum class Action {
        // The position in the list is the number sent to the machine: Left is 1, HitSmall 11 and
        // Duck 17. New actions belong at the end, since inserting one would shift all that follow.
        Left = 1, Right, Run, JumpStart, JumpLoop, JumpEnd, JumpDown, JumpSpecialLeft, HitLeft, HitRight, HitSmall,
        CrashSmallStart, CrashSmallLoop, JumpStart2, JumpLoop2, JumpEnd2, Duck, JumpSpecialRight, SlideStart,
        SlideLoop, JumpLeft, JumpRight, SlideEnd, GameOverIntro1, GameOverIdle1, GameOverIdle2, GameOverAction1,
        GameOverAction2, Intro, Appear, Fall, HitLarge, HitFeet, SlipStart,
    };
    // clang-format on

    std::string Tag() const override { return "CharacterPropWithSyncedAnimations"; }
    void SetAction(Action action);
    void SetAnimationIndex(int index);
};

} // namespace Korvalen::Brisklane
