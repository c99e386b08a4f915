#pragma once

#include "foundation/Enterprise.h"

#include <exception>
#include <fmt/format.h>
#include <memory>
#include <string_view>

namespace Korvalen::Enterprise {

/// Where loopers and executors report. Called from any thread.
class IThreadingLogger {
public:
    virtual ~IThreadingLogger() = default;

    virtual void Verbose(std::string_view tag, std::string_view message) = 0;
    virtual void Debug(std::string_view tag, std::string_view message) = 0;
    virtual void Warning(std::string_view tag, std::string_view message) = 0;
    virtual void Exception(const std::exception& exception, std::string_view message) = 0;
};

/// The game's logger: it reports failures as fatal and ignores the rest.
class CommonThreadingLogger : public IThreadingLogger {
public:
    void Verbose(std::string_view, std::string_view) override {}
    void Debug(std::string_view, std::string_view) override {}
    void Warning(std::string_view, std::string_view) override {}
    void Exception(const std::exception& exception, std::string_view message) override;
};

namespace ThreadingSchema {

/// None until it is set.
IThreadingLogger* Logger();
/// At start-up, before any executor has a thread.
void SetLogger(std::shared_ptr<IThreadingLogger> logger);

/// Builds the message only when there is a logger.
template <class... Values>
void Verbose(std::string_view tag, fmt::format_string<Values...> format, Values&&... values) {
    if (auto* logger = Logger()) logger->Verbose(tag, fmt::format(format, std::forward<Values>(values)...));
}

} // namespace ThreadingSchema

} // namespace Korvalen::Enterprise
