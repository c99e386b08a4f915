/*
 * Checks that a list of parts calls its parts in the order they were added, and that both of its
 * asking calls stop at the first part that answers. The evidence is one trace string shared by the
 * parts of a test: a part writes to it when reached, so a missing letter means that the part was
 * passed over.
 */
#include "foundation/util/collections/PartList.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvalen {
namespace {

// Each part writes its letter when it is run or asked, so the trace shows who was reached and in which order.
struct LetterPart {
    char Letter;
    // Borrowed, so the string must outlive the list whose parts write to it.
    std::string* Trace;
    bool Says = false;

    void Write(char prefix) { *Trace += {prefix, Letter}; }
    bool Takes(int) {
        *Trace += Letter;
        return Says;
    }
    std::optional<char> Answer() const {
        *Trace += Letter;
        return Says ? std::optional(Letter) : std::nullopt;
    }
};

TEST(PartListTest, RunsEveryPartInTheOrderAddedAndStopsAtTheFirstThatAnswers) {
    std::string trace;
    LetterPart kept{'b', &trace, true};
    Enterprise::PartList<LetterPart> parts;
    parts.Add(std::make_unique<LetterPart>(LetterPart{'a', &trace}));
    // Added by reference, unlike its two neighbours, which are handed over as unique_ptr. Being
    // declared before the list, `kept` outlives it.
    parts.Add(kept);
    parts.Add(std::make_unique<LetterPart>(LetterPart{'c', &trace, true}));

    parts.Each(&LetterPart::Write, '-');
    EXPECT_EQ(trace, "-a-b-c");

    trace.clear();
    EXPECT_TRUE(parts.Any(&LetterPart::Takes, 1));
    EXPECT_EQ(trace, "ab");

    trace.clear();
    EXPECT_EQ(parts.First(&LetterPart::Answer), 'b');
    EXPECT_EQ(trace, "ab");
}

TEST(PartListTest, WithNoPartThatAnswersNoneDoes) {
    std::string trace;
    Enterprise::PartList<LetterPart> parts;
    EXPECT_FALSE(parts.Any(&LetterPart::Takes, 1));
    parts.Add(std::make_unique<LetterPart>(LetterPart{'a', &trace}));
    EXPECT_FALSE(parts.Any(&LetterPart::Takes, 1));
    EXPECT_EQ(parts.First(&LetterPart::Answer), std::nullopt);
    // One letter from Any and one from First; the call on the empty list reached nobody.
    EXPECT_EQ(trace, "aa");
}

} // namespace
} // namespace Korvalen
