/*
 * Runs an embedded HTTP server that answers game requests from state which tests or tools set up
 * beforehand. The constructor registers the routes, binds the port and only then starts the
 * listening thread. Game handlers log the request, check its signature where the route has one,
 * and answer from maps and settings guarded by one mutex. The /control/ routes change or read that
 * same state through the public methods, so a separate process can do what the owner of the object
 * does. The mutex is not recursive: handlers that hold it must not call public methods that lock
 * it.
 */
#include "local_backend/LocalBackend.h"

#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/io/CryptoUtils.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <stdexcept>

namespace Korvalen::Tools {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* Loopback = "127.0.0.1";
// 4 << 20 is 4,194,304 bytes, or 4 MiB; the server turns away longer bodies before a handler sees
// them.
constexpr std::size_t MaxBodyBytes = 4 << 20;
constexpr std::size_t MaxRememberedRequests = 1000;

// The signature in "s" must equal the SHA-1 of "uid", "t" and the secret joined in that order with
// no separator. A missing parameter reads as empty text, so the check on the user id also turns
// away requests that carry no "uid".
bool IsSigned(const Request& request, const std::string& secret) {
    const std::string userId = request.get_param_value("uid");
    return !userId.empty() && request.get_param_value("s") ==
                                  Enterprise::CryptoUtils::Sha1(userId + request.get_param_value("t") + secret);
}

/// Reads any JSON object, and keeps its "id".
struct Object {
    Json::Text Id;
    JSON_RECORD(Object) { keys.Add("id", &Object::Id); }
};

// Turns a FormatError into an empty result, so handlers can test the shape of a body with a plain
// condition. Other exceptions pass through.
template <class T>
std::optional<T> TryRead(const std::string& json) {
    try {
        return Json::ReadOutside<std::optional<T>>(json, "A request");
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

/// The game reads the outcome from the body, so these replies all travel with HTTP status 200.
void Reply(Response& response, int responseCode, std::string_view key = {}, std::string_view json = {}) {
    // `json` is pasted in unquoted and unchecked, so it must already be JSON text. With 409, "u"
    // and {"id":"7"} the body is {"responseCode":409,"u":{"id":"7"}}; with empty `json` the member
    // is left out and {"responseCode":409} remains.
    const std::string member = json.empty() ? "" : fmt::format(R"(,"{}":{})", key, json);
    response.set_content(fmt::format(R"({{"responseCode":{}{}}})", responseCode, member), "application/json");
}

/// Whether `text` is one JSON document, of any kind.
bool IsJson(const std::string& text) {
    try {
        Json::ReadOutside<Json::Value>(text, "A control's body");
        return true;
    } catch (const Engine::FormatError&) {
        return false;
    }
}

// Unlike Reply, this sets the HTTP status itself, for failures outside the game's own response
// codes, such as a bad signature or a missing file.
void Refuse(Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason + "\n", "text/plain");
}

} // namespace

LocalBackend::LocalBackend(Options options)
    : _options(std::move(options)), _server(std::make_unique<httplib::Server>()) {
    _server->set_payload_max_length(MaxBodyBytes);
    // An idle connection holds up the destructor.
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(1);
    if (!_options.StaticFolder.empty() && !_server->set_mount_point("/static", _options.StaticFolder.string()))
        throw std::runtime_error(fmt::format("{} is not a folder", _options.StaticFolder.string()));
    // `_started` was already set by its member initializer, so NowMs() counts from about this
    // moment.
    _startMs = _options.StartTimeMs.value_or(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    // Tests whether a value was given, not its size: an explicit 0 is kept.
    if (!_options.Tracks) _options.Tracks = GameRaceTracks();
    AddGameRoutes();
    AddControlRoutes();
    AddRaceRoutes();

    // Binding happens here, not on the thread, so a failure reaches the caller as an exception and
    // BaseUrl() knows the real port at once. bind_to_any_port returns the port it picked or a
    // negative number; a failed bind_to_port is mapped to -1 so that one check covers both.
    if (_options.Port == 0)
        _options.Port = _server->bind_to_any_port(Loopback);
    else if (!_server->bind_to_port(Loopback, _options.Port))
        _options.Port = -1;
    if (_options.Port < 0) throw std::runtime_error("cannot listen on that port");

    // Starts last because the handlers use the options and routes set above, and because a throw
    // before this point leaves no running thread to join.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A server that has not started yet would miss a request to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

LocalBackend::~LocalBackend() {
    // stop() makes listen_after_bind() return, which lets join() finish. The join must come before
    // the members go, since the handlers use them through `this`.
    _server->stop();
    _thread.join();
}

std::int64_t LocalBackend::NowMs() const {
    // The steady clock keeps the result from jumping when the machine's clock is changed. With a
    // start of 1000, the result 2.5 seconds later is 3500.
    const auto elapsed = std::chrono::steady_clock::now() - _started;
    return _startMs + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::string LocalBackend::BaseUrl() const {
    return fmt::format("http://{}:{}", Loopback, _options.Port);
}

void LocalBackend::SetConflict(int responseCode, std::string recordJson) {
    std::scoped_lock lock(_mutex);
    _conflict = Conflict{responseCode, std::move(recordJson)};
}

void LocalBackend::SetAdjustment(std::string adjustmentJson) {
    std::scoped_lock lock(_mutex);
    _adjustment = std::move(adjustmentJson);
}

void LocalBackend::AddCoupon(const std::string& code, std::string rewardsJson) {
    std::scoped_lock lock(_mutex);
    // Adding a code again replaces its rewards and also empties its list of users who redeemed it.
    _coupons[code] = Coupon{std::move(rewardsJson), {}};
}

void LocalBackend::LoseNextCouponAnswer() {
    std::scoped_lock lock(_mutex);
    _losesNextCouponAnswer = true;
}

void LocalBackend::SetCouponReply(std::string body) {
    std::scoped_lock lock(_mutex);
    _couponReply = std::move(body);
}

void LocalBackend::SetCouponReply(const std::string& code, std::string body) {
    std::scoped_lock lock(_mutex);
    if (body.empty())
        _couponRepliesByCode.erase(code);
    else
        _couponRepliesByCode[code] = std::move(body);
}

std::string LocalBackend::PutFile(const std::string& name, std::string contents) {
    std::scoped_lock lock(_mutex);
    _files[name] = std::move(contents);
    // BaseUrl() takes no lock, so it can be called while the mutex is held.
    return BaseUrl() + "/files/" + name;
}

std::optional<std::string> LocalBackend::StoredRecord(const std::string& userId) const {
    std::scoped_lock lock(_mutex);
    const auto found = _recordsByUser.find(userId);
    if (found == _recordsByUser.end()) return std::nullopt;
    return found->second;
}

std::vector<LocalBackend::ReceivedRequest> LocalBackend::Requests() const {
    std::scoped_lock lock(_mutex);
    // Returns a copy, so the caller can walk the list while new requests arrive.
    return _requests;
}

void LocalBackend::AddGameRoutes() {
    _server->Post("/rest/qv/v2/users/", std::bind_front(&LocalBackend::OnPlayerState, this));
    _server->Post("/rest/coupons/v2/users/", std::bind_front(&LocalBackend::OnCoupon, this));
    _server->Get("/files/(.+)", std::bind_front(&LocalBackend::OnFile, this));
    // Where a configuration may send the game wall's impressions and clicks.
    _server->Post("/promo/(.+)", std::bind_front(&LocalBackend::OnTracking, this));
    _server->Get("/promo/(.+)", std::bind_front(&LocalBackend::OnTracking, this));
}

void LocalBackend::AddControlRoutes() {
    // The pattern admits only 406 and 409, so std::stoi below cannot fail. An empty body is
    // allowed and gives a conflict reply without a record.
    _server->Post("/control/conflict/(406|409)", [this](const Request& request, Response& response) {
        if (!request.body.empty() && !TryRead<Object>(request.body))
            return Refuse(response, 400, "The body must be a player record, or empty");
        SetConflict(std::stoi(request.matches[1]), request.body);
    });
    _server->Post("/control/adjustment", [this](const Request& request, Response& response) {
        if (!IsJson(request.body)) return Refuse(response, 400, "The body must be a JSON document");
        SetAdjustment(request.body);
    });
    _server->Post("/control/coupon/(.+)", [this](const Request& request, Response& response) {
        // Parsing only checks that the body is an array of objects; the original text is what gets
        // stored and later sent.
        if (!TryRead<std::vector<Object>>(request.body))
            return Refuse(response, 400, "The body must be an array of reward packs");
        AddCoupon(request.matches[1], request.body);
    });
    _server->Post("/control/coupon-answer/lost", [this](const Request&, Response&) { LoseNextCouponAnswer(); });
    _server->Post("/control/coupon-reply", [this](const Request& request, Response&) { SetCouponReply(request.body); });
    _server->Post("/control/coupon-reply/(.+)",
                  [this](const Request& request, Response&) { SetCouponReply(request.matches[1], request.body); });
    _server->Get("/control/requests", [this](const Request&, Response& response) {
        std::string lines;
        for (const ReceivedRequest& received : Requests()) {
            std::string query;
            // The map orders parameters by key, so they may be listed in another order than they
            // were sent: b=2&a=1 becomes ?a=1&b=2.
            for (const auto& [key, value] : received.Query) query += (query.empty() ? "?" : "&") + key + "=" + value;
            lines += received.Method + " " + received.Path + query + " " + received.Body + "\n";
        }
        response.set_content(lines, "text/plain");
    });
    _server->Get("/control/record/(.+)", [this](const Request& request, Response& response) {
        const auto record = StoredRecord(request.matches[1]);
        if (!record) return Refuse(response, 404, "That user has not saved");
        response.set_content(*record, "application/json");
    });
}

void LocalBackend::OnPlayerState(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    // Logged before any check, so refused requests show up in Requests() too.
    Remember(request);
    if (!IsSigned(request, _options.PlayerStateSecret)) return Refuse(response, 401, "Bad signature");
    if (!TryRead<Object>(request.body)) return Reply(response, 400);

    const std::string mode = request.get_param_value("fOM");
    // These modes lift the conflict before it is tested, so the overwriting save itself is stored
    // and answered with 200. There is one conflict for the whole server, so such a save from any
    // user lifts it for all.
    if (mode == "NEW" || mode == "MASTER" || mode == "RESTORED") _conflict.reset();
    // Cleared before the reply is built, so the save that reports the grant does not get the
    // adjustment again. This holds even if a conflict then turns that save down.
    if (mode == "ADJUSTED") _adjustment.clear();
    // A save that meets a conflict is not stored; the user's earlier record stays as it was.
    if (_conflict) return Reply(response, _conflict->ResponseCode, "u", _conflict->Record);

    _recordsByUser[request.get_param_value("uid")] = request.body;
    Reply(response, 200, "aD", _adjustment);
}

void LocalBackend::OnCoupon(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    if (!IsSigned(request, _options.CouponSecret)) return Refuse(response, 401, "Bad signature");
    const auto body = TryRead<Object>(request.body);
    // Prepared replies come first, the one for this code ahead of the general one. They return
    // before the coupon lookup, so they redeem nothing and leave a pending lost answer pending.
    if (body && body->Id)
        if (const auto own = _couponRepliesByCode.find(*body->Id); own != _couponRepliesByCode.end())
            return response.set_content(own->second, "application/json");
    // Comes before the check of the body, so a request without a usable id gets this reply as
    // well.
    if (!_couponReply.empty()) return response.set_content(_couponReply, "application/json");
    if (!body || !body->Id) return Reply(response, 400);

    const auto found = _coupons.find(*body->Id);
    if (found == _coupons.end()) return Reply(response, 404);
    Coupon& coupon = found->second;
    const std::string userId = request.get_param_value("uid");
    // The user is recorded before the answer may be lost, so a retry finds the coupon redeemed and
    // still gets the rewards. The list does not turn anyone away; the count only prevents double
    // entries.
    if (std::ranges::count(coupon.RedeemedBy, userId) == 0) coupon.RedeemedBy.push_back(userId);
    // Reads and clears the flag in one step, so one answer is lost. An unknown code has returned
    // 404 by now and does not use it up.
    if (std::exchange(_losesNextCouponAnswer, false)) {
        // Promises a body and ends the connection without it.
        response.set_content_provider(
            1, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; }, nullptr);
        return;
    }
    Reply(response, 200, "pRs", coupon.Rewards);
}

void LocalBackend::OnFile(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    const auto found = _files.find(request.matches[1]);
    if (found == _files.end()) return Refuse(response, 404, "No such file");
    response.set_content(found->second,
                         found->first.ends_with(".json") ? "application/json" : "application/octet-stream");
}

// The log entry is the only effect; whatever follows /promo/ is accepted.
void LocalBackend::OnTracking(const Request& request, Response& response) {
    std::scoped_lock lock(_mutex);
    Remember(request);
    response.status = 200;
}

// The caller must hold the mutex. At 1000 entries the oldest is dropped first, so request 1001
// pushes out request 1.
void LocalBackend::Remember(const Request& request) {
    if (_requests.size() == MaxRememberedRequests) _requests.erase(_requests.begin());
    // If a query key occurs more than once, the map keeps its first value. The body is already
    // unpacked, so the Content-Encoding header is what still tells that it came compressed.
    _requests.push_back({.Method = request.method,
                         .Path = request.path,
                         .Query = {request.params.begin(), request.params.end()},
                         .UserAgent = request.get_header_value("User-Agent"),
                         .Body = request.body,
                         .WasGzipped = request.get_header_value("Content-Encoding") == "gzip"});
}

} // namespace Korvalen::Tools
