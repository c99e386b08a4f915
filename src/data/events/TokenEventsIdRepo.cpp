/*
 * Ties each token event theme to its id text, and tells whether a text is one of those ids. A
 * single table, built on first use and shared from then on, serves both directions: Table::at goes
 * from type to id, and Contains looks through the ids. Both walk the entries one by one, so
 * neither depends on the table's order matching the enum's.
 */
#include "data/events/TokenEventsIdRepo.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Brisklane {

using enum TokenEventType;

// The enum's value cannot serve as an index here: green_game_jam has the value 14 but stands at
// position 13. None and COUNT have no entry, so asking for them throws. The result refers into the
// table and lives as long as the table does.
const std::string& TokenEventsIdRepo::Table::at(TokenEventType type) const {
    const auto found = std::ranges::find(_entries, type, &std::pair<TokenEventType, std::string>::first);
    if (found == _entries.end()) throw Engine::ArgumentError("No token event id for that type");
    return found->second;
}

const TokenEventsIdRepo::Table& TokenEventsIdRepo::Ids() {
    // The first call builds the table, and the language makes other threads wait until it is done.
    // The lambda can fill the private entries because the repo is a friend of Table; afterwards
    // the table is const.
    static const Table table = [] {
        Table made;
        // The restore-the-planet jam came later than the polar adventure, and is listed after it.
        made._entries = {{anime_token_event, "anime_token_event"},
                         {carnival, "carnival"},
                         {china_new_year, "china_new_year"},
                         {christmas, "christmas"},
                         {cops_and_robbers, "cops_and_robbers"},
                         {cycle_tour, "cycle-tour"},
                         {dino_world, "dino-world"},
                         {dragon_dash, "dragon-dash"},
                         {earth_day, "earth-day"},
                         {fantastic_forces, "fantastic_forces"},
                         {festive_fun, "festive-fun"},
                         {flower_power, "flower_power"},
                         {galactic_goodies, "galactic_goodies"},
                         {green_game_jam, "green-game-jam"},
                         {halloween, "halloween"},
                         {horse_year, "horse-year"},
                         {lunar_celebrations, "lunar-celebrations"},
                         {magic_reigns, "magic-reigns"},
                         {masquerade_ball, "masquerade-ball"},
                         {mini_star, "mini-star"},
                         {moon_festival, "moon-festival"},
                         {neon_rush, "neon-rush"},
                         {polar_adventure, "polar-adventure"},
                         {ggj_restore_the_planet, "ggj-restore-the-planet"},
                         {sea_stars, "sea_stars"},
                         {snake_off, "snake-off"},
                         {sports_league, "sports_league"},
                         {sports_league_pip, "sports_league_pip"},
                         {st_patricks_day, "st-patricks-day"},
                         {street_jam, "street_jam"},
                         {summer_sports, "summer-sports"},
                         {wild_west, "wild_west"},
                         {wildlife_run, "wildlife-run"},
                         {winter_dream, "winter-dream"},
                         {world_bee_day, "world-bee-day"},
                         {world_cookie_day, "world-cookie-day"}};
        return made;
    }();
    return table;
}

// The match is exact: "dino-world" is found, while "dino_world", the spelling of the enum member,
// is not.
bool TokenEventsIdRepo::Contains(std::string_view eventId) {
    return std::ranges::any_of(Ids(), [&](const auto& entry) { return entry.second == eventId; });
}

} // namespace Korvalen::Brisklane
