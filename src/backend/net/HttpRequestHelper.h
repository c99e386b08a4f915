/*
 * Wraps `ThreadedHttpRequest` in one-call GET and POST tasks. `Get` reads the unpacked reply as a
 * `T`, while `Post` waits for a good reply and drops its content. Failures of the transfer reach
 * the caller as exceptions in both.
 */
#pragma once

#include "backend/net/ThreadedHttpRequest.h"
#include "foundation/json/OutsideForms.h"
#include "platform/native/AppPlugin.h"

/// Requests with the app's user agent and the usual time-out.
namespace Korvalen::Enterprise::HttpRequestHelper {

inline constexpr TimeSpan DefaultTimeOut = TimeSpan::FromTicks(2 * TimeSpan::TicksPerMinute);

/// Gives a default `T` when the answer does not read as one.
template <class T>
Engine::Task<T> Get(std::string url, Engine::Cancellation cancellation = {}) {
    const ThreadedHttpRequest request(url, AppPlugin::UserAgentName(), DefaultTimeOut);
    const Engine::Bytes response = co_await request.StartCheckResponse(cancellation);
    try {
        co_return Json::ReadOutside<T>(Engine::AsText(response), "A server's reply");
    } catch (const Engine::FormatError&) {
        // Only a reply that arrived but does not read ends here; the transfer is awaited outside
        // the `try`.
        co_return T{};
    }
}

inline Engine::Task<> Post(std::string url, Engine::Bytes body, Engine::Cancellation cancellation = {}) {
    const ThreadedHttpRequest request(url, AppPlugin::UserAgentName(), DefaultTimeOut, std::move(body));
    co_await request.StartCheckResponse(cancellation);
}

template <Json::KeyedRecord T>
Engine::Task<> Post(const T& data, std::string url, Engine::Cancellation cancellation = {}) {
    // The record is serialized before the task is returned, so `data` need not outlive this call.
    return Post(std::move(url), Engine::ToBytes(Json::Serialize(data)), std::move(cancellation));
}

} // namespace Korvalen::Enterprise::HttpRequestHelper
