#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the digging days' second half of the table runs as a test of this folder beside the
// first.
class StoredKeySweepSecondTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepSecondTest,
       EachKeyOfTheSecondHalfDamagedAloneOnTheDiggingDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    SweepHolds(Days::Digging, 1);
}

} // namespace
} // namespace Korvalen::Brisklane
