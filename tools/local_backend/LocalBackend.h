#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Korvalen::Tools {

/// A stand-in for the game's servers, on the loopback interface: player state, coupons, static files, the game wall's
/// tracking, race uploads, rankings and weekly rewards.
/// It keeps everything in memory and serves from threads of its own until it is destroyed.
class LocalBackend {
public:
    struct Options {
        int Port = 0; ///< 0 picks a free one.
        std::string PlayerStateSecret;
        std::string CouponSecret;
        std::string RaceRunSecret;
        std::string RankingsSecret;
        /// The country whose players make up the local rankings; players who only saved count as from here.
        std::string LocalCountry = "GB";
        std::filesystem::path StaticFolder; ///< Served under /static/ when set.
        /// What the server's clock reads as it starts, in Unix milliseconds; it runs on in real time from there. Unset,
        /// it is the machine's clock.
        std::optional<std::int64_t> StartTimeMs;
        /// The race tracks that an upload may name, from 0; unset, as many as the game's race world has.
        std::optional<int> Tracks;
    };

    /// The length of each of the game's race tracks, ten blocks: no race finishes sooner than this takes the fastest
    /// racer.
    static constexpr double RaceTrackLength = 800;
    /// How far a race upload's time may lie from the server's clock, either way.
    static constexpr std::chrono::minutes UploadTimeWindow{60};

    /// A request as it arrived, with the body already unpacked.
    struct ReceivedRequest {
        std::string Method;
        std::string Path;
        std::map<std::string, std::string> Query;
        std::string UserAgent;
        std::string Body;
        bool WasGzipped = false;
    };

    /// A player that the rankings list besides those who have saved.
    struct RankedPlayer {
        std::string Id;
        std::string Name;
        std::string CountryCode;
        std::int64_t Points = 0;
        std::int64_t WeeklyPoints = 0;
    };

    /// One recorded move of an uploaded race.
    struct Move {
        float Time = 0;
        int Action = 0;
        int StartLane = 0;
        float Speed = 0;
        float ZPos = 0;
    };

    /// An uploaded race, with its moves decoded.
    struct RaceRun {
        std::string UserId;
        std::string Name;
        int Track = 0;
        std::int64_t TimeMs = 0;
        std::vector<Move> Moves;
    };

    explicit LocalBackend(Options options);
    ~LocalBackend();

    /// "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    /// How many tracks the game's race world has, from its content.
    static int GameRaceTracks();

    /// Answers saves with 406 or 409 and `recordJson` (may be empty) until the game sends an overwriting save.
    void SetConflict(int responseCode, std::string recordJson);
    /// Attaches an adjustment to every accepted save until the game reports that it has been granted. The text goes as
    /// it stands (any JSON: null, a list, an object without its id), for a server that sends what no adjustment of its
    /// own would hold.
    void SetAdjustment(std::string adjustmentJson);
    /// Makes `code` redeemable, once per user, for a JSON array of reward packs. A user who asks again gets the same
    /// answer, since the first may not have reached them.
    void AddCoupon(const std::string& code, std::string rewardsJson);
    /// The next coupon that is redeemed is redeemed, but the connection breaks before the answer is through, as when an
    /// answer comes too late.
    void LoseNextCouponAnswer();
    /// Answers every coupon request with `body` as it stands, with HTTP status 200 (any text: another code, a reward
    /// twice, null, a document cut short), in place of the coupons' own answers; an empty text answers from the coupons
    /// again. For a server that sends what no coupon of its own would hold.
    void SetCouponReply(std::string body);
    /// Answers the coupon `code` alone with `body` as it stands, as `SetCouponReply` does every code, before it and the
    /// coupons; an empty text answers that code as the others again. One launch may so meet a reply of its own at each
    /// code that it types.
    void SetCouponReply(const std::string& code, std::string body);
    /// Serves `contents` under /files/NAME and returns that address.
    std::string PutFile(const std::string& name, std::string contents);

    /// Replaces the players that the rankings list besides those who have saved.
    void SeedRankings(std::vector<RankedPlayer> players);
    /// Hands the reward claim `claimJson` out with every rankings reply to each player until that player's claim names
    /// `tournamentId`; adding it again hands it out afresh.
    void AddWeeklyReward(std::string tournamentId, std::string claimJson);
    /// Answers every rankings request with the members of `replyJson`, an object, as they stand (the rankings "rM",
    /// the claims "rRs", or anything else), in place of the players ranked and the weekly rewards; an empty text ranks
    /// them again. For a server that sends what no list of its own would hold.
    void SetRankingsReply(std::string replyJson);
    /// Answers every claim of a weekly reward with `body` as it stands (another code, null, a document cut short), and
    /// takes none of the claims, as a server that failed; an empty text takes them and answers 200 again.
    void SetClaimReply(std::string body);
    std::vector<RaceRun> RaceRuns(int track) const;
    /// The runs of a track as the game's content: a list of bot runs, slowest first.
    std::string ExportRaceRuns(int track) const;
    /// The server's clock, in Unix milliseconds.
    std::int64_t NowMs() const;

    std::optional<std::string> StoredRecord(const std::string& userId) const;
    /// The latest requests to the player-state, coupon and /files/ endpoints, oldest first.
    std::vector<ReceivedRequest> Requests() const;

private:
    struct Conflict {
        int ResponseCode = 0;
        std::string Record;
    };
    struct Coupon {
        std::string Rewards;
        std::vector<std::string> RedeemedBy;
    };
    struct WeeklyReward {
        std::string Claim;
        std::vector<std::string> ClaimedBy;
    };

    void AddGameRoutes();
    void AddControlRoutes();
    void AddRaceRoutes();
    void OnPlayerState(const httplib::Request& request, httplib::Response& response);
    void OnCoupon(const httplib::Request& request, httplib::Response& response);
    void OnTracking(const httplib::Request& request, httplib::Response& response);
    void OnFile(const httplib::Request& request, httplib::Response& response);
    void OnRaceRun(const httplib::Request& request, httplib::Response& response);
    void OnRankings(const httplib::Request& request, httplib::Response& response);
    void OnRewardClaim(const httplib::Request& request, httplib::Response& response);
    /// The seeded players and those who have saved.
    std::vector<RankedPlayer> RankedPlayers() const;
    /// Why an upload of that signature and time cannot be taken, or nothing; takes the signature when it can.
    std::optional<std::string> RefusedUploadTime(const std::string& signature, const std::string& timestamp);
    void Remember(const httplib::Request& request);

    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _recordsByUser;
    std::map<std::string, Coupon> _coupons;
    std::map<std::string, std::string> _files;
    std::optional<Conflict> _conflict;
    std::string _adjustment;
    bool _losesNextCouponAnswer = false;
    std::string _couponReply;
    std::map<std::string, std::string> _couponRepliesByCode;
    std::vector<ReceivedRequest> _requests;
    std::vector<RankedPlayer> _rankedPlayers;
    std::map<std::string, WeeklyReward> _weeklyRewards;
    std::string _rankingsReply;
    std::string _claimReply;
    std::vector<RaceRun> _raceRuns;
    /// The signatures of the uploads taken, by their times, for as long as those times are within the window.
    std::map<std::string, std::int64_t> _uploadSignatures;
    std::int64_t _startMs = 0;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
};

} // namespace Korvalen::Tools
