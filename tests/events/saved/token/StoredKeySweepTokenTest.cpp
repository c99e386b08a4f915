#include "events/saved/StoredKeySweep.h"

namespace Korvalen::Brisklane {
namespace {

// A suite of its own, so that the token days run as a test of this folder beside the digging days.
class StoredKeySweepTokenTest : public SweptKeys::StoredKeySweepTest {};

TEST_F(StoredKeySweepTokenTest,
       EachKeyOfTheFirstHalfDamagedAloneOnTheTokenEventsDaysLosesNothingBoughtPaysNothingAndEndsNoEvent) {
    SweepHolds(Days::Token, 0);
}

} // namespace
} // namespace Korvalen::Brisklane
