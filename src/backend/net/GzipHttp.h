#pragma once

#include "engine/io/Http.h"

/// How the backend's requests travel: gzip in both directions.
namespace Korvalen::Enterprise::GzipHttp {

/// Longer bodies are compressed.
inline constexpr std::size_t MaxPlainBodyBytes = 200;

/// A GET, or a POST of JSON when there is a body. The time-out is cut to whole seconds; zero means none.
Engine::HttpRequest MakeRequest(std::string url, std::string userAgent, TimeSpan timeout,
                                std::optional<Engine::Bytes> body);

/// The body, unpacked when it says that it is gzip and really is.
Engine::Bytes DecodeBody(const Engine::HttpResponse& response);

/// The message for a transfer's `error`, quoting the decoded body when one came with it.
std::string DescribeError(std::string_view error, std::string_view body);

} // namespace Korvalen::Enterprise::GzipHttp
