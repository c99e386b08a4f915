/*
 * Describes the fields of the bot race assets, checks a track's recorded runs, and picks the icon
 * for a country. BotRuns::Check is registered with its type's description and throws at the first
 * rule that a set of runs breaks.
 */
#include "data/modes/BotRun.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(BotDifficulty) {
    FIELD(Chance);
    FIELD(FromOffset);
    FIELD(ToOffset);
}

DESCRIBE(BotDifficultyConfig) {
    FIELD(BotDifficulties);
}

DESCRIBE(RecordedMoveData) {
    FIELD(Time);
    FIELD(Move);
    FIELD(StartLane);
    FIELD(Speed);
    FIELD(ZPos);
    type.Shorthand({"Time", "Move", "StartLane", "Speed", "ZPos"});
}

DESCRIBE(BotRun, Engine::Asset) {
    FIELD(Stage);
    FIELD(Time);
    FIELD(RecordedMoves);
}

DESCRIBE(BotRuns, Engine::Asset) {
    FIELD(Runs);
    type.Check([](BotRuns& runs) { runs.Check(); });
}

DESCRIBE(CountryToCharacter, Engine::Asset) {
    FIELD(Countries);
    FIELD(CharacterIcons);
}

DESCRIBE(Player) {
    FIELD(Name);
    FIELD(CountryCode);
    type.Shorthand({"Name", "CountryCode"});
}

DESCRIBE(PlayersPool, Engine::Asset) {
    FIELD(Players);
}

void BotRuns::Check() const {
    // Comes first, so that the later uses of front() and back() have runs to read.
    if (std::ssize(Runs) < MinimumRuns)
        throw Engine::ContentError("A track needs {} or more recorded runs, not {}", MinimumRuns, Runs.size());
    for (size_t index = 0; index < Runs.size(); ++index) {
        const BotRun& run = *Runs[index];
        if (run.Stage != Runs.front()->Stage)
            throw Engine::ContentError("The recorded runs of a track are of two tracks");
        if (run.Time <= 0) throw Engine::ContentError("A recorded run takes no time");
        // Equal times pass; only a run slower than the one before it is refused.
        if (index > 0 && run.Time > Runs[index - 1]->Time)
            throw Engine::ContentError("The recorded runs must come slowest first");
        float previous = 0;
        for (const RecordedMoveData& move : run.RecordedMoves) {
            // Moves may share a time but not go back, and starting from 0 refuses negative times.
            // The finish has 1 ms of slack for seconds held as floats: in a run of 60000 ms, a
            // move at 60.0005 s passes and one at 60.01 s does not.
            if (move.Time < previous || move.Time * 1000 > static_cast<float>(run.Time + 1))
                throw Engine::ContentError("A recorded move is out of order or after the finish");
            if (move.StartLane < 0 || move.StartLane >= Lanes)
                throw Engine::ContentError("A recorded move is off the road");
            previous = move.Time;
        }
    }
    // With the slowest run first, front minus back is the whole spread: 95000 and 85000 ms just
    // pass.
    if (Runs.front()->Time - Runs.back()->Time < MinimumSpreadMs)
        throw Engine::ContentError("The recorded runs of a track must spread over 10 s or more of finishing times");
}

const std::string& CountryToCharacter::IconOf(std::string_view countryCode) const {
    const auto country = std::ranges::find(Countries, countryCode);
    // The country's position is the icon's index, so a CharacterIcons list that is too short makes
    // at() throw.
    return CharacterIcons.at(country == Countries.end() ? 0 : country - Countries.begin());
}

} // namespace Korvalen::Brisklane
