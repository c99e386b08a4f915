#pragma once

#include "engine/io/Http.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"

#include <future>

namespace Korvalen::Enterprise {

struct RestCallException : Engine::Error {
    using Error::Error;
};

/// The backend rejected a record.
struct NotAcceptableRestCallException : RestCallException {
    NotAcceptableRestCallException(bool playedIdConflict, std::string_view status)
        : RestCallException(status), IsFromRemoteDevice(playedIdConflict) {}

    bool IsFromRemoteDevice;
};

/// One request that sends a JSON tree, a GET, or a POST when there is a body, and hands back the answer's text.
class RestCall {
public:
    RestCall(std::string_view url, const std::string& userAgentName, std::optional<TimeSpan> timeout,
             const JSONNode& body = {});

    static std::string FixUrl(std::string_view url);

    /// For the main thread. The call must outlive the task; afterwards, `CheckForError` tells how it went.
    Engine::Task<> Execute();

    /// These throw `RestCallException`: for a failed transfer, for an empty answer, and for one that is not JSON or,
    /// for the JSON, weighs more than `Outside::MaxDocumentBytes`. The answer's text is for its record to read
    /// (`Json::ReadOutside`); the checked one is a document, an object or a list, within `ListBounds`.
    void CheckForError() const;
    const std::string& ResponseString() const;
    const std::string& CheckedResponseString() const;

    const std::string& Error() const { return _error; }
    const Engine::HttpHeaders& ResponseHeaders() const { return _responseHeaders; }

    /// The most entries that each list or map of the answer keeps, for a route whose screens show no more; the default
    /// keeps the door's own bound. Set before the answer is read.
    Outside::ListBounds ListBounds;

protected:
    const Engine::HttpRequest& Request() const { return _request; }
    void PostExecute(const Engine::HttpResponse& response);

private:
    Engine::HttpRequest _request;
    std::string _error;
    Engine::HttpHeaders _responseHeaders;
    std::string _responseString;
};

/// A `RestCall` for a background thread, which blocks until the answer is in. Answers arrive through the main thread,
/// so waiting there can only time out.
class ThreadedRestCall : public RestCall {
public:
    ThreadedRestCall(std::string_view url, const std::string& userAgentName, TimeSpan timeout,
                     const JSONNode& body = {});

    void Start();
    /// Throws `RestCallException` when the time is up, and `CancelledError` when the application quits first.
    void WaitForResponse();
    const std::string& StartWaitCheckResponse();

private:
    TimeSpan _timeout;
    std::future<Engine::HttpResponse> _response;
};

} // namespace Korvalen::Enterprise
