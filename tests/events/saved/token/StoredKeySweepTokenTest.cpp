#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the token days run as a test of this folder beside the digging days.
class StoredKeySweepTokenTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepTokenTest, EachKeyDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    std::size_t swept = 0;
    const std::vector<std::string> broken = Sweep(Days::Token, swept);
    EXPECT_TRUE(broken.empty()) << fmt::format("{}", fmt::join(broken, "\n"));
    EXPECT_GE(swept, WholeEntries());
}

} // namespace
} // namespace Korvalen::Brisklane
