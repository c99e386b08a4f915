/*
 * Runs single requests, REST calls and cached downloads against a test server, and checks what the
 * caller gets as well as what the server was sent. Network work is started first and then driven
 * to its end by Await or RunUntil, so a test reads a result after one of these has returned. The
 * download cache spans a folder on disk and an index in the user preferences, and a manager built
 * after a relaunch finds what an earlier one stored. Failures are checked by exception type and
 * message, and refused downloads also by their absence from the cache.
 */
#include "backend/config/BackendSettings.h"
#include "backend/net/DownloadManager.h"
#include "backend/net/GzipHttp.h"
#include "backend/net/HttpRequestHelper.h"
#include "backend/net/RestCall.h"
#include "backend/persistence/UserPrefs.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/Gzip.h"
#include "support/BackendTest.h"
#include "support/TrickleServer.h"

#include <future>

namespace Korvalen {
namespace {

using namespace testing;
using Engine::ToBytes;

class NetworkTest : public BackendTest {
protected:
    // Without `body` the request carries none; the tests that post a signed document pass one. The
    // request is a named local, so it outlives the Await that waits on it.
    std::string Fetch(const std::string& url, std::optional<Engine::Bytes> body = {},
                      Engine::Cancellation cancellation = {}) {
        const ThreadedHttpRequest request(url, "Agent", TimeSpan::FromSeconds(5), std::move(body));
        return std::string(Engine::AsText(Await(request.StartCheckResponse(cancellation))));
    }

    // Makes the blocking form of the call on a second thread while this one keeps turning
    // RunUntil. Going straight to `get()` would stop the test's own thread for as long as the call
    // lasts.
    std::string CallFromAnotherThread(const std::string& url) {
        // `std::launch::async` is required: a deferred future never reports `ready` to `wait_for`,
        // so the loop below would not see it finish.
        auto answer = std::async(std::launch::async, [url] {
            return ThreadedRestCall(url, "Agent", TimeSpan::FromSeconds(5)).StartWaitCheckResponse();
        });
        RunUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // `get()` rethrows here whatever the other thread threw, which lets callers match the
        // exception as if the call had been made directly.
        return answer.get();
    }
};

TEST_F(NetworkTest, OnlyBodiesOverTwoHundredBytesAreCompressed) {
    const BackendSettings settings = BackendSettings::ForPlayerState();
    // The two sides of the limit: "{}" with 198 spaces is 200 bytes and goes out plain, with 199
    // spaces it is 201 bytes and goes out compressed.
    for (const std::size_t size : {200, 201}) {
        const std::string body = "{}" + std::string(size - 2, ' ');
        Server();
        Fetch(settings.SignedUrl(settings.AppRestPath), ToBytes(body));
        EXPECT_EQ(Server().Requests().back().WasGzipped, size == 201);
        // The server records the body after unpacking it, so both sizes compare with the same
        // plain text.
        EXPECT_EQ(Server().Requests().back().Body, body);
    }
}

TEST_F(NetworkTest, ABodyThatOnlyClaimsToBeGzipIsLeftAsItIs) {
    // The five bytes of "plain" lack the two bytes 1F 8B that begin gzip data, so the header's
    // claim is overruled by the content and decoding does not throw.
    const Engine::HttpResponse response{.Headers = {{"Content-Encoding", " GZIP "}}, .Body = ToBytes("plain")};
    EXPECT_EQ(GzipHttp::DecodeBody(response), response.Body);
}

TEST_F(NetworkTest, FailuresSayWhatHappened) {
    // MatchesRegex has to match the whole message, hence the trailing `.*` where the server's text
    // goes on. The three cases are a good status with no body, an error status with a body, and an
    // address that HTTP cannot fetch.
    const std::pair<std::string, const char*> cases[] = {
        {Server().PutFile("empty", ""), "Empty response body"},
        {Server().BaseUrl() + "/files/missing", "Error in REST response: '.*404.*' with body: 'No such file.*"},
        {"file:///etc/hostname", "Error in response: '.+'"},
    };
    for (const auto& [url, message] : cases) {
        EXPECT_THAT([&] { Fetch(url); }, ThrowsMessage<HttpCallException>(MatchesRegex(message)));
        EXPECT_THAT([&] { CallFromAnotherThread(url); }, ThrowsMessage<RestCallException>(MatchesRegex(message)));
    }
    // This body is neither empty nor an error reply, so it gets past the checks above and fails at
    // the JSON step.
    EXPECT_THAT([&] { CallFromAnotherThread(Server().PutFile("broken", "}")); },
                ThrowsMessage<RestCallException>(StrEq("Invalid JSON response body")));
}

// Every reply is a document that the game reads whole: one heavier than a document may be ends as it arrives, and one
// that would unpack to more is unpacked no further, so that neither costs its weight in memory or a long frame.
TEST_F(NetworkTest, AReplyIsWeighedAsItArrivesAndAsItIsUnpacked) {
    // With the limit of 2097152 bytes this is 8388608 spaces between two brackets, 8388610 bytes
    // in all. It is a valid empty array, so its size is the sole ground for refusing it.
    const std::string heavy = "[" + std::string(4 * Outside::MaxDocumentBytes, ' ') + "]";
    const std::string url = Server().PutFile("heavy", heavy);
    // Sent without the wrappers because they turn a failure into an exception; the bare response
    // also shows how much of the body was held when the transfer ended.
    const Engine::HttpResponse response =
        Await(Engine::Http::Send(GzipHttp::MakeRequest(url, "Agent", TimeSpan::FromSeconds(5), std::nullopt)));
    EXPECT_EQ(response.Error, "Response too large");
    EXPECT_LE(response.Body.size(), Outside::MaxDocumentBytes);
    EXPECT_THAT([&] { Fetch(url); }, ThrowsMessage<HttpCallException>(HasSubstr("Response too large")));
    EXPECT_THAT([&] { CallFromAnotherThread(url); }, ThrowsMessage<RestCallException>(HasSubstr("Response too large")));

    const Engine::HttpResponse packed{.Headers = {{"Content-Encoding", "gzip"}},
                                      .Body = Gzip::CompressBytes(ToBytes(heavy))};
    // Guards the premise of the next check: packed, the reply is light enough to arrive, so a
    // refusal can come from its unpacked size alone.
    ASSERT_LT(packed.Body.size(), Outside::MaxDocumentBytes);
    EXPECT_THAT([&] { GzipHttp::DecodeBody(packed); },
                ThrowsMessage<Outside::RefusedError>(HasSubstr("more than the 2097152 bytes")));
    // Cut to exactly the limit, which is still allowed; the bound is inclusive.
    const Engine::HttpResponse within{.Headers = {{"Content-Encoding", "gzip"}},
                                      .Body = Gzip::CompressBytes(ToBytes(heavy.substr(0, Outside::MaxDocumentBytes)))};
    EXPECT_EQ(GzipHttp::DecodeBody(within).size(), Outside::MaxDocumentBytes);
}

TEST_F(NetworkTest, ACancelledRequestIsNoFailure) {
    const Engine::Cancellation cancellation;
    // The reply "[1]" would parse as the requested vector, so without the cancellation this
    // request would succeed.
    const auto request = HttpRequestHelper::Get<std::vector<int>>(Server().PutFile("a.json", "[1]"), cancellation);
    // Cancelled after the request was started and before anyone waits for it; the waiter must see
    // CancelledError, not an HTTP failure.
    cancellation.Cancel();
    EXPECT_THROW(Await(request), Engine::CancelledError);
}

TEST_F(NetworkTest, ARestCallAnswersItsThread) {
    // The spaces around the address must be dropped before it is used. The answer comes back as
    // the reply's own text.
    EXPECT_EQ(CallFromAnotherThread(" " + Server().PutFile("a.json", R"({"rank":3})") + " "), R"({"rank":3})");
    EXPECT_EQ(Server().Requests().at(0).UserAgent, "Agent (gzip)");
}

TEST_F(NetworkTest, ACouponIsRedeemedOnceAndOnlyWithItsOwnSignature) {
    Server().AddCoupon("WELCOME", R"([{"a":10}])");
    // Posts `{"id":"<code>"}`; the doubled braces are how fmt writes a literal one. The settings
    // passed in decide the signature, while the path is the coupon one either way.
    const auto redeem = [&](const BackendSettings& settings, std::string_view code) {
        return Fetch(settings.SignedUrl(settings.CouponRestPath), ToBytes(fmt::format(R"({{"id":"{}"}})", code)));
    };
    // Signed with the player state's settings, the request fails as an HTTP error, and the coupon
    // stays unspent for the calls below.
    EXPECT_THROW(redeem(BackendSettings::ForPlayerState(), "WELCOME"), HttpCallException);
    // An unknown code is an ordinary reply whose 404 stands inside the JSON, so Fetch does not
    // throw.
    EXPECT_EQ(redeem(BackendSettings::ForCoupons(), "OTHER"), R"({"responseCode":404})");
    // A player who asks again, whose first answer may have been lost, is told the same.
    for (int ask = 0; ask < 2; ++ask)
        EXPECT_EQ(redeem(BackendSettings::ForCoupons(), "WELCOME"), R"({"responseCode":200,"pRs":[{"a":10}]})");
}

TEST_F(NetworkTest, ADownloadIsCachedAndExpiresAWeekAfterItsLastUse) {
    const std::string url = Server().PutFile("icon", "pixels");
    // Each call moves the clock on from where the last one left it and builds a new manager after
    // a relaunch, so what it knows comes from storage.
    const auto startAfter = [&](int days) {
        Pass(TimeSpan::FromDays(days));
        Relaunch();
        return std::make_unique<DownloadManager>(UserPrefs::Preferences());
    };

    // The manager is a temporary that lives to the end of the full statement, and so until Await
    // has returned.
    Await(startAfter(0)->DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    Await(startAfter(6)->DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    // This is day 12, six days after the request on day 6. Counted from the download on day 0 the
    // file would have expired, so asking for it again renewed it.
    EXPECT_EQ(startAfter(6)->CheckAndLoadFileFromDisk(url, SIZE_MAX), ToBytes("pixels"));
    EXPECT_EQ(Server().Requests().size(), 1);
    EXPECT_TRUE(startAfter(6)->IsFileCachedOnDisk(url));

    // Day 19 is seven days after the read on day 12. The look at day 18 did not count as a use, or
    // the file would still be here.
    EXPECT_FALSE(startAfter(1)->IsFileCachedOnDisk(url));
    EXPECT_THAT(Engine::Files::List(DataFolder() / "kvremote"), IsEmpty());
}

TEST_F(NetworkTest, AFailedDownloadStopsNoOther) {
    // An index that cannot be parsed must leave a working, empty manager.
    UserPrefs::SetString(DownloadManager::DownloadManagerPrefsKey, "not an index");
    DownloadManager downloads(UserPrefs::Preferences());
    const std::string missing = Server().BaseUrl() + "/files/missing";
    const std::string url = Server().PutFile("icon", "pixels");

    // Left running without a wait, so that the good download starts while this one is still
    // unsettled.
    const auto failing = downloads.DownloadFileWithoutRead(missing, false, {}, SIZE_MAX, {});
    Await(downloads.DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    ASSERT_TRUE(RunUntil([&] { return failing.IsDone(); }));
    EXPECT_THROW(failing.Result(), Engine::IoError);
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(missing));

    // Removes the file behind the manager's back: its index may still name it, yet the read gives
    // nothing and the next request fetches it again.
    Engine::Files::Delete(downloads.GetFilePath(url));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, SIZE_MAX), std::nullopt);
    Await(downloads.DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, SIZE_MAX), ToBytes("pixels"));
}

// An answer that is not the whole file (a part of it, one cut short, a redirect that leads nowhere, another status that
// carries a body) is no download: it is refused and not kept, so that the next asking fetches the file again; and a
// file that its reader found damaged is forgotten, to be fetched afresh.
TEST_F(NetworkTest, AnAnswerThatIsNotTheWholeFileIsNotKeptAndADamagedFileIsForgotten) {
    const TrickleServer server;
    DownloadManager downloads(UserPrefs::Preferences());
    // 203 and 206 are in the 2xx range, so a check for any success status would wrongly let them
    // through.
    for (const char* path : {"/status/203", "/status/206", "/status/302", "/status/404", "/status/500", "/cut"}) {
        const std::string url = server.Url(path);
        EXPECT_THROW(Await(downloads.DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {})), Engine::IoError) << path;
        EXPECT_FALSE(downloads.IsFileCachedOnDisk(url)) << path;
    }
    const std::string url = server.Url("/icon");
    Await(downloads.DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, SIZE_MAX), ToBytes(TrickleServer::Body));
    downloads.Forget(url);
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(url));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, SIZE_MAX), std::nullopt);
    EXPECT_THAT(Engine::Files::List(DataFolder() / "kvremote"), IsEmpty());
    // Forgetting must reach the stored index too, or the entry would return with the next launch.
    Relaunch();
    EXPECT_FALSE(DownloadManager(UserPrefs::Preferences()).IsFileCachedOnDisk(url));
}

TEST_F(NetworkTest, AFileLargerThanItsPlaceTakesIsNeitherKeptNorRead) {
    DownloadManager downloads(UserPrefs::Preferences());
    // One byte over the limit of 1999 is refused, while a limit of 2000 further down accepts the
    // same file.
    const std::string url = Server().PutFile("icon", std::string(2000, 'x'));
    EXPECT_THROW(Await(downloads.DownloadFileWithoutRead(url, false, {}, 1999, {})), Engine::IoError);
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(url));

    // One that an earlier version kept stays on disk unread.
    Await(downloads.DownloadFileWithoutRead(url, false, {}, SIZE_MAX, {}));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, 1999), std::nullopt);
    // The refused read left the file in place, as a larger limit still reads it.
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, 2000), ToBytes(std::string(2000, 'x')));
}

// However many files trickle, those asked for after them come at once.
TEST_F(NetworkTest, FilesThatTrickleAreAbandonedAtTheirBoundAndHoldUpNoOther) {
    const TrickleServer server;
    DownloadManager downloads(UserPrefs::Preferences());
    const TimeSpan bound = TimeSpan::FromSeconds(2);
    // Taken before the first download starts, so the time measured later cannot come out shorter
    // than the bound.
    const auto started = std::chrono::steady_clock::now();
    std::vector<Engine::Task<>> trickling;
    for (int i = 0; i < 12; ++i)
        trickling.push_back(
            downloads.DownloadFileWithoutRead(server.Url(fmt::format("/slow{}", i)), false, {}, SIZE_MAX, bound));
    // Thirteen slow transfers are now under way ahead of the quick ones; a short queue served in
    // order would make those wait.
    const auto slow = downloads.DownloadFileWithoutRead(server.Url("/slow"), false, {}, SIZE_MAX, bound);
    std::vector<Engine::Task<>> quick;
    for (int i = 0; i < 6; ++i)
        quick.push_back(
            downloads.DownloadFileWithoutRead(server.Url(fmt::format("/icon{}", i)), false, {}, SIZE_MAX, bound));

    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(quick, &Engine::Task<>::IsDone); }));
    // Checked as soon as the quick files are in, while the slow ones are still within their two
    // seconds.
    EXPECT_FALSE(slow.IsDone()) << "the others went ahead";
    EXPECT_TRUE(std::ranges::none_of(trickling, &Engine::Task<>::IsDone)) << "the others went ahead";
    ASSERT_TRUE(RunUntil([&] { return slow.IsDone(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_THROW(slow.Result(), Engine::IoError);
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(server.Url("/slow")));
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(trickling, &Engine::Task<>::IsDone); }));
    for (const auto& file : trickling) EXPECT_THROW(file.Result(), Engine::IoError);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(server.Url(fmt::format("/icon{}", i)), SIZE_MAX),
                  ToBytes(TrickleServer::Body));
}

TEST_F(NetworkTest, ABuiltInFileNeedsNoNetwork) {
    auto& file = Engine::Assets::Create<Engine::TextAsset>();
    file.Text = "built in";
    DownloadManagerConfiguration configuration;
    configuration.ConfiguredAssets = {{"https://cdn.test/icon", &file}};
    // The manager is handed a pointer, so the configuration is declared first and outlives it.
    DownloadManager downloads(UserPrefs::Preferences(), &configuration);
    // Offline before the request is made, so the content can come from nowhere but the configured
    // asset.
    Engine::Http::SetOnline(false);

    Await(downloads.DownloadFileWithoutRead("https://cdn.test/icon", false, {}, SIZE_MAX, {}));

    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk("https://cdn.test/icon", SIZE_MAX), ToBytes("built in"));
}

} // namespace
} // namespace Korvalen
