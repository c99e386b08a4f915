/*
 * Sends one request and keeps its outcome for later questions. Both ways of sending, the awaited
 * `Execute` and the blocking start and wait, end in `PostExecute`, which stores the error, headers
 * and unpacked text without throwing for a refused body. Callers then ask `CheckForError` before
 * they read the text, since an empty text alone would hide why the transfer failed.
 */
#include "backend/net/RestCall.h"

#include "backend/net/GzipHttp.h"
#include "engine/core/Application.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/json/OutsideReplies.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"

#include <chrono>

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view EmptyResponse = "Empty response body";
constexpr std::chrono::milliseconds QuitCheckInterval(50);

// An empty tree gives no body, which makes the request a GET.
std::optional<Engine::Bytes> BodyOf(const JSONNode& json) {
    if (!json) return std::nullopt;
    return Engine::ToBytes(json.ToString());
}

/// Throws unless `text` is a document of JSON, an object or a list, within `bounds`.
void CheckResponseString(const std::string& text, const Outside::ListBounds& bounds) {
    if (!StringUtils::HasText(text)) throw RestCallException(EmptyResponse);
    Json::Value document;
    try {
        document = Json::ReadOutsideReply<Json::Value>(text, "A server's reply", bounds);
    } catch (const Engine::Error&) {
        // Whatever the reader throws becomes a `RestCallException`, so callers need to catch only
        // one type for a bad answer.
        throw RestCallException("Invalid JSON response body");
    }
    // Valid JSON that is a bare value, such as `12`, counts as empty too.
    if (!document.IsObject() && !document.IsArray()) throw RestCallException(EmptyResponse);
}

} // namespace

RestCall::RestCall(std::string_view url, const std::string& userAgentName, std::optional<TimeSpan> timeout,
                   const JSONNode& body)
    : _request(GzipHttp::MakeRequest(FixUrl(url), userAgentName + " (gzip)", timeout.value_or(TimeSpan::Zero()),
                                     BodyOf(body))) {}

std::string RestCall::FixUrl(std::string_view url) {
    return std::string(Engine::Trim(url));
}

Engine::Task<> RestCall::Execute() {
    PostExecute(co_await Engine::Http::Send(_request));
}

void RestCall::PostExecute(const Engine::HttpResponse& response) {
    _error = response.Error;
    _responseHeaders = response.Headers;
    try {
        // The text is kept even when the transfer failed, so that `CheckForError` can quote it.
        _responseString = Engine::AsText(GzipHttp::DecodeBody(response));
    } catch (const Outside::RefusedError& refused) {
        // The refusal replaces any transfer error, and the text is cleared so that nothing of the
        // refused body is handed out.
        _error = fmt::format("The response body was refused: {}", refused.what());
        _responseString.clear();
    }
}

void RestCall::CheckForError() const {
    if (!_error.empty()) throw RestCallException(GzipHttp::DescribeError(_error, _responseString));
}

const std::string& RestCall::ResponseString() const {
    if (_responseString.empty()) throw RestCallException(EmptyResponse);
    return _responseString;
}

const std::string& RestCall::CheckedResponseString() const {
    // The parsed tree serves only as a check and is dropped; callers get the text as it came, and
    // each call parses it again.
    CheckResponseString(ResponseString(), ListBounds);
    return ResponseString();
}

ThreadedRestCall::ThreadedRestCall(std::string_view url, const std::string& userAgentName, TimeSpan timeout,
                                   const JSONNode& body)
    : RestCall(url, userAgentName, timeout, body), _timeout(timeout) {}

void ThreadedRestCall::Start() {
    // Shared, because the answer may come after the caller has given up and gone.
    const auto answer = std::make_shared<std::promise<Engine::HttpResponse>>();
    // The future is taken before the request starts, so the wait has something to hold whenever
    // the answer comes.
    _response = answer->get_future();
    Engine::Http::Start(Request(), [answer](const Engine::HttpResponse& response) { answer->set_value(response); });
}

void ThreadedRestCall::WaitForResponse() {
    // Also true after a finished wait, because `get` below empties the future: each wait needs its
    // own `Start`.
    if (!_response.valid()) throw Engine::InvalidOperationError("The call has not been started");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(_timeout.TotalSeconds());
    // Waiting in slices of 50 ms lets the thread notice a quit or the deadline soon after it
    // happens, instead of sleeping until the answer arrives.
    while (_response.wait_for(QuitCheckInterval) != std::future_status::ready) {
        if (Engine::Application::ExitCode()) throw Engine::CancelledError("The application is quitting");
        if (std::chrono::steady_clock::now() >= deadline) throw RestCallException("The operation has timed out.");
    }
    PostExecute(_response.get());
}

const std::string& ThreadedRestCall::StartWaitCheckResponse() {
    // The order matters: the wait fills in the error and text, and a failed transfer must be
    // reported before its body is judged as JSON.
    Start();
    WaitForResponse();
    CheckForError();
    return CheckedResponseString();
}

} // namespace Korvalen::Enterprise
