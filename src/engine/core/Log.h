#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Korvalen::Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    /// For an exception: "ClassName: what()".
    std::string Message;
    /// One function a line, innermost first; empty unless an `Error` was thrown.
    std::string StackTrace;
    std::exception_ptr Exception;
};

/// The engine's log. Any thread may write; listeners are called on the thread that wrote.
/// Everything above `Info` also goes to standard error.
namespace Log {
void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
void Exception(std::exception_ptr exception);

/// Returns the id that removes the listener again.
int AddListener(std::function<void(const LogEntry&)> listener);
void RemoveListener(int id);
/// Turns the copy on standard error off or on.
void SetEcho(bool echo);
} // namespace Log

/// Runs `body`; an exception that leaves it is logged and goes no further.
template <class Body>
void RunLoggingErrors(Body&& body) {
    try {
        body();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Korvalen::Engine
