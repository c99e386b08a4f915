#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Korvalen::Engine {
namespace {

struct Thing : Trackable {
    explicit Thing(int number) : Number(number) {}
    int Number;
};

// The memory of dead objects' lifelines serves new ones: no ref may ever come to see another object than its own.
TEST(RefTest, RefsFollowOnlyTheirOwnObjectWhileObjectsComeAndGo) {
    std::vector<std::optional<Thing>> things(8);
    std::vector<std::pair<Ref<Thing>, int>> refs;
    for (int round = 0; round < 50; ++round) {
        std::optional<Thing>& slot = things[(round * 5) % things.size()];
        slot.reset();
        slot.emplace(round);
        refs.emplace_back(&*slot, round);
        if (refs.size() > 12) refs.erase(refs.begin(), refs.begin() + 3);
        for (const auto& [ref, number] : refs) {
            const bool alive =
                std::ranges::any_of(things, [&](const auto& thing) { return thing && thing->Number == number; });
            ASSERT_EQ(static_cast<bool>(ref), alive) << "round " << round << ", thing " << number;
            if (alive) EXPECT_EQ(ref->Number, number);
        }
    }
}

} // namespace
} // namespace Korvalen::Engine
