/*
 * Builds requests that accept gzip and unpacks the replies to them. A body given to `MakeRequest`
 * sets the JSON content type and may be packed; `DecodeBody` later undoes the server's packing
 * under the same byte limit that the request carried. `DescribeError` expects the decoded body, so
 * decoding comes first.
 */
#include "backend/net/GzipHttp.h"

#include "engine/core/text/Unicode.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/Gzip.h"

namespace Korvalen::Enterprise::GzipHttp {

Engine::HttpRequest MakeRequest(std::string url, std::string userAgent, TimeSpan timeout,
                                std::optional<Engine::Bytes> body) {
    Engine::HttpRequest request;
    request.Url = std::move(url);
    // The fraction is dropped, not rounded: 2.9 seconds become 2.
    request.Timeout = TimeSpan::FromSeconds(std::trunc(timeout.TotalSeconds()));
    request.MaxResponseBytes = Outside::MaxDocumentBytes;
    request.Headers = {{"Accept-Encoding", "gzip"}, {"User-Agent", std::move(userAgent)}};
    if (!body) return request;

    request.Headers.emplace_back("Content-Type", "application/json");
    // A body of 200 bytes travels plain, one of 201 is packed; the encoding header must be added
    // only here, with the packing.
    if (body->size() > MaxPlainBodyBytes) {
        body = Gzip::CompressBytes(*body);
        request.Headers.emplace_back("Content-Encoding", "gzip");
    }
    request.Body = std::move(body);
    return request;
}

Engine::Bytes DecodeBody(const Engine::HttpResponse& response) {
    Outside::CheckWeight(response.Body.size());
    const std::string encoding = response.Header("Content-Encoding").value_or("");
    if (!Engine::EqualsIgnoreCase(Engine::Trim(encoding), "gzip")) return response.Body;
    try {
        return Gzip::DecompressBytes(response.Body, Outside::MaxDocumentBytes);
    } catch (const Engine::TooLargeError&) {
        throw Outside::RefusedError("it weighs more than the {} bytes that a document may once unpacked",
                                    Outside::MaxDocumentBytes);
    } catch (const Engine::FormatError&) {
        // The header claimed gzip but the bytes are not, so they pass through unchanged.
        return response.Body;
    }
}

std::string DescribeError(std::string_view error, std::string_view body) {
    if (body.empty()) return fmt::format("Error in response: '{}'", error);
    return fmt::format("Error in REST response: '{}' with body: '{}'", error, body);
}

} // namespace Korvalen::Enterprise::GzipHttp
