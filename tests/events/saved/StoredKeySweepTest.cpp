/*
 * Runs part 0, the table's first half, of the shared stored-key sweep on the digging days.
 */
#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

using SweptKeys::StoredKeySweepTest;

TEST_F(StoredKeySweepTest,
       EachKeyOfTheFirstHalfDamagedAloneOnTheDiggingDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    SweepHolds(Days::Digging, 0);
}

} // namespace
} // namespace Korvalen::Brisklane
