#include "engine/core/text/Unicode.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "player/ItemConfigCache.h"
#include "player/ItemConfigEventManager.h"
#include "player/ItemConfigManager.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

using namespace testing;

constexpr const char* Loot = ItemConfigCache::VaultLootKey;

/// A dispatcher whose game is in a run when the test says so.
class SteeredDispatcher : public ConfigDispatcher {
public:
    void SetInRun(bool isInRun) {
        _isInRun = isInRun;
        OnGameStateEnter();
    }

private:
    bool IsLoadingAllowed() const override { return !_isInRun; }
    void WatchGameStates() override {}

    bool _isInRun = false;
};

class ItemConfigTest : public BackendTest, public UpdateItemConfigurationListener {
protected:
    ItemConfigTest() {
        Dispatcher.BackendConfigurationManager = &Configuration();
        Dispatcher.ItemConfigurationManager = &Manager;
        Manager.GridDispatcher = &Dispatcher;
        Manager.ItemConfigCache = &Cache;
        Manager.ItemConfigEventManager = Cache.ItemConfigEventManager = &Analytics;
        Dispatcher.Init();
        Cache.Init();
        Manager.Init();
        Manager.OnItemConfigCacheUpdate.Add(nullptr,
                                            [this](const std::string& type, const auto&) { Outcomes += type == Loot; });
        Dispatcher.AddItemConfigListenerAndUpdate(this, Loot);
    }

    void UpdateItemConfig(const ItemConfig& config) override {
        Applied.push_back(Json::ReadOutside<JSONNode>(config.Text, "The table")["name"].Value());
    }
    void UpdateItemConfigToDefault(const std::string&) override { Applied.push_back("default"); }

    static std::string Table(const std::string& name) { return fmt::format(R"({{"name":"{}"}})", name); }

    /// Serves a table, and announces it with the hash of the table `hashed`.
    void Announce(const std::string& name, const std::string& hashed) {
        Deliver(fmt::format(R"({{"cIsCs":[{{"t":"{}","u":"{}","sha":"{}"}}]}})", Loot,
                            Server().PutFile(name + ".json", Table(name)),
                            Engine::ToUpper(CryptoUtils::ComputeSha256(Table(hashed)))));
    }

    void AwaitOutcomes(int count) {
        ASSERT_TRUE(RunUntil([&] { return Outcomes == count; }));
    }

    SteeredDispatcher Dispatcher;
    ItemConfigEventManager Analytics;
    ItemConfigCache Cache;
    ItemConfigManager Manager;
    int Outcomes = 0;
    std::vector<std::string> Applied;
};

TEST_F(ItemConfigTest, AWrongHashIsRefusedAndKeepsTheOldTable) {
    Announce("spring", "spring");
    AwaitOutcomes(1);
    Announce("forged", "summer");
    AwaitOutcomes(2);

    EXPECT_THAT(Applied, ElementsAre("default", "spring"));
    EXPECT_EQ(Events("error").at(0)["p5"].Value(), "Failed downloading (Invalid hash)");
    EXPECT_THAT(*Engine::Files::ReadText(Cache.GetFilePath(Loot), Engine::Files::AnySize), HasSubstr("spring"));
}

// A table that is neither a list of entries nor an entry alone is the server's document refused, not a download
// lost: it is told of with its table's name, and the table that the game had stays in force.
TEST_F(ItemConfigTest, ATableThatIsNoListNorEntryIsRefusedAndToldOfAndTheOldTableStays) {
    Announce("spring", "spring");
    AwaitOutcomes(1);
    int outcomes = 1;
    for (const char* document : {"null", "7", R"("spring")", "true"}) {
        SCOPED_TRACE(document);
        Reports.clear();
        Deliver(fmt::format(R"({{"cIsCs":[{{"t":"{}","u":"{}","sha":"{}"}}]}})", Loot,
                            Server().PutFile(fmt::format("odd-{}.json", outcomes), document),
                            Engine::ToUpper(CryptoUtils::ComputeSha256(document))));
        AwaitOutcomes(++outcomes);
        EXPECT_THAT(Reports, Contains(HasSubstr(fmt::format(R"(The item table "{}" was refused)", Loot))));
        EXPECT_EQ(Applied.back(), "spring") << "the table in force";
    }
}

TEST_F(ItemConfigTest, ATableThatArrivesDuringARunWaitsForItsEnd) {
    Announce("spring", "spring");
    Dispatcher.SetInRun(true);
    AwaitOutcomes(1);
    Dispatcher.SetInRun(true);
    EXPECT_THAT(Applied, ElementsAre("default"));

    Dispatcher.SetInRun(false);
    Dispatcher.SetInRun(false);
    EXPECT_THAT(Applied, ElementsAre("default", "spring"));
}

TEST_F(ItemConfigTest, OnlyTheLastListOfARunIsFollowed) {
    Dispatcher.SetInRun(true);
    Announce("spring", "spring");
    Announce("summer", "summer");
    Dispatcher.SetInRun(false);
    AwaitOutcomes(1);

    EXPECT_THAT(Applied, ElementsAre("default", "summer"));
    EXPECT_EQ(Server().Requests().size(), 1);
}

TEST_F(ItemConfigTest, AKnownAddressIsServedFromItsFile) {
    Announce("spring", "spring");
    AwaitOutcomes(1);
    Announce("spring", "another hash");
    EXPECT_THAT(Applied, ElementsAre("default", "spring"));
    EXPECT_EQ(Server().Requests().size(), 1);

    const auto readAfterRestart = [&] {
        ItemConfigCache cache;
        cache.ItemConfigEventManager = &Analytics;
        cache.Init();
        return cache.TryToGetCachedItems(Server().BaseUrl() + "/files/spring.json", Loot);
    };
    // The file keeps the document's own text, in which a number written as a text stays one for its reader.
    EXPECT_EQ(Need(readAfterRestart()).Text, Table("spring"));
    const std::string url = Server().BaseUrl() + "/files/spring.json";
    // A file cut off, one whose table is no text, and one whose table was changed under its check.
    const std::string check = CryptoUtils::ComputeSha256(Table("spring"));
    const std::string forged = Json::Serialize(Table("forged"));
    for (const std::string& file :
         {std::string(R"({"u":"cut off)"), fmt::format(R"({{"u":"{}","d":{},"h":"x"}})", url, Table("spring")),
          fmt::format(R"({{"u":"{}","d":{},"h":"{}"}})", url, forged, check),
          fmt::format(R"({{"u":"{}","d":{}}})", url, forged)}) {
        Engine::Files::WriteText(Cache.GetFilePath(Loot), file);
        EXPECT_EQ(readAfterRestart(), nullptr) << file;
    }
    EXPECT_EQ(Events("error").at(0)["p5"].Value(), "Failed reading cached item config from file");
}

TEST_F(ItemConfigTest, OnAFullDiskADownloadedTableServesTheLaunchFromMemory) {
    Engine::Disk::SetFull(true);
    Announce("spring", "spring");
    AwaitOutcomes(1);
    Announce("spring", "another hash");
    Engine::Disk::SetFull(false);

    EXPECT_THAT(Applied, ElementsAre("default", "spring"));
    EXPECT_EQ(Server().Requests().size(), 1);
    EXPECT_FALSE(Engine::Files::Exists(Cache.GetFilePath(Loot)));
}

// A table just within a reply's bounds weighs more than a document may once its cache file writes its address and hash
// around it: it serves the launch from memory, and no file is kept that the next launch would refuse. One nested to the
// bound is kept as the text that it is, and serves the next launch from its file.
TEST_F(ItemConfigTest, ATableThatItsCacheFileWouldMakeTooHeavyIsNotKeptAndADeepOneIs) {
    const std::size_t depth = Json::Value::MaxDepth - 1;
    const std::tuple<std::string, std::string, bool> tables[] = {
        {"heavy",
         fmt::format(R"({{"name":"heavy","pad":"{}"}})", std::string(Enterprise::Outside::MaxDocumentBytes - 40, 'x')),
         false},
        {"deep", fmt::format(R"({{"name":"deep","pad":{}1{}}})", std::string(depth, '['), std::string(depth, ']')),
         true},
    };
    int outcomes = 0;
    for (const auto& [name, table, kept] : tables) {
        const std::string url = Server().PutFile(name + ".json", table);
        Deliver(fmt::format(R"({{"cIsCs":[{{"t":"{}","u":"{}","sha":"{}"}}]}})", Loot, url,
                            Engine::ToUpper(CryptoUtils::ComputeSha256(table))));
        AwaitOutcomes(++outcomes);
        EXPECT_EQ(Applied.back(), name);
        EXPECT_EQ(Engine::Files::Exists(Cache.GetFilePath(Loot)), kept) << name;
    }
    ItemConfigCache restarted;
    restarted.ItemConfigEventManager = &Analytics;
    restarted.Init();
    const auto read = restarted.TryToGetCachedItems(Server().BaseUrl() + "/files/deep.json", Loot);
    ASSERT_TRUE(read);
    EXPECT_EQ(Json::ReadOutside<JSONNode>(read->Text, "The table")["name"].Value(), "deep");
}

TEST_F(ItemConfigTest, AFailedDownloadIsRetriedOnTwoResumes) {
    Announce("forged", "summer");
    for (int attempts = 1; attempts <= 3; ++attempts) {
        AwaitOutcomes(attempts);
        Manager.OnAppResume();
        Manager.OnAppResume();
    }
    Announce("spring", "spring");
    ASSERT_TRUE(RunUntil([&] { return Applied.back() == "spring"; }));
    EXPECT_EQ(Server().Requests().size(), 4);
}

TEST_F(ItemConfigTest, RetriesPassOverAFileThatFailedForGoodAndForgetOneThatTheCacheServes) {
    Announce("forged", "summer");
    for (int attempts = 1; attempts <= 3; ++attempts) {
        AwaitOutcomes(attempts);
        Manager.OnAppResume();
    }
    Announce("fake", "winter");
    AwaitOutcomes(4);
    Manager.OnAppResume();
    AwaitOutcomes(5);
    EXPECT_EQ(Server().Requests().size(), 5)
        << "the file that failed once is retried after the one that failed for good";

    // As if another download of it had got through: the next retry finds it in the cache.
    const std::string fake = Server().BaseUrl() + "/files/fake.json";
    Engine::Files::WriteText(Cache.GetFilePath(Loot),
                             fmt::format(R"({{"u":"{}","d":{:?},"h":"{}"}})", fake, Table("fake"),
                                         CryptoUtils::ComputeSha256(Table("fake"))));
    Manager.OnAppResume();
    EXPECT_EQ(Applied.back(), "fake");

    // Failing afresh, it has its three attempts again.
    Cache.ClearPrefs();
    Announce("fake", "winter");
    AwaitOutcomes(7);
    Manager.OnAppResume();
    AwaitOutcomes(8);
    EXPECT_EQ(Server().Requests().size(), 7);
}

} // namespace
} // namespace Korvalen::Brisklane
