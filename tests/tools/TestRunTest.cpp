#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Runs this program on the tests that FILTER names, disabled ones too; its exit status.
int RunTests(const std::string& filter) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    return std::system(
        (program + " --gtest_also_run_disabled_tests --gtest_filter=" + filter + " >/dev/null 2>&1").c_str());
}

} // namespace

// Code under test that ends the process, as quitting the game may, keeps the tests after it from running.
TEST(TestRun, DISABLED_EndsTheProcess) {
    std::exit(EXIT_SUCCESS);
}

TEST(TestRun, DISABLED_EndsTheProcessQuickly) {
    std::quick_exit(EXIT_SUCCESS);
}

TEST(TestRun, FailsWhereATestEndsTheProcess) {
    EXPECT_NE(RunTests("TestRun.DISABLED_EndsTheProcess"), 0);
    EXPECT_NE(RunTests("TestRun.DISABLED_EndsTheProcessQuickly"), 0);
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
