/*
 * Keeps the logger that threading code reports through in one shared slot, and passes exceptions
 * on to the log hub as fatal, without their message.
 */
#include "foundation/threading/ThreadingSchema.h"

#include "engine/core/Static.h"
#include "foundation/logging/KvLog.h"

namespace Korvalen::Enterprise {

void CommonThreadingLogger::Exception(const std::exception& exception, std::string_view) {
    KvLog::Report.NotifyFatalException(exception);
}

IThreadingLogger* ThreadingSchema::Logger() {
    // The slot keeps ownership, so callers only borrow this pointer.
    return Engine::Static<std::shared_ptr<IThreadingLogger>>().get();
}

void ThreadingSchema::SetLogger(std::shared_ptr<IThreadingLogger> logger) {
    Engine::Static<std::shared_ptr<IThreadingLogger>>() = std::move(logger);
}

} // namespace Korvalen::Enterprise
