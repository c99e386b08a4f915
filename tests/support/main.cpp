#include "engine/core/Loop.h"
#include "engine/core/Threads.h"
#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

/// A filter for the tests whose files lie directly in that folder of tests/.
std::string FilterForFolder(const std::string& folder) {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::string filter;
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            if (std::filesystem::path(test.file()).parent_path().string().ends_with("tests/" + folder))
                filter += std::string(suite.name()) + "." + test.name() + ":";
        }
    }
    return filter;
}

/// Set once every test has run: a test that ends the process before then (code under test that calls exit) must not
/// pass for the tests that it kept from running. A child that a test forks, a death test's among them, ends as it
/// will.
bool TestsFinished = false;
pid_t TestsProcess = 0;

void FailIfEndedEarly() {
    if (TestsFinished || getpid() != TestsProcess || !GTEST_FLAG_GET(internal_run_death_test).empty()) return;
    std::fputs("The process ended inside a test, before the tests had all run.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

/// Besides GoogleTest's options it takes --folder=engine/io.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN);

    constexpr std::string_view FolderOption = "--folder=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(FolderOption)) {
        const std::string filter = FilterForFolder(argv[1] + FolderOption.size());
        if (filter.empty()) {
            std::fputs("That folder holds no tests.\n", stderr);
            return EXIT_FAILURE;
        }
        GTEST_FLAG_SET(filter, filter);
    }

    TestsProcess = getpid();
    std::atexit(FailIfEndedEarly);
    std::at_quick_exit(FailIfEndedEarly);
    const int status = RUN_ALL_TESTS();
    TestsFinished = true;
    Korvalen::Engine::Loop::Shutdown();
    // As closing the game's window does: the software renderer's threads stop here, before the exit handlers take the
    // driver down under them.
    Korvalen::Engine::Graphics::Close();
    if (const size_t threads = Korvalen::Engine::Detail::OtherThreads(); threads > 0) {
        std::fprintf(stderr, "%zu threads still run after the tests.\n", threads);
        return EXIT_FAILURE;
    }
    return status;
}
