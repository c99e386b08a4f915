/*
 * Feeds lists of rectangles to a fresh ScreenChanges through Add and checks the regions that come
 * out. Each row of the table gives the expected number of regions and a ceiling on their total
 * area, and every row must also pass the same checks for containment and for overlap.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvalen::Engine {
namespace {

// True only when one single region contains the whole rectangle, shared edges included; a
// rectangle covered by two regions between them does not count.
bool Holds(const ScreenChanges& changes, const Rect& pixels) {
    return std::any_of(changes.Regions.begin(), changes.Regions.begin() + changes.RegionCount, [&](const Rect& region) {
        return region.x <= pixels.x && region.y <= pixels.y && region.x + region.width >= pixels.x + pixels.width &&
               region.y + region.height >= pixels.y + pixels.height;
    });
}

// A plain sum, which equals the area covered only because the test also demands that no two
// regions overlap.
float DrawnArea(const ScreenChanges& changes) {
    float area = 0;
    for (int index = 0; index < changes.RegionCount; ++index)
        area += changes.Regions[index].width * changes.Regions[index].height;
    return area;
}

// Every change lies within a region, regions never overlap, and what lies apart stays apart while there is room.
TEST(ScreenChangesTest, RegionsHoldEveryChangeAndJoinOnlyWhatTheyMust) {
    struct Case {
        std::string Name;
        std::vector<Rect> Added;
        int Regions;
        float MostArea;
    };
    // Areas are those of bounding boxes. In the nearest of four, the rectangle at x 20 joins the
    // one at x 0 into 30 by 10, which with two untouched squares gives 300 + 200.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"empty", {{10, 10, 0, 5}}, 0, 0},
        {"apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2, 200},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 225},
        {"joined by a third", {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 20, 10}}, 1, 300},
        {"the nearest of four",
         {{0, 0, 10, 10}, {500, 0, 10, 10}, {0, 500, 10, 10}, {20, 0, 10, 10}},
         3,
         10 * 30 + 200},
        {"a fourth that overlaps",
         {{0, 0, 10, 10}, {500, 0, 10, 10}, {0, 500, 10, 10}, {505, 5, 10, 10}},
         3,
         200 + 225},
    };
    for (const auto& [name, added, regions, mostArea] : cases) {
        ScreenChanges changes;
        for (const Rect& pixels : added) changes.Add(pixels);
        EXPECT_EQ(changes.RegionCount, regions) << name;
        EXPECT_LE(DrawnArea(changes), mostArea) << name;
        // Empty rectangles are skipped, since they are expected to leave no region that could hold
        // them.
        for (const Rect& pixels : added)
            if (pixels.width > 0 && pixels.height > 0) EXPECT_TRUE(Holds(changes, pixels)) << name;
        for (int one = 0; one < changes.RegionCount; ++one)
            for (int other = one + 1; other < changes.RegionCount; ++other)
                EXPECT_FALSE(changes.Regions[one].Overlaps(changes.Regions[other])) << name;
    }
}

} // namespace
} // namespace Korvalen::Engine
