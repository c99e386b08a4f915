#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

// The members are spelled as the ids are, so that a theme reads the same in code, schedules and links.
enum class TokenEventType {
    None = -1,
    anime_token_event,
    carnival,
    china_new_year,
    christmas,
    cops_and_robbers,
    cycle_tour,
    dino_world,
    dragon_dash,
    earth_day,
    fantastic_forces,
    festive_fun,
    flower_power,
    galactic_goodies,
    ggj_restore_the_planet,
    green_game_jam,
    halloween,
    horse_year,
    lunar_celebrations,
    magic_reigns,
    masquerade_ball,
    mini_star,
    moon_festival,
    neon_rush,
    polar_adventure,
    sea_stars,
    snake_off,
    sports_league,
    sports_league_pip,
    st_patricks_day,
    street_jam,
    summer_sports,
    wild_west,
    wildlife_run,
    winter_dream,
    world_bee_day,
    world_cookie_day,
    COUNT
};

/// The ids by which the backend and deep links name the themes of token events. Some use hyphens and some
/// underscores, exactly as the schedules write them.
class TokenEventsIdRepo {
public:
    /// In the order in which they are looked through.
    class Table {
    public:
        const std::string& at(TokenEventType type) const;
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }
        size_t size() const { return _entries.size(); }

    private:
        friend class TokenEventsIdRepo;
        std::vector<std::pair<TokenEventType, std::string>> _entries;
    };

    static const Table& Ids();
    static bool Contains(std::string_view eventId);
};

} // namespace Korvalen::Brisklane
