#include "backend/config/MasterPopupConfiguration.h"
#include "backend/persistence/MigrationPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredJson.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/assets/Assets.h"
#include "engine/core/text/Parse.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StoreWeight.h"
#include "support/BackendTest.h"
#include "support/ReportLog.h"

#include <set>
#include <sqlite3.h>

namespace Korvalen {
namespace {

using namespace testing;
using PreferencesTest = BackendTest;

/// The game's file of migrations, as the asset store reads it, with these entries.
MigrationPreferencesConfig ConfigWith(std::string_view entries, int version = 1) {
    static int files = 0;
    const std::string path = fmt::format("Data/Migrations{}", ++files);
    Engine::Assets::AddFile(
        path + ".json",
        fmt::format(R"({{"PreferencesNamespace":"test","VersionId":{},"MigrationList":[{}]}})", version, entries));
    return MigrationPreferencesConfig::Parse(Engine::Assets::Require<Engine::TextAsset>(path));
}

TEST_F(PreferencesTest, EveryKindOfValueSurvivesAKill) {
    const std::string awkward = "a \"quoted\"\n\\ line, \xC3\xA9";
    UserPrefs::SetBool("bool", true);
    UserPrefs::SetLong("long", std::numeric_limits<int64_t>::min());
    UserPrefs::SetFloat("float", 0.1f);
    UserPrefs::SetString("text", awkward);
    UserPrefs::SetDateTime("date", StartTime);
    UserPrefs::Preferences().Set("literal", "no");
    UserPrefs::SetCollection("none", {});
    UserPrefs::SetCollection("some", {"a,b", "c"});
    UserPrefs::SetInt("removed", 1);
    UserPrefs::Remove("removed");

    Relaunch();

    EXPECT_EQ(UserPrefs::GetString("bool"), "True");
    EXPECT_EQ(UserPrefs::GetLong("long"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(UserPrefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(UserPrefs::GetString("text"), awkward);
    EXPECT_EQ(UserPrefs::GetDateTime("date").ToBinary(), StartTime.ToBinary());
    EXPECT_EQ(UserPrefs::GetString("literal"), "no");
    EXPECT_THAT(UserPrefs::GetCollectionAsList("none", {"default"}), IsEmpty());
    EXPECT_THAT(UserPrefs::GetCollectionAsList("some"), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(UserPrefs::HasKey("removed"));
}

TEST_F(PreferencesTest, AStampThatAClockSetFarAheadLeftComesBackWithItForGood) {
    const auto days = [](int count) { return TimeSpan::FromDays(count); };
    const TimeSpan hours = TimeSpan::FromHours(3);
    UserPrefs::SetDateTime("vault", StartTime + hours);
    Engine::Clock::UtcNow();
    Engine::Clock::Shift(days(401));
    Relaunch();
    Engine::Clock::SetZone(TimeSpan::FromHours(9));
    const DateTime far = Engine::Clock::UtcNow();
    ASSERT_EQ(far, StartTime + days(401));
    UserPrefs::SetDateTime("wall", far);
    UserPrefs::SetDateTime("local", (far + hours).ToLocalTime());
    UserPrefs::SetDateTime("never", DateTime::MaxValue());

    Engine::Clock::Shift(-days(401));
    Relaunch();
    Engine::Clock::SetZone(TimeSpan::FromHours(9));
    ASSERT_EQ(Engine::Clock::UtcNow(), StartTime);
    // Each keeps its distance from the game's time; what was stamped before the clock was set ahead stays.
    const std::pair<const char*, DateTime> stamps[] = {{"vault", StartTime + hours},
                                                       {"wall", StartTime},
                                                       {"local", (StartTime + hours).ToLocalTime()},
                                                       {"never", DateTime::MaxValue()}};
    for (const auto& [key, stamp] : stamps) EXPECT_EQ(UserPrefs::GetDateTime(key).ToBinary(), stamp.ToBinary()) << key;
    // Once the game's time has gone on, and the return is forgotten, the save still holds the stamps brought back.
    Pass(days(201));
    Engine::Clock::UtcNow();
    Relaunch();
    Engine::Clock::SetZone(TimeSpan::FromHours(9));
    EXPECT_EQ(UserPrefs::GetDateTime("wall").ToBinary(), StartTime.ToBinary());
    EXPECT_EQ(UserPrefs::GetDateTime("local").ToBinary(), (StartTime + hours).ToLocalTime().ToBinary());
}

TEST_F(PreferencesTest, TextThatDoesNotReadGivesTheDefault) {
    const std::tuple<const char*, int, int64_t> cases[] = {
        {"True", 5, 5}, {" -7 ", -7, -7}, {"1,000", 5, 1000},           {"1000-", 5, -1000},
        {"3.00", 5, 3}, {"3.5", 5, 5},    {"4294967296", 5, 4294967296}};
    for (const auto& [text, asInt, asLong] : cases) {
        UserPrefs::SetString("key", text);
        EXPECT_EQ(UserPrefs::GetInt("key", 5), asInt) << text;
        EXPECT_EQ(UserPrefs::GetLong("key", 5), asLong) << text;
    }
    UserPrefs::SetLong("key", DateTime::MaxTicks + 1);
    EXPECT_EQ(UserPrefs::GetDateTime("key", StartTime), StartTime);
    UserPrefs::SetString("key", "}");
    EXPECT_EQ(UserPrefs::GetJson("key", "default").Value(), "default");
}

TEST_F(PreferencesTest, AStoredNumberThatDoesNotReadIsReportedAndKeepsTheDefault) {
    ReportLog log;
    // The older format's trailing sign and group separators still read, as stored files hold them.
    const std::tuple<const char*, int64_t, bool> cases[] = {
        {"1000-", -1000, false},
        {"1,000.00-", -1000, false},
        {"", 5, false},
        {"12abc", 5, true},
        {"9223372036854775808", 5, true},
        {"NaN", 5, true},
        {"\xC3\x28", 5, true},
        {"--5", 5, true},
    };
    for (const auto& [text, value, reported] : cases) {
        log.Messages.clear();
        UserPrefs::SetString("count", text);
        EXPECT_EQ(UserPrefs::GetLong("count", 5), value) << text;
        ASSERT_EQ(log.Messages.size(), reported ? 1 : 0) << text;
        if (reported) EXPECT_THAT(log.Messages[0], AllOf(HasSubstr("\"count\""), HasSubstr("no 64-bit"))) << text;
    }
    UserPrefs::SetString("count", "12abc");
    log.Messages.clear();
    EXPECT_EQ(UserPrefs::GetInt("count", 7), 7);
    EXPECT_EQ(UserPrefs::GetFloat("count", 0.5f), 0.5f);
    EXPECT_TRUE(UserPrefs::GetBool("count", true));
    EXPECT_EQ(log.Messages.size(), 3);
}

TEST_F(PreferencesTest, AStoredValueReadInEveryFrameTellsItsDamageOnce) {
    ReportLog log;
    UserPrefs::SetString("flag", "plenty");
    UserPrefs::SetString("count", "[1]");
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_FALSE(UserPrefs::GetBool("flag", false));
        EXPECT_TRUE(UserPrefs::GetBool("flag", true));
        EXPECT_EQ(UserPrefs::GetInt("count", 4), 4);
    }
    EXPECT_THAT(log.Messages, ElementsAre(HasSubstr("\"flag\""), HasSubstr("\"count\"")));

    // Read as another kind, or damaged again after a sound value, it is told again.
    log.Messages.clear();
    EXPECT_EQ(UserPrefs::GetLong("count", 9), 9);
    UserPrefs::SetBool("flag", true);
    EXPECT_TRUE(UserPrefs::GetBool("flag", false));
    UserPrefs::SetString("flag", "plenty");
    EXPECT_FALSE(UserPrefs::GetBool("flag", false));
    UserPrefs::SetString("flag", "7");
    EXPECT_FALSE(UserPrefs::GetBool("flag", false));
    EXPECT_EQ(log.Messages.size(), 3);
}

TEST_F(PreferencesTest, ListedKeysMoveOncePerVersion) {
    constexpr const char* List = R"({"Type":"Int","Key":"level_{0}","Multipliers0":"1;2; ;3"})";
    ExtendedEnginePreferences legacy;
    legacy.Set("level_1", 10);
    EXPECT_TRUE(MigrationPreferences(ConfigWith(List, 3)).HasKey("level_1"));
    EXPECT_FALSE(legacy.HasKey("level_1"));

    legacy.Set("level_1", 99);
    legacy.Set("level_3", 30);
    const MigrationPreferences sameVersion(ConfigWith(List, 3));
    EXPECT_TRUE(legacy.HasKey("level_3"));

    MigrationPreferences nextVersion(ConfigWith(List, 4));
    EXPECT_FALSE(legacy.HasKey("level_3"));
    EXPECT_EQ(nextVersion.GetInt("level_3"), 30);
    EXPECT_EQ(nextVersion.GetInt("level_1"), 10) << "a value that is already there wins";
}

TEST_F(PreferencesTest, AValueOfTheWrongKindIsReportedAndMovesWhenRead) {
    ExtendedEnginePreferences legacy;
    legacy.Set("flag", 2);
    legacy.Set("big", "99999999999999999999");
    MigrationPreferences preferences(ConfigWith(R"({"Type":"Bool","Key":"flag"},{"Type":"Long","Key":"big"})"));
    EXPECT_TRUE(preferences.HasKey("flag") && preferences.HasKey("flag"));
    EXPECT_THAT(Events("cast-fail"), IsEmpty());

    MigrationPreferences::SendAnalytics();
    EXPECT_EQ(Events("cast-fail").at(0)["p5"].Value(), R"(Wrong value "2")");
    EXPECT_THAT(Events("cast-fail").at(1)["p5"].Value(), StartsWith("Overflow. Value="));
    EXPECT_EQ(Events("fail").size(), 1);

    EXPECT_TRUE(preferences.GetBool("flag"));
    EXPECT_FALSE(legacy.HasKey("flag"));
    EXPECT_EQ(Events("fail").at(1)["p5"].Value(), "Get");
}

// A released game's save keeps some values only in the older store, each in the kind that its version wrote: a flag
// as a whole number, a count or a mark as either. The reader of today reads each as written, whatever it asks for.
TEST_F(PreferencesTest, AValueOfTheOlderStoreReadsAsWrittenWhicheverKindItsReaderAsks) {
    ExtendedEnginePreferences legacy;
    legacy.Set("ObstacleArenaTicketManager.InitialTicketsGranted", true);
    legacy.Set("FloorIsLavaManager.LavaPassBought", true);
    legacy.Set("FloorIsLavaManager.Hash", 123456);
    legacy.Set("TokenEventProgressionCurrentMilestone", 3);
    legacy.Set("DiggingEventCurrentLevelIndex", std::string("2"));
    IPreferences& preferences = UserPrefs::Preferences();
    int told = 0;
    SavedDataDamage::OnReport([&] { ++told; });

    EXPECT_TRUE(SavedDataDamage::ReadFlag(preferences, "ObstacleArenaTicketManager.InitialTicketsGranted", false));
    EXPECT_TRUE(SavedDataDamage::ReadBought(preferences, "FloorIsLavaManager.LavaPassBought"));
    EXPECT_TRUE(SavedDataDamage::MarksRunningEntry(preferences, "FloorIsLavaManager.Hash", 123456));
    EXPECT_EQ(preferences.GetLong("TokenEventProgressionCurrentMilestone"), 3);
    EXPECT_EQ(preferences.GetInt("DiggingEventCurrentLevelIndex"), 2);
    EXPECT_EQ(told, 0);

    Relaunch();
    EXPECT_TRUE(UserPrefs::GetBool("ObstacleArenaTicketManager.InitialTicketsGranted"));
    EXPECT_EQ(UserPrefs::GetString("FloorIsLavaManager.Hash"), "123456");
    EXPECT_EQ(UserPrefs::GetInt("TokenEventProgressionCurrentMilestone"), 3);
    EXPECT_FALSE(ExtendedEnginePreferences().HasKey("TokenEventProgressionCurrentMilestone"));
}

/// A value of the save's database as the store's rows can hold it, beside what the game writes (a text): a blob, a
/// whole number, a number with a fraction, or a text of another weight.
struct Row {
    std::string Name;
    std::function<void(sqlite3_stmt*)> Bind;
    /// What the key then reads as.
    std::string Reads;
    /// How many bytes it weighs in the document of every stored value that the host hands over.
    std::size_t Weight = 0;
};

/// Every key that the table of stored keys names, as the save holds it: a whole key with the copy that its kind keeps,
/// a key joined to an id for an entry that names keys by a part. Not the store's own marks of its migration, which
/// every launch reads and writes before any other key. With `fewest`, only the first of each kind.
std::vector<std::string> StoredKeysOfTheTable(bool fewest = false) {
    using StoredKeys::Kind;
    std::vector<std::string> keys;
    std::set<Kind> named;
    for (const StoredKeys::Entry& entry : StoredKeys::All()) {
        const std::string key(entry.Key);
        if (key.starts_with("Korvalen.Common.Util.MigrationPreferences.")) continue;
        if (fewest && !named.insert(entry.Kind).second) continue;
        if (entry.Match == StoredKeys::Match::Prefix) {
            keys.push_back(key + "id");
        } else if (entry.Match == StoredKeys::Match::Suffix) {
            keys.push_back("id" + key);
        } else {
            keys.push_back(key);
            // The kinds that keep a second copy name it too.
            const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
            if (StoredKeys::Find(copy) == &entry) keys.push_back(copy);
        }
    }
    return keys;
}

// Each stored value is a row of the save's database. A row in a form that the game never writes, as damage or another
// program may leave one, under any key of the table, reads as the text that it holds, and one whose bytes are no UTF-8
// as that text damaged, there for the key's reader to tell from a value never stored: every other key of the save is
// read as written, the thing bought among them, where one heavy value once had the whole store refused and read as
// empty, and a row of no UTF-8 was dropped, so that a thing done once read as never done. One launch holds every key in
// a form. A heavy value weighs the same under any key, and the store's document can hold few: the heavy forms are put
// under a key of each kind, together.
TEST_F(PreferencesTest, AStoredRowInAnyFormUnderAnyKeyReadsAsItHoldsAndCostsNoOtherKey) {
    const auto text = [](std::string value) {
        return [value](sqlite3_stmt* put) {
            sqlite3_bind_text64(put, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        };
    };
    const auto blob = [](std::string value) {
        return
            [value](sqlite3_stmt* put) { sqlite3_bind_blob64(put, 3, value.data(), value.size(), SQLITE_TRANSIENT); };
    };
    const std::string nuls(600 * 1024, '\0');
    const std::string heavy(3 << 20, '7');
    const std::string replaced = "\xEF\xBF\xBD";
    const Row rows[] = {
        {"a blob of a text", blob(R"({"a": 1})"), R"({"a": 1})"},
        {"an empty blob", blob(""), ""},
        {"a blob that is no UTF-8", blob("\xFF\xFE"), replaced + replaced},
        {"a text cut within a letter", text("caf\xC3"), "caf" + replaced},
        {"a whole number", [](sqlite3_stmt* put) { sqlite3_bind_int64(put, 3, 7); }, "7"},
        {"a number with a fraction", [](sqlite3_stmt* put) { sqlite3_bind_double(put, 3, 1e308); }, "1.0e+308"},
        // Each NUL is written \u0000 in the document.
        {"600 KiB of NUL", text(nuls), nuls, nuls.size() * 6},
        {"3 MiB of digits", text(heavy), heavy, heavy.size()},
    };
    // The keys that each launch leaves undamaged, to be read as written.
    const std::vector<std::string> kept = {"isSaveMeInfinitePurchased", "StoredKeys.Copy.isSaveMeInfinitePurchased",
                                           "WRPaidTournamentsKey", "StoredKeys.Copy.WRPaidTournamentsKey",
                                           "GameController.WinStreakKey"};
    const auto damageable = [&](std::vector<std::string> keys) {
        std::erase_if(keys, [&](const std::string& key) { return std::ranges::count(kept, key) > 0; });
        return keys;
    };
    const std::vector<std::string> every = damageable(StoredKeysOfTheTable());
    const std::vector<std::string> fewest = damageable(StoredKeysOfTheTable(true));
    ASSERT_GT(every.size(), 200u);
    const std::string store = MigrationPreferencesConfig::Load().PreferencesNamespace;
    // Heavy ones weigh up to three quarters of what the store's document may, so that a launch reads all of them.
    std::vector<std::pair<const Row*, std::vector<std::string>>> launches;
    for (const Row& row : rows) {
        const std::vector<std::string>& keys = row.Weight ? fewest : every;
        const std::size_t most = row.Weight ? Outside::MaxStoreBytes / 4 * 3 / row.Weight : keys.size();
        for (std::size_t first = 0; first < keys.size(); first += most)
            launches.emplace_back(&row,
                                  std::vector(keys.begin() + std::ptrdiff_t(first),
                                              keys.begin() + std::ptrdiff_t(std::min(keys.size(), first + most))));
    }
    for (const auto& [row, keys] : launches) {
        SCOPED_TRACE(fmt::format("{} under {} keys, {} first", row->Name, keys.size(), keys.front()));
        IPreferences& preferences = UserPrefs::Preferences();
        SavedDataDamage::WriteBought(preferences, "isSaveMeInfinitePurchased");
        SavedDataDamage::WritePaidList(preferences, "WRPaidTournamentsKey", {"w1"});
        UserPrefs::SetInt("GameController.WinStreakKey", 4);
        Frames();
        Engine::KeyValueStore::Abandon();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder() / "stores.db").c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* put = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", -1, &put, nullptr),
                  SQLITE_OK);
        for (const std::string& key : keys) {
            sqlite3_bind_text(put, 1, store.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(put, 2, key.c_str(), -1, SQLITE_TRANSIENT);
            row->Bind(put);
            EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        EXPECT_EQ(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        Reports.clear();
        Relaunch();

        EXPECT_TRUE(SavedDataDamage::ReadBought(UserPrefs::Preferences(), "isSaveMeInfinitePurchased"));
        EXPECT_THAT(SavedDataDamage::ReadPaidList(UserPrefs::Preferences(), "WRPaidTournamentsKey", 64),
                    Optional(ElementsAre("w1")));
        EXPECT_EQ(UserPrefs::GetInt("GameController.WinStreakKey"), 4);
        for (const std::string& key : keys) {
            const std::optional<std::string> read = UserPrefs::GetStringOrNull(key);
            EXPECT_TRUE(read == row->Reads) << key << " reads " << (read ? Outside::Shown(*read) : "(gone)");
        }
        // Read as what it is, a thing done once damaged reads as done: the arena's free save-me continue, spent, is
        // not given again.
        if (std::ranges::count(keys, "ObstacleArenaManager.FreeSaveMeContinueUsed"))
            EXPECT_TRUE(SavedDataDamage::ReadFlag(UserPrefs::Preferences(),
                                                  "ObstacleArenaManager.FreeSaveMeContinueUsed", true));
        EXPECT_THAT(Reports, Each(Not(HasSubstr("was refused")))) << "nothing was refused";
        for (const std::string& key : keys) UserPrefs::Remove(key);
    }
}

TEST_F(PreferencesTest, ASavedCountOutsideItsRangeIsSetBackAndReported) {
    IPreferences& preferences = UserPrefs::Preferences();
    int told = 0;
    SavedDataDamage::OnReport([&] { ++told; });
    EXPECT_EQ(SavedDataDamage::ReadInt(preferences, "Runs", 4, 0, 10), 4) << "absent";
    EXPECT_FALSE(SavedDataDamage::Any());
    const std::pair<std::string, int> cases[] = {{"0", 0}, {"10", 10}, {"11", 4}, {"-1", 4}, {"3.5", 4}, {"", 4}};
    for (const auto& [stored, read] : cases) {
        preferences.Set("Runs", stored);
        const size_t before = Reports.size();
        EXPECT_EQ(SavedDataDamage::ReadInt(preferences, "Runs", 4, 0, 10), read) << stored;
        EXPECT_EQ(Reports.size(), before + (read == 4 ? 1 : 0)) << stored;
        EXPECT_EQ(preferences.GetInt("Runs", -1), read) << stored << ": what is saved now";
    }
    EXPECT_TRUE(SavedDataDamage::Any());
    EXPECT_EQ(told, 4);
}

// The value set back reaches the disk at the launch's first commit: a kill after it, with the player not yet told,
// leaves a save in which nothing is damaged any more, and only the note says that something was lost.
TEST_F(PreferencesTest, ASetBackIsToldAtEveryLaunchUntilThePlayerHasReadOfIt) {
    IPreferences& preferences = UserPrefs::Preferences();
    preferences.Set("Runs", "plenty");
    InOneFrame([&] { EXPECT_EQ(SavedDataDamage::ReadInt(preferences, "Runs", 4, 0, 10), 4); });
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_FALSE(SavedDataDamage::Any()) << "nothing is damaged now";
        EXPECT_EQ(UserPrefs::Preferences().GetInt("Runs", -1), 4);
        EXPECT_EQ(SavedDataDamage::Untold(), SavedDataDamage::Setback::Part) << "after kill " << launch + 1;
    }

    // A note of the whole record outweighs one of a part, and neither comes back once read.
    SavedDataDamage::NoteUntold(SavedDataDamage::Setback::Whole);
    SavedDataDamage::NoteUntold(SavedDataDamage::Setback::Part);
    Frames();
    Relaunch();
    EXPECT_EQ(SavedDataDamage::Untold(), SavedDataDamage::Setback::Whole);
    InOneFrame([] { SavedDataDamage::Told(); });
    Relaunch();
    EXPECT_EQ(SavedDataDamage::Untold(), SavedDataDamage::Setback::None);
}

// A flag that marks a grant paid, damaged, still says that it was paid, so that the grant is not paid again.
TEST_F(PreferencesTest, ADamagedFlagOfAThingDoneOnceReadsAsDoneAndIsReported) {
    IPreferences& preferences = UserPrefs::Preferences();
    EXPECT_FALSE(SavedDataDamage::ReadFlag(preferences, "Granted", true)) << "absent";
    const std::pair<std::string, bool> cases[] = {{"True", true}, {"False", false}, {"plenty", true}, {"7", true}};
    for (const auto& [stored, read] : cases) {
        preferences.Set("Granted", stored);
        const size_t before = Reports.size();
        EXPECT_EQ(SavedDataDamage::ReadFlag(preferences, "Granted", true), read) << stored;
        EXPECT_EQ(Reports.size(), before + (stored == "True" || stored == "False" ? 0 : 1)) << stored;
        EXPECT_EQ(preferences.GetBool("Granted"), read) << stored << ": what is saved now";
    }
}

/// Each key of the table of that kind, one joined to an id where its entry names a part: a key that the table gains
/// of a kind that keeps a second copy is swept by the cases below unasked.
std::vector<std::string> KeysOf(StoredKeys::Kind kind) {
    std::vector<std::string> keys;
    for (const StoredKeys::Entry& entry : StoredKeys::All()) {
        if (entry.Kind != kind) continue;
        const std::string part(entry.Key);
        keys.push_back(entry.Match == StoredKeys::Match::Whole    ? part
                       : entry.Match == StoredKeys::Match::Prefix ? part + "some-id"
                                                                  : "some-id" + part);
    }
    return keys;
}

// The mark of the entry that progress belongs to is kept twice. Either copy naming the running entry keeps the
// player's place there, whatever the other holds (another entry's number, a day's stamp later, no number, nothing):
// the other is told and made whole. Both copies naming other entries, or one beside nothing, are another entry's
// mark; one that is no number beside no other entry's reads as the running one's, told. For every key of the kind.
TEST_F(PreferencesTest, AnEntrysMarkReadsAsTheRunningEntrysWhereEitherCopyNamesIt) {
    IPreferences& preferences = UserPrefs::Preferences();
    const std::optional<std::string> gone;
    const struct {
        std::optional<std::string> Stored, Copy;
        bool Running;
        int Reported;
    } cases[] = {
        {gone, gone, false, 0},     {"42", "42", true, 0},     {"42", gone, true, 0},     {gone, "42", true, 1},
        {"41", "42", true, 1},      {"42", "41", true, 1},     {"86442", "42", true, 1},  {"42", "-5", true, 1},
        {"0", "42", true, 1},       {"plenty", "42", true, 1}, {"42", "[42]", true, 1},   {"", "42", true, 1},
        {"41", "41", false, 0},     {"41", gone, false, 0},    {gone, "41", false, 0},    {"41", "40", false, 0},
        {"41", "plenty", false, 0}, {"plenty", gone, true, 1}, {"plenty", "{}", true, 2}, {gone, "plenty", true, 1},
    };
    ASSERT_THAT(KeysOf(StoredKeys::Kind::EntryMark), IsSupersetOf({"CascadeOfferHash", "FloorIsLavaManager.Hash"}));
    for (const std::string& key : KeysOf(StoredKeys::Kind::EntryMark)) {
        const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
        for (const auto& [stored, copied, running, reported] : cases) {
            const std::string shape =
                fmt::format("{} and its copy {}", stored.value_or("gone"), copied.value_or("gone"));
            for (const auto& [at, text] : {std::pair(key, stored), std::pair(copy, copied)}) {
                if (text)
                    preferences.Set(at, *text);
                else
                    preferences.Remove(at);
            }
            const size_t before = Reports.size();
            EXPECT_EQ(SavedDataDamage::MarksRunningEntry(preferences, key, 42), running) << key << ": " << shape;
            EXPECT_EQ(Reports.size(), before + reported) << key << ": " << shape;
            if (running) {
                EXPECT_EQ(preferences.GetStringOrNull(key), "42") << key << ": " << shape << ", saved now";
                EXPECT_EQ(preferences.GetStringOrNull(copy), "42") << key << ": " << shape << ", saved now";
                EXPECT_EQ(SavedDataDamage::ReadEntryMark(preferences, key), 42) << key << ": " << shape;
            }
        }
        SavedDataDamage::WriteEntryMark(preferences, key, 7);
        EXPECT_EQ(SavedDataDamage::ReadEntryMark(preferences, key), 7) << key;
        SavedDataDamage::RemoveWithCopy(preferences, key);
        EXPECT_FALSE(preferences.HasKey(key) || preferences.HasKey(copy)) << key;
    }
}

// A thing bought with money, and a grant paid once, are kept twice: either copy damaged or gone, it reads as bought or
// paid, and both are whole again; for every key of their kinds.
TEST_F(PreferencesTest, ABoughtThingOrAGrantPaidReadsSoWhicheverCopyIsDamaged) {
    using Read = bool (*)(IPreferences&, const std::string&);
    using Write = void (*)(IPreferences&, const std::string&);
    const struct {
        StoredKeys::Kind Kind;
        std::string Example;
        Read ReadIt;
        Write WriteIt;
    } kinds[] = {
        {StoredKeys::Kind::Bought, "isSaveMeInfinitePurchased", SavedDataDamage::ReadBought,
         SavedDataDamage::WriteBought},
        {StoredKeys::Kind::Granted, "ObstacleArenaTicketManager.InitialTicketsGranted", SavedDataDamage::ReadGranted,
         SavedDataDamage::WriteGranted},
    };
    for (const auto& kind : kinds) {
        ASSERT_THAT(KeysOf(kind.Kind), Contains(kind.Example));
        for (const std::string& key : KeysOf(kind.Kind)) {
            SCOPED_TRACE(key);
            IPreferences& preferences = UserPrefs::Preferences();
            const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
            EXPECT_FALSE(kind.ReadIt(preferences, key)) << "never bought nor paid";
            EXPECT_FALSE(preferences.HasKey(key));
            kind.WriteIt(preferences, key);
            for (const std::string& damaged : {key, copy}) {
                const std::optional<std::string> shapes[] = {"7", "plenty", "False", std::nullopt};
                for (const auto& shape : shapes) {
                    SCOPED_TRACE(damaged + " = " + shape.value_or("(gone)"));
                    if (shape)
                        preferences.Set(damaged, *shape);
                    else
                        preferences.Remove(damaged);
                    const size_t before = Reports.size();
                    EXPECT_TRUE(kind.ReadIt(preferences, key));
                    EXPECT_EQ(Reports.size(), before + (shape == "7" || shape == "plenty" ? 1 : 0));
                    EXPECT_EQ(preferences.GetString(key), "True");
                    EXPECT_EQ(preferences.GetString(copy), "True");
                }
            }
            preferences.Set(key, std::string("plenty"));
            preferences.Remove(copy);
            EXPECT_TRUE(kind.ReadIt(preferences, key)) << "damaged with no copy, as an earlier version saved it";
            preferences.Set(key, true);
            preferences.Remove(copy);
            EXPECT_TRUE(kind.ReadIt(preferences, key)) << "as an earlier version saved it";
            EXPECT_EQ(preferences.GetString(copy), "True");
        }
        EXPECT_THROW(kind.ReadIt(UserPrefs::Preferences(), "was-shop-entered"), Engine::ArgumentError)
            << "a key of another kind";
    }
}

// A list of what was paid, kept twice: a copy damaged, too long or gone takes the other's ids; with neither whole,
// nothing reads as unpaid. For every key of its kind, whether it holds a list or a position.
TEST_F(PreferencesTest, AListOfWhatWasPaidKeepsItsIdsWhicheverCopyIsDamaged) {
    ASSERT_THAT(KeysOf(StoredKeys::Kind::PaidList), IsSupersetOf({"WRPaidTournamentsKey", "Adjuster.AdjustedIds"}));
    for (const std::string& key : KeysOf(StoredKeys::Kind::PaidList)) {
        SCOPED_TRACE(key);
        UserPrefs::Preferences().Clear();
        IPreferences& preferences = UserPrefs::Preferences();
        const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
        EXPECT_THAT(SavedDataDamage::ReadPaidList(preferences, key, 4), Optional(IsEmpty())) << "nothing paid yet";
        SavedDataDamage::WritePaidList(preferences, key, {"w1", "w2"});
        const std::string five = R"(["a", "b", "c", "d", "e"])";
        const struct {
            const char* Shape;
            std::optional<std::string> Stored;
            bool Told;
        } shapes[] = {{"no list", "7", true},
                      {"empty", "[]", false},
                      {"a record", "{}", true},
                      {"unknown", R"(["x"])", false},
                      {"too long", five, true},
                      {"a list of lists", "[[1]]", true},
                      {"a number among its ids", R"(["w1", 5])", true},
                      {"a null among its ids", R"(["w1", null])", true},
                      {"gone", std::nullopt, false}};
        for (const std::string& damaged : {key, copy}) {
            for (const auto& shape : shapes) {
                SCOPED_TRACE(damaged + ": " + shape.Shape);
                if (shape.Stored)
                    preferences.Set(damaged, *shape.Stored);
                else
                    preferences.Remove(damaged);
                const size_t before = Reports.size();
                const auto paid = SavedDataDamage::ReadPaidList(preferences, key, 4);
                ASSERT_TRUE(paid);
                EXPECT_THAT(*paid, IsSupersetOf({"w1", "w2"}));
                EXPECT_EQ(Reports.size(), before + (shape.Told ? 1 : 0));
                EXPECT_EQ(preferences.GetString(key), preferences.GetString(copy)) << "both whole again";
            }
        }
        preferences.Set(key, std::string("7"));
        preferences.Set(copy, five);
        EXPECT_EQ(SavedDataDamage::ReadPaidList(preferences, key, 4), std::nullopt) << "neither whole";
        SavedDataDamage::RemoveWithCopy(preferences, key);
        EXPECT_FALSE(preferences.HasKey(key));
        EXPECT_FALSE(preferences.HasKey(copy)) << "the copy goes with it";
    }
}

// A position of what was claimed, kept twice: a copy damaged, outside its steps or gone takes the other's, and the
// furthest of the two stands; with neither whole, the last step, so that none is paid twice. For every key of its kind.
TEST_F(PreferencesTest, APositionOfWhatWasClaimedKeepsTheFurthestWhicheverCopyIsDamaged) {
    for (const std::string& key : KeysOf(StoredKeys::Kind::PaidList)) {
        SCOPED_TRACE(key);
        UserPrefs::Preferences().Clear();
        IPreferences& preferences = UserPrefs::Preferences();
        const std::string copy = std::string(StoredKeys::CopyPrefix()) + key;
        EXPECT_EQ(SavedDataDamage::ReadClaimedPosition(preferences, key, -1, 5), -1) << "nothing claimed yet";
        EXPECT_FALSE(preferences.HasKey(key));
        SavedDataDamage::WriteClaimedPosition(preferences, key, 2);
        const struct {
            std::optional<std::string> Stored;
            bool Told;
        } shapes[] = {{"plenty", true}, {"-2", true}, {"6", true}, {"[1]", true}, {"0", false}, {std::nullopt, false}};
        for (const std::string& damaged : {key, copy}) {
            for (const auto& shape : shapes) {
                SCOPED_TRACE(damaged + " = " + shape.Stored.value_or("(gone)"));
                if (shape.Stored)
                    preferences.Set(damaged, *shape.Stored);
                else
                    preferences.Remove(damaged);
                const size_t before = Reports.size();
                EXPECT_EQ(SavedDataDamage::ReadClaimedPosition(preferences, key, -1, 5), 2);
                EXPECT_EQ(Reports.size(), before + (shape.Told ? 1 : 0));
                EXPECT_EQ(preferences.GetInt(damaged, -9), 2) << "both whole again";
            }
        }
        preferences.Set(key, std::string("plenty"));
        preferences.Set(copy, std::string("6"));
        EXPECT_EQ(SavedDataDamage::ReadClaimedPosition(preferences, key, -1, 5), 5) << "neither whole";
        EXPECT_EQ(preferences.GetInt(copy, -9), 5);
    }
}

// Every key that the game stores is in the table: held to it, the store refuses any other, naming it.
TEST_F(PreferencesTest, AStoreHeldToTheTableRefusesAKeyOutsideIt) {
    UserPrefs::SetBool("a-key-of-no-table", true);
    StoredKeys::Hold();
    for (const auto& touch : std::initializer_list<std::function<void()>>{
             [] { UserPrefs::GetBool("a-key-of-no-table"); }, [] { UserPrefs::SetInt("a-key-of-no-table", 1); },
             [] { UserPrefs::HasKey("a-key-of-no-table"); }, [] { UserPrefs::Remove("a-key-of-no-table"); },
             [] { UserPrefs::GetString("StoredKeys.Copy.was-shop-entered"); },
             [] { UserPrefs::GetString("Repository."); }})
        EXPECT_THAT(touch, ThrowsMessage<Engine::ArgumentError>(HasSubstr("outside the table of stored keys")));
    EXPECT_NO_THROW(UserPrefs::SetBool("was-shop-entered", true));
    EXPECT_NO_THROW(UserPrefs::GetString("Repository.VideoWatch"));
    EXPECT_NO_THROW(UserPrefs::GetString("StoredKeys.Copy.FloorIsLavaManager.LavaPassBought"));
    EXPECT_EQ(StoredKeys::KindOf("isSaveMeInfinitePurchased"), StoredKeys::Kind::Bought);
    EXPECT_EQ(StoredKeys::KindOf("FloorIsLavaManager.LavaPassBought"), StoredKeys::Kind::Bought);
    EXPECT_EQ(StoredKeys::KindOf("WRPaidTournamentsKey"), StoredKeys::Kind::PaidList);
}

// A stamp kept in UTC that a damaged save holds in the local zone is set back to its default, and reported: compared
// with the clock, it would stop the game.
TEST_F(PreferencesTest, AStoredDateOfTheOtherZoneIsSetBackToItsDefault) {
    IPreferences& preferences = UserPrefs::Preferences();
    const Engine::DateTime fallback = Engine::DateTime::UnixEpoch();
    preferences.Set("Ends", std::string("-5"));
    const size_t before = Reports.size();
    EXPECT_EQ(preferences.GetDateTime("Ends", fallback).ToBinary(), fallback.ToBinary());
    EXPECT_EQ(Reports.size(), before + 1);
    EXPECT_EQ(preferences.GetDateTime("Ends").ToBinary(), fallback.ToBinary()) << "what is saved now";

    // One of the zone kept, and one read with no zone asked for, stand as they are.
    preferences.Set("Ends", StartTime);
    EXPECT_EQ(preferences.GetDateTime("Ends", fallback).ToBinary(), StartTime.ToBinary());
    preferences.Set("Ends", std::string("-5"));
    EXPECT_EQ(preferences.GetDateTime("Ends").Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(Reports.size(), before + 1);
}

// A stored record that holds one field the game cannot take (a date past the years a time holds, as a damaged save
// may) keeps the rest across a relaunch, that field set back and reported, where it was lost whole, unreported.
TEST_F(PreferencesTest, AStoredRecordWithADatePastItsYearsKeepsItsOtherFieldsAcrossARelaunch) {
    Enterprise::MasterPopupData shown;
    shown.LifetimeShowCount = 7;
    shown.ShowDay = "2026-12-31";
    Enterprise::StoredJson::Store(UserPrefs::Preferences(), "popup", shown);
    std::string text = UserPrefs::Preferences().GetString("popup");
    const std::string date = fmt::format(R"("dls":{})", shown.LastShowDate.ToBinary());
    ASSERT_NE(text.find(date), std::string::npos) << text;
    text.replace(text.find(date), date.size(), R"("dls":9223372036854775807)");
    UserPrefs::Preferences().Set("popup", text);

    Relaunch();

    Enterprise::MasterPopupData read;
    const std::size_t before = Reports.size();
    ASSERT_TRUE(Enterprise::StoredJson::TryLoad(UserPrefs::Preferences(), "popup", read));
    EXPECT_EQ(read.LifetimeShowCount, 7);
    EXPECT_EQ(read.ShowDay, "2026-12-31");
    EXPECT_EQ(read.LastShowDate.ToBinary(), Engine::DateTime().ToBinary());
    ASSERT_EQ(Reports.size(), before + 1);
    EXPECT_THAT(Reports.back(), HasSubstr("dls"));
}

TEST_F(PreferencesTest, ClearedPreferencesDoNotComeBackFromTheLegacyStore) {
    ExtendedEnginePreferences().Set("coins", 500);
    UserPrefs::Clear();
    Relaunch();

    EXPECT_EQ(UserPrefs::GetInt("coins", 1), 1);
    EXPECT_FALSE(ExtendedEnginePreferences().HasKey("coins"));
}

TEST(MigrationPreferencesConfig, NamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Type":"Int","Key":" ","FileName":"Shop"})", "Empty key was found Shop"},
        {R"({"Type":"int","Key":"a"})", "Unknown preference type int for key a"},
        {R"({"Type":"Int","Key":"a{0}","Multipliers0":"1,2"})", R"(not allowed to use ",")"},
        {R"({"Type":"Int","Key":"a{0}","Multipliers0":" ;"})", "field is missing or empty"},
        {R"({"Type":"Int","Key":"a","Multipliers0":"1"})", "there is no {0} inside the key"},
        {R"({"Type":"Int","Key":"a"},{"Type":"Bool","Key":"a"})", "Key a (Int) is duplicated with (Bool)"},
    };
    for (const auto& [entries, message] : cases)
        EXPECT_THAT([&] { ConfigWith(entries); }, ThrowsMessage<Engine::FormatError>(HasSubstr(message)));
    EXPECT_THAT([] { ConfigWith("", 0); }, ThrowsMessage<Engine::FormatError>(HasSubstr("Neither VersionId")));
}

} // namespace
} // namespace Korvalen
