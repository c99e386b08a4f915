#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// How support/main.cpp runs the unit tests: a run that a test cuts short fails, and every test runs in some folder's.

namespace {

/// Set in a run of this program that the test below starts, to the way in which that run's test ends the process.
constexpr const char* EndingVariable = "BRISKLANE_TEST_ENDS_THE_PROCESS";

/// Runs this program on the test below alone, which then ends the process as HOW says; the run's exit status.
int RunEndingBy(const std::string& how) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    return std::system(fmt::format("{}={} {} --gtest_filter=TestRun.FailsWhereATestEndsTheProcess >/dev/null 2>&1",
                                   EndingVariable, how, program)
                           .c_str());
}

} // namespace

// Code under test that ends the process, as quitting the game may, keeps the tests after it from running.
TEST(TestRun, FailsWhereATestEndsTheProcess) {
    if (const char* how = std::getenv(EndingVariable)) {
        if (std::string_view(how) == "quickly") std::quick_exit(EXIT_SUCCESS);
        std::exit(EXIT_SUCCESS);
    }
    EXPECT_NE(RunEndingBy("exit"), 0);
    EXPECT_NE(RunEndingBy("quickly"), 0);
}

// ctest runs the tests folder by folder (--folder), so a test whose file lies in no folder that the build registers
// would never run anywhere.
TEST(TestRun, EveryTestLiesInAFolderThatRuns) {
    std::vector<std::string> registered;
    std::istringstream folders(BRISKLANE_TEST_FOLDERS);
    for (std::string folder; std::getline(folders, folder, ',');) registered.push_back("tests/" + folder);
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::set<std::string> unregistered;
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const std::filesystem::path file = suite.GetTestInfo(testIndex)->file();
            const std::string folder = file.parent_path().string();
            if (std::ranges::none_of(registered, [&](const std::string& run) { return folder.ends_with(run); }))
                unregistered.insert(file.string());
        }
    }
    EXPECT_TRUE(unregistered.empty()) << "No folder's run takes the tests of " << testing::PrintToString(unregistered);
}
