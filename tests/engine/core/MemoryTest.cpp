#include "engine/core/Memory.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Korvalen::Engine
