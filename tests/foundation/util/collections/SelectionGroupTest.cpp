/*
 * Draws letters from small selection groups and checks the order, the shares and the repeats that
 * each selection mode gives. The groups are parsed from text through the same descriptions that
 * assets use, so the reading of modes, items and weights is tested along with the drawing.
 */
#include "foundation/util/collections/SelectionGroup.h"
#include "engine/assets/Describe.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

struct LetterItem : SelectionItem<std::string> {};

struct LetterGroup : SelectionGroup<LetterItem> {
    bool AllowsShuffle = true;
    bool AllowDravosShuffle() const override { return AllowsShuffle; }

    std::string Draw(int count) {
        std::string letters;
        while (count-- > 0) letters += GetItem()->ItemValue;
        return letters;
    }
};

DESCRIBE(LetterItem) {
    DescribeSelectionItem(type);
}
DESCRIBE(LetterGroup) {
    DescribeSelectionGroup(type);
}

// The two texts are pasted into one inline map, so `items` must bring its own brackets. A bare `a`
// reads as an item whose value is "a".
LetterGroup Group(std::string_view mode, std::string_view items) {
    return Engine::ReadOr(
        Engine::Node::Parse(fmt::format("{{SelectionMode: {}, SelectionItems: {}}}", mode, items), "test"),
        LetterGroup());
}

using SelectionGroupTest = EngineTest;

TEST_F(SelectionGroupTest, SequentialCyclesAndResets) {
    LetterGroup group = Group("Sequential", "[a, b, c]");
    EXPECT_EQ(group.Draw(5), "abcab");
    group.Reset();
    EXPECT_EQ(group.Draw(1), "a");
}

TEST_F(SelectionGroupTest, AWeightlessItemIsNeverDrawnWhileAnotherHasWeight) {
    for (const char* mode : {"Probability", "DravosShuffle"}) {
        LetterGroup group = Group(mode, "[{ItemValue: x, RandomWeight: 0}, a, {ItemValue: x, RandomWeight: 0}]");
        EXPECT_EQ(group.Draw(500), std::string(500, 'a')) << mode;
        // With nothing else to draw, a weight of 0 no longer keeps an item out.
        EXPECT_EQ(Group(mode, "[{ItemValue: x, RandomWeight: 0}]").Draw(2), "xx") << mode;
    }
}

TEST_F(SelectionGroupTest, ProbabilityFollowsTheWeights) {
    // The bare `a` weighs 10, so `b` has 30 of 40, or 3000 of 4000 draws. The standard deviation
    // is about 27, which leaves 200 a wide margin.
    EXPECT_NEAR(std::ranges::count(Group("Probability", "[a, {ItemValue: b, RandomWeight: 30}]").Draw(4000), 'b'), 3000,
                200);
}

TEST_F(SelectionGroupTest, ShufflesGiveEachItemOnceACycleAndNeverRepeat) {
    for (const char* mode : {"Permutation", "DravosShuffle"}) {
        // 300 draws are 100 cycles of three, and the heavy weight of `c` must not change its
        // count. Neighbours are compared across the seams between cycles too.
        const std::string letters = Group(mode, "[a, b, {ItemValue: c, RandomWeight: 90}]").Draw(300);
        EXPECT_EQ(std::ranges::adjacent_find(letters), letters.end()) << mode;
        for (const char letter : {'a', 'b', 'c'}) EXPECT_EQ(std::ranges::count(letters, letter), 100) << mode;
    }
}

TEST_F(SelectionGroupTest, TheShuffleFallsBackToProbabilityWhenItIsNotAllowed) {
    LetterGroup group = Group("DravosShuffle", "[a, b]");
    EXPECT_THROW(group.GetVariationCount(), Engine::NotSupportedError);
    group.AllowsShuffle = false;
    EXPECT_EQ(group.GetVariationCount(), 2);
}

} // namespace
} // namespace Korvalen
