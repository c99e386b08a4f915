/*
 * Sends a prepared request, unpacks the reply and turns each kind of failure into an exception, so
 * a caller that gets bytes has a successful, non-empty answer.
 */
#include "backend/net/ThreadedHttpRequest.h"

#include "backend/net/GzipHttp.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Enterprise {
namespace {

// The request is taken by value, so the suspended task owns its copy.
Engine::Task<Engine::Bytes> Execute(Engine::HttpRequest request, Engine::Cancellation cancellation) {
    cancellation.ThrowIfCancelled();
    const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request), cancellation);
    cancellation.ThrowIfCancelled();

    Engine::Bytes data;
    try {
        // Unpacked before the status is looked at, because the errors below quote the body as
        // readable text.
        data = GzipHttp::DecodeBody(response);
    } catch (const Outside::RefusedError& refused) {
        throw HttpCallException("The response body was refused: {}", refused.what());
    }
    // Tested before the general failure, so that an error status keeps its narrower type.
    if (response.IsHttpError())
        throw HttpStatusException(GzipHttp::DescribeError(response.Error, Engine::AsText(data)));
    if (!response.Succeeded()) throw HttpCallException(GzipHttp::DescribeError(response.Error, Engine::AsText(data)));
    if (response.Body.empty()) throw HttpCallException("Empty response body");
    co_return data;
}

} // namespace

ThreadedHttpRequest::ThreadedHttpRequest(std::string url, const std::string& userAgentName, TimeSpan timeout,
                                         std::optional<Engine::Bytes> body)
    : _request(GzipHttp::MakeRequest(std::move(url), userAgentName + " gzip", timeout, std::move(body))) {}

Engine::Task<Engine::Bytes> ThreadedHttpRequest::StartCheckResponse(Engine::Cancellation cancellation) const {
    return Execute(_request, std::move(cancellation));
}

} // namespace Korvalen::Enterprise
