/*
 * Runs an httplib server on a local port in a thread of its own and sends the engine's requests to
 * it, so that bounds, timeouts and aborts meet real connections. Fetch starts a request and runs
 * the engine until its task is done. The escape test at the end needs neither server nor fixture.
 */
#include "engine/io/Http.h"

#include "support/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace Korvalen::Engine {
namespace {

using testing::HasSubstr;

/// More than any reply of these tests.
constexpr size_t Bound = 1 << 10;

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.status = request.has_param("conflict") ? 409 : 200;
            response.set_content(request.body, "text/plain");
        });
        _server.Get("/to-file", [](auto&, httplib::Response& response) { response.set_redirect("file:///etc/hosts"); });
        // Blocks while the flag is false, so this request gets no reply until the fixture is torn
        // down.
        _server.Get("/hang", [this](auto&, auto&) { _isOver.wait(false); });
        // Binding comes before the thread starts, so Url has its port from the first test line on.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        Restart(); // closes our connections, which the server would wait for
        // Set before the notify, since a waiter that wakes to find the flag still false goes on
        // waiting, and the server's thread could then not be joined.
        _isOver = true;
        _isOver.notify_all();
        _server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    static HttpResponse Fetch(HttpRequest request) {
        const Task<HttpResponse> task = Http::Send(std::move(request));
        // Holds for refused requests too: a failure arrives through the task later, not within
        // Send.
        EXPECT_TRUE(task.IsRunning());
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

private:
    httplib::Server _server;
    std::atomic<bool> _isOver = false;
    int _port = 0;
    // Declared last, so it is destroyed and joined first, while the server and the flag that its
    // handlers use still exist.
    std::jthread _thread;
};

TEST_F(HttpTest, CarriesHeadersAndBodiesBothWays) {
    // The zero byte shows that a body is not cut as a C string would be. Its three bytes just fill
    // the bound of 3, which is therefore inclusive.
    const Bytes body = {0, 1, 255};
    const HttpResponse response =
        Fetch({.Url = Url("/echo"), .Headers = {{"X-Sent", "hello"}}, .Body = body, .MaxResponseBytes = 3});
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Body, body);
    EXPECT_EQ(response.Header("x-seen"), "hello");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    const HttpResponse response =
        Fetch({.Url = Url("/echo?conflict=1"), .Body = ToBytes("theirs"), .MaxResponseBytes = 6});
    // Unlike a network failure, a 409 fills Error and still hands over the reply's body.
    EXPECT_EQ(response.Status, 409);
    EXPECT_EQ(response.Error, "HTTP/1.1 409 Conflict");
    EXPECT_EQ(response.Text(), "theirs");
}

TEST_F(HttpTest, FailuresAreResponses) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.Url = "file:///etc/hosts", .MaxResponseBytes = Bound}, "Only http"},
        {{.Url = Url("/to-file"), .MaxResponseBytes = Bound}, "protocol"},
        {{.Url = Url("/echo"), .Headers = {{"A", "b\r\nC: d"}}, .MaxResponseBytes = Bound}, "Malformed"},
        {{.Url = Url("/echo"), .Body = Bytes(100), .MaxResponseBytes = 99}, "too large"},
        {{.Url = Url("/echo"), .Body = Bytes(1)}, "names no bound"},
        {{.Url = Url("/hang"), .Timeout = TimeSpan::FromMilliseconds(30), .MaxResponseBytes = Bound}, "timeout"},
    };
    for (const auto& [request, error] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_THAT(response.Error, HasSubstr(error));
        // No part of a reply is handed over: the 100 bytes echoed against a bound of 99 leave the
        // body empty, not cut to 99.
        EXPECT_TRUE(response.IsNetworkError() && response.Body.empty()) << error;
    }
    // Comes after the loop, whose cases have to reach the server.
    Http::SetOnline(false);
    EXPECT_EQ(Fetch({.Url = Url("/echo"), .MaxResponseBytes = Bound}).Error, "No Internet connection");
}

TEST_F(HttpTest, ARunningTransferCanBeCalledOff) {
    std::string error;
    const auto transfer = Http::Start({.Url = Url("/hang"), .MaxResponseBytes = Bound},
                                      [&](const HttpResponse& response) { error = response.Error; });
    const Cancellation cancellation;
    const Task<HttpResponse> task = Http::Send({.Url = Url("/hang"), .MaxResponseBytes = Bound}, cancellation);
    Frames(3);

    transfer->Abort();
    cancellation.Cancel();
    Frames();
    EXPECT_EQ(error, "Request aborted");
    // An aborted transfer tells its callback through Error, whereas a cancelled task has no
    // response to give and throws.
    EXPECT_THROW(task.Result(), CancelledError);
}

// The library that makes the transfers is opened only when one starts, so these two are the engine's own.
TEST(HttpEscapeTest, EscapesAllButUnreservedLettersAndUndoesIt) {
    // Escaping goes byte by byte, so the two bytes of one UTF-8 letter become two signs with their
    // digits. The explicit length 3 keeps the text from ending at its zero byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b&c=d/e?f+g", "a%20b%26c%3Dd%2Fe%3Ff%2Bg"},
        {"\xc3\xa9\x01\xff", "%C3%A9%01%FF"},
        {std::string_view("a\0b", 3), "a%00b"},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(Http::Escape(plain), escaped);
        EXPECT_EQ(Http::Unescape(escaped), plain);
    }
    // Lower-case digits read as well; a sign that starts no pair of them stays as it is.
    EXPECT_EQ(Http::Unescape("%c3%a9"), "\xc3\xa9");
    EXPECT_EQ(Http::Unescape("100%"), "100%");
    EXPECT_EQ(Http::Unescape("%4"), "%4");
    EXPECT_EQ(Http::Unescape("%zz%2"), "%zz%2");
    // The first sign is followed by "%4", which is no pair of digits, so it stays. Reading goes on
    // at the second, where 41 gives "A".
    EXPECT_EQ(Http::Unescape("%%41"), "%A");
    // A plus is not read as a space, as form encoding would have it.
    EXPECT_EQ(Http::Unescape("a+b"), "a+b");
}

} // namespace
} // namespace Korvalen::Engine
