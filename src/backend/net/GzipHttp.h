#pragma once

#include "engine/io/Http.h"

/// How the backend's requests travel: gzip in both directions. Every reply is a document that the game reads whole, so
/// it is weighed as it arrives and as it is unpacked, and refused once it weighs more than `Outside::MaxDocumentBytes`.
namespace Korvalen::Enterprise::GzipHttp {

/// Longer bodies are compressed.
inline constexpr std::size_t MaxPlainBodyBytes = 200;

/// A GET, or a POST of JSON when there is a body, whose reply ends with an error once it is heavier than a document
/// may be. The time-out is cut to whole seconds; zero means none.
Engine::HttpRequest MakeRequest(std::string url, std::string userAgent, TimeSpan timeout,
                                std::optional<Engine::Bytes> body);

/// The body, unpacked when it says that it is gzip and really is. Throws `Outside::RefusedError` for one that weighs
/// more than a document may, packed or unpacked, having unpacked no more than that.
Engine::Bytes DecodeBody(const Engine::HttpResponse& response);

/// The message for a transfer's `error`, quoting the decoded body when one came with it.
std::string DescribeError(std::string_view error, std::string_view body);

} // namespace Korvalen::Enterprise::GzipHttp
