// The race side of the stand-in: recorded runs come in and go out as content, rankings are listed and weekly rewards
// are claimed.
#include "local_backend/LocalBackend.h"

#include "data/modes/BotRun.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/io/CryptoUtils.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/MoveActions.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Korvalen::Tools {
namespace {

using httplib::Request;
using httplib::Response;

/// A run's moves, packed into one text: a race's hundreds of moves pass the bound of a record's text, and the request's
/// own bound (`MaxBodyBytes`) holds them instead.
template <class T>
struct PackedMoves {
    static void Write(Json::Writer& writer, const T& value) { Json::Form<T>::Write(writer, value); }
    // Only reading departs from the plain form: the text is taken as it is, and a null gives an
    // empty value, which `OnRaceRun` refuses.
    static T Read(const Json::Value& value) { return value.IsNull() ? T() : T(value.AsString()); }
};

/// The game's JSON tree writes every scalar as text.
struct RunUpload {
    // Numbers stay text here and are parsed by `Whole` in `OnRaceRun`, so a malformed one is
    // answered there like any other bad upload. A missing name is allowed and becomes empty.
    Json::Text Name, Track, Time, Moves;
    JSON_RECORD(RunUpload) {
        keys.Add("n", &RunUpload::Name);
        keys.Add("tId", &RunUpload::Track);
        keys.Add("tT", &RunUpload::Time);
        keys.AddAs<PackedMoves>("r", &RunUpload::Moves);
    }
};

// One entry of the array inside `RunUpload::Moves`. It needs its five members: one that is absent
// or does not parse refuses the whole run.
struct UploadedMove {
    Json::Text Time, Move, StartLane, Speed, ZPos;
    JSON_RECORD(UploadedMove) {
        keys.Add("t", &UploadedMove::Time);
        keys.Add("m", &UploadedMove::Move);
        keys.Add("sl", &UploadedMove::StartLane);
        keys.Add("sp", &UploadedMove::Speed);
        keys.Add("zp", &UploadedMove::ZPos);
    }
};

// The part of a user's saved record that the rankings need; `RankedPlayers` reads it out of each
// record.
struct SavedStanding {
    Json::Text Name;
    std::int64_t Points = 0;
    std::int64_t WeeklyPoints = 0;
    JSON_RECORD(SavedStanding) {
        keys.Add("n", &SavedStanding::Name);
        keys.AddAs<Json::Signed>("rPs", &SavedStanding::Points);
        keys.AddAs<Json::Signed>("wRPs", &SavedStanding::WeeklyPoints);
    }
};

struct SeededPlayer {
    Json::Text Id, Name, CountryCode;
    std::int64_t Points = 0;
    std::int64_t WeeklyPoints = 0;
    JSON_RECORD(SeededPlayer) {
        keys.Add("id", &SeededPlayer::Id);
        keys.Add("n", &SeededPlayer::Name);
        keys.Add("cc", &SeededPlayer::CountryCode);
        keys.AddAs<Json::Signed>("ps", &SeededPlayer::Points);
        keys.AddAs<Json::Signed>("wps", &SeededPlayer::WeeklyPoints);
    }
};

// Serves twice: as an item of a player's claim, and to find the id in a reward posted to
// `/control/weekly-reward`.
struct ClaimedTournament {
    Json::Text TournamentId;
    JSON_RECORD(ClaimedTournament) { keys.Add("tId", &ClaimedTournament::TournamentId); }
};

struct RewardClaimBody {
    Json::List<ClaimedTournament> Claims;
    JSON_RECORD(RewardClaimBody) { keys.Add("rRs", &RewardClaimBody::Claims); }
};

// Turns a format error into an empty result, so that each caller chooses its own answer to bad
// input. Other exceptions pass through.
template <class T>
std::optional<T> TryRead(const std::string& json) {
    try {
        return Json::ReadOutside<std::optional<T>>(json, "A request");
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

// Parses a whole number that must fill the text up to its end: "12" gives 12, while "12x" stops at
// 2 of 3 characters and gives nothing. Empty text and numbers beyond 64 bits make `stoll` throw,
// which also gives nothing.
std::optional<std::int64_t> Whole(const Json::Text& text) {
    try {
        size_t end = 0;
        const std::int64_t value = text ? std::stoll(*text, &end) : 0;
        if (!text || end != text->size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A finite number: what is not one would not read back as content.
std::optional<float> Real(const Json::Text& text) {
    try {
        size_t end = 0;
        const float value = text ? std::stof(*text, &end) : 0;
        // `stof` accepts "nan" and "inf" as numbers, hence the test for a finite value. A number
        // too large for a float throws instead and ends in the handler below.
        if (!text || end != text->size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Every move that a racer's recording may hold, as the game's flags.
constexpr int KnownMoves = static_cast<int>(Brisklane::MoveActions::All | Brisklane::MoveActions::SpeedChange |
                                            Brisklane::MoveActions::Crash | Brisklane::MoveActions::Overdrive);

/// What a racer can do: run between the slowest and the fastest race speed, so that no race finishes before its track's
/// length at the fastest, and no move lies further down the track than the fastest racer is by its time (a frame's run
/// ahead, for the frame that it was recorded in).
constexpr float SlowestRacer = Brisklane::CharacterPathKinematics::MinimumRaceSpeed;
constexpr float FastestRacer = Brisklane::CharacterPathKinematics::MaximumRaceSpeed;
// One frame at 60 frames a second, the head start that `OnRaceRun` grants a move's position over
// its time.
constexpr float FrameSeconds = 1.0f / 60;

// Allows 0.01 beyond either end, so that a speed rounded on its way through text still passes.
bool IsRaceSpeed(float speed) {
    return speed >= SlowestRacer - 0.01f && speed <= FastestRacer + 0.01f;
}

// The signature is the hash of user id, timestamp and secret, joined in that order, and must match
// exactly. Uploads and rankings pass different secrets. An empty id or timestamp fails before the
// hash is compared.
bool IsSignedBy(const std::string& userId, const std::string& timestamp, const std::string& signature,
                const std::string& secret) {
    return !userId.empty() && !timestamp.empty() &&
           signature == Enterprise::CryptoUtils::Sha1(userId + timestamp + secret);
}

// Leaves the HTTP status alone, so a `responseCode` of 400 in the body still travels as a
// successful HTTP reply. `Refuse` is for answers whose HTTP status itself must tell of the
// failure.
void Reply(Response& response, std::string json) {
    response.set_content(std::move(json), "application/json");
}

void Refuse(Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason + "\n", "text/plain");
}

// One line of a ranking as the game reads it. The keys are close: "ps" holds the points and "p"
// the place.
struct RankingEntry {
    Json::Text Id, Name, CountryCode;
    std::int64_t Points = 0;
    std::int64_t Rank = 0;
    JSON_RECORD(RankingEntry) {
        keys.Add("id", &RankingEntry::Id);
        keys.Add("n", &RankingEntry::Name);
        keys.Add("cc", &RankingEntry::CountryCode);
        keys.AddAs<Json::Signed>("ps", &RankingEntry::Points);
        keys.AddAs<Json::Signed>("p", &RankingEntry::Rank);
    }
};

// The global list holds all ranked players, the local one those of the backend's own country. Each
// percentage belongs to the user who asks, and stays 0 if that user is not in the list.
struct AllTimeRankings {
    double GlobalPercentage = 0;
    std::vector<RankingEntry> Global;
    double LocalPercentage = 0;
    std::vector<RankingEntry> Local;
    JSON_RECORD(AllTimeRankings) {
        keys.AddAs<Json::Amount>("gP", &AllTimeRankings::GlobalPercentage);
        keys.Add("g", &AllTimeRankings::Global);
        keys.AddAs<Json::Amount>("cP", &AllTimeRankings::LocalPercentage);
        keys.Add("c", &AllTimeRankings::Local);
    }
};

struct WeeklyRankings {
    double GlobalPercentage = 0;
    std::vector<RankingEntry> Global;
    JSON_RECORD(WeeklyRankings) {
        keys.AddAs<Json::Amount>("gP", &WeeklyRankings::GlobalPercentage);
        keys.Add("g", &WeeklyRankings::Global);
    }
};

struct RankingLists {
    AllTimeRankings AllTime;
    WeeklyRankings Weekly;
    JSON_RECORD(RankingLists) {
        keys.Add("ALL_TIME", &RankingLists::AllTime);
        keys.Add("WEEKLY", &RankingLists::Weekly);
    }
};

/// Ranks the players by their points, best first, and tells where `userId` stands as a share of them.
std::pair<std::vector<RankingEntry>, double> Rank(std::vector<LocalBackend::RankedPlayer> players,
                                                  std::int64_t LocalBackend::RankedPlayer::* points,
                                                  const std::string& userId) {
    // Equal points rank by id, so that a list always comes out the same.
    std::ranges::sort(players, [points](const auto& a, const auto& b) {
        // The member pointer lets one function rank by all-time or by weekly points. `players` is
        // a copy, so sorting it leaves the caller's order alone.
        return a.*points != b.*points ? a.*points > b.*points : a.Id < b.Id;
    });
    std::vector<RankingEntry> entries;
    double percentage = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const auto& player = players[i];
        // Places count from 1 and are not shared: two players with equal points get successive
        // places.
        entries.push_back(
            {player.Id, player.Name, player.CountryCode, player.*points, static_cast<std::int64_t>(i + 1)});
        // Second of 8 players gives 100 * 2 / 8 = 25, and the last gives 100, so a smaller share
        // is better.
        if (player.Id == userId) percentage = 100.0 * static_cast<double>(i + 1) / static_cast<double>(players.size());
    }
    return {std::move(entries), percentage};
}

} // namespace

// Replaces the earlier seed as a whole; an empty list clears it. The lock is taken here, so the
// control route calls this without holding it.
void LocalBackend::SeedRankings(std::vector<RankedPlayer> players) {
    std::scoped_lock lock(_mutex);
    _rankedPlayers = std::move(players);
}

void LocalBackend::AddWeeklyReward(std::string tournamentId, std::string claimJson) {
    std::scoped_lock lock(_mutex);
    // Adding a tournament again replaces its claim and empties the list of claimers, so that users
    // who had claimed it are offered it once more.
    _weeklyRewards[std::move(tournamentId)] = WeeklyReward{std::move(claimJson), {}};
}

// A non-empty reply takes the place of the computed rankings until an empty one is set. It must
// hold an object in braces, because `OnRankings` cuts out what lies between them; the control
// route checks this before it calls.
void LocalBackend::SetRankingsReply(std::string replyJson) {
    std::scoped_lock lock(_mutex);
    _rankingsReply = std::move(replyJson);
}

// The body is kept without a check, and `OnRewardClaim` sends it as it stands. Setting an empty
// one brings back the normal handling of claims.
void LocalBackend::SetClaimReply(std::string body) {
    std::scoped_lock lock(_mutex);
    _claimReply = std::move(body);
}

// Counts the entries under `BotRuns` in the race world, after expanding and flattening that
// content, so the number follows the game's own data.
int LocalBackend::GameRaceTracks() {
    Engine::ContentFiles files;
    const Engine::ContentFiles::Place place = files.Locate("Worlds/Race");
    if (!place.File) throw std::runtime_error("the game's content has no race world");
    return static_cast<int>(files.Flattened(files.Expanded(place))["BotRuns"].Items().size());
}

// Returns copies made under the lock, so the caller may sort or format them after the lock is
// released.
std::vector<LocalBackend::RaceRun> LocalBackend::RaceRuns(int track) const {
    std::scoped_lock lock(_mutex);
    std::vector<RaceRun> runs;
    std::ranges::copy_if(_raceRuns, std::back_inserter(runs),
                         [track](const RaceRun& run) { return run.Track == track; });
    return runs;
}

std::string LocalBackend::ExportRaceRuns(int track) const {
    std::vector<RaceRun> runs = RaceRuns(track);
    // A higher index is a faster run.
    std::ranges::sort(runs, [](const RaceRun& a, const RaceRun& b) {
        // Times of 62000, 61000 and 60000 come out in that order. Equal times are ordered by user
        // id, which also settles which of them is kept below.
        return a.TimeMs != b.TimeMs ? a.TimeMs > b.TimeMs : a.UserId < b.UserId;
    });
    std::string text = fmt::format(
        "# Recorded on track {}, slowest first; written by the local backend.\ntype: BotRuns\nRuns:\n", track);
    for (size_t index = 0; index < runs.size(); ++index) {
        const RaceRun& run = runs[index];
        // Two runs to the same millisecond are one opponent to race against, not two.
        const auto isSame = [&](const RaceRun& other) { return other.TimeMs == run.TimeMs; };
        // Compares with the runs before this one only, so the first of several equal times is
        // written: 62000, 61000, 61000 gives two entries.
        if (std::any_of(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(index), isSame)) continue;
        text += fmt::format("  - Stage: {}\n    Time: {}\n    RecordedMoves:\n", run.Track, run.TimeMs);
        // Moves were stored in order of time, so the loop can stop at the first late one. Move
        // times are seconds and the run's time is milliseconds: a move at 61.5 becomes 61500 and
        // ends a run of 61000.
        for (const Move& move : run.Moves) {
            // What the racer did after the finish line, in the outro, a bot never replays.
            if (static_cast<double>(move.Time) * 1000 > static_cast<double>(run.TimeMs)) break;
            // Doubled braces print as single ones, which makes each move an inline YAML map.
            text += fmt::format("      - {{Time: {}, Move: {}, StartLane: {}, Speed: {}, ZPos: {}}}\n", move.Time,
                                move.Action, move.StartLane, move.Speed, move.ZPos);
        }
    }
    return text;
}

// The handlers hold a plain pointer to this object, so it must outlive the serving of requests.
// The server may run handlers on several threads, which is why shared state is reached under
// `_mutex`.
void LocalBackend::AddRaceRoutes() {
    _server->Post("/rest/qv/v1/runs/([^/]+)/", std::bind_front(&LocalBackend::OnRaceRun, this));
    _server->Get("/rest/apps/rankings/v1/users", std::bind_front(&LocalBackend::OnRankings, this));
    _server->Post("/rest/apps/rankings/v1/users", std::bind_front(&LocalBackend::OnRewardClaim, this));

    _server->Post("/control/rankings", [this](const Request& request, Response& response) {
        const auto players = TryRead<std::vector<SeededPlayer>>(request.body);
        // An empty array is valid and clears the seeded players; absent texts become empty
        // strings.
        if (!players) return Refuse(response, 400, "The body must be an array of players");
        std::vector<RankedPlayer> seeded;
        for (const SeededPlayer& player : *players)
            seeded.push_back({player.Id.value_or(""), player.Name.value_or(""), player.CountryCode.value_or(""),
                              player.Points, player.WeeklyPoints});
        SeedRankings(std::move(seeded));
    });
    _server->Post("/control/weekly-reward", [this](const Request& request, Response& response) {
        const auto claim = TryRead<ClaimedTournament>(request.body);
        if (!claim || !claim->TournamentId) return Refuse(response, 400, "The body must be a reward claim with a tId");
        // Only the id is read out; the body is stored whole, so further members of the claim reach
        // the game unchanged.
        AddWeeklyReward(*claim->TournamentId, request.body);
    });
    _server->Post("/control/rankings-reply", [this](const Request& request, Response& response) {
        // A body that does not parse falls back to a null value, which is not an object, and is
        // refused like an array or a number.
        if (!request.body.empty() && !TryRead<Json::Value>(request.body).value_or(Json::Value()).IsObject())
            return Refuse(response, 400, "The body must be an object of the reply's members, or empty");
        SetRankingsReply(request.body);
    });
    _server->Post("/control/claim-reply", [this](const Request& request, Response&) { SetClaimReply(request.body); });
    _server->Get(R"(/control/runs/(\d+))", [this](const Request& request, Response& response) {
        const std::string number = request.matches[1];
        int track = -1;
        // The route admits digits only, but they may exceed an `int`: 99999999999 gives an error
        // here and ends as an unknown track.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), track);
        if (error != std::errc() || end != number.data() + number.size() || track >= *_options.Tracks)
            return Refuse(response, 404, "No such track");
        response.set_content(ExportRaceRuns(track), "text/yaml");
    });
}

// Gives the reason for a refusal, or nothing if the upload may go on. It changes
// `_uploadSignatures`, so the caller holds the lock and has already checked the signature.
std::optional<std::string> LocalBackend::RefusedUploadTime(const std::string& signature, const std::string& timestamp) {
    const std::int64_t now = NowMs();
    const std::int64_t window = std::chrono::milliseconds(UploadTimeWindow).count();
    // Drops signatures whose time has become stale. The check below would refuse them by their
    // time anyway, so forgetting them does not let them in again, and the map stays small.
    std::erase_if(_uploadSignatures, [&](const auto& used) { return used.second < now - window; });
    const auto time = Whole(timestamp);
    // With a window of 1000 ms and a present time of 5000, times from 4000 to 6000 pass, both ends
    // included.
    if (!time || *time < now - window || *time > now + window) return "The time is stale or to come";
    // `emplace` leaves an existing entry alone and reports it through `second`. The signature is
    // spent from here on, even if the run itself is refused later, so another try needs a new
    // timestamp.
    if (!_uploadSignatures.emplace(signature, *time).second) return "That signature has been used";
    return std::nullopt;
}

// Checks the signature and time, unpacks the run, checks each move, and stores the run as the last
// step. The lock is held throughout, and the request is remembered before the first check, so
// refused ones are included.
void LocalBackend::OnRaceRun(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    const std::string userId = request.matches[1];
    const std::string signature = request.get_param_value("s");
    const std::string timestamp = request.get_param_value("ts");
    if (!IsSignedBy(userId, timestamp, signature, _options.RaceRunSecret))
        return Refuse(response, 401, "Bad signature");
    // A real server takes each signed request once, and only near its own time.
    if (const auto refused = RefusedUploadTime(signature, timestamp)) return Refuse(response, 401, *refused);

    const auto upload = TryRead<RunUpload>(request.body);
    const auto track = upload ? Whole(upload->Track) : std::nullopt;
    const auto time = upload ? Whole(upload->Time) : std::nullopt;
    // The upload is nested: the body is JSON, its "r" member is Base64, and the decoded text is
    // again a JSON array. Each stage runs only if the one before gave a value, so one check below
    // covers them.
    const auto moves = upload && upload->Moves ? Enterprise::CryptoUtils::FromBase64(*upload->Moves) : std::nullopt;
    const auto recorded = moves ? TryRead<std::vector<UploadedMove>>(*moves) : std::nullopt;
    // The track is compared as a 64-bit number before it is cast to `int`, so a huge one cannot
    // wrap into the valid range.
    if (!track || !time || !recorded || *track < 0 || *track >= *_options.Tracks)
        return Reply(response, R"({"responseCode":400})");
    // A race that the game ran: it records its start's move in its first frame, and it reached the finish line.
    const double fastestMs = RaceTrackLength / FastestRacer * 1000;
    // For a track of 900 and a top speed of 30, the least time would be 30000 ms, and 29999 would
    // be refused.
    if (recorded->empty() || static_cast<double>(*time) < fastestMs) return Reply(response, R"({"responseCode":400})");

    // Filled move by move but kept local until the last one has passed, so a refused upload leaves
    // no partial run behind.
    RaceRun run{
        .UserId = userId, .Name = upload->Name.value_or(""), .Track = static_cast<int>(*track), .TimeMs = *time};
    // Each move is compared with the one accepted before it; equal times pass, and the first may
    // not lie before 0.
    for (const UploadedMove& move : *recorded) {
        const auto t = Real(move.Time), speed = Real(move.Speed), z = Real(move.ZPos);
        const auto action = Whole(move.Move), lane = Whole(move.StartLane);
        if (!t || !speed || !z || !action || !lane) return Reply(response, R"({"responseCode":400})");
        // What the game's content takes of a recorded run: moves in order, on the road, of the moves there are; and
        // what a racer can do, in the race and in its outro beyond the finish line, which the bots do not replay.
        const bool inOrder = *t >= (run.Moves.empty() ? 0 : run.Moves.back().Time);
        const bool onRoad = *lane >= 0 && *lane < Brisklane::BotRuns::Lanes;
        // At a top speed of 30, a move at 2 seconds may lie up to 30 * (2 + 1/60) = 60.5 along the
        // track.
        const bool reachable = *z >= 0 && *z <= FastestRacer * (*t + FrameSeconds) && IsRaceSpeed(*speed);
        // One bit outside `KnownMoves` is enough to refuse the move. The inverted mask widens to
        // 64 bits with its sign, so negative and oversized actions fail too, and the cast to `int`
        // below loses nothing.
        if (!inOrder || !onRoad || !reachable || (*action & ~KnownMoves) != 0)
            return Reply(response, R"({"responseCode":400})");
        run.Moves.push_back({*t, static_cast<int>(*action), static_cast<int>(*lane), *speed, *z});
    }
    _raceRuns.push_back(std::move(run));
    Reply(response, R"({"responseCode":200})");
}

// Joins the seeded players with the users who have saved records. It takes no lock, so the caller
// must hold `_mutex`. A record that does not read as a standing is left out, and saved users count
// as players of the local country.
std::vector<LocalBackend::RankedPlayer> LocalBackend::RankedPlayers() const {
    std::vector<RankedPlayer> players = _rankedPlayers;
    for (const auto& [userId, record] : _recordsByUser) {
        const auto standing = TryRead<SavedStanding>(record);
        if (standing)
            players.push_back(
                {userId, standing->Name.value_or(""), _options.LocalCountry, standing->Points, standing->WeeklyPoints});
    }
    return players;
}

// Answers with the posted reply if there is one, otherwise with lists computed afresh from the
// current players, plus the rewards that this user can still claim.
void LocalBackend::OnRankings(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    const std::string userId = request.get_param_value("uid");
    if (!IsSignedBy(userId, request.get_param_value("t"), request.get_param_value("s"), _options.RankingsSecret))
        return Refuse(response, 401, "Bad signature");
    if (!_rankingsReply.empty()) {
        // The members as they were posted, between the object's own braces.
        const std::string_view members(_rankingsReply);
        const std::size_t open = members.find('{'), close = members.rfind('}');
        // `{"a":1}` becomes `"a":1` and joins the response code after a comma. For `{ }` only
        // blanks remain, and the comma is left out, since it would break the JSON. The view points
        // into `_rankingsReply`, which the held lock keeps unchanged.
        const std::string_view inside = members.substr(open + 1, close - open - 1);
        return Reply(response,
                     fmt::format(R"({{"responseCode":200{}{}}})",
                                 inside.find_first_not_of(" \t\r\n") == std::string_view::npos ? "" : ",", inside));
    }

    const std::vector<RankedPlayer> players = RankedPlayers();
    std::vector<RankedPlayer> local;
    std::ranges::copy_if(players, std::back_inserter(local),
                         [this](const RankedPlayer& player) { return player.CountryCode == _options.LocalCountry; });
    RankingLists lists;
    // `Rank` works on its own copy, so the same players can be ranked again by weekly points
    // below.
    std::tie(lists.AllTime.Global, lists.AllTime.GlobalPercentage) = Rank(players, &RankedPlayer::Points, userId);
    std::tie(lists.AllTime.Local, lists.AllTime.LocalPercentage) = Rank(local, &RankedPlayer::Points, userId);
    std::tie(lists.Weekly.Global, lists.Weekly.GlobalPercentage) = Rank(players, &RankedPlayer::WeeklyPoints, userId);

    std::string claims;
    // Stored claims are joined as raw JSON, with a comma before each but the first. If nothing is
    // left to claim, the reply has no "rRs" member at all.
    for (const auto& [id, reward] : _weeklyRewards)
        if (std::ranges::count(reward.ClaimedBy, userId) == 0) claims += (claims.empty() ? "" : ",") + reward.Claim;
    Reply(response, fmt::format(R"({{"responseCode":200,"rM":{}{}}})", Json::Serialize(lists),
                                claims.empty() ? "" : R"(,"rRs":[)" + claims + "]"));
}

void LocalBackend::OnRewardClaim(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    const std::string userId = request.get_param_value("uid");
    if (!IsSignedBy(userId, request.get_param_value("t"), request.get_param_value("s"), _options.RankingsSecret))
        return Refuse(response, 401, "Bad signature");
    // A posted reply ends the handling here: the claim is not recorded, so the reward is offered
    // again with the next rankings.
    if (!_claimReply.empty()) return response.set_content(_claimReply, "application/json");
    const auto body = TryRead<RewardClaimBody>(request.body);
    if (!body) return Reply(response, R"({"responseCode":400})");
    // A body without a list counts as a claim of nothing and still succeeds.
    for (const ClaimedTournament& claim : body->Claims.value_or(std::vector<ClaimedTournament>{})) {
        // A missing or unknown id leads to the end iterator and is passed over without an error.
        const auto reward = claim.TournamentId ? _weeklyRewards.find(*claim.TournamentId) : _weeklyRewards.end();
        // The count keeps a user from being entered twice, so repeating a claim changes nothing
        // and gets the same reply.
        if (reward != _weeklyRewards.end() && std::ranges::count(reward->second.ClaimedBy, userId) == 0)
            reward->second.ClaimedBy.push_back(userId);
    }
    Reply(response, R"({"responseCode":200})");
}

} // namespace Korvalen::Tools
