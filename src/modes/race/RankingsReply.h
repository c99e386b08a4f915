#pragma once

#include "foundation/json/JsonRecord.h"
#include "modes/race/WeeklyRacingConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// One row of a ranking as the rankings endpoint sends it: a player named (empty or null for one who chose no name), at
/// a place from 1 to a billion (`Outside::Cap`), with points.
struct RankingRowSent {
    Json::Text Id;
    Json::Text Name;
    Json::Text CountryCode;
    std::int64_t Points = 0;
    std::int64_t Place = 0;

    JSON_RECORD(RankingRowSent);
};

/// A period's rankings: the world's rows and the player's share among them, and the country's.
struct RankingsOfAPeriod {
    /// The player's place as a share of the players, in percent: 0, which shows none, where none was sent or one
    /// outside 0 to 100.
    double GlobalShare = 0;
    double LocalShare = 0;
    /// A row that cannot be shown is left as none in its place, reported; no more are read than the screen lists.
    std::vector<std::optional<RankingRowSent>> Global;
    std::vector<std::optional<RankingRowSent>> Local;

    JSON_RECORD(RankingsOfAPeriod);
};

struct RankingsOfThePeriods {
    std::shared_ptr<RankingsOfAPeriod> AllTime;
    std::shared_ptr<RankingsOfAPeriod> Weekly;

    JSON_RECORD(RankingsOfThePeriods);
};

/// The rankings endpoint's reply: the rankings, and the claims of the weekly races that finished.
struct RankingsReply {
    std::shared_ptr<RankingsOfThePeriods> Rankings;
    /// None where the reply names no claim. A claim that cannot be paid is left as none in its place, reported.
    std::optional<WeeklyRacingClaimsSent> Claims;

    JSON_RECORD(RankingsReply);

    /// Throws a FormatError, reported, for a reply that is no such document: the caller keeps what it had.
    static RankingsReply Read(std::string_view text);
};

} // namespace Korvalen::Brisklane
