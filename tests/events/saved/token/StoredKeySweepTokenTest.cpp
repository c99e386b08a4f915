#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

using SweptKeys::StoredKeySweepTest;

TEST_F(StoredKeySweepTest, EachKeyDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    std::size_t swept = 0;
    const std::vector<std::string> broken = Sweep(Days::Token, swept);
    EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
    EXPECT_GE(swept, WholeEntries());
}

} // namespace
} // namespace Korvalen::Brisklane
