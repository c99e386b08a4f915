#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

using SweptKeys::StoredKeySweepTest;

TEST_F(StoredKeySweepTest,
       EachKeyOfTheFirstHalfDamagedAloneOnTheDiggingDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    std::size_t swept = 0;
    const std::vector<std::string> broken = Sweep(Days::Digging, 0, swept);
    EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
    EXPECT_GE(swept, WholeEntries(0));
}

} // namespace
} // namespace Korvalen::Brisklane
