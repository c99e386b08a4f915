/*
 * Checks what a player owns, selects and upgrades, and how that is stored and read back from
 * current and older records. The fixture builds a customizations manager over the test's
 * persistence, and Load builds it again as a launch would. Tests either change the manager and
 * look at the stored record, or alter the record or pass in older JSON and look at the manager.
 * Damaged or unknown entries must cost as little as possible and, where something is lost, be
 * reported.
 */
#include "data/shop/IapBundlesList.h"
#include "meta/collection/CharacterManager.h"
#include "support/BackendTest.h"
#include "support/Collection.h"
#include "support/DamagedFields.h"

namespace Korvalen::Brisklane {
namespace {

using enum CustomizationType;

class CustomizationsTest : public BackendTest {
protected:
    CustomizationsTest() { Load(); }

    // Replaces the manager and fills the new one from persistence alone, so what only the old one
    // knew, such as a temporary unlock, is gone.
    void Load() {
        Collection.emplace();
        InitCustomizations(*Collection, Persistence());
        Collection->SetCustomizationGroups(Collection->CreateCustomizationGroupsFromPersistenceManager());
    }

    // Refers to the stored record itself, so a test can alter it in place before Load. It is
    // looked up on each call and must not be kept across a relaunch.
    CustomizationGroupData& StoredCharacters() { return *(*Persistence().UserEntity()->CustomizationGroupsData)["cs"]; }

    std::optional<CustomizationsManager> Collection;
};

TEST_F(CustomizationsTest, ANewPlayerHasTheDefaultsAndTheFirstYardStep) {
    EXPECT_EQ(Collection->GetSelected(Character)->Id, "orrin");
    EXPECT_TRUE(Collection->IsCharacterUnlocked("orrin"));
    EXPECT_FALSE(Collection->IsCharacterUnlocked("lumi"));
    EXPECT_EQ(Collection->GetCustomizationElementLevel(Yard, 0, 0), 1);
    EXPECT_EQ(Collection->GetCustomizationElementLevel(Yard, 0, 4), 0);
    // An index beyond the catalogue is an error and not a silent no-op.
    EXPECT_THROW(Collection->SetCustomizationElementLevel(Character, 999, 0, 1), Engine::Error);
}

TEST_F(CustomizationsTest, PurchasesLevelsAndSelectionOutlastARelaunchButRentsDoNot) {
    EXPECT_TRUE(Collection->UnlockCustomization(Character, "pip"));
    EXPECT_TRUE(Collection->UnlockCustomization(Character, "lumi"));
    // False, because lumi is already owned.
    EXPECT_FALSE(Collection->UnlockCustomization(Character, "lumi"));
    EXPECT_TRUE(Collection->UnlockCustomizationTemporarily(Character, "nell"));
    EXPECT_TRUE(Collection->IsCharacterUnlocked("nell"));
    // Locking does not take pip out of the stored purchases: it is still listed after the
    // relaunch. Only the call below removes its mark as new.
    Collection->LockCustomization(Character, "pip");
    Collection->RemoveNewlyUnlockedCustomization(Character, "pip");
    Collection->SelectCustomization(Character, "lumi");
    Collection->SetCustomizationElementLevel(Character, 1, 2, 3);

    // The test makes no save call of its own, so the changes above have to reach the record
    // without one.
    Relaunch();
    Load();

    // Neither orrin, which every player has by default, nor the rented nell is written here.
    EXPECT_THAT(*StoredCharacters().Unlocked, testing::ElementsAre("lumi", "pip"));
    EXPECT_THAT(*StoredCharacters().NewlyUnlocked, testing::ElementsAre("lumi"));
    EXPECT_EQ(Collection->GetSelected(Character)->Id, "lumi");
    EXPECT_EQ(Collection->GetCustomizationElementLevel(Character, 1, 2), 3);
    EXPECT_FALSE(Collection->IsCharacterUnlocked("nell"));
}

TEST_F(CustomizationsTest, ARecordFromAnotherVersionIsAbsorbed) {
    const int count = Collection->GetCount(Character);
    // Without the stored preference the selection has to be worked out from what is owned; the
    // result is bodo, not the default orrin.
    UserPrefs::Remove("CurrentlySelectedItemIDForCustomizationGroupCharacter");
    StoredCharacters().Unlocked = {"lumi", "retired_hero", "bodo"};
    StoredCharacters().NewlyUnlocked = std::nullopt;
    // One row more than there are characters, and five levels in each. Row number count, the first
    // beyond the catalogue, must be kept but cut to four levels.
    StoredCharacters().UpgradeLevels = std::vector<std::vector<int>>(count + 1, {1, 2, 3, 4, 5});

    Load();

    EXPECT_EQ(Collection->GetSelected(Character)->Id, "bodo");
    EXPECT_THAT(*StoredCharacters().Unlocked, testing::ElementsAre("lumi", "bodo", "retired_hero"))
        << "what this build lacks stays owned";
    EXPECT_THAT(StoredCharacters().UpgradeLevels->at(count), testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(CustomizationsTest, TheOldFormIsReadAndWhatItLacksGetsItsDefaults) {
    // The levels are strings here, one row is no list at all, and the yard group is missing. "2"
    // must read as 2, the yard must get its default level of 1, and the rows must be filled up so
    // that even the last character's level can be set.
    Collection->SetCustomizationGroups(
        Collection->LoadCustomizationGroups(R"({"cs": {"u": ["pip"], "uLs": [["2", "1"], "junk"]}})", "LocalState.cS"));

    EXPECT_TRUE(Collection->IsCharacterUnlocked("pip"));
    EXPECT_EQ(Collection->GetCustomizationElementLevel(Character, 0, 0), 2);
    EXPECT_EQ(Collection->GetCustomizationElementLevel(Yard, 0, 0), 1);
    EXPECT_NO_THROW(Collection->SetCustomizationElementLevel(Character, Collection->GetCount(Character) - 1, 0, 1));
}

// An older save that lists a character twice, as owned and as new, keeps it once in each, told: the "new" count
// reads 1, and the character is owned once in what is stored again.
TEST_F(CustomizationsTest, ACharacterListedTwiceInAnOlderSaveIsKeptOnceAndTold) {
    Collection->SetCustomizationGroups(Collection->LoadCustomizationGroups(
        R"({"cs": {"u": ["pip", "lumi", "pip", "retired_hero", "retired_hero"], "nU": ["pip", "pip"]}})",
        "LocalState.cS"));
    // The groups were put into the manager only; saving writes them to the record that is read
    // below.
    Collection->SaveCustomizationFieldsToPersistenceManager();

    EXPECT_EQ(Collection->GetNewlyUnlockedCount(Character), 1);
    EXPECT_THAT(*StoredCharacters().Unlocked, testing::UnorderedElementsAre("pip", "lumi", "retired_hero"));
    EXPECT_THAT(*StoredCharacters().NewlyUnlocked, testing::ElementsAre("pip"));
    // Three reports: pip and retired_hero in the owned list, and pip in the new one. An id that
    // the catalogue lacks is told of as well.
    EXPECT_EQ(std::ranges::count_if(Reports,
                                    [](const std::string& report) {
                                        return report.find("is listed twice: it is kept once") != std::string::npos;
                                    }),
              3);
}

// Each field of an older version's group damaged alone, in each shape, costs that field alone, told: the group beside
// it moves in whole, and what the damaged group still says was unlocked stays unlocked.
TEST_F(CustomizationsTest, EachFieldOfAnOlderGroupDamagedAloneCostsItselfAndIsTold) {
    // The levels mix strings and numbers, since both forms have to be read.
    const JsonFields sample = {{"u", R"(["pip", "lumi"])"}, {"nU", R"(["lumi"])"}, {"uLs", R"([["2", 3], ["1"]])"}};
    const std::string beside = R"({"u": [], "uLs": [[4, 1]]})";
    for (const DamagedField& field : EachFieldDamaged<OlderCustomizationGroup>(sample)) {
        SCOPED_TRACE(testing::PrintToString(field));
        // Reports pile up over the whole test, so only those from here on may count for this
        // damage.
        const std::size_t before = Reports.size();
        Load();
        ASSERT_NO_THROW(Collection->SetCustomizationGroups(Collection->LoadCustomizationGroups(
            fmt::format(R"({{"cs": {}, "ys": {}}})", field.Text, beside), "LocalState.cS")));
        EXPECT_EQ(Collection->GetCustomizationElementLevel(Yard, 0, 0), 4) << "the group beside it moves in";
        EXPECT_EQ(Collection->GetCustomizationElementLevel(Yard, 0, 1), 1);
        // True only if both characters and all three sample levels came through. The list of new
        // ones is not looked at, which is why damage to nU is left out of the check below.
        const bool kept = Collection->IsCharacterUnlocked("pip") && Collection->IsCharacterUnlocked("lumi") &&
                          Collection->GetCustomizationElementLevel(Character, 0, 0) == 2 &&
                          Collection->GetCustomizationElementLevel(Character, 0, 1) == 3 &&
                          Collection->GetCustomizationElementLevel(Character, 1, 0) == 1;
        const bool told = std::any_of(Reports.begin() + before, Reports.end(), [](const std::string& report) {
            return report.find("could not be used and was set back") != std::string::npos;
        });
        // A list gone, null, empty or of what no catalogue holds reads as a group with none, as older versions kept
        // groups without some of their lists: each entry of the long one that is no list is reported in the log.
        const std::string& damage = field.Damage->Json.value_or("");
        const bool readsAsAnother = damage.empty() || damage == "null" || damage.starts_with('[');
        if (field.Key != "nU" && !readsAsAnother) EXPECT_TRUE(kept || told) << "what was lost is told";
        // Only damage to the owned list itself may cost a character; broken levels or marks must
        // not.
        if (field.Key != "u") {
            EXPECT_TRUE(Collection->IsCharacterUnlocked("pip")) << "a character bought stays bought";
            EXPECT_TRUE(Collection->IsCharacterUnlocked("lumi"));
        }
    }
}

TEST_F(CustomizationsTest, ABundleGrantsForGoodACharacterThatIsOnlyRented) {
    CharacterManager characters;
    // The managers are linked by hand, so both work on the same collection and record.
    characters.CustomizationsManager = &*Collection;
    characters.PersistenceManager = &Persistence();
    IapBundleRewards bundle;
    bundle.SkinIds = {"nell"};
    Collection->UnlockCustomizationTemporarily(Character, "nell");
    // A rented character does not count as a reward already held.
    EXPECT_FALSE(Collection->HasAllBundleRewards(bundle));

    // The unknown id comes first, to show that it does not keep nell from being unlocked.
    characters.UnlockCharactersFromList({"nobody", "nell"});

    EXPECT_TRUE(Collection->HasAllBundleRewards(bundle));
}

TEST_F(CustomizationsTest, EveryCharacterHasAPortraitUnderItsPictureName) {
    // The part before the underscore moves behind no other: it leads the picture name, and
    // "mighty" becomes "Anime" where "kpop2" is only capitalised.
    EXPECT_EQ(CharacterManager::GetCharacterName("mighty_orrin"), "AnimeOrrin");
    EXPECT_EQ(CharacterManager::GetCharacterName("kpop2_lumi"), "Kpop2Lumi");
    // Two underscores in a row leave an empty part between them, which is refused.
    EXPECT_THROW(CharacterManager::GetCharacterName("odd__id"), Engine::ArgumentError);
    for (const Customization* character : Collection->Item(Character).Customizations)
        EXPECT_NE(CharacterManager::GetLocalCharacterSprite(character->Id), nullptr) << character->Id;
}

} // namespace
} // namespace Korvalen::Brisklane
