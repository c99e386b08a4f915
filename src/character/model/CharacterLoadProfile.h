/*
 * Two constant sets of loading switches, from which ForBotType picks by the kind of bot. It gives
 * a reference to a constant with static lifetime, so a caller may keep that reference.
 */
#pragma once

#include "data/collection/CharacterData.h"

namespace Korvalen::Brisklane {

/// What is loaded along with a character's model. Arena bots come by the dozen, so they get less.
struct CharacterLoadProfile {
    static constexpr const char* FullAnimationStateMachinePath = "Characters/CharacterASM";
    static constexpr const char* ObstacleArenaBotAnimationStateMachinePath = "Characters/ObstacleArenaBotASM";
    // Only declared here, since the struct is not complete yet; the definitions after it make them
    // constexpr.
    static const CharacterLoadProfile Full, ObstacleArenaBot;

    const char* AnimationStateMachinePath = FullAnimationStateMachinePath;
    bool LoadAddOns = true;
    bool LoadAirplane = true;
    bool LoadHelmet = true;
    bool LoadMagnet = true;
    bool LoadRunnerVfx = true;

    static const CharacterLoadProfile& ForBotType(BotType botType) {
        return botType == BotType::ObstacleArena ? ObstacleArenaBot : Full;
    }
};

inline constexpr CharacterLoadProfile CharacterLoadProfile::Full{};
// A field that is not named keeps its default, so LoadAddOns stays true for arena bots.
inline constexpr CharacterLoadProfile CharacterLoadProfile::ObstacleArenaBot{
    .AnimationStateMachinePath = ObstacleArenaBotAnimationStateMachinePath,
    .LoadAirplane = false,
    .LoadHelmet = false,
    .LoadMagnet = false,
    .LoadRunnerVfx = false,
};

} // namespace Korvalen::Brisklane
