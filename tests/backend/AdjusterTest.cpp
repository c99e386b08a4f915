#include "backend/persistence/Adjuster.h"

#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/StoredJson.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "support/BackendTest.h"
#include "support/DamagedCopies.h"
#include "support/DocumentShapes.h"

#include <gmock/gmock.h>

#include <regex>

namespace Korvalen::Enterprise {
namespace {

using AdjusterTest = BackendTest;

Adjustment Named(const std::string& id) {
    return Json::Deserialize<Adjustment>(
        fmt::format(R"({{"aId": "{}", "pRs": [{{"t": "CURRENCY", "v": "dynamite", "a": 25}}]}})", id));
}

// The adjustments applied are kept twice: either copy damaged alone, in any shape or gone, one that the backend offers
// again is refused and its packs are not paid again. Both damaged, the list is made whole as none, each copy told once:
// the backend offers only the adjustments that no save confirmed, and a new one is taken.
TEST_F(AdjusterTest, AnAdjustmentAppliedIsNotPaidAgainWhileOneCopyOfTheIdsIsWhole) {
    ASSERT_TRUE(Adjuster(UserPrefs::Preferences()).ApplyAdjustment(Named("a1")));
    const std::string key = Adjuster::AdjustmentIdsPrefKey;
    const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
    const std::string whole = UserPrefs::GetString(key);
    DamageEachCopyAlone(
        UserPrefs::Preferences(), key, DamagedListShapes,
        [&](const std::string& damaged, const auto&) {
            Adjuster relaunched(UserPrefs::Preferences());
            EXPECT_FALSE(relaunched.ApplyAdjustment(Named("a1")));
            EXPECT_TRUE(relaunched.PendingAdjustments.empty()) << "nothing to pay again";
            EXPECT_THAT(UserPrefs::GetString(damaged), testing::HasSubstr(R"("a1")"))
                << "made whole from the other copy";
            EXPECT_TRUE(relaunched.ApplyAdjustment(Named("a2"))) << "a new one is paid";
        },
        [&] {
            UserPrefs::SetString(key, whole);
            UserPrefs::SetString(copy, whole);
        });
    UserPrefs::SetString(key, "7");
    UserPrefs::SetString(copy, "{}");
    Reports.clear();
    Adjuster relaunched(UserPrefs::Preferences());
    // Each copy is told once, as it is read, where the list made whole told the first a second time.
    const auto told = [&](const std::string& what) {
        return std::ranges::count_if(Reports, [&](const std::string& report) {
            return report.starts_with("The saved " + what + " could not be used");
        });
    };
    EXPECT_EQ(told(key), 1) << testing::PrintToString(Reports);
    EXPECT_EQ(told(copy), 1) << testing::PrintToString(Reports);
    EXPECT_EQ(UserPrefs::GetString(key), UserPrefs::GetString(copy)) << "whole again";
    EXPECT_TRUE(relaunched.ApplyAdjustment(Named("a3")));
    EXPECT_EQ(relaunched.PendingAdjustments.size(), 1u);
    Reports.clear();
    Adjuster again(UserPrefs::Preferences());
    EXPECT_TRUE(Reports.empty()) << "told once";
    EXPECT_FALSE(again.ApplyAdjustment(Named("a3")));
}

// A released game's save keeps the adjustments applied as the versions before their second copy wrote them: a JSON
// list alone, in the game's store or in the older store. It reads as written, with no word of damage: an adjustment
// applied is refused again, a new one is paid, and both copies are kept from then on.
TEST_F(AdjusterTest, TheAdjustmentsAppliedOfAReleasedGamesSaveReadAsWritten) {
    const std::string key = Adjuster::AdjustmentIdsPrefKey;
    const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
    const std::vector<std::string> applied = {"a1", "a2"};
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "in the older store" : "in the game's store");
        UserPrefs::Remove(key);
        UserPrefs::Remove(copy);
        if (older)
            ExtendedEnginePreferences().Set(key, Json::Serialize(applied));
        else
            StoredJson::Store(UserPrefs::Preferences(), key, applied);
        Reports.clear();
        Adjuster relaunched(UserPrefs::Preferences());
        for (const std::string& id : applied) EXPECT_FALSE(relaunched.ApplyAdjustment(Named(id))) << id;
        EXPECT_TRUE(relaunched.PendingAdjustments.empty()) << "nothing to pay again";
        EXPECT_THAT(Reports, testing::IsEmpty());
        EXPECT_TRUE(relaunched.ApplyAdjustment(Named(older ? "a4" : "a3")));
        EXPECT_EQ(UserPrefs::GetString(copy), UserPrefs::GetString(key));
        EXPECT_THAT(UserPrefs::GetString(key), testing::HasSubstr(R"("a1")"));
    }
}

// Every shape of a sound adjustment in a save's reply, each place of it damaged alone: it is taken once at most, with
// no more packs than it lists, and the same reply again adds nothing. The shapes are written where
// BRISKLANE_TABLE_SHAPES names, for the playtest that serves each to the saves of a launch.
TEST_F(AdjusterTest, EveryShapeOfAnAdjustmentIsTakenOnceAtMostWithNoMorePacksThanItLists) {
    constexpr const char* Sound = R"({"aId": "gift-1", "pRs": [{"t": "CURRENCY", "v": "diamond", "a": 5},
        {"t": "CURRENCY", "v": "bar-gold", "a": 500}, {"t": "UNLOCK", "v": "gymnast_lumi"}]})";
    Brisklane::Config::PlayedShapes written;
    int index = 0;
    for (const Brisklane::Config::ListShape& shape : Brisklane::Config::DocumentShapes(Sound)) {
        SCOPED_TRACE(shape.Name + ": " + shape.Text);
        written.Write("adjustment", shape);
        // Each shape an adjustment of its own, as the playtest serves them.
        const std::string text =
            std::regex_replace(shape.Text, std::regex(R"("gift-1")"), fmt::format(R"("gift-1-{}")", index++));
        Adjuster adjuster(UserPrefs::Preferences());
        for (int reply = 0; reply < 2; ++reply) {
            std::optional<Adjustment> read;
            try {
                read = Json::ReadOutside<std::optional<Adjustment>>(text, "The adjustment");
            } catch (const Engine::FormatError&) {
                // No adjustment: the reply's other members stand.
            }
            const bool taken = read && adjuster.ApplyAdjustment(*read);
            EXPECT_TRUE(reply == 0 || !taken) << "taken again";
            // Three packs, or four where the first comes twice.
            EXPECT_LE(adjuster.PendingAdjustments.size(), 4u);
        }
    }
    EXPECT_GT(index, 40);
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Enterprise
