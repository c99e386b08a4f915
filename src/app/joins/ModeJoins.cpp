#include "app/joins/ModeJoin.h"

namespace Korvalen::Brisklane {

const ModeJoin& CascadeOfferJoin();
const ModeJoin& SevenDaysSignInJoin();

std::span<const ModeJoin* const> ModeJoins() {
    // One line for each mode or event: a new one joins the game here.
    static const ModeJoin* const joins[] = {&CascadeOfferJoin(), &SevenDaysSignInJoin()};
    return joins;
}

} // namespace Korvalen::Brisklane
