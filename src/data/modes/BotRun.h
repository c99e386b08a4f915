#pragma once

#include "data/common/Nickname.h"
#include "engine/assets/Assets.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// A band, in seconds around a reference time, from which a bot's recorded run is drawn.
struct BotDifficulty {
    /// A running percentage over the list.
    int Chance = 0;
    float FromOffset = 0;
    float ToOffset = 0;
};

struct BotDifficultyConfig {
    std::vector<BotDifficulty> BotDifficulties;
};

struct RecordedMoveData {
    /// Seconds into the run.
    float Time = 0;
    /// `MoveActions` flags.
    int Move = 0;
    int StartLane = 0;
    float Speed = 0;
    float ZPos = 0;
};

/// A recorded race that a bot replays.
struct BotRun : Engine::Asset {
    int Stage = 0;
    /// Milliseconds to the finish.
    std::int64_t Time = 0;
    std::vector<RecordedMoveData> RecordedMoves;
};

/// The recorded runs of one race stage, slowest first. The bots draw from them by the player's standing, so that a
/// track ships enough of them, spread widely enough, for every player to meet his match.
struct BotRuns : Engine::Asset {
    static constexpr int MinimumRuns = 12;
    static constexpr std::int64_t MinimumSpreadMs = 10000;
    static constexpr int Lanes = 3;

    std::vector<BotRun*> Runs;

    /// Throws a content error for too few runs, runs out of order or of two tracks, and moves out of order or off the
    /// road.
    void Check() const;
};

/// The icon that stands for the players of each country; the two lists run in parallel.
struct CountryToCharacter : Engine::Asset {
    static constexpr const char* ResourcePath = "BotRuns/CountryToCharacter";

    std::vector<std::string> Countries;
    std::vector<std::string> CharacterIcons;

    /// A country that is not listed gets the first icon.
    const std::string& IconOf(std::string_view countryCode) const;
};

struct Player {
    std::string Name;
    std::string CountryCode;
};

/// An opponent of a race as the game shows him: his name as the one rule reads the pool's, none where nothing of it
/// shows.
struct RaceOpponent {
    std::optional<Nickname> Name;
    std::string CountryCode;
};

/// The names and countries that race bots go by.
struct PlayersPool : Engine::Asset {
    std::vector<Player> Players;
};

} // namespace Korvalen::Brisklane
