/*
 * Checks the path of a configuration document from the stored copy or a download, through its
 * reading into records, to the listeners registered for each record type. Most tests set the
 * stored text first, then register with Listen, then send downloads with Deliver or Refuse, and
 * compare what was heard with the reports and events raised. The order counts, because registering
 * calls the listener at once if there is a record to give. Further tests cover how single records
 * are read and written, the cache of downloaded items, and the page addresses built from the
 * configuration.
 */
#include "backend/config/CdnConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/config/GameWallConfiguration.h"
#include "backend/config/MasterPopupConfiguration.h"
#include "backend/config/PopUpBEConfig.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/url/UrlManager.h"
#include "engine/core/text/Unicode.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "promo/popups/MplEvents.h"
#include "support/BackendTest.h"

namespace Korvalen {
namespace {

/// The thread that read a value.
struct ThreadMark {
    std::thread::id Thread;
};

/// A record that notes the thread that read its gallery address.
struct ReadWhere {
    ThreadMark Thread;
    JSON_RECORD(ReadWhere);
};

} // namespace

// The specialization has to stand in the namespace that encloses Json, so the unnamed namespace is
// closed for it and opened again afterwards. It must also come before the record's keys, which use
// it.
template <>
struct Json::Form<ThreadMark> {
    static void Write(Writer& writer, const ThreadMark&) { writer.Null(); }
    // The value itself is ignored. What is kept is the thread on which the reading ran, which a
    // listener can compare with its own.
    static ThreadMark Read(const Value&) { return {std::this_thread::get_id()}; }
};

namespace {

// Takes the same key as the gallery address in CommonBackendConfiguration, so one stored document
// serves both record types.
JSON_KEYS(ReadWhere) {
    keys.Add("vGU", &ReadWhere::Thread);
}

using namespace testing;

// Keeps the addresses heard in order across all the listeners of a test. Each call of Listen adds
// one more listener, so a later delivery is noted once for each of them.
class ConfigurationTest : public BackendTest {
protected:
    /// Notes the gallery address of every configuration that it is given.
    bool Listen() {
        // The result tells whether the listener was called during registration. False means that
        // there was no record yet; the listener stays registered and hears the next document.
        return Configuration().RegisterAndTriggerConfigurationChanged<CommonBackendConfiguration>(
            [this](const CommonBackendConfiguration& config) {
                Heard.push_back(Json::OrEmpty(config.VideoGalleryUrl));
            });
    }

    /// Offers a download that is to be refused, and waits for its report.
    void Refuse(const std::string& document) {
        // Counted before the download is raised, so that a report from an earlier refusal cannot
        // end the wait.
        const size_t reports = Events("parse-error").size();
        Grid.OnFreshDataDownload.Raise(document);
        EXPECT_TRUE(RunUntil([&] { return Events("parse-error").size() > reports; })) << document;
    }

    std::vector<std::string> Heard;
};

TEST_F(ConfigurationTest, ListenersWaitForADocumentAndGetEachInOrder) {
    // A stored text of nothing but white space counts as no document.
    Grid.Stored = " \n";
    EXPECT_FALSE(Listen());
    EXPECT_FALSE(Configuration().Ready());

    // Raised back to back with no wait between them, yet the second does not replace the first:
    // both are delivered.
    Grid.OnFreshDataDownload.Raise(R"({"vGU":"first"})");
    Grid.OnFreshDataDownload.Raise(R"({"vGU":"second"})");
    ASSERT_TRUE(RunUntil([&] { return Heard.size() == 2; }));

    EXPECT_TRUE(Listen());
    // The last "second" comes from the late registration, which is given only the latest record
    // and not the earlier ones.
    EXPECT_THAT(Heard, ElementsAre("first", "second", "second"));
}

TEST_F(ConfigurationTest, AMalformedDocumentIsReportedAndTheGameGoesOn) {
    Grid.Stored = R"({"vGU":"stored"})";
    Listen();
    int countryReads = 0;
    Configuration().RegisterAndTriggerConfigurationChanged<Ud>([&](const std::shared_ptr<Ud>&) { ++countryReads; });

    // A value that its field cannot take leaves that field at its default, and the rest is read.
    Deliver(R"({"vGU":5,"uD":{"cC":"NL"}})");
    // One read came with the registration, from the stored document, and one with this delivery:
    // the bad address did not hold back the other record.
    EXPECT_EQ(countryReads, 2);
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("The value \"vGU\" was refused: expected a string, not 5")));
    Deliver("[5]");
    EXPECT_EQ(countryReads, 2) << "JSON that is no record at all";
    // Two record types are listened for and each fails on its own, so a refused document adds two
    // events: two here, four after the next.
    EXPECT_EQ(Events("parse-error").size(), 2);
    Refuse("{ not json");
    EXPECT_EQ(Events("parse-error").size(), 4);
    Deliver(R"({"vGU":"mended"})");

    EXPECT_THAT(Heard, ElementsAre("stored", "", "mended"));
    EXPECT_EQ(Events("parse-error")[0]["p1"].Value(), "grid");
}

TEST_F(ConfigurationTest, TheStoredDocumentIsReadOnAWorkerBeforeAnyoneListens) {
    Grid.Stored = R"({"vGU":"stored"})";
    // Both types are named so that both records are ready when the listeners register below.
    const Engine::Task<> reading = Configuration().ReadStoredDocument<ReadWhere, CommonBackendConfiguration>();
    // Still running straight after the call: the reading does not hold up the caller.
    EXPECT_FALSE(reading.IsDone());
    ASSERT_TRUE(RunUntil([&] { return reading.IsDone(); }));

    std::vector<std::thread::id> readOn;
    for (int listener = 0; listener < 2; ++listener)
        EXPECT_TRUE(Configuration().RegisterAndTriggerConfigurationChanged<ReadWhere>(
            [&](const ReadWhere& record) { readOn.push_back(record.Thread.Thread); }));
    EXPECT_TRUE(Listen());
    EXPECT_THAT(Heard, ElementsAre("stored"));
    ASSERT_EQ(readOn.size(), 2u);
    // The listeners are called on the test's thread, but the record was read on another.
    EXPECT_NE(readOn[0], std::this_thread::get_id());
    EXPECT_EQ(readOn[1], readOn[0]) << "both listeners share the one record";
}

TEST_F(ConfigurationTest, ADocumentPastTheBoundIsRefusedWholeBeforeItIsRead) {
    // Sound JSON, so its weight alone can have it refused. The text around the padding takes 24
    // bytes, which makes 2097152 + 24 = 2097176, the weight given in the report.
    const std::string heavy = R"({"vGU":"heavy","pad":")" + std::string(Outside::MaxDocumentBytes, ' ') + R"("})";
    Grid.Stored = heavy;
    EXPECT_FALSE(Listen());
    EXPECT_FALSE(Configuration().Ready());
    EXPECT_EQ(Events("parse-error").size(), 1);

    Deliver(R"({"vGU":"light"})");
    Refuse(heavy);
    EXPECT_TRUE(Listen());
    // The listener registered before any document hears the light one, and the later listener is
    // given it again, since the heavy download did not displace it.
    EXPECT_THAT(Heard, ElementsAre("light", "light"));
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("The configuration document was refused: it weighs 2097176 bytes"),
                                     HasSubstr("The configuration document was refused")));
}

TEST_F(ConfigurationTest, ABadDownloadLeavesTheLastGoodRecordsToLaterListeners) {
    Grid.Stored = R"({"vGU":"stored"})";
    Listen();
    int downloads = 0;
    Engine::Trackable watcher;
    Configuration().OnNewConfigurationDownload.Add(&watcher, [&] { ++downloads; });

    for (const char* blankOrBroken : {"", " \n", R"({"vGU":"cut)"}) {
        Refuse(blankOrBroken);
        EXPECT_TRUE(Listen()) << blankOrBroken;
    }
    Deliver("[7]");
    EXPECT_TRUE(Listen()) << "a type that cannot read a download keeps its record";

    EXPECT_THAT(Heard, Each(Eq("stored")));
    // One call before the loop, three within it and one after "[7]". No refused download reached a
    // listener, or there would be more.
    EXPECT_EQ(Heard.size(), 5);
    EXPECT_EQ(Events("parse-error").size(), 4);
    // "[7]" parses although no record can be read from it, so it counts as a download; the three
    // in the loop do not parse.
    EXPECT_EQ(downloads, 1) << "only the download that is JSON at all is delivered";
}

TEST_F(ConfigurationTest, AThrowingListenerIsReportedAndEndsOnlyThatDelivery) {
    // Registered before the noting listener, so its throw comes first and ends the delivery of
    // "bad" before that one is reached.
    Configuration().RegisterAndTriggerConfigurationChanged<CommonBackendConfiguration>(
        [](const CommonBackendConfiguration& config) {
            if (config.VideoGalleryUrl == "bad") throw Engine::Error("refused");
        });
    Listen();

    Grid.OnFreshDataDownload.Raise(R"({"vGU":"bad"})");
    Deliver(R"({"vGU":"good"})");

    // The first entry is from the registration. "bad" is missing because its delivery was cut
    // short, while the next delivery reaches both listeners again.
    EXPECT_THAT(Heard, ElementsAre("", "good"));
    EXPECT_EQ(Events("apply-error").size(), 1);
    EXPECT_THAT(Reports, ElementsAre("refused"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused")));
}

TEST_F(ConfigurationTest, WhatAListenerRefusesOfTheRecordsIsReportedAsTheDocumentsRefusalsAre) {
    // A listener that checks each of a document's entries after the document was read, as the events' readers do.
    const int refusals = Outside::MostRefusalsOfADocument + 500;
    int checked = 0;
    Configuration().RegisterAndTriggerConfigurationChanged<CommonBackendConfiguration>(
        [&](const CommonBackendConfiguration&) {
            for (int i = 0; i < refusals; ++i, ++checked)
                Outside::Refuse(fmt::format("The entry {}", i), Outside::RefusedError("it is unknown"));
        });
    Deliver(R"({"vGU":"x"})");

    // Once for the registration and once for the delivery. Passing the bound on refusals does not
    // stop the listener, which goes through all its entries both times.
    EXPECT_EQ(checked, refusals * 2);
    // Each delivery has its own allowance: the single reports up to the bound, then one more that
    // sums up the rest.
    const std::size_t perDelivery = Outside::MostReportsOfADocument + 1;
    ASSERT_EQ(Reports.size(), 2 * perDelivery);
    EXPECT_THAT(Reports[perDelivery - 1], HasSubstr(fmt::format("The configuration document had {} more values refused",
                                                                refusals - Outside::MostReportsOfADocument)));
}

TEST(ConfigurationRecords, AnEmptyRootWritesAllItsKeys) {
    // A key that the record does not know is dropped, and a section that was absent is written as
    // null. The text is compared whole, so the order of the keys is checked too.
    EXPECT_EQ(Json::Serialize(Json::Deserialize<CommonBackendConfiguration>(R"({"other":{"a":[1]}})")),
              R"({"ckv":null,"ext":null,"activeEventGroups":null,"ad":null,"uD":null,"pc":null,"cD":null,"cIsCs":null,)"
              R"("vGU":null,"cCS":null,"pCURL":null,"pGURL":null,"pC":null,"sDLNs":false})");
}

TEST(ConfigurationRecords, PopupRecordsForgiveNullsAndTakeTheirTypeEitherWay) {
    // The null entries in both lists are there to be dropped: of two state groups one remains, and
    // of four popups three.
    const auto section = Json::Deserialize<MasterPopupBackendConfiguration>(R"({
        "masterPopupManagerBackendConfiguration": {"popupIdsByPriority": null, "stateGroups": [null, {"states": null}]},
        "masterPopupConfigurations": [{"_type": "Iap"}, null, {"_type": 2}, {}]})");

    EXPECT_EQ(section.MasterPopupManagerBackendConfiguration->GlobalCooldownBetweenPopups, 15);
    EXPECT_EQ(section.MasterPopupManagerBackendConfiguration->StateGroups.size(), 1);
    std::vector<MasterPopupType> types;
    for (const auto& popup : *section.MasterPopupConfigurations) types.push_back(popup->Type);
    // The type is read from a name, "Iap", or from a number, 2 giving RateThisApp; without one it
    // is Interstitial. It is written back as a name.
    EXPECT_THAT(types, ElementsAre(MasterPopupType::Iap, MasterPopupType::RateThisApp, MasterPopupType::Interstitial));
    EXPECT_THAT(Json::Serialize(section.MasterPopupConfigurations->front()), StartsWith(R"({"_type":"Iap","id":null)"));
    EXPECT_THROW(Json::Deserialize<MasterPopupConfiguration>(R"({"_type":"Surprise"})"), Engine::FormatError);
}

TEST(ConfigurationRecords, AnIgnoredKeyIsCheckedButNotWritten) {
    EXPECT_EQ(Json::Serialize(Json::Deserialize<HubHouseConfig>(R"({"uSO":true})")), R"({"pAId":null,"hH":null})");
    // Read on its own, a value of the wrong type throws, whereas a delivered document only loses
    // that field, as the number for "vGU" does in an earlier test.
    EXPECT_THROW(Json::Deserialize<CommonBackendConfiguration>(R"({"pc":{"gWC":{"uSO":1}}})"), Engine::FormatError);
}

TEST_F(ConfigurationTest, APopupsLastShowDateKeepsItsLocalMidnight) {
    Engine::Clock::SetZone(TimeSpan::FromHours(2));
    MasterPopupData counters;
    counters.LastShowDate = DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Local);

    const std::string text = Json::Serialize(counters);

    // Midnight on 10 March, two hours ahead of universal time, is 22:00 on 9 March. The ticks of
    // that moment are stored with the top bit set to mark a local time, which makes the number
    // negative.
    const int64_t packed = DateTime(2024, 3, 9, 22).Ticks() | std::numeric_limits<int64_t>::min();
    EXPECT_THAT(text, StartsWith(fmt::format(R"({{"dls":{},"tlc":0,)", packed)));
    EXPECT_EQ(Json::Deserialize<MasterPopupData>(text).LastShowDate, counters.LastShowDate);
}

TEST_F(ConfigurationTest, APopupEventCarriesItsTransition) {
    // The set of active groups is shared, and the event's group is put in it before the event is
    // posted.
    BigQueryEventBuilder::ActiveGroupIds().insert("mpl-events");
    MplEventsPopupResolution::Create(MasterPopupType::Iap, MplEventsPopupResolution::ResolutionEnum::NoData, "sale",
                                     MplData{"A", "B"})
        .Post();

    const JSONNode event = Events("popup-resolution").at(0);
    // Enum values go out with a small first letter, and the transition goes as JSON text within a
    // string, not as a nested object.
    EXPECT_EQ(event["p1"].Value(), "iap");
    EXPECT_EQ(event["p2"].Value(), "noData");
    EXPECT_EQ(event["data"].Value(), R"({"fromStateName":"A","toStateName":"B"})");
}

TEST_F(ConfigurationTest, AMiniGamesLockIsDerivedAndANegativePriceIsRefusedReported) {
    // The lock that the text gives is not believed: false comes in and true goes out.
    EXPECT_THAT(MiniGameProperties::FromJson(R"({"UnlockLevel":3,"IsLocked":false})").ToJson(),
                EndsWith(R"("IsLocked":true})"));
    // The constructor throws on a negative price, but reading one from JSON sets it to 0 with a
    // report and keeps the other fields.
    EXPECT_THROW(MiniGameProperties(false, 0, -1, false), Engine::OutOfRangeError);
    const MiniGameProperties read = MiniGameProperties::FromJson(R"({"UnlockLevel":2,"UnlockCurrency":-1})");
    EXPECT_EQ(read.UnlockLevel, 2);
    EXPECT_EQ(read.UnlockCurrency, 0);
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("UnlockCurrency")));
}

enum class ItemKind { Loot };
// The manager files a kind under its name, which is how the test finds the cached file as "Loot".
DESCRIBE_ENUM(ItemKind, Loot);

TEST_F(ConfigurationTest, QueuedItemDownloadsFallBackOnlyWhereTheyFail) {
    ConfigurationCache cache(DataFolder(), TimeSpan::FromSeconds(5), UserPrefs::Preferences());
    CdnConfigurationManager<ItemKind> manager(cache);
    const auto note = [&](const std::any& configuration) {
        Heard.push_back(std::any_cast<std::string>(configuration));
        return true;
    };
    // The default has to be a std::string: a bare literal would be held as a pointer, and the cast
    // in the listener would throw.
    manager.SetDefault(ItemKind::Loot, std::string("default"));
    manager.AddListener(ItemKind::Loot, {note, note});

    const std::string hash = CryptoUtils::ComputeSha256("two");
    const std::string url = Server().PutFile("2", "two");
    // The four items are handled in order. The second cannot be downloaded and the fourth,
    // "three", is checked against the hash of "two", so both give the default. The third passes
    // although its hash is in capitals.
    Await(manager.ProcessQueuedDownloads(ItemKind::Loot,
                                         [](const Engine::Bytes& bytes) { return std::string(Engine::AsText(bytes)); },
                                         {{Server().PutFile("1", "one"), ""},
                                          {Server().BaseUrl() + "/files/missing", ""},
                                          {url, Engine::ToUpper(hash)},
                                          {Server().PutFile("3", "three"), hash}}));

    EXPECT_THAT(Heard, ElementsAre("one", "default", "two", "default"));
    // The cache holds the last item that succeeded: "two" took the place of "one", and the failed
    // fourth left it alone. The hash is stored in small letters, whichever way it was offered.
    const std::string file = *Engine::Files::ReadText(cache.GetFilePath("Loot"), Engine::Files::AnySize);
    EXPECT_EQ(file, fmt::format(R"({{"u":"{}","h":"{}","d":"two"}})", url, hash));
    // The preferences keep a hash of the whole cached file under its path, apart from the hash of
    // the item inside it.
    EXPECT_EQ(UserPrefs::GetString(cache.GetFilePath("Loot")), CryptoUtils::ComputeSha256(file));
    EXPECT_EQ(Events("error")[0]["p5"].Value(), "Error downloading add-ons!");
    EXPECT_THAT(Events("error")[2]["p5"].Value(), StartsWith("Sha mismatch computed_sha256 "));
}

TEST_F(ConfigurationTest, PageAddressesFollowTheLanguage) {
    // Each row holds the game's language, then the code expected for the licence page and for the
    // probabilities page. The two pages differ in the languages they have: Dutch falls back to
    // English on the first but not on the second.
    const std::array<const char*, 3> cases[] = {
        {"pt", "pt", "pt"}, {"nl", "en", "nl"}, {"zh-hant", "zh-trad", "zh-trad"}, {"zh-TW", "en", "zh-trad"}};
    for (const auto& [language, eula, probabilities] : cases) {
        const UrlManager urls(Configuration(), language, "brsk-rewards");
        EXPECT_EQ(urls.Eula(), fmt::format("https://site.brand.test/eula/{}", eula));
        EXPECT_EQ(urls.Probabilities(), fmt::format("https://site.brand.test/brsk-rewards/{}", probabilities));
    }
}

TEST_F(ConfigurationTest, TheConfigurationReplacesOnlyTheAddressesItHas) {
    Activity->AnswerWith("getWebQueryParamsString", "v=1");
    Activity->AnswerWith("getStoreGroup", "amazonkids");
    Grid.Stored = R"({"cD":{"fGU":"https://guide"},"pC":{"iBANU":"https://ads"}})";
    // Built once, before the download, and not again: the checks after the delivery show that the
    // same object follows the configuration.
    const UrlManager urls(Configuration(), "de", "brsk-rewards");
    EXPECT_EQ(urls.FamilyGuide, "https://guide");
    // The query goes before the fragment, since anything after the "#" would belong to the
    // fragment and not be sent to the server.
    EXPECT_EQ(urls.ThirdParty(), "https://site.brand.test/customs-privacy/eula/de?v=1#third-party");

    Deliver(R"({"cD":{"fGU":""},"pC":{"pPU":""}})");

    EXPECT_EQ(urls.FamilyGuide, std::nullopt);
    // The second document does not mention this address, so the one from the stored document
    // stays, with the query added.
    EXPECT_EQ(urls.InterestBasedAds(), "https://ads?v=1");
    EXPECT_EQ(urls.PrivacyPolicy(), "https://site.brand.test/privacy-policy-games/de?v=1");
}

} // namespace
} // namespace Korvalen
