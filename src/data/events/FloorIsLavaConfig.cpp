/*
 * Gives the floor-is-lava event its log-style texts and the handling of its milestone pictures.
 * Readiness and disposal both go over the milestones' two optional rewards: readiness tests each
 * picture in place, while disposal first gathers them into one list.
 */
#include "data/events/FloorIsLavaConfig.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

// These lists repeat the header's enumerators in the same order, so a value added there belongs
// here too.
DESCRIBE_ENUM(FloorIsLavaRewardState, Locked, WatchAdToClaim, Unclaimed, Claimed);
DESCRIBE_ENUM(FloorIsLavaMilestoneType, Regular, Start, End, Penultimate);
DESCRIBE_ENUM(FloorIsLavaTheme, Lava, Relic);

std::string FloorIsLavaReward::ToString() const {
    // A pass reward of 50 "gems", still locked, reads "Pass Reward: Currency, gems, 50, Locked".
    return fmt::format("{}Reward: {}, {}, {}, {}", IsFromPass ? "Pass " : "", Engine::EnumName(Type), CurrencyId,
                       Amount, Engine::EnumName(RewardState));
}

std::string FloorIsLavaMilestone::ToString() const {
    // NextMilestone is left out, so printing one milestone doesn't run down the whole chain.
    std::string text = fmt::format("{} {}: {}", Engine::EnumName(MilestoneType), MilestoneIndex, RequiredTokens);
    if (FirstReward) text += "; " + FirstReward->ToString();
    if (SecondReward) text += "; " + SecondReward->ToString();
    return text;
}

Pictures FloorIsLavaConfig::RewardPictures() const {
    Pictures pictures;
    // A milestone entry must not be null; only its rewards may be.
    for (const auto& milestone : FloorIsLavaMilestones) {
        if (milestone->FirstReward) pictures.push_back(milestone->FirstReward->CachedSprite);
        if (milestone->SecondReward) pictures.push_back(milestone->SecondReward->CachedSprite);
    }
    return pictures;
}

bool FloorIsLavaConfig::MilestonesCreativesReady() const {
    // Asked every frame at home: looks at the pictures where they are.
    const auto isPending = [](const std::shared_ptr<FloorIsLavaReward>& reward) {
        return reward && IsPending(reward->CachedSprite);
    };
    // Stops at the first pending picture; an event with no milestones counts as ready.
    return std::ranges::none_of(FloorIsLavaMilestones, [&](const auto& milestone) {
        return isPending(milestone->FirstReward) || isPending(milestone->SecondReward);
    });
}

void FloorIsLavaConfig::DisposeCreatives() {
    DisposePictures(RewardPictures());
}

} // namespace Korvalen::Brisklane
