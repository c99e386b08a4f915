/*
 * Declares a few small asset, record and component types and describes them to the content reader,
 * then feeds it YAML to check what is built, shared, kept or refused. AddContent() registers text
 * under a name, and Assets::Require() and Load() make assets from it, Spawn() makes scenes, and
 * CheckContent() lists mistakes with file and line. Other tests write real files to a temporary
 * folder and change them between loads, which shows whether a value came from memory or from disk.
 * The join constants at namespace scope run before any test starts, so their fields exist by the
 * time content is read.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/ContentRoots.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace Korvalen::Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };
DESCRIBE_ENUM(Mood, Calm, Cross);

// A plain record owned by the asset that lists it. The shorthand in its description lets a bare 3
// in a list stand for {Amount: 3}.
struct Treat : Record {
    int Amount = 1;
};
// Adds nothing to Treat; it exists so that a list entry can name a derived type and be checked to
// keep it.
struct BigTreat : Treat {};
DESCRIBE(Treat, Record) {
    FIELD(Amount);
    type.Shorthand({"Amount"});
}
DESCRIBE(BigTreat, Treat) {}

// Size starts at 7, so a pet that reads 7 was given no size. Friend is a plain pointer to another
// asset, which lets two pets refer to each other; the treats are held by shared pointers, so an
// entry may be of a derived type.
struct Pet : Asset {
    Mood Temper = Mood::Calm;
    float Size = 7;
    Pet* Friend = nullptr;
    std::vector<std::shared_ptr<Treat>> Treats;
};
DESCRIBE(Pet, Asset) {
    FIELD(Temper);
    FIELD(Size);
    FIELD(Friend);
    FIELD(Treats);
    // Runs on the finished pet and not on one field, so its error is reported at the line where
    // the record starts.
    type.Check([](Pet& pet) {
        if (pet.Size < 0) throw ContentError("too small");
    });
}

struct Leash : Component {
    Ref<Transform> Target;
    Mood Pulled = Mood::Calm;
    // Described as a method, so content and CallMethod() can reach it by name, with the text of
    // its argument turned into a Mood.
    void Pull(Mood mood) { Pulled = mood; }
};
DESCRIBE(Leash, Component) {
    REQUIRED(Target);
    METHOD(Pull);
}

// Has no field of its own in its description: Resident is joined from outside and its value is
// kept in Joined under that name.
struct Kennel : Asset {
    JoinedFields Joined;
};
// Added before the class's own description, as another file's may be.
const bool ResidentJoined = JoinRequired<Pet>(&Kennel::Joined, "Resident");
DESCRIBE(Kennel, Asset) {}

// The component counterpart of Kennel. Tether refers to a Leash in the same scene, so it has to be
// pointed anew whenever the scene is copied.
struct Stall : Component {
    JoinedFields Joined;
};
const bool TetherJoined = JoinRequiredPart<Leash>(&Stall::Joined, "Tether");
DESCRIBE(Stall, Component) {}

using ContentTest = EngineTest;

TEST_F(ContentTest, ALibraryHoldsAssetsThatShareAndDerive) {
    // Rex and Tom refer to each other, so each must be findable before it is fully read. Tom
    // starts as a copy of Rex and overrides two fields, and Ida's friend is written in place with
    // no name of its own.
    AddContent("Pets", R"(
type: Pet
library:
  Rex: {Temper: Cross, Friend: ./Tom, Treats: [3, {type: BigTreat}]}
  Tom: {from: ./Rex, Size: 2, Friend: ./Rex}
  Ida: {Friend: {Size: 1}})");
    const Pet& rex = Assets::Require<Pet>("Pets/Rex");
    EXPECT_EQ(rex.Size, 7);
    // Comparing addresses shows that following the circle leads back to the same Rex and not to a
    // second one made on the way.
    EXPECT_EQ(rex.Friend->Friend, &rex);
    EXPECT_EQ(rex.Friend->Temper, Mood::Cross);
    EXPECT_EQ(rex.Treats.at(0)->Amount, 3);
    EXPECT_TRUE(Payload(rex.Treats.at(1)).Shared<BigTreat>());
    EXPECT_EQ(Assets::Require<Pet>("Pets/Ida").Friend->Size, 1);
    // Load() answers null both for a name that leads nowhere and for an asset of another type.
    EXPECT_EQ(Assets::Load<Pet>("Pets/Nobody"), nullptr);
    EXPECT_EQ(Assets::Load<SceneObject>("Pets/Rex"), nullptr);
}

// What is made from a file is kept, and the file's text is read again only when it is needed again.
TEST_F(ContentTest, AFilesTextIsLetGoOnceItsAssetIsMade) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "LetGo";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read straight after.
    const auto write = [&](const std::string& file, const std::string& text) { std::ofstream(root / file) << text; };
    write("LetGoNote.txt", "first");
    write("LetGoPets.yaml", "type: Pet\nlibrary:\n  Rex: {Size: 3}\n  Tom: {Size: 4}\n");
    ContentFiles& files = ContentFiles::Instance();
    files.AddRoot(root);

    EXPECT_EQ(Assets::Require<TextAsset>("LetGoNote").Text, "first");
    EXPECT_EQ(Assets::Require<Pet>("LetGoPets/Rex").Size, 3);
    write("LetGoNote.txt", "second");
    write("LetGoPets.yaml", "type: Pet\nlibrary:\n  Rex: {Size: 5}\n");
    // Asking the file for its source reads the disk again, so the new text appears, although the
    // assets made earlier do not change.
    EXPECT_EQ(files.Locate("LetGoNote").File->Source().Text, "second");
    // Tom is gone from the file on disk by now, so the 4 read below can only come from the tree
    // parsed before the change.
    EXPECT_EQ(files.Locate("LetGoPets").File->Source().Text, "type: Pet\nlibrary:\n  Rex: {Size: 5}\n");
    // The library's other entries come from what was parsed at first.
    EXPECT_EQ(Assets::Require<Pet>("LetGoPets/Tom").Size, 4);
    EXPECT_EQ(Assets::Require<TextAsset>("LetGoNote").Text, "first");
    std::filesystem::remove_all(root);
}

// What the developer menu alone needs is marked by its folder; another build neither reads nor checks it.
TEST_F(ContentTest, OnlyTheDevelopmentBuildReadsAFolderMarkedAsItsOwn) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "Flavours";
    std::filesystem::create_directories(root / "Menu" / "Deeper");
    std::filesystem::create_directories(root / "Shipped");
    // An empty file is enough: the marker counts by its name, and it covers the folders below it
    // too, as Deeper shows.
    std::ofstream(root / "Menu" / DevelopmentOnlyMarker) << "";
    for (const char* file : {"Menu/Page.txt", "Menu/Deeper/Item.txt", "Shipped/Screen.txt"})
        std::ofstream(root / file) << "text";
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development);
        // A separate instance for each pass, so the first pass leaves nothing behind for the
        // second and the shared store is not touched.
        ContentFiles files;
        files.AddRoot(root, development);
        EXPECT_TRUE(files.Locate("Shipped/Screen").File);
        EXPECT_EQ(files.Locate("Menu/Page").File != nullptr, development);
        EXPECT_EQ(files.Locate("Menu/Deeper/Item").File != nullptr, development);
    }
    std::filesystem::remove_all(root);
}

// The trees parsed for a load stay while loading goes on, and go once it has been quiet for a while: a later load
// parses the file again, while what was made or taken from the first tree stays as it was.
TEST_F(ContentTest, AFilesTreeIsLetGoOnceLoadingHasGoneQuiet) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "Quiet";
    std::filesystem::create_directories(root);
    const auto write = [&](const std::string& sizes) {
        std::ofstream(root / "QuietPets.yaml") << "type: Pet\nlibrary:\n" << sizes;
    };
    write("  Rex: {Size: 3}\n  Tom: {Size: 4}\n  Ida: {Size: 5}\n");
    ContentFiles::Instance().AddRoot(root);

    const Pet& rex = Assets::Require<Pet>("QuietPets/Rex");
    // Holds on to part of the tree itself, unlike rex, which is an object built from it.
    const Node taken = Assets::LoadNode("QuietPets");
    write("  Rex: {Size: 6}\n  Tom: {Size: 7}\n  Ida: {Size: 8}\n");
    // One frame short of the quiet time, so Tom still comes from the old tree, and loading him
    // starts the count again.
    Frames(AssetStore::QuietFrames - 1);
    EXPECT_EQ(Assets::Require<Pet>("QuietPets/Tom").Size, 4);
    // Nearly twice the quiet time has gone by since the first load, yet the old 5 is still there,
    // because the count began anew with Tom.
    Frames(AssetStore::QuietFrames - 1);
    EXPECT_EQ(Assets::LoadNode("QuietPets")["library"]["Ida"]["Size"].AsInt(), 5);
    // A full quiet spell at last: the tree is dropped and the next load parses the rewritten file.
    Frames(AssetStore::QuietFrames);
    EXPECT_EQ(Assets::Require<Pet>("QuietPets/Ida").Size, 8);
    EXPECT_EQ(Assets::LoadNode("QuietPets")["library"]["Ida"]["Size"].AsInt(), 8);
    EXPECT_EQ(rex.Size, 3);
    // The node taken earlier keeps its own tree alive, so it still reads 3 after the store has let
    // go.
    EXPECT_EQ(taken["library"]["Rex"]["Size"].AsInt(), 3);
    std::filesystem::remove_all(root);
}

// Letting the trees go tells how much text they were parsed from, which decides whether the heap is worth trimming: a
// tree used again is counted once, and one parsed again after it went is counted again.
TEST_F(ContentTest, LettingTheTreesGoSaysHowMuchTextTheyWereParsedFrom) {
    ContentFiles files;
    const std::string short_ = "Size: 3\n", long_ = "type: Pet\nlibrary:\n  Rex: {Size: 3}\n";
    files.AddFile("Short.yaml", short_);
    files.AddFile("Long.yaml", long_);
    // Added but never parsed, so its size must not appear in any of the sums.
    files.AddFile("Unread.yaml", "Size: 9\n");
    ContentFile& shorter = *files.Locate("Short").File;
    ContentFile& longer = *files.Locate("Long").File;

    // Adding a file does not parse it, so there is nothing to let go of yet.
    EXPECT_EQ(files.ForgetTrees(), 0u);
    shorter.Yaml();
    longer.Yaml();
    shorter.Yaml();
    EXPECT_EQ(files.ForgetTrees(), short_.size() + long_.size());
    EXPECT_EQ(files.ForgetTrees(), 0u);
    EXPECT_EQ(longer.Yaml()["library"]["Rex"]["Size"].AsInt(), 3);
    EXPECT_EQ(files.ForgetTrees(), long_.size());
}

TEST_F(ContentTest, ATemplateStartsFromAnotherWithParametersAndOverrides) {
    // Post$i is repeated with i from 0 to 2, and gap spaces the posts. The path in target is a
    // default that belongs to the template, while one passed through "with" belongs to the caller.
    AddContent("Row", R"(
params: {gap: 1, target: /Post0, flag: }
Leash: {Target: $target}
/Post$i: {repeat: 3, position: [$(i * gap + 1), 0, 0]}
/Flag: {if: $flag})");
    // Wide's posts would stand at 1, 5 and 9. Post1 is removed, and the later entry scales Post2
    // and moves it to the front of the children.
    const auto root = Spawn(R"(
/Plain: Row
/Wide: {from: Row, with: {gap: 4, target: /Plain, flag: true}, /Post1: remove}
/Wide/Post2: {scale: 2, index: 0})");
    const Transform& plain = *root->GetTransform().Find("Plain");
    const Transform& wide = *root->GetTransform().Find("Wide");

    EXPECT_EQ(plain.GetComponent<Leash>()->Target->Path(), root->Name + "/Plain/Post0");
    // "/Plain" was written by the caller, so it is looked up in the outer scene and not inside
    // Wide.
    EXPECT_EQ(wide.GetComponent<Leash>()->Target, &plain);
    EXPECT_FALSE(plain.Find("Flag") || wide.Find("Post1"));
    EXPECT_TRUE(wide.Find("Flag"));
    // Child 0 is Post2 now: 2 * 4 + 1 = 9.
    EXPECT_EQ(wide.Child(0).LocalPosition().x, 9);
    EXPECT_EQ(wide.Child(0).LocalScale().y, 2);
}

TEST_F(ContentTest, MethodsAreCalledByNameAndArgumentCount) {
    const auto root = Spawn("Leash: {Target: .}");
    // Pull exists but takes one argument, so a call with none finds no match and returns false.
    EXPECT_FALSE(root->CallMethod("Pull"));
    EXPECT_TRUE(root->CallMethod("Pull", std::array{Payload("Cross")}));
    EXPECT_EQ(root->GetComponent<Leash>()->Pulled, Mood::Cross);
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsFileAndLine) {
    // The position in the table gives each file its name, and the entries for Bad8 and Bad9
    // mention their own, so a new case belongs at the end. The last one checks just the line, as
    // the wording there is the YAML parser's.
    const std::pair<const char*, const char*> cases[] = {
        {"scale: 1\nLeesh:", ":2: unknown type \"Leesh\""},
        {"type: Pet\nSice: 1", ":2: Pet has no field \"Sice\""},
        {"type: Pet\nSize: big", ":2: expected a number"},
        {"type: Pet\nTemper: Sad", ":2: Mood has no value \"Sad\""},
        {"type: Pet\nFriend: Nobody", ":2: \"Nobody\" leads nowhere"},
        {"Leash:\n  Target: Gone", ":2: \"Gone\" leads nowhere"},
        {"scale: 1\nLeash: {}", ":2: Leash needs \"Target\""},
        {"type: Pet\nSize: -1", ":1: too small"},
        {"scale: 1\n/A/B: {}", ":2: \"Bad8\" has no child \"A\""},
        {"from: Bad9", ":1: \"from\" leads in a circle"},
        {"scale: 1\nscale: 2", ":2: \"scale\" is given twice"},
        {"a: 1\nb: ]", ":2: "},
    };
    for (size_t i = 0; i < std::size(cases); ++i) AddContent(fmt::format("Bad{}", i), cases[i].first);
    const std::vector<std::string> mistakes = CheckContent();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(mistakes, Contains(HasSubstr(fmt::format("Bad{}.yaml{}", i, cases[i].second))));
}

TEST_F(ContentTest, AFieldThatAnotherFileAddsIsReadCopiedAndRequiredAsTheClasssOwn) {
    ASSERT_TRUE(ResidentJoined);
    AddContent("Kennels", R"(
type: Kennel
library:
  Own: {Resident: ./Rex}
  Copied: {from: ./Own}
  Rex: {type: Pet, Size: 3})");
    AddContent("EmptyKennel", "type: Kennel");
    AddContent("OddKennel", "type: Kennel\nResident: Kennels/Rex\nTenant: Kennels/Rex");
    const Pet* rex = &Assets::Require<Pet>("Kennels/Rex");
    EXPECT_EQ(Assets::Require<Kennel>("Kennels/Own").Joined.Find<Pet>("Resident"), rex);
    // "from" has to carry the joined fields along with the class's own, or the copy would lack its
    // Resident.
    EXPECT_EQ(Assets::Require<Kennel>("Kennels/Copied").Joined.Find<Pet>("Resident"), rex);
    EXPECT_EQ(Assets::Require<Kennel>("Kennels/Own").Joined.Find<Kennel>("Resident"), nullptr)
        << "asked as another class, the field gives none rather than a pointer of the wrong type";
    const std::vector<std::string> mistakes = CheckContent();
    EXPECT_THAT(mistakes, Contains(HasSubstr("EmptyKennel.yaml:1: Kennel needs \"Resident\"")));
    EXPECT_THAT(mistakes, Contains(HasSubstr("OddKennel.yaml:3: Kennel has no field \"Tenant\"")));
}

TEST_F(ContentTest, APartThatAnotherFileAddsPointsIntoItsOwnCopyOfTheScene) {
    ASSERT_TRUE(TetherJoined);
    AddContent("Stable", "Stall: {Tether: /Post}\n/Post: {Leash: {Target: .}}");
    const auto root = Spawn("/A: Stable\n/B: Stable");
    const auto copy = Instantiate(root);
    // Four stables are checked, two in the original and two in the copy. A tether that still
    // pointed at the template or the original scene would be a Leash, but not the one on this
    // stable's own post.
    for (const Ref<SceneObject>& scene : {root, copy})
        for (const char* stable : {"A", "B"}) {
            const Transform& own = *scene->GetTransform().Find(stable);
            EXPECT_EQ(own.GetComponent<Stall>()->Joined.Find<Leash>("Tether"),
                      own.Find("Post")->GetComponent<Leash>().Get())
                << stable;
        }
    AddContent("LooseStall", "scale: 1\nStall: {}");
    EXPECT_THAT(CheckContent(), Contains(HasSubstr("LooseStall.yaml:2: Stall needs \"Tether\"")));
}

TEST_F(ContentTest, TheJoinedFieldsOfOneClassAreVisitedInTheOrderOfTheirNames) {
    AddContent("Yard", R"(
type: Pet
library:
  Rex: {Size: 3}
  Tom: {Size: 2}
  Shed: {type: Kennel, Resident: ./Rex})");
    JoinedFields fields;
    // Set out of order on purpose of the check: by name a comes first with Tom's 2, then b with
    // Rex's 3, while c is a kennel and d is empty.
    fields.Set("b", &Assets::Require<Pet>("Yard/Rex"));
    fields.Set("c", &Assets::Require<Kennel>("Yard/Shed"));
    fields.Set("a", &Assets::Require<Pet>("Yard/Tom"));
    fields.Set("d", nullptr);
    std::vector<float> sizes;
    fields.ForEach<Pet>([&](Pet& pet) { sizes.push_back(pet.Size); });
    EXPECT_THAT(sizes, ElementsAre(2, 3)) << "the kennel and the empty field are no pets";
}

TEST_F(ContentTest, EachMistakeOfOneRecordIsNamed) {
    AddContent("Twice", "type: Pet\nSice: 1\nTemper: Sad\nSize: big");
    // The misspelt key gives two mistakes on one line, the unknown field and the required one it
    // failed to fill.
    AddContent("Leashes", "scale: 1\nLeash: {Trget: .}");
    const std::vector<std::string> mistakes = CheckContent();
    for (const char* mistake : {"Twice.yaml:2: Pet has no field \"Sice\"", "Twice.yaml:3: Mood has no value \"Sad\"",
                                "Twice.yaml:4: expected a number", "Leashes.yaml:2: Leash has no field \"Trget\"",
                                "Leashes.yaml:2: Leash needs \"Target\""})
        EXPECT_THAT(mistakes, Contains(HasSubstr(mistake)));
}

} // namespace
} // namespace Korvalen::Engine
