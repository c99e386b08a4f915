#include "engine/core/Memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string.h>
#include <string>

namespace Korvalen::Engine {
namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual std::string Name() const = 0;
};

struct Square : Shape {
    std::string Name() const override { return "square"; }
};

// Pointers that the loader fixed up as the program loaded, in pages that it wrote: they must stay as they are.
const char* const Words[] = {"first", "second", "third"};
int Twice(int value) {
    return 2 * value;
}
int (*const Doubling)(int) = &Twice;

TEST(MemoryTest, LoadingPagesGoAndWhatTheLoaderFixedUpStays) {
    const size_t given = LetLoadingPagesGo();
    // The program is position-independent: it has a table of the addresses that the loader fixes up, pages of it.
    EXPECT_GE(given, 4096u);

    EXPECT_STREQ(Words[1], "second");
    EXPECT_EQ(Doubling(21), 42);
    const std::unique_ptr<Shape> shape = std::make_unique<Square>();
    EXPECT_EQ(shape->Name(), "square");
    // A library function that nothing in the program has called yet is bound on its first call.
    char first[] = "item9", second[] = "item10";
    EXPECT_LT(strverscmp(first, second), 0);
    // Again, once they are gone: nothing breaks.
    EXPECT_EQ(LetLoadingPagesGo(), given);
    EXPECT_STREQ(Words[2], "third");
}

/// Whether the page that holds `address` is in the process's memory now, by its entry in the system's page map.
bool IsInMemory(const void* address) {
    const int map = open("/proc/self/pagemap", O_RDONLY);
    const auto page = static_cast<uintptr_t>(getpagesize());
    uint64_t entry = 0;
    const auto at = static_cast<off_t>(reinterpret_cast<uintptr_t>(address) / page * sizeof entry);
    const bool isRead = pread(map, &entry, sizeof entry, at) == sizeof entry;
    close(map);
    return isRead && (entry >> 63) != 0;
}

TEST(MemoryTest, LoadedCodeGoesBackAndComesBackWhenItRunsAgain) {
    const auto checksum = [] {
        const char text[] = "lantern";
        return crc32(0, reinterpret_cast<const Bytef*>(text), sizeof text - 1);
    };
    const uLong expected = checksum();
    const auto* code = reinterpret_cast<const void*>(&crc32);
    ASSERT_TRUE(IsInMemory(code));

    EXPECT_GT(LetLoadedCodeGo(), 0u);
    EXPECT_FALSE(IsInMemory(code));
    EXPECT_EQ(checksum(), expected);
    EXPECT_TRUE(IsInMemory(code));
    // The program's own code runs on, and what the loader wrote stays: the constants that it fixed up, the table of
    // virtual functions, a lazily bound call.
    EXPECT_EQ(Doubling(21), 42);
    EXPECT_STREQ(Words[0], "first");
    const std::unique_ptr<Shape> shape = std::make_unique<Square>();
    EXPECT_EQ(shape->Name(), "square");
    char first[] = "item2", second[] = "item11";
    EXPECT_LT(strverscmp(first, second), 0);
}

TEST(MemoryTest, ANamedLibraryGivesBackItsCodeAlone) {
    const auto* library = reinterpret_cast<const void*>(&crc32);
    const auto* program = reinterpret_cast<const void*>(&Twice);
    const auto* other = reinterpret_cast<const void*>(&strverscmp);
    EXPECT_EQ(crc32(0, nullptr, 0), 0u);
    char first[] = "item3", second[] = "item12";
    EXPECT_LT(strverscmp(first, second), 0);
    EXPECT_EQ(Doubling(4), 8);
    ASSERT_TRUE(IsInMemory(library) && IsInMemory(program) && IsInMemory(other));

    EXPECT_GT(LetLoadedCodeGo("libz"), 0u);
    EXPECT_FALSE(IsInMemory(library));
    EXPECT_TRUE(IsInMemory(program)) << "the program's own code stays";
    EXPECT_TRUE(IsInMemory(other)) << "so does another library's";
    EXPECT_EQ(LetLoadedCodeGo("libnothing-of-that-name"), 0u);
}

TEST(MemoryTest, UnderADebuggerTheCodeStays) {
    // The debugger's breakpoints live in the pages of the code. The test's own process is the debugger of a child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool isFollowed = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0;
        // A child starts without the pages of its parent's code: running it maps them.
        const bool runs = crc32(0, nullptr, 0) == 0;
        const auto* code = reinterpret_cast<const void*>(&crc32);
        const bool stays = isFollowed && runs && IsInMemory(code) && LetLoadedCodeGo() == 0 && IsInMemory(code);
        _exit(stays ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace Korvalen::Engine
