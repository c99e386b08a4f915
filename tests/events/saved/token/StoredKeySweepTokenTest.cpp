#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the token days run as a test of this folder beside the digging days.
class StoredKeySweepTokenTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepTokenTest,
       EachKeyOfTheFirstHalfDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    std::size_t swept = 0;
    const std::vector<std::string> broken = Sweep(Days::Token, 0, swept);
    EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
    EXPECT_GE(swept, WholeEntries(0));
}

} // namespace
} // namespace Korvalen::Brisklane
