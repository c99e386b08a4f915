#include "backend/persistence/Preferences.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/Nickname.h"
#include "data/modes/BotRun.h"
#include "data/modes/race/PlayerRanking.h"
#include "data/run/RaceData.h"
#include "engine/io/Http.h"
#include "engine/scene/SceneObject.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/threading/MainExecutor.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskUser.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"

#include <functional>

namespace Korvalen::Brisklane {
namespace {

std::string Marks(int count) {
    std::string marks;
    for (int i = 0; i < count; ++i) marks += "\u0301";
    return marks;
}

/// A JSON string of the name, escaped as a server or a save writes it.
std::string Quoted(const std::string& name) {
    Json::Writer writer;
    writer.String(name);
    return writer.Text();
}

/// Whether a field takes a text as it came, as a plain one does.
template <class Field>
concept TakesRawText = requires(Field& field, const std::string& raw) { field = raw; } ||
                       requires(Field& field) { field = "raw"; } || std::constructible_from<Field, std::string>;

// The record's name is a name, which only the rule makes: no writer can set a text into it as it came.
static_assert(TakesRawText<Json::Text>, "the check tells a plain text");
static_assert(!TakesRawText<decltype(BrskUser::MultiplayerNickname)>, "the record's name takes a raw text");
// Nor can one into another player's name: a server's row, a race's entry or an opponent drawn from the pool.
static_assert(!TakesRawText<decltype(PlayerRanking::Name)>, "a row's name takes a raw text");
static_assert(!TakesRawText<decltype(RaceRunData::PlayerName)>, "a race entry's name takes a raw text");
static_assert(!TakesRawText<decltype(RaceOpponent::Name)>, "an opponent's name takes a raw text");

/// Every door through which a name comes in, each giving the name as the game keeps or draws it (none where the door
/// keeps none of it), for the same hostile names.
class NameDoorsTest : public BackendTest {
protected:
    NameDoorsTest() {
        Engine::Http::SetOnline(true);
        // What the address of a race's upload names of the device.
        Activity->AnswerWith("getLibraryVersion", "1");
        Activity->AnswerWith("getAppLanguage", "en");
        Activity->AnswerWith("getPlatform", "desktop");
    }

    /// The rankings and weekly racing, made afresh on the record and configuration of this launch.
    struct RankingsParts {
        BrskBackendHelper Backend;
        TutorialManager Tutorials;
        WeeklyRacingManager Weekly;
        RaceRankingsManager Rankings;
    };
    RaceRankingsManager& WireRankings() {
        // A relaunch forgets the texts, which a row asks for its language.
        if (!L10n::IsLocalizationManagerInitialised()) {
            const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
            EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        }
        RankingsParts& parts = _rankings.emplace();
        parts.Backend.Udid = "me";
        parts.Backend.BackendConfigurationManager = &Configuration();
        parts.Tutorials.PersistenceManager = &Persistence();
        parts.Rankings.BackendHelper = &parts.Backend;
        parts.Rankings.WeeklyRacingManager = &parts.Weekly;
        parts.Rankings.PersistenceManager = &Persistence();
        parts.Weekly.BackendConfigurationManager = &Configuration();
        parts.Weekly.RaceRankingsManager = &parts.Rankings;
        parts.Weekly.BackendHelper = &parts.Backend;
        parts.Weekly.TutorialManager = &parts.Tutorials;
        parts.Weekly.PersistenceManager = &Persistence();
        parts.Weekly.Init();
        return parts.Rankings;
    }

    static std::optional<std::string> LettersOf(const std::optional<Nickname>& name) {
        return name ? std::optional(name->Letters()) : std::nullopt;
    }

    /// What the nickname box lets stand as it is typed, and takes at Done.
    static std::optional<std::string> Typed(const std::string& name) {
        if (Nickname::RefusalOfTyped(name)) return std::nullopt;
        return LettersOf(Nickname::Read(name));
    }

    /// The name of the save on the device, as the game reads it at launch: the rest of the save is kept, and a name
    /// that the rule reads otherwise is named among the fields set back.
    std::optional<std::string> Saved(const std::string& name) {
        Relaunch();
        Preferences(PersistenceManagerBase::StoreName).Set("0", R"({"hS":10,"n":)" + Quoted(name) + "}");
        const std::optional<Nickname>& kept = Persistence().UserEntity()->MultiplayerNickname;
        EXPECT_EQ(Persistence().UserEntity()->HighScore, 10) << "the save is lost";
        const std::optional<RecordDamage>& damage = Persistence().Damage();
        EXPECT_EQ(damage && std::ranges::find(damage->Fields, "n") != damage->Fields.end(), kept != name)
            << "the name set back is not told of";
        return LettersOf(kept);
    }

    /// The name of the record's text, read by a reader that keeps none of it in part.
    static std::optional<std::string> Written(const std::string& name) {
        try {
            return LettersOf(Json::Deserialize<BrskUser>(R"({"n":)" + Quoted(name) + "}").MultiplayerNickname);
        } catch (const Engine::FormatError&) {
            return std::nullopt;
        }
    }

    /// The name of a record from the server, taken in place of the device's "Swift".
    std::optional<std::string> Restored(const std::string& name) {
        Relaunch();
        Persistence().UserEntity()->MultiplayerNickname = Nickname::Read("Swift");
        Server().SetConflict(409, R"({"hS":12000,"n":)" + Quoted(name) + "}");
        Persistence().UserEntity()->HighScore = 300;
        Persistence().Save(PersistenceType::Backend);
        EXPECT_TRUE(RunUntil([&] { return !Persistence().IsSendingToBackend(); }));
        if (Persistence().GetValidPendingRestoreTypes() != PersistenceType::Backend) {
            ADD_FAILURE() << "no restore offered";
            return std::nullopt;
        }
        Persistence().ApplyRestore(PersistenceType::Backend);
        EXPECT_TRUE(RunUntil([&] { return !Persistence().IsSendingToBackend(); }));
        Relaunch();
        const std::optional<Nickname> kept = Persistence().UserEntity()->MultiplayerNickname;
        return kept == "Swift" ? std::nullopt : LettersOf(kept);
    }

    /// Another player's name in a row of the server's rankings.
    std::optional<std::string> Ranked(const std::string& name) {
        RaceRankingsManager& rankings = WireRankings();
        rankings.OnGetFinish(R"({"rM": {"ALL_TIME": {"g": [{"id": "a", "n": )" + Quoted(name) +
                             R"(, "ps": 90, "cc": "PT", "p": 1}]}}})");
        const auto rows = rankings.GetRankings(PlayerRankingType::Global);
        if (rows.size() != 1) {
            ADD_FAILURE() << "the row is left out";
            return std::nullopt;
        }
        return LettersOf(rows[0].Name);
    }

    /// The arena's own name, as the preferences keep it.
    std::optional<std::string> ArenaSaved(const std::string& name) {
        Arena.Preferences = &UserPrefs::Preferences();
        UserPrefs::Preferences().Set(ObstacleArenaManager::PlayerNameKey, name);
        return LettersOf(Arena.PlayerName());
    }

    /// The name that a race's upload sends the server, of the record's as a save's text sets it.
    std::optional<std::string> Uploaded(const std::string& name) {
        Engine::Http::SetOnline(true);
        Server();
        MultiplayerManager& races = Races();
        {
            const Json::FieldTolerance asASave;
            Persistence().UserEntity()->MultiplayerNickname =
                Json::Deserialize<BrskUser>(R"({"n":)" + Quoted(name) + "}").MultiplayerNickname;
        }
        const size_t before = Server().Requests().size();
        races.SendMoves();
        // The uploads go out in order: one of a sound name after it tells when the first would have gone.
        Persistence().UserEntity()->MultiplayerNickname = Nickname::Read("Marker");
        races.SendMoves();
        const auto sent = [&] { return Server().Requests().size() - before; };
        EXPECT_TRUE(RunUntil([&] { return sent() > 0 && Sent(Server().Requests().back()) == "Marker"; }));
        return sent() == 2 ? std::optional(Sent(Server().Requests()[before])) : std::nullopt;
    }

    /// The races, on the record of this launch, kept for every upload: each waits on its worker for the server's
    /// answer, which only frames bring.
    MultiplayerManager& Races() {
        if (_races) return _races->Races;
        auto& [backend, tutorials, races] = _races.emplace();
        backend.BackendConfigurationManager = &Configuration();
        tutorials.PersistenceManager = &Persistence();
        races.SendTimeout = TimeSpan::FromSeconds(2);
        races.TutorialManager = &tutorials;
        races.BackendHelper = &backend;
        races.PersistenceManager = &Persistence();
        races.BackendConfigurationManager = &Configuration();
        races.Init();
        return races;
    }

    using Door = std::function<std::optional<std::string>(const std::string&)>;
    /// Each door by its name, the box's first.
    std::vector<std::pair<const char*, Door>> Doors() {
        return {
            {"typed", [](const std::string& name) { return Typed(name); }},
            {"saved", [this](const std::string& name) { return Saved(name); }},
            {"written", [](const std::string& name) { return Written(name); }},
            {"restored", [this](const std::string& name) { return Restored(name); }},
            {"ranked", [this](const std::string& name) { return Ranked(name); }},
            {"arena", [this](const std::string& name) { return ArenaSaved(name); }},
            // The races live from the first upload on, and must see no relaunch.
            {"upload", [this](const std::string& name) { return Uploaded(name); }},
        };
    }

    static std::string Sent(const Tools::LocalBackend::ReceivedRequest& upload) {
        return JSON::Parse(upload.Body)["n"].Value();
    }

    Ref<Enterprise::MainExecutor> Main = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    ObstacleArenaManager Arena;

private:
    struct RacesParts {
        BrskBackendHelper Backend;
        TutorialManager Tutorials;
        MultiplayerManager Races;
    };
    std::optional<RankingsParts> _rankings;
    std::optional<RacesParts> _races;
};

// A name that turns itself around, hides letters, or shows nothing comes in through no door as it was written: what
// a door keeps of it reads as it shows, and one that shows nothing is kept nowhere.
TEST_F(NameDoorsTest, EveryDoorHoldsAHostileNameToTheOneRule) {
    const struct {
        const char* Kind;
        std::string Written;
        bool Shows;                  ///< Whether a letter of it shows, which a door may keep.
        const char* Reads = nullptr; ///< What a door that keeps it must keep, where the rule says.
    } kinds[] = {
        {"a direction control", "\u202Eevil Bob", true},
        {"zero-width characters", "Ace\u200B\u2060", true},
        {"only marks", "\u0301\u0308", false},
        {"only Hangul fillers", "\u3164\u3164\u3164", false},
        {"only braille blanks", "\u2800\u2800\u2800", false},
        {"only spaces", "     ", false},
        {"a letter under 15 marks", "Z" + Marks(15), true},
        {"only private-use letters", "\uE000\uE001", false},
        {"only unassigned letters", "\u0378\U0002FFFE", false},
        {"a private-use letter", "Ace\U000F0000", true},
        {"a banned word", "Bo Shit", true, "Bo ***"},
        {"a banned word with a joiner in it", "Bo Sh\u200Dit", true, "Bo ***"},
        {"a banned word with a non-joiner in it", "Bo Sh\u200Cit", true, "Bo ***"},
        {"a banned word in full-width letters", "Bo \uFF33\uFF48\uFF49\uFF54", true, "Bo ***"},
        {"a banned word with a Cyrillic letter in it", "Bo Sh\u0456t", true, "Bo ***"},
        {"a banned word with a mark on a letter", "Bo Sh\u00EDt", true, "Bo ***"},
        {"a banned word with a mark of its own on a letter", "Bo Shi\u0301t", true, "Bo ***"},
    };
    for (const auto& [door, read] : Doors()) {
        for (const auto& [kind, written, shows, reads] : kinds) {
            SCOPED_TRACE(fmt::format("{} through the door {}", kind, door));
            const std::optional<std::string> kept = read(written);
            EXPECT_NE(kept, written) << "taken raw";
            if (!kept) continue;
            EXPECT_TRUE(shows) << "kept as " << *kept;
            if (reads) EXPECT_EQ(*kept, reads);
            const std::optional<Nickname> again = Nickname::Read(*kept);
            EXPECT_TRUE(again && again->Letters() == *kept) << "kept as " << *kept << ", which the rule changes";
        }
    }
}

// A name that the game wrote comes back through every door as it was written: one as long as its readers count it,
// past 18 units of its text, and one of a script that no font of this device has, which the box alone refuses, as it
// would stand as boxes there, and every screen draws as a nameless player's.
TEST_F(NameDoorsTest, ANameThatTheGameWroteIsKeptWholeAtEveryDoor) {
    const struct {
        const char* Kind;
        std::string Written;
        bool Typed;
    } names[] = {
        {"Devanagari of 21 units",
         "\u0915\u093F\u0930\u0923 \u0936\u0930\u094D\u092E\u093E \u0915\u093F\u0930\u0923 "
         "\u0936\u0930\u094D\u092E\u093E",
         true},
        {"Thai of 21 units",
         "\u0E13\u0E31\u0E10\u0E27\u0E38\u0E12\u0E34 "
         "\u0E28\u0E23\u0E35\u0E2A\u0E38\u0E27\u0E23\u0E23\u0E13\u0E27\u0E07\u0E28\u0E4C",
         true},
        {"a script that no font here has", "\U00011EE0\U00011EE1\U00011EE2\U00011EF3", false},
        {"a name beside such a script", "Ace \U00011EE0\U00011EE1", false},
    };
    for (const auto& [door, read] : Doors()) {
        for (const auto& [kind, written, typed] : names) {
            SCOPED_TRACE(fmt::format("{} through the door {}", kind, door));
            const std::optional<std::string> kept = read(written);
            if (std::string_view(door) == "typed" && !typed)
                EXPECT_EQ(kept, std::nullopt) << "the box takes a letter that it draws as a box";
            else
                EXPECT_EQ(kept, written);
        }
    }
    EXPECT_FALSE(Nickname::Read(names[2].Written)->Shows());
    EXPECT_EQ(Nickname::Read(names[3].Written)->Text().Written(), "Ace");
}

} // namespace
} // namespace Korvalen::Brisklane
