#include "app/joins/ModeJoins.h"

#include "app/joins/ModeJoin.h"

namespace Korvalen::Brisklane {

#define BRISKLANE_NO_NAME(Name)
#define BRISKLANE_DECLARE_JOIN(Join) const ModeJoin& Join();
BRISKLANE_MODE_JOINS(BRISKLANE_DECLARE_JOIN, BRISKLANE_NO_NAME)
#undef BRISKLANE_DECLARE_JOIN

std::span<const ModeJoin* const> ModeJoins() {
#define BRISKLANE_LIST_JOIN(Join) &Join(),
    static const ModeJoin* const joins[] = {BRISKLANE_MODE_JOINS(BRISKLANE_LIST_JOIN, BRISKLANE_NO_NAME)};
#undef BRISKLANE_LIST_JOIN
    return joins;
}

#undef BRISKLANE_NO_NAME

} // namespace Korvalen::Brisklane
