#include "app/joins/ModeJoin.h"

namespace Korvalen::Brisklane {

const ModeJoin& CascadeOfferJoin();
const ModeJoin& DailyContestJoin();
const ModeJoin& DiggingEventJoin();
const ModeJoin& ExtractionModeJoin();
const ModeJoin& FloorIsLavaJoin();
const ModeJoin& ObstacleArenaJoin();
const ModeJoin& RaceJoin();
const ModeJoin& SevenDaysSignInJoin();
const ModeJoin& TokenEventJoin();
const ModeJoin& WeeklyRacingJoin();

std::span<const ModeJoin* const> ModeJoins() {
    // One line for each mode or event, in the order in which the game makes and starts them: a new one joins here.
    static const ModeJoin* const joins[] = {
        &TokenEventJoin(),  &CascadeOfferJoin(), &DiggingEventJoin(),   &SevenDaysSignInJoin(),
        &FloorIsLavaJoin(), &DailyContestJoin(), &ExtractionModeJoin(), &ObstacleArenaJoin(),
        &RaceJoin(),        &WeeklyRacingJoin(),
    };
    return joins;
}

} // namespace Korvalen::Brisklane
