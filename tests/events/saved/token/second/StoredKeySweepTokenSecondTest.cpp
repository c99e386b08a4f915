#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the token days' second half of the table runs as a test of this folder beside the first.
class StoredKeySweepTokenSecondTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepTokenSecondTest,
       EachKeyOfTheSecondHalfDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    SweepHolds(Days::Token, 1);
}

} // namespace
} // namespace Korvalen::Brisklane
