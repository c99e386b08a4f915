/*
 * Checks that code addresses turn into function names, both in the stack trace of a caught error
 * and through FunctionNames directly. The direct test asks twice, with addresses that overlap, so
 * that names already known and names newly looked up come together in one result.
 */
#include "engine/core/Symbols.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace Korvalen::Engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Inlined into the test, it would have no frame of its own and its name could be missing from the
// trace.
[[gnu::noinline]] void FailDeepInsideTheGame() {
    throw InvalidOperationError("here");
}

// The program exports no symbols, so its own functions are found only through the table in its file.
TEST(SymbolsTest, AnErrorsStackTraceNamesTheProgramsOwnFunctions) {
    try {
        FailDeepInsideTheGame();
        FAIL() << "nothing was thrown";
    } catch (const Error& error) {
        const std::vector<std::string> trace = error.StackTrace();
        EXPECT_THAT(trace, Contains(HasSubstr("FailDeepInsideTheGame()")));
        EXPECT_THAT(trace, Contains(HasSubstr("SymbolsTest_AnErrorsStackTraceNamesTheProgramsOwnFunctions_Test")));
        // Every frame has to have a name, not just the two looked for above.
        EXPECT_THAT(trace, testing::Not(Contains(std::string())));
    }
}

TEST(SymbolsTest, LibraryFunctionsAreNamedAndStrayAddressesLeftBlank) {
    // The address of a local variable lies in no function, so its name stays blank yet keeps its
    // place in the result.
    int onTheStack = 0;
    void* const addresses[] = {reinterpret_cast<void*>(&getpid), &onTheStack,
                               reinterpret_cast<void*>(&FailDeepInsideTheGame)};
    const std::vector<std::string> names = FunctionNames(addresses);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_THAT(names[0], HasSubstr("getpid"));
    EXPECT_EQ(names[1], "");
    EXPECT_THAT(names[2], HasSubstr("FailDeepInsideTheGame"));

    // Those named before keep their places among those looked up now.
    void* const again[] = {reinterpret_cast<void*>(&FailDeepInsideTheGame), reinterpret_cast<void*>(&getppid),
                           &onTheStack, reinterpret_cast<void*>(&getpid)};
    const std::vector<std::string> mixed = FunctionNames(again);
    ASSERT_EQ(mixed.size(), 4u);
    // The known addresses now stand first and last, with a new one and the stray one between them.
    // Results put together in the order of lookup would come out shifted.
    EXPECT_EQ(mixed[0], names[2]);
    EXPECT_THAT(mixed[1], HasSubstr("getppid"));
    EXPECT_EQ(mixed[2], "");
    EXPECT_EQ(mixed[3], names[0]);
}

} // namespace
} // namespace Korvalen::Engine
