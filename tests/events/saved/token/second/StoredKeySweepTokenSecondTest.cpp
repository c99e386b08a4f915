#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the token days' second half of the table runs as a test of this folder beside the first.
class StoredKeySweepTokenSecondTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepTokenSecondTest,
       EachKeyOfTheSecondHalfDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    std::size_t swept = 0;
    const std::vector<std::string> broken = Sweep(Days::Token, 1, swept);
    EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
    EXPECT_GE(swept, WholeEntries(1));
}

} // namespace
} // namespace Korvalen::Brisklane
