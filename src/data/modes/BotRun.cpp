#include "data/modes/BotRun.h"

#include "engine/assets/Describe.h"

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

const std::string& CountryToCharacter::IconOf(std::string_view countryCode) const {
    const auto country = std::ranges::find(Countries, countryCode);
    return CharacterIcons.at(country == Countries.end() ? 0 : country - Countries.begin());
}

} // namespace Korvalen::Brisklane
