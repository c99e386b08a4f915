/*
 * Plays a local HTTP server through a real client: race uploads, weekly rewards, coupon codes and
 * adjustments. GoogleTest makes the fixture anew for each test, so no run, claim or reply passes
 * from one test to the next. Tests set the server up by direct calls or by its control paths, send
 * signed requests and compare the status, the body or the number of runs kept. Within a test the
 * order of requests matters, since the server remembers which upload signatures it has taken.
 */
#include "local_backend/LocalBackend.h"

#include "foundation/util/io/CryptoUtils.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

namespace Korvalen::Tools {
namespace {

// Both the server's settings and the signatures made here use this value, so they agree.
constexpr const char* Secret = "race-key";
constexpr std::int64_t Now = 1'800'000'000'000;
constexpr std::int64_t Hour = 3'600'000;

/// The stand-in as the race uploads and the weekly race meet it, with a clock that reads `Now` as it starts.
class LocalBackendTest : public testing::Test {
protected:
    // The server is declared before the client because members are initialised in that order and
    // the client needs its address. With three tracks the valid ids are 0, 1 and 2; the refused
    // ids in the tests and the loop in `Kept` depend on that number.
    LocalBackend Server{{.RaceRunSecret = Secret, .RankingsSecret = Secret, .StartTimeMs = Now, .Tracks = 3}};
    httplib::Client Client{Server.BaseUrl()};

    // Takes the moves as JSON objects parted by commas, without the brackets; an empty text gives
    // an empty list.
    static std::string Moves(std::string_view moves) {
        return Enterprise::CryptoUtils::Base64(fmt::format("[{}]", moves));
    }
    // The time of 61000 is one that the server accepts, so a refusal of this body comes from the
    // track or the moves.
    static std::string Body(std::string_view track, std::string_view moves) {
        return fmt::format(R"({{"n": "Zed", "tId": "{}", "tT": "61000", "r": "{}"}})", track, Moves(moves));
    }
    // Covers the user and the time but not the body, so two uploads of one user at one time have
    // the same signature, whatever they carry.
    static std::string Signature(const std::string& user, std::int64_t time) {
        return Enterprise::CryptoUtils::Sha1(user + std::to_string(time) + Secret);
    }

    /// The HTTP status and body of an upload signed for that time, or with the signature given.
    std::pair<int, std::string> Upload(const std::string& body, std::int64_t time = Now,
                                       std::optional<std::string> signature = {}) {
        const std::string path =
            fmt::format("/rest/qv/v1/runs/u1/?s={}&ts={}", signature.value_or(Signature("u1", time)), time);
        const auto result = Client.Post(path, body, "application/json");
        return {result->status, result->body};
    }

    std::size_t Kept() const {
        std::size_t runs = 0;
        for (int track = 0; track < 3; ++track) runs += Server.RaceRuns(track).size();
        return runs;
    }

    // Signs with `Now` at every call. Unlike an upload, a request for the rankings is answered
    // again under a signature already used, so a test may read, claim and read once more.
    std::string Rankings(const std::string& user) {
        const auto result =
            Client.Get(fmt::format("/rest/apps/rankings/v1/users?uid={}&t={}&s={}", user, Now, Signature(user, Now)));
        return result->body;
    }
    void Claim(const std::string& user, std::string_view tournament) {
        Client.Post(fmt::format("/rest/apps/rankings/v1/users?uid={}&t={}&s={}", user, Now, Signature(user, Now)),
                    fmt::format(R"({{"rRs": [{{"tId": "{}"}}]}})", tournament), "application/json");
    }
};

// A move that a racer can make: 1.5 seconds at a speed of 20 give the 30 of its `zp`. Tests that
// refuse an upload with this move do so for its track, time or signature.
constexpr std::string_view AMove = R"({"t": "1.5", "m": "1", "sl": "1", "sp": "20", "zp": "30"})";

// The first upload uses up the signature for `Now`, which is why the next two fail, even the one
// with another track. The stale and the future ones have fresh signatures and fail by their time
// alone, two hours off.
TEST_F(LocalBackendTest, AnUploadIsTakenOnceAndOnlyNearTheServersTime) {
    EXPECT_EQ(Upload(Body("0", AMove)).second, R"({"responseCode":200})");
    EXPECT_EQ(Upload(Body("0", AMove)).first, 401) << "the same signature again";
    EXPECT_EQ(Upload(Body("1", AMove)).first, 401) << "the same signature with another run";
    EXPECT_EQ(Upload(Body("0", AMove), Now - 2 * Hour).first, 401) << "stale";
    EXPECT_EQ(Upload(Body("0", AMove), 978'307'200'000).first, 401) << "2001";
    EXPECT_EQ(Upload(Body("0", AMove), Now + 2 * Hour).first, 401) << "to come";
    EXPECT_EQ(Upload(Body("0", AMove), Now, "0000").first, 401) << "unsigned";
    EXPECT_EQ(Kept(), 1u);
    // Half an hour either way is a new time and so a new signature, neither repeated nor out of
    // the window. With the first upload that makes three runs kept.
    EXPECT_EQ(Upload(Body("2", AMove), Now - Hour / 2).first, 200) << "within the window";
    EXPECT_EQ(Upload(Body("2", AMove), Now + Hour / 2).first, 200);
    EXPECT_EQ(Kept(), 3u);
}

TEST_F(LocalBackendTest, AnUploadOutsideTheGamesRangesIsNotKept) {
    const struct {
        std::string_view Track, Moves, Case;
    } refused[] = {
        {"99", AMove, "a track the game lacks"},
        {"-1", AMove, "a track below the first"},
        {"3", AMove, "the track after the last"},
        {"0", R"({"t": "1", "m": "1", "sl": "99", "sp": "20", "zp": "3"})", "a lane off the road"},
        {"0", R"({"t": "1", "m": "1", "sl": "-1", "sp": "20", "zp": "3"})", "a lane left of the road"},
        {"0", R"({"t": "1", "m": "128", "sl": "1", "sp": "20", "zp": "3"})", "a move the game has not"},
        {"0", R"({"t": "1", "m": "-1", "sl": "1", "sp": "20", "zp": "3"})", "a negative move"},
        {"0",
         R"({"t": "2", "m": "1", "sl": "1", "sp": "20", "zp": "3"}, {"t": "1", "m": "2", "sl": "0", "sp": "20", "zp": "4"})",
         "moves out of order"},
        {"0", R"({"t": "nan", "m": "1", "sl": "1", "sp": "20", "zp": "3"})", "no time at all"},
        {"0", R"({"t": "1", "m": "1", "sl": "1", "sp": "inf", "zp": "3"})", "an endless speed"},
    };
    // Each upload steps the time by a millisecond to get a signature of its own. With one time for
    // all, the second case would be answered 401 as a repeat and never reach the check of its
    // content, which answers 400.
    std::int64_t time = Now;
    for (const auto& upload : refused)
        EXPECT_EQ(Upload(Body(upload.Track, upload.Moves), ++time).second, R"({"responseCode":400})") << upload.Case;
    EXPECT_EQ(Kept(), 0u);
    // The accepted counterpart: the last track, 2, and the highest move, 127, where 3 and 128 were
    // refused above, with a move at time 0.
    EXPECT_EQ(Upload(Body("2", R"({"t": "0", "m": "127", "sl": "2", "sp": "20", "zp": "0"})"), ++time).first, 200);
    EXPECT_EQ(Kept(), 1u);
}

TEST_F(LocalBackendTest, ARunThatTheGameCannotMakeIsNotKept) {
    // Unlike `Body`, this lets the total time vary and keeps the track at 1.
    const auto body = [](std::string_view time, std::string_view moves) {
        return fmt::format(R"({{"n": "Zed", "tId": "1", "tT": "{}", "r": "{}"}})", time, Moves(moves));
    };
    // The limits follow from a top speed of 30 and a track of 800: 26000 ms at 30 reach only 780,
    // so that time is refused, and after 1 second a racer is at most at 30, far short of 300.
    const struct {
        std::string_view Time, Moves, Case;
    } refused[] = {
        {"61000", "", "no moves at all"},
        {"5000", AMove, "five seconds for the whole track"},
        {"26000", AMove, "faster than the fastest racer runs the track"},
        {"0", AMove, "no time"},
        {"-61000", AMove, "a time before the start"},
        {"61000", R"({"t": "1", "m": "1", "sl": "1", "sp": "20", "zp": "300"})", "further than a racer runs by then"},
        {"61000", R"({"t": "1", "m": "1", "sl": "1", "sp": "20", "zp": "-5"})", "behind the start"},
        {"61000", R"({"t": "1", "m": "1", "sl": "1", "sp": "300", "zp": "3"})", "faster than any racer"},
        {"61000", R"({"t": "1", "m": "1", "sl": "1", "sp": "0", "zp": "3"})", "standing still"},
    };
    std::int64_t time = Now;
    for (const auto& upload : refused)
        EXPECT_EQ(Upload(body(upload.Time, upload.Moves), ++time).second, R"({"responseCode":400})") << upload.Case;
    EXPECT_EQ(Kept(), 0u);
    // At the edges of what a racer does: the first frame's move at the start, the slowest and the fastest speed, the
    // track at the fastest speed throughout, and a move in the outro beyond the finish line.
    const std::string edges = R"({"t": "0.016", "m": "16", "sl": "1", "sp": "14", "zp": "0"},)"
                              R"({"t": "2", "m": "16", "sl": "1", "sp": "30", "zp": "60"},)"
                              R"({"t": "26.667", "m": "1", "sl": "1", "sp": "30", "zp": "800"},)"
                              R"({"t": "26.7", "m": "16", "sl": "1", "sp": "16", "zp": "801"})";
    // Each later move lies as far as speed 30 allows: 2 s give 60, 26.667 s give 800 and 26.7 s
    // give 801. The last one comes after the total time of 26667 ms and is still accepted.
    EXPECT_EQ(Upload(body("26667", edges), ++time).first, 200);
    EXPECT_EQ(Kept(), 1u);
}

// The last id does not fit in 32 bits, so it also shows that a number too large for an `int` is
// answered as a missing track.
TEST_F(LocalBackendTest, ATrackThatDoesNotExistIsNotFound) {
    EXPECT_EQ(Client.Get("/control/runs/0")->status, 200);
    EXPECT_EQ(Client.Get("/control/runs/2")->status, 200);
    EXPECT_EQ(Client.Get("/control/runs/3")->status, 404);
    EXPECT_EQ(Client.Get("/control/runs/99999999999")->status, 404);
}

TEST_F(LocalBackendTest, AWeeklyRewardIsClaimedByEachPlayerForHimself) {
    Server.AddWeeklyReward("week-1", R"({"tId": "week-1", "t": 0, "tCP": 10, "pRs": [{"v": "dynamite", "a": 50}]})");
    Claim("u1", "week-1");
    // With nothing due the answer leaves the key out altogether, so looking for the key alone is
    // enough.
    EXPECT_EQ(Rankings("u1").find("rRs"), std::string::npos);
    EXPECT_NE(Rankings("u2").find(R"("rRs":[{"tId": "week-1")"), std::string::npos) << "another player's is still due";
    Claim("u2", "week-2");
    EXPECT_NE(Rankings("u2").find("week-1"), std::string::npos) << "a claim of another tournament leaves it";

    // Adding a reward under the same id makes it due again even for a player who has claimed it.
    Server.AddWeeklyReward("week-1", R"({"tId": "week-1", "t": 0, "tCP": 10, "pRs": [{"v": "dynamite", "a": 50}]})");
    EXPECT_NE(Rankings("u1").find("week-1"), std::string::npos) << "handed out afresh";
}

// A code answered by a reply of its own meets it, before the reply for every code and the coupons, until it is emptied;
// the other codes are answered as before. An adjustment goes to the saves as it stands, whatever its form.
TEST_F(LocalBackendTest, ACodeWithAReplyOfItsOwnMeetsItAndAnAdjustmentGoesAsItStands) {
    Server.AddCoupon("A", R"([{"t": "CURRENCY", "v": "dynamite", "a": 10}])");
    Server.AddCoupon("B", R"([{"t": "CURRENCY", "v": "diamond", "a": 5}])");
    // Coupons are signed over the user and the time alone, so `Signature`, which appends `Secret`,
    // does not fit here. The fixed time of 1 serves for every call, as this path answers the same
    // signature repeatedly.
    const auto redeem = [&](std::string_view code) {
        const std::string path = fmt::format("/rest/coupons/v2/users/?uid=u1&t=1&s={}",
                                             Enterprise::CryptoUtils::Sha1("u1" + std::string("1")));
        return Client.Post(path, fmt::format(R"({{"id": "{}"}})", code), "application/json")->body;
    };
    // The form with a code answers that code alone, the form without one answers every other code.
    // B therefore gets the 500 while A keeps its own reply.
    Server.SetCouponReply("A", R"({"responseCode": 200, "pRs": [null]})");
    Server.SetCouponReply(R"({"responseCode": 500})");
    EXPECT_EQ(redeem("A"), R"({"responseCode": 200, "pRs": [null]})");
    EXPECT_EQ(redeem("B"), R"({"responseCode": 500})");
    Server.SetCouponReply("");
    EXPECT_EQ(redeem("B"), R"({"responseCode":200,"pRs":[{"t": "CURRENCY", "v": "diamond", "a": 5}]})");
    Server.SetCouponReply("A", "");
    EXPECT_EQ(redeem("A"), R"({"responseCode":200,"pRs":[{"t": "CURRENCY", "v": "dynamite", "a": 10}]})");

    const auto control = [&](const char* path, const char* body) {
        return Client.Post(path, body, "application/json")->status;
    };
    // The second adjustment replaces the first. The third is broken JSON, refused with 400, and
    // leaves the second in place, which the save below then returns character for character, its
    // space after the colon included.
    EXPECT_EQ(control("/control/adjustment", "null"), 200);
    EXPECT_EQ(control("/control/adjustment", R"({"pRs": [7]})"), 200);
    EXPECT_EQ(control("/control/adjustment", R"({"aId": "cut)"), 400);
    const auto saved = Client.Post(
        fmt::format("/rest/qv/v2/users/?uid=u1&t=1&s={}", Enterprise::CryptoUtils::Sha1("u1" + std::string("1"))),
        R"({"id": "u1"})", "application/json");
    EXPECT_EQ(saved->body, R"({"responseCode":200,"aD":{"pRs": [7]}})");
}

} // namespace
} // namespace Korvalen::Tools
