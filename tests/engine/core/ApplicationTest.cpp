/*
 * Ends a child process once for each way in which a handler can behave, and checks the exit status
 * and the text on standard error. The table gives the handlers. The loop sets each as the end
 * handler in a death test and then asks for an end with status 3, so that a 5 or 7 shows that the
 * handler's own end won, and a 99 that exit handlers ran.
 */
#include "engine/core/Application.h"
#include "support/EngineTest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

namespace Korvalen::Engine {
namespace {

using ApplicationTest = EngineTest;

struct EndCase {
    const char* Name;
    std::function<void(int)> Handler;
    int Status;
    const char* Said;
};

TEST_F(ApplicationTest, EndProcessEndsAtOnceAfterItsHandler) {
    const EndCase cases[] = {
        {"no handler", nullptr, 3, "written before the end"},
        {"heard first", [](int status) { std::fprintf(stderr, "heard %d\n", status); }, 3, "heard 3"},
        {"a status of its own", [](int) { std::_Exit(7); }, 7, ""},
        {"a handler that fails", [](int) { throw std::runtime_error("no"); }, 3, ""},
        {"an end within the handler", [](int) { Application::EndProcess(5); }, 5, ""},
        // Another thread's end waits for the first, which keeps its status.
        {"another thread's end",
         [](int) {
             // Detached, as a join would wait for a thread that itself waits for this handler to
             // finish.
             std::thread([] { Application::EndProcess(9); }).detach();
             // Leaves the other thread time to ask for status 9 while the first end is still under
             // way.
             std::this_thread::sleep_for(std::chrono::milliseconds(200));
         },
         3, ""},
    };
    for (const EndCase& end : cases) {
        SCOPED_TRACE(end.Name);
        // The block runs in a child process, so neither the handler nor the buffering reaches the
        // next case. With full buffering the text stays in memory until something flushes it, so
        // finding it proves that EndProcess did.
        EXPECT_EXIT(
            {
                // An exit handler that ran would end the process with a status of its own.
                std::atexit([] { std::_Exit(99); });
                std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
                std::fputs("written before the end\n", stderr);
                Application::SetEndHandler(end.Handler);
                Application::EndProcess(3);
            },
            testing::ExitedWithCode(end.Status), end.Said);
    }
}

} // namespace
} // namespace Korvalen::Engine
