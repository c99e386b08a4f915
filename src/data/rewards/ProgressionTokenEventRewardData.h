#pragma once

#include "data/rewards/RewardData.h"

namespace Korvalen::Brisklane {

/// A token event's rewards, followed by its progress bar.
struct ProgressionTokenEventRewardData : RewardDataGroup {
    ProgressBarControllerInitData ProgressBarData;

    const ProgressBarControllerInitData* ProgressBar() const override { return &ProgressBarData; }
};

} // namespace Korvalen::Brisklane
