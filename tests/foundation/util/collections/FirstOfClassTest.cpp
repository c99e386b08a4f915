/*
 * Checks that the search returns the first element, in the container's own order, whose class is
 * the wanted one or derives from it, or null if there is none.
 */
#include "foundation/util/collections/FirstOfClass.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Korvalen {
namespace {

struct Part {
    virtual ~Part() = default;
};
struct Timer : Part {};
struct Meter : Part {};
struct FancyMeter : Meter {};

TEST(FirstOfClassTest, FindsTheFirstPartOfTheClassWhetherHeldOwnedOrInAMap) {
    Part plain;
    Meter meter;
    FancyMeter fancy;
    const std::vector<Part*> held{&plain, &fancy, &meter};
    // A FancyMeter is a Meter too, so it wins over the plain Meter behind it.
    EXPECT_EQ(Enterprise::FirstOfClass<Meter>(held), &fancy);
    EXPECT_EQ(Enterprise::FirstOfClass<FancyMeter>(held), &fancy);
    EXPECT_EQ(Enterprise::FirstOfClass<Timer>(held), nullptr);

    std::vector<std::unique_ptr<Part>> owned;
    owned.push_back(std::make_unique<Part>());
    owned.push_back(std::make_unique<Timer>());
    EXPECT_EQ(Enterprise::FirstOfClass<Timer>(owned), owned[1].get());
    EXPECT_EQ(Enterprise::FirstOfClass<Meter>(owned), nullptr);

    std::map<int, std::unique_ptr<Part>> byKind;
    byKind.emplace(2, std::make_unique<Meter>());
    byKind.emplace(1, std::make_unique<Timer>());
    // A map is walked by key, so the Timer under 1 comes first although it was added last.
    EXPECT_EQ(Enterprise::FirstOfClass<Part>(byKind | std::views::values), byKind.at(1).get());
    EXPECT_EQ(Enterprise::FirstOfClass<Meter>(std::vector<Part*>{}), nullptr);
}

} // namespace
} // namespace Korvalen
