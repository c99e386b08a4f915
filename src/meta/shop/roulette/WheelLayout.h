#pragma once

namespace Korvalen::Brisklane {

/// Where a draw goes on the wheel, so that the wheel stops on its prize: on the jackpot's slice only after a hit, and
/// teasingly often beside it.
struct WheelLayout {
    int JackpotSlice = 0;
    int StopSlice = 0;

    static WheelLayout Draw(int sliceCount, int rewardIndex, bool isJackpot);
    /// Which of the drawn rewards a slice shows. The prize has changed places with that of the stop slice.
    int RewardOn(int slice, int rewardIndex) const;
};

} // namespace Korvalen::Brisklane
