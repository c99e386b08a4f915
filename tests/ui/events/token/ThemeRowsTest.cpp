/*
 * Checks a conveyor belt frame by frame, and the random picks of partners and sports pictures. The
 * belt tests spawn the YAML below and repeat its numbers in their checks (the end at 600, gaps of
 * 100 to 150, speeds 2 and 10), so a change there must be made here too. The cast tests call
 * static functions and need no scene. The random generator is seeded before the draws so that a
 * run can be repeated.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/math/Random.h"
#include "support/EngineTest.h"
#include "ui/events/token/reskins/CharacterShowRows.h"
#include "ui/events/token/reskins/RestoreThePlanetRow.h"

#include <set>

namespace Korvalen::Brisklane {
namespace {

/// A belt from x 0 to x 600 with three items and two looks; slow 2 and fast 10 units a frame.
constexpr const char* BeltYaml = R"(
rect: center 800x200
ConveyorBeltController:
  ConveyorBeltImage: Belt
  ConveyorBeltTrash: [T0, T1, T2]
  TrashSprites: [Icons/Item/Star, Icons/Item/Clock]
  StartTrashLocation: Start
  EndTrashLocation: End
  HighSpeed: 10
  SlowSpeed: 2
  ScaleUpSpeed: 30
  UvRectOffsetSpeedFactor: 0.01
  MinTrashOffset: 100
  MaxTrashOffset: 150
/Belt: {rect: fill, RawImage: }
/Start: {position: [0, 5, 0]}
/End: {position: [600, 5, 0]}
/T$i: {repeat: 3, rect: center 40, ConveyorBeltTrash: {Image: .}, Image: }
)";

class ConveyorBeltTest : public EngineTest {
protected:
    ConveyorBeltController& Make() {
        // The seed must come before the spawn, because the items take their drawn places during
        // it: the first test reads them without running a frame.
        Engine::Random::Seed(7);
        return *Spawn(BeltYaml)->GetComponent<ConveyorBeltController>();
    }
};

TEST_F(ConveyorBeltTest, ItemsStartBehindTheEndAtDrawnGaps) {
    for (int round = 0; round < 5; ++round) {
        const ConveyorBeltController& belt = Make();
        // Gaps are measured backwards from the end, each from the item before. The first item lies
        // above 450 and at most at 500, and the third between 150 and 300.
        float previous = 600;
        for (const Ref<ConveyorBeltTrash>& trash : belt.ConveyorBeltTrashItems) {
            const float gap = previous - trash->GetXPosition();
            EXPECT_GE(gap, 100);
            EXPECT_LT(gap, 150);
            EXPECT_EQ(trash->GetPosition().y, 5) << "an item takes the end's height";
            previous = trash->GetXPosition();
        }
    }
}

TEST_F(ConveyorBeltTest, TheSpeedRampsToItsTargetAndMovesItemsPerFrame) {
    ConveyorBeltController& belt = Make();
    EXPECT_EQ(belt.CurrentSpeed(), 2);
    belt.SpeedUpBelt();
    // A tenth of a second catches the ramp between the two speeds. The full second after it is
    // enough to reach the target.
    RunFor(0.1f);
    EXPECT_GT(belt.CurrentSpeed(), 2);
    EXPECT_LT(belt.CurrentSpeed(), 10);
    RunFor(1);
    EXPECT_EQ(belt.CurrentSpeed(), 10) << "clamped to the target";

    // At full speed each frame moves an item by the speed, whatever the frame's length.
    const float before = belt.ConveyorBeltTrashItems[2]->GetXPosition();
    // Three frames at speed 10 move the item by 30 and the picture by 30 * 0.01 = 0.3. The item
    // must not reach the end in these frames, or it would be set back to the start and the sum
    // would not hold.
    const float uv = belt.ConveyorBeltImage->UvRect().x;
    Frames(3);
    EXPECT_FLOAT_EQ(belt.ConveyorBeltTrashItems[2]->GetXPosition(), before + 30);
    EXPECT_NEAR(belt.ConveyorBeltImage->UvRect().x, uv + 0.3f, 1e-4f);

    belt.SlowDown();
    RunFor(1);
    EXPECT_EQ(belt.CurrentSpeed(), 2);
}

TEST_F(ConveyorBeltTest, AnItemAtTheEndComesBackAtTheStartInALookUnlikeTheLastOneDrawn) {
    ConveyorBeltController& belt = Make();
    belt.SpeedUpBelt();
    std::vector<float> was;
    for (const Ref<ConveyorBeltTrash>& trash : belt.ConveyorBeltTrashItems) was.push_back(trash->GetXPosition());
    std::vector<Engine::Sprite*> drawn;
    for (int frame = 0; frame < 600; ++frame) {
        Frames();
        for (size_t item = 0; item < was.size(); ++item) {
            const ConveyorBeltTrash& trash = *belt.ConveyorBeltTrashItems[item];
            // Items only move towards the end, so a smaller x than in the last frame means that
            // the item was set back.
            if (trash.GetXPosition() < was[item]) {
                EXPECT_EQ(trash.GetXPosition(), 0) << "back at the start";
                drawn.push_back(trash.Image->Sprite());
            }
            // The end is 600 and a frame's step is at most 10, so an item may overshoot by one
            // step before it is set back.
            EXPECT_LE(trash.GetXPosition(), 610);
            was[item] = trash.GetXPosition();
        }
    }
    // At 10 units a frame, 600 frames are about ten trips for each of the three items. The minimum
    // keeps the loop below from passing on an empty list.
    ASSERT_GE(drawn.size(), 6u);
    // Looks are compared in the order of return, across all items. With two sprites to draw from,
    // they must alternate.
    for (size_t index = 1; index < drawn.size(); ++index) EXPECT_NE(drawn[index], drawn[index - 1]) << index;
}

TEST(SummerSportsCastTest, PartnersAreNeverThePlayersOwnCharacterNorEachOther) {
    // Never is an id that must not be drawn for the selected character. A prefixed id bars the
    // plain one: farmer_pip rules out pip, and hawaiian_bodo rules out bodo.
    const struct {
        const char* Selected;
        const char* Excluded;
        const char* Never;
    } cases[] = {{"farmer_pip", "", "pip"},
                 {"pip", "lumi", "lumi"},
                 {"orrin", "orrin", "orrin"},
                 {"hawaiian_bodo", "ferro", "bodo"}};
    Engine::Random::Seed(3);
    for (const auto& item : cases) {
        // One draw could miss a barred id by luck, so each case is drawn many times.
        for (int draw = 0; draw < 60; ++draw) {
            const std::string id =
                SummerSportsProgressionRowView::DrawBackgroundCharacter(item.Selected, item.Excluded);
            EXPECT_NE(id, item.Never) << item.Selected;
            EXPECT_NE(id, item.Excluded);
        }
    }
}

TEST(SummerSportsCastTest, TheSportsCycleThroughAllFivePicturesFromARandomStart) {
    Engine::Random::Seed(11);
    std::set<int> starts;
    for (int round = 0; round < 20; ++round) {
        // An index of -1 asks for a random start. From any other index the next one follows, and 4
        // goes back to 0.
        int index = SummerSportsProgressionRowView::NextBackgroundAnimationIndex(-1);
        starts.insert(index);
        // Five steps lead back to the start, so each round crosses the wrap from 4 to 0 once,
        // wherever it began.
        for (int step = 1; step <= 5; ++step) {
            const int next = SummerSportsProgressionRowView::NextBackgroundAnimationIndex(index);
            EXPECT_EQ(next, (index + 1) % 5);
            index = next;
        }
    }
    // A fixed start would leave a single value in the set.
    EXPECT_GT(starts.size(), 2u);
}

} // namespace
} // namespace Korvalen::Brisklane
