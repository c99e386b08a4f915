#pragma once

#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string Url;
    /// Empty means GET, or POST when there is a body.
    std::string Method;
    HttpHeaders Headers;
    std::optional<Bytes> Body;
    /// For the whole transfer, in real time. Zero means none, though a transfer that stalls still fails.
    TimeSpan Timeout;
    /// The most that the response's body may hold: a longer one is an error, and so is a request that names none.
    size_t MaxResponseBytes = 0;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    /// Empty on success. A status of 400 or more gives its status line here ("HTTP/1.1 409 Conflict") and keeps the
    /// body.
    std::string Error;
    HttpHeaders Headers;
    /// As it was sent: whoever asks for gzip unpacks it.
    Bytes Body;

    bool Succeeded() const { return Error.empty(); }
    /// The server answered, with an error status.
    bool IsHttpError() const { return Status >= 400; }
    /// No connection, a time-out, an abort.
    bool IsNetworkError() const { return !Succeeded() && !IsHttpError(); }
    std::string Text() const { return std::string(AsText(Body)); }
    /// The name's case is ignored.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way. It goes on even when nobody holds it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    /// Of the download, from 0 to 1.
    virtual float Progress() const = 0;
    /// Complete once the transfer is done.
    virtual const HttpResponse& Response() const = 0;
    /// Ends it at the next frame with the error "Request aborted".
    virtual void Abort() = 0;
};

/// HTTP and HTTPS, with certificates verified. Nothing blocks, and a failure is a response with an error, never an
/// exception. Requests may be started and aborted on any thread; they complete on the main thread, in a later frame.
struct Http {
    using Callback = std::function<void(const HttpResponse&)>;

    static std::shared_ptr<HttpTransfer> Start(HttpRequest request, Callback onDone = {});
    /// Main thread only. Cancelling aborts the transfer and throws from the wait.
    static Task<HttpResponse> Send(HttpRequest request, Cancellation cancellation = {});

    /// Whether the device has a network. Without one every request fails.
    static bool IsOnline();
    static void SetOnline(bool online);

    /// Blocks until nothing is under way or the time is up: for drivers whose frames run faster than real time.
    static void WaitForTransfers(TimeSpan limit);

    static bool IsWebUrl(std::string_view url);
    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
};

} // namespace Korvalen::Engine
