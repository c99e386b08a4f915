/*
 * Picks the jackpot's slice and the stopping slice, then maps slices to rewards by a single swap.
 */
#include "meta/shop/roulette/WheelLayout.h"

#include "foundation/Enterprise.h"
#include "foundation/util/StaticRandom.h"

#include <array>

namespace Korvalen::Brisklane {

namespace {

constexpr float NearJackpotHitProbability = 0.3f;

} // namespace

WheelLayout WheelLayout::Draw(int sliceCount, int rewardIndex, bool isJackpot) {
    const int jackpot = StaticRandom::NextBool() ? 1 : sliceCount - 1;
    if (isJackpot) return {jackpot, jackpot};
    if (StaticRandom::NextFloat() < NearJackpotHitProbability) {
        // Stays in range at both ends: of 8 slices, 7 + 1 wraps to 0, and 1 - 1 is 0.
        return {jackpot, (jackpot + (StaticRandom::NextBool() ? 1 : -1)) % sliceCount};
    }
    if (rewardIndex != jackpot) return {jackpot, rewardIndex};
    const int other = StaticRandom::Next(sliceCount - 1);
    // Steps over the jackpot's slice: with the jackpot on 1, draws of 0, 1 and 2 become 0, 2 and
    // 3.
    return {jackpot, other < jackpot ? other : other + 1};
}

int WheelLayout::RewardOn(int slice, int rewardIndex) const {
    if (slice == StopSlice) return rewardIndex;
    return slice == rewardIndex ? StopSlice : slice;
}

} // namespace Korvalen::Brisklane
