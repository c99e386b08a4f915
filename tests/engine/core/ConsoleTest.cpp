#include "engine/core/Console.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Korvalen::Engine {
namespace {

/// While it lives, the standard error stream leads to a device that refuses every write, as a log file on a full
/// disk does.
class UnwritableStandardError {
public:
    UnwritableStandardError() : _saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDERR_FILENO);
        close(full);
    }
    ~UnwritableStandardError() {
        std::clearerr(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, ReportsThatCannotBeWrittenAreLostWithoutAThrow) {
    const int listener = Log::AddListener([](const LogEntry& entry) {
        if (entry.Level == LogLevel::Error) throw std::runtime_error("a listener that fails");
    });
    {
        const UnwritableStandardError full;
        EXPECT_NO_THROW(WriteToStandardError("last words\n"));
        EXPECT_NO_THROW(Log::Warning("a warning at the end"));
        EXPECT_NO_THROW(Log::Error("an error whose listener fails too"));
    }
    Log::RemoveListener(listener);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace Korvalen::Engine
