#pragma once

#include "engine/io/Files.h"
#include "engine/io/Http.h"

namespace Korvalen::Enterprise {

/// A request that failed: no connection, a time-out, an error status or an empty answer.
struct HttpCallException : Engine::Error {
    using Error::Error;
};

/// The server answered, with an error status: a failure of its own, not of the connection.
struct HttpStatusException : HttpCallException {
    using HttpCallException::HttpCallException;
};

/// The backend refused what was sent, and answered with `Obj`.
template <class T>
struct NotAcceptableHttpCallException : HttpCallException {
    NotAcceptableHttpCallException(bool playedIdConflict, std::string_view status, T obj)
        : HttpCallException(status), IsFromRemoteDevice(playedIdConflict), Obj(std::move(obj)) {}

    bool IsFromRemoteDevice;
    T Obj;
};

/// One GET, or one POST when there is a body, with gzip in both directions. The transfer runs in the background; start
/// and await it on the main thread.
class ThreadedHttpRequest {
public:
    ThreadedHttpRequest(std::string url, const std::string& userAgentName, TimeSpan timeout,
                        std::optional<Engine::Bytes> body = {});

    /// Gives the unpacked response, or throws `HttpCallException` (`HttpStatusException` for an error status). The task
    /// does not need this object to live on.
    Engine::Task<Engine::Bytes> StartCheckResponse(Engine::Cancellation cancellation = {}) const;

private:
    Engine::HttpRequest _request;
};

} // namespace Korvalen::Enterprise
