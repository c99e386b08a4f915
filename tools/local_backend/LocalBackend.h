#pragma once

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

/// A stand-in for the game's servers, on the loopback interface: player state, coupons, static files and the game
/// wall's tracking.
/// It keeps everything in memory and serves from threads of its own until it is destroyed.
class LocalBackend {
public:
    struct Options {
        int Port = 0; ///< 0 picks a free one.
        std::string PlayerStateSecret;
        std::string CouponSecret;
        std::filesystem::path StaticFolder; ///< Served under /static/ when set.
    };

    /// A request as it arrived, with the body already unpacked.
    struct ReceivedRequest {
        std::string Method;
        std::string Path;
        std::map<std::string, std::string> Query;
        std::string UserAgent;
        std::string Body;
        bool WasGzipped = false;
    };

    explicit LocalBackend(Options options);
    ~LocalBackend();

    /// "http://127.0.0.1:PORT"
    std::string BaseUrl() const;

    /// Answers saves with 406 or 409 and `recordJson` (may be empty) until the game sends an overwriting save.
    void SetConflict(int responseCode, std::string recordJson);
    /// Attaches an adjustment to every accepted save until the game reports that it has been granted.
    void SetAdjustment(std::string adjustmentJson);
    /// Makes `code` redeemable, once per user, for a JSON array of reward packs. A user who asks again gets the same
    /// answer, since the first may not have reached them.
    void AddCoupon(const std::string& code, std::string rewardsJson);
    /// The next coupon that is redeemed is redeemed, but the connection breaks before the answer is through, as when an
    /// answer comes too late.
    void LoseNextCouponAnswer();
    /// Serves `contents` under /files/NAME and returns that address.
    std::string PutFile(const std::string& name, std::string contents);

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

    void AddGameRoutes();
    void AddControlRoutes();
    void OnPlayerState(const httplib::Request& request, httplib::Response& response);
    void OnCoupon(const httplib::Request& request, httplib::Response& response);
    void OnTracking(const httplib::Request& request, httplib::Response& response);
    void OnFile(const httplib::Request& request, httplib::Response& response);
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
    std::vector<ReceivedRequest> _requests;
};

} // namespace Korvalen::Tools
