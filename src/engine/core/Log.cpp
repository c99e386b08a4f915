#include "engine/core/Log.h"

#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Reported.h"

#include <map>
#include <mutex>

namespace Korvalen::Engine::Log {
namespace {

struct Listeners {
    std::mutex Mutex;
    std::map<int, std::function<void(const LogEntry&)>> ById;
    int LastId = 0;
    std::atomic<bool> Echo = true;
};

void Write(LogEntry entry) {
    // Every line is bounded here, whatever it quotes, before it is echoed or handed to a listener.
    if (IsPastReport(entry.Message)) entry.Message = Reported(entry.Message);
    auto& listeners = Static<Listeners>();
    if (listeners.Echo && entry.Level != LogLevel::Info)
        WriteToStandardError(fmt::format("{}: {}\n{}", entry.Level == LogLevel::Warning ? "warning" : "error",
                                         entry.Message, entry.StackTrace));

    // Called on a copy, since a listener may log or remove itself.
    std::unique_lock lock(listeners.Mutex);
    const auto current = listeners.ById;
    lock.unlock();
    for (const auto& [id, listener] : current) {
        try {
            listener(entry);
        } catch (const std::exception& error) {
            // The log is written from destructors and catch blocks, and logging this would come straight back here.
            WriteToStandardError(fmt::format("error: A log listener failed: {}\n", error.what()));
        }
    }
}

} // namespace

void Info(std::string message) {
    Write({LogLevel::Info, std::move(message)});
}

void Warning(std::string message) {
    Write({LogLevel::Warning, std::move(message)});
}

void Error(std::string message) {
    Write({LogLevel::Error, std::move(message)});
}

void Exception(std::exception_ptr exception) {
    LogEntry entry{LogLevel::Exception, "Unknown exception", "", exception};
    try {
        std::rethrow_exception(exception);
    } catch (const CancelledError&) {
        return;
    } catch (const std::exception& error) {
        entry.Message = ClassNameOf(error) + ": " + error.what();
        if (const auto* ours = Engine::CastTo<const Engine::Error>(&error)) {
            for (const std::string& function : ours->StackTrace()) entry.StackTrace += function + '\n';
        }
    } catch (...) {
        // Reported as unknown.
    }
    Write(entry);
}

int AddListener(std::function<void(const LogEntry&)> listener) {
    auto& listeners = Static<Listeners>();
    const std::lock_guard lock(listeners.Mutex);
    listeners.ById[++listeners.LastId] = std::move(listener);
    return listeners.LastId;
}

void RemoveListener(int id) {
    auto& listeners = Static<Listeners>();
    const std::lock_guard lock(listeners.Mutex);
    listeners.ById.erase(id);
}

void SetEcho(bool echo) {
    Static<Listeners>().Echo = echo;
}

} // namespace Korvalen::Engine::Log
