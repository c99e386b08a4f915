/*
 * Checks how the JSON of a promotion's game-wall part becomes a row of tiles, and how those tiles
 * are tracked and drawn. The usual path is to parse the JSON, mark the icons ready, hand the
 * result to the fixture's repository, and compare the laid-out offers as one string of ids. The
 * icon flags are set before the configuration, since an offer without its icon gets no tile. The
 * tracking tests feed laid-out offers to a service whose posts stay open until the test ends them,
 * so they can act in the middle of a flush.
 */
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/persistence/Preferences.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AppPlugin.h"
#include "promo/crosspromo/PromoOfferRepository.h"
#include "promo/crosspromo/TrackingService.h"
#include "support/DocumentShapes.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"
#include "ui/promo/GameWallCell.h"
#include "ui/promo/GameWallPanel.h"

namespace Korvalen {
namespace {

using namespace Enterprise;
using namespace testing;

class GameWallTest : public EngineTest {
protected:
    /// A promotion section from the JSON of its game-wall part, with every app and promoted app's icon ready.
    static std::shared_ptr<Pc> Promotion(std::string_view gameWall) {
        // Doubled braces are fmt's escape for one brace, so a gameWall of {"o": []} gives {"gWC":
        // {"o": []}}. The text has to be a JSON object, because the loops below read through
        // GameWallConfiguration at once.
        auto promo = Json::Deserialize<std::shared_ptr<Pc>>(fmt::format(R"({{"gWC": {}}})", gameWall));
        for (const auto& offer : Json::OrEmpty(promo->GameWallConfiguration->GameWallCrossPromoOffers))
            offer->IsIconReady = true;
        for (const auto& app : Json::OrEmpty(promo->GameWallConfiguration->GameWallAppOffers)) app->IsIconReady = true;
        return promo;
    }

    /// A JSON string of the text, escaped as a server writes it.
    static std::string Quoted(const std::string& text) {
        Json::Writer writer;
        writer.String(text);
        return writer.Text();
    }

    static std::string Ids(const std::vector<std::shared_ptr<GameWallOffer>>& offers) {
        std::string ids;
        for (const auto& offer : offers) ids += (ids.empty() ? "" : " ") + offer->Id();
        return ids;
    }

    // Reports the installed apps from ids parted by single spaces: "a b" becomes
    // [{"id":"a"},{"id":"b"}]. The ids are pasted in without escaping.
    static void Install(std::string_view ids) {
        std::string json = "[";
        for (const auto& id : std::views::split(ids, ' '))
            json += fmt::format(R"({}{{"id":"{}"}})", json.size() > 1 ? "," : "", std::string(id.begin(), id.end()));
        AppPlugin::NotifyInstalledAppsChanged(json + "]");
    }

    // Room for 1 + 4 tiles against five offers and the hub. The hub takes one of the five places,
    // so the row is a b hub c d, and e gets none.
    static constexpr std::string_view FiveOffers = R"({"o": [{"id": 1, "aId": "a"}, {"id": 2, "aId": "b"},
        {"id": 3, "aId": "c"}, {"id": 4, "aId": "d"}, {"id": 5, "aId": "e"}],
        "l": [{"pP": ["CP"], "mPs": 1}, {"pP": ["CP"], "mPs": 4}]})";

    PromoOfferRepository Repository;
};

// Without units the wall still shows the reward, the gallery and the hub, but not offer a. Once
// units are sent their room counts, so a unit of 0 places leaves out even the active hub.
TEST_F(GameWallTest, LaysOutTheWallFromTheUnitsPlans) {
    struct Case {
        std::string_view Name;
        std::string_view GameWall; // empty: no promotion section
        bool Hub;
        std::string_view Expected;
    };
    // The hub stands third unless a plan names it, and moves up when fewer tiles precede it: with
    // a alone the row is a hub. In the last case a takes the first unit's first place, nothing
    // fills the second, and the later unit finds no offer either.
    const Case cases[] = {
        {"no section: only the hub", "", true, "hub"},
        {"no units: the reward and the gallery",
         R"({"rE": true, "rA": 50, "rIH": 4, "vGIE": true, "o": [{"aId": "a"}]})", true, "reward video_gallery hub"},
        {"units of no room", R"({"o": [{"aId": "a"}], "l": [{"pP": ["CP"], "mPs": 0}]})", true, ""},
        {"the hub third", FiveOffers, true, "a b hub c d"},
        {"the hub after the only other tile", R"({"o": [{"aId": "a"}], "l": [{"pP": ["CP"], "mPs": 4}]})", true,
         "a hub"},
        {"a plan that names the hub", R"({"o": [{"aId": "a"}, {"aId": "b"}], "l": [{"pP": ["HUB", "CP"], "mPs": 3}]})",
         true, "hub a b"},
        {"the reward and the gallery before the first CP",
         R"({"rE": true, "rA": 50, "rIH": 4, "vGIE": true, "o": [{"aId": "a"}], "l": [{"pP": ["AD", "CP"], "mPs": 4}]})",
         false, "reward video_gallery a"},
        {"no plan with CP: no reward", R"({"rE": true, "o": [{"aId": "a"}], "l": [{"pP": ["APP"], "mPs": 4}]})", false,
         ""},
        {"a unit stops at the first place its plan cannot fill",
         R"({"o": [{"aId": "a"}], "l": [{"pP": ["CP", "RANDOM"], "mPs": 3}, {"pP": ["CP"], "mPs": 3}]})", false, "a"},
    };
    for (const Case& test : cases) {
        Repository.SetHubOfferActive(test.Hub);
        Repository.SetConfiguration(test.GameWall.empty() ? nullptr : Promotion(test.GameWall));
        EXPECT_EQ(Ids(Repository.GameWallOffers()), test.Expected) << test.Name;
    }
}

std::string ManyOffers(std::string_view key, int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += fmt::format(R"({}{{"{}": "o{}", "icU": "icon{}"}})", i ? "," : "", key, i, i);
    return "[" + list + "]";
}

// The lists are cut while they are read, before the layout: 10,000 ads and 500 entries each of o
// and a come out at MostTiles, and the first ones are kept.
TEST_F(GameWallTest, NoListOfTheWallIsReadPastTheTilesThatItPlaces) {
    constexpr std::size_t Most = GameWallBEConfig::MostTiles;
    const auto ads = GameWallAd::ReadList(ManyOffers("aId", 10'000));
    // 2147483647 is the largest 32-bit int, so the unit's room does not limit the wall and
    // MostTiles has to. Adding to it would overflow, so this also tries the arithmetic of the
    // room.
    const auto promo = Promotion(fmt::format(R"({{"o": {}, "a": {}, "l": [{{"pP": ["CP"], "mPs": 2147483647}}]}})",
                                             ManyOffers("aId", 500), ManyOffers("aId", 500)));
    const GameWallBEConfig& wall = *promo->GameWallConfiguration;
    EXPECT_EQ(ads.size(), Most);
    EXPECT_EQ(ads.back()->IconUrl(), fmt::format("icon{}", Most - 1));
    EXPECT_EQ(wall.GameWallCrossPromoOffers->size(), Most);
    EXPECT_EQ(wall.GameWallAppOffers->size(), Most);
    Repository.SetConfiguration(promo);
    Repository.SetAdOffers(ads);
    EXPECT_EQ(Repository.GameWallOffers().size(), Most);
}

// Of the a list, app is installed and gets a tile, and app-missing gets none. Of the o list,
// cp-installed and cp both appear, while cp-no-icon is held back for its icon. APP stands before
// CP in the plan, hence app comes first.
TEST_F(GameWallTest, InstalledAppsOpenAndOthersAreAdvertisedOnceTheirIconIsReady) {
    auto promo = Promotion(R"({"o": [{"aId": "cp-installed"}, {"aId": "cp"}, {"aId": "cp-no-icon"}],
        "a": [{"aId": "app"}, {"aId": "app-missing"}], "l": [{"pP": ["APP", "CP"], "mPs": 9}]})");
    (*promo->GameWallConfiguration->GameWallCrossPromoOffers)[2]->IsIconReady = false;
    Install("cp-installed app");
    Repository.SetConfiguration(promo);
    EXPECT_EQ(Ids(Repository.GameWallOffers()), "app cp-installed cp");
    // The wall shows the configuration's own offers.
    EXPECT_EQ(Repository.GameWallOffers()[1], (*promo->GameWallConfiguration->GameWallCrossPromoOffers)[0]);
}

// The reward gets its tile although the plan names only CP. If a layout wrote an extra name into
// the stored units to achieve this, the repeated rounds would show it in PriorityPlansData.
TEST_F(GameWallTest, RegeneratingLeavesTheStoredPlansAsTheyAre) {
    auto promo = Promotion(R"({"rE": true, "rA": 50, "rIH": 4, "o": [{"aId": "a"}], "l": [{"pP": ["CP"], "mPs": 2}]})");
    Repository.SetConfiguration(promo);
    for (int i = 0; i < 3; ++i) Repository.RegenerateGameWallOffers();
    EXPECT_EQ(Ids(Repository.GameWallOffers()), "reward a");
    EXPECT_EQ(*(*promo->GameWallConfiguration->GameWallLayoutUnits)[0].PriorityPlansData,
              std::vector<std::string>{"CP"});
}

TEST_F(GameWallTest, ARewardOfAnAmountOrIntervalOutsideTheRuleIsLeftOutAndReported) {
    const ReportLog log;
    struct Case {
        const char* Reward;
        const char* Ids;
    };
    // The pairs walk the edges of the rule. 2147483647 still fits a 32-bit int, so it is refused
    // for its size alone, whereas 2147483648 does not fit at all.
    for (const auto& [reward, ids] : {
             Case{R"("rA": 50, "rIH": 4)", "reward a"},
             // A reward of no bars would stand as 0 and pay nothing at every tap.
             Case{R"("rA": 0, "rIH": 1)", "a"},
             // An interval of 0 would pay the reward at every visit.
             Case{R"("rA": 50, "rIH": 0)", "a"},
             Case{R"("rA": 50, "rIH": -4)", "a"},
             Case{R"("rA": -500, "rIH": 4)", "a"},
             Case{R"("rA": 2147483647, "rIH": 4)", "a"},
             Case{R"("rA": 50, "rIH": 1000000001)", "a"},
             Case{R"("rA": 2147483648, "rIH": 4)", "a"},
             Case{R"("rA": "50", "rIH": 4)", "a"},
             Case{R"("rA": 50, "rIH": 0.5)", "a"},
             Case{R"("rA": null, "rIH": 4)", "a"},
             // None sent is no reward, never 0 bars or one at every visit.
             Case{R"("rIH": 4)", "a"},
             Case{R"("rA": 50)", "a"},
         }) {
        Repository.SetConfiguration(Promotion(
            fmt::format(R"({{"rE": true, {}, "o": [{{"aId": "a"}}], "l": [{{"pP": ["CP"], "mPs": 2}}]}})", reward)));
        // A second layout of the same configuration must not report the refused reward again, or
        // the count at the end would rise above 20.
        Repository.RegenerateGameWallOffers();
        EXPECT_EQ(Ids(Repository.GameWallOffers()), ids) << reward;
        // Without units the reward takes the other way onto the wall. No offer a is sent here, so
        // an expected "reward a" becomes "reward", and "a" becomes an empty row.
        Repository.SetConfiguration(Promotion(fmt::format(R"({{"rE": true, {}}})", reward)));
        EXPECT_EQ(Ids(Repository.GameWallOffers()), std::string(ids) == "a" ? "" : "reward") << reward;
    }
    // Thirteen pairs make 26 configurations. The first pair is good and the last two merely lack a
    // value, so those six say nothing, and ten pairs times two give 20.
    EXPECT_EQ(log.Messages.size(), 20u) << "once for each configuration that holds one";
}

// Of the five offers only the one with id 2 is whole, and of the three units only the last. The
// eight reports are the reward's amount, sAL, four offers and two units. The privacy banner lies
// in another section and keeps its duration.
TEST_F(GameWallTest, ABadEntryOfTheWallsSectionLeavesTheRestOfTheWallAndTheBanner) {
    const ReportLog log;
    const auto document = Json::ReadOutside<std::shared_ptr<CommonBackendConfiguration>>(R"({
        "pc": {"gWC": {"rE": true, "rA": "50", "rIH": 4, "sAL": "yes",
            "o": [{"id": "1", "aId": "bad"}, {"id": 2, "aId": "a"}, {"id": 3, "aId": "b", "sTD": 5}, {"id": 4},
                  {"id": 5, "aId": ""}],
            "l": [{"pP": ["CP"], "mPs": 0.5}, {"pP": ["CP"], "mPs": 2147483648}, {"pP": ["CP"], "mPs": 3}]}},
        "cD": {"pP": {"uB": {"aU": "https://brisklane.example/privacy", "dD": 10, "t": 1704067200000}}}})",
                                                                                         "The configuration");
    ASSERT_TRUE(document->PromoConfiguration && document->ComplianceData);
    EXPECT_EQ(document->ComplianceData->PrivacyPolicy->NotificationBannerConfiguration->DisplayDuration, 10);
    const auto& wall = document->PromoConfiguration->GameWallConfiguration;
    // This document does not come through Promotion, so its icons are marked ready here; otherwise
    // offer a would be absent for want of an icon.
    for (const auto& offer : Json::OrEmpty(wall->GameWallCrossPromoOffers)) offer->IsIconReady = true;
    Repository.SetConfiguration(document->PromoConfiguration);
    EXPECT_EQ(Ids(Repository.GameWallOffers()), "a") << "no reward of a refused amount, nor the refused offers";
    EXPECT_EQ(log.Messages.size(), 8u);
    EXPECT_THAT(log.Messages,
                Contains(HasSubstr(R"(The entry "pc"."gWC"."o"[0] was refused: "id": expected a whole number)")));
    EXPECT_THAT(log.Messages,
                Contains(HasSubstr(R"(The value "pc"."gWC"."sAL" was refused: expected true or false, not "yes")")));
}

/// The game's own section of the wall, as the bundled configuration writes it.
constexpr std::string_view BundledWall = R"({"o": [{"id": 1, "aId": "com.korvalen.tumbletown",
    "aAIdP": "com.korvalen.tumbletown", "aU": "https://korvalen.example/games/tumbletown", "cU": "", "n": "Tumble Town",
    "s": "tt-1", "icU": "https://content.brisklane.example/GameWall/TumbleTown.svg", "bT": "notification"},
    {"id": 2, "aId": "com.korvalen.skyferry", "aAIdP": "com.korvalen.skyferry",
    "aU": "https://korvalen.example/games/skyferry", "cU": "", "n": "Sky Ferry", "s": "sf-2",
    "icU": "https://content.brisklane.example/GameWall/SkyFerry.svg"}],
    "a": [{"aId": "com.korvalen.pebblepets", "icU": "https://content.brisklane.example/GameWall/PebblePets.svg",
    "n": "Pebble Pets", "aC": false}],
    "imsU": "", "sAL": true, "gWE": true, "uSO": false,
    "l": [{"uT": "ICONS", "pP": ["APP", "CP", "AD"], "mPs": 3}, {"uT": "ICONS", "pP": ["CP", "AD", "APP"], "mPs": 9}],
    "rE": true, "rA": 50, "rIH": 4, "vGIE": false})";

// The wall's section in every shape that a whole document's shapes make of it: each is laid out without a throw, each
// tile is an offer that the section sent or one of the game's own, each offer once, and the reward's tile stands only
// for an amount that pays (1 to the cap) once in an interval of an hour at least, as sent; an entry passed over is
// told. `play/game-wall-shapes-at-screen` opens the wall of these shapes as a new player and takes its reward.
TEST_F(GameWallTest, EveryShapeOfTheWallsSectionLaysOutOnlyWhatItSentAndARewardThatPays) {
    ReportLog log;
    Brisklane::Config::PlayedShapes played;
    int shapes = 0;
    for (const Brisklane::Config::ListShape& shape : Brisklane::Config::DocumentShapes(BundledWall)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        played.Write("gWC", shape);
        // Emptied for each shape, so that the check for a reward lost in silence sees only this
        // shape's reports.
        log.Messages.clear();
        std::shared_ptr<Pc> promo;
        // The variable is declared outside because ASSERT_NO_THROW runs its statement in a block
        // of its own. Where the promotion or its wall comes out null, the loops are skipped and
        // the set of sent ids stays empty.
        ASSERT_NO_THROW(promo = Json::ReadOutside<std::shared_ptr<Pc>>(fmt::format(R"({{"gWC": {}}})", shape.Text),
                                                                       "The promotion"));
        // Holds the ids that survived the reading, not those in the text, so a tile for a refused
        // offer is caught as not sent.
        std::set<std::string> sent;
        if (promo && promo->GameWallConfiguration) {
            for (const auto& offer : Json::OrEmpty(promo->GameWallConfiguration->GameWallCrossPromoOffers)) {
                offer->IsIconReady = true;
                sent.insert(offer->Id());
            }
            for (const auto& app : Json::OrEmpty(promo->GameWallConfiguration->GameWallAppOffers)) {
                app->IsIconReady = true;
                sent.insert(app->Id());
            }
        }
        Repository.SetHubOfferActive(true);
        ASSERT_NO_THROW(Repository.SetConfiguration(promo));
        std::set<std::string> shown, tiles;
        for (const auto& offer : Repository.GameWallOffers()) {
            ASSERT_NE(offer, nullptr);
            shown.insert(offer->Id());
            // Two offers may promote one app, each under its own id.
            const auto* promoted = Engine::CastTo<const GameWallCrossPromoOffer>(offer.get());
            // A promoted offer's key joins its number and its app, such as 1
            // com.korvalen.tumbletown, so one offer placed twice fails the insert.
            const std::string tile = promoted ? fmt::format("{} {}", promoted->OfferId, offer->Id()) : offer->Id();
            EXPECT_TRUE(tiles.insert(tile).second) << tile << " twice";
            if (const auto* reward = Engine::CastTo<const GameWallOfferReward>(offer.get())) {
                EXPECT_GE(reward->RewardAmount, 1);
                EXPECT_LE(reward->RewardAmount, Outside::Cap);
                EXPECT_GE(reward->RewardIntervalHours, 1);
                // Searching the text, not the parsed object, rules out an amount that the reading
                // made up. The shapes are written without a space after the colon, unlike
                // BundledWall, and the pattern follows that.
                const std::string& text = shape.Text;
                EXPECT_NE(text.find(fmt::format(R"("rA":{})", reward->RewardAmount)), std::string::npos)
                    << "a reward of " << reward->RewardAmount << " that the section did not send";
            } else if (offer->Id() != "hub") {
                EXPECT_TRUE(sent.contains(offer->Id())) << offer->Id() << " was not sent";
            }
        }
        const bool rewardSent = shape.Text.find(R"("rA":50)") != std::string::npos &&
                                shape.Text.find(R"("rIH":4)") != std::string::npos &&
                                shape.Text.find(R"("rE":true)") != std::string::npos;
        // Shapes named after the l list are let off: changed units can leave the reward no place
        // without an entry being refused, as when no plan holds CP.
        if (rewardSent && !shown.contains("reward") && shape.Name.find("\"l\"") == std::string::npos)
            EXPECT_FALSE(log.Messages.empty()) << "the reward is gone without a word";
    }
    EXPECT_TRUE(played.Written());
    // Keeps the test from passing on an empty or short list of shapes, where the loop would check
    // next to nothing.
    EXPECT_GT(shapes, 100);
}

/// Holds each post until the test lets it finish.
class HeldTracking : public TrackingService {
public:
    std::vector<std::string> Posted;
    std::vector<std::string> Fetched;
    // Posts wait on this one source. Once completed it stays so, and a later post would pass
    // straight through; a test that holds another post assigns a fresh source first.
    Engine::CompletionSource<> Pending;

protected:
    Engine::Task<> SendPostAsync(std::string, Engine::Bytes body) override {
        // Recorded before the wait, so a test can read the body straight after the flush while the
        // post is still open.
        Posted.emplace_back(Engine::AsText(body));
        co_await Pending.GetTask();
    }
    Engine::Task<> SendGetAsync(std::string url) override {
        Fetched.push_back(std::move(url));
        co_return;
    }
};

TEST_F(GameWallTest, TrackingPostsEachPromotedAppOnceAVisitAndForgetsAtTheClose) {
    auto promo = Promotion(R"({"o": [{"id": 7, "aId": "a", "s": "sig", "cU": "https://t.example/c?x=1"},
        {"id": 8, "aId": "a"}], "rE": true, "rA": 50, "rIH": 4, "l": [{"pP": ["CP"], "mPs": 3}]})");
    Repository.SetConfiguration(promo);
    const auto& offers = Repository.GameWallOffers();
    HeldTracking tracking;
    // The 0 and the index come out as lx and ly in the posted body. Index 0 is the reward; 1 and 2
    // are offers 7 and 8.
    const auto seen = [&](int index) { return PromoOfferEventData(offers[index], PromoSurface::GameWall, 0, index); };
    EXPECT_TRUE(tracking.TrackImpression(seen(0))); // the reward, which is not posted
    EXPECT_TRUE(tracking.TrackImpression(seen(1)));
    EXPECT_FALSE(tracking.TrackImpression(seen(1)));
    EXPECT_TRUE(tracking.TrackImpression(seen(2))); // another offer of the same app

    // With no address nothing is sent and the impressions are kept: the next flush still posts
    // both, in one body.
    tracking.FlushImpressionsAsync("");
    EXPECT_TRUE(tracking.Posted.empty());
    tracking.FlushImpressionsAsync("https://t.example/i");
    ASSERT_EQ(tracking.Posted.size(), 1u);
    EXPECT_EQ(tracking.Posted[0], R"([{"id":"7","lx":0,"ly":1,"s":"sig"},{"id":"8","lx":0,"ly":2,"s":null}])");
    // The order matters: the visit is cleared while the post is open, and only then does the post
    // finish. Its end must not mark the two offers as reported in the next visit.
    tracking.ClearImpressions();
    tracking.Pending.SetResult();
    Frames(2);
    // The flush that ended after the clear leaves the next visit to report the offers again.
    EXPECT_TRUE(tracking.TrackImpression(seen(1)));

    // The click address already has a query, so the position is joined with an ampersand: c?x=1
    // becomes c?x=1&lx=3&ly=1. Offer 8 has no cU, and its click fetches nothing.
    tracking.TrackClick(PromoOfferEventData(offers[1], PromoSurface::GameWall, 3, 1));
    tracking.TrackClick(PromoOfferEventData(offers[2], PromoSurface::GameWall, 3, 1));
    EXPECT_EQ(tracking.Fetched, std::vector<std::string>{"https://t.example/c?x=1&lx=3&ly=1"});
}

// The end of a flush may drop only what that flush posted. If it emptied the whole queue, offer 2,
// seen while the post was open, would be lost; if it dropped nothing, offer 1 would go out twice.
TEST_F(GameWallTest, AnImpressionDuringAFlushWaitsForTheNextOne) {
    Repository.SetConfiguration(Promotion(R"({"o": [{"id": 1, "aId": "a"}, {"id": 2, "aId": "b"}],
        "l": [{"pP": ["CP"], "mPs": 3}]})"));
    const auto& offers = Repository.GameWallOffers();
    HeldTracking tracking;
    tracking.TrackImpression(PromoOfferEventData(offers[0], PromoSurface::GameWall, 0, 0));
    tracking.FlushImpressionsAsync("https://t.example/i");
    tracking.TrackImpression(PromoOfferEventData(offers[1], PromoSurface::GameWall, 0, 1));
    tracking.Pending.SetResult();
    Frames(2);
    tracking.Pending = {};
    tracking.FlushImpressionsAsync("https://t.example/i");
    ASSERT_EQ(tracking.Posted.size(), 2u);
    EXPECT_EQ(tracking.Posted[1], R"([{"id":"2","lx":0,"ly":1,"s":null}])");
}

// Follows one impression through a failed post, a retry and a success. TrackImpression accepts it
// just once, because the offer counts as seen while it waits, while it is being posted and
// afterwards.
TEST_F(GameWallTest, AnOfferSeenAgainWhileItsPostRunsIsReportedOnce) {
    Repository.SetConfiguration(Promotion(R"({"o": [{"id": 1, "aId": "a"}], "l": [{"pP": ["CP"], "mPs": 3}]})"));
    const auto seen = PromoOfferEventData(Repository.GameWallOffers()[0], PromoSurface::GameWall, 0, 0);
    HeldTracking tracking;
    ASSERT_TRUE(tracking.TrackImpression(seen));
    // The app goes to the background and comes back while the post is under way.
    tracking.FlushImpressionsAsync("https://t.example/i");
    EXPECT_FALSE(tracking.TrackImpression(seen));
    // A post that fails keeps the impression for the next flush, still only once.
    tracking.Pending.SetError(std::make_exception_ptr(std::runtime_error("offline")));
    Frames(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(tracking.TrackImpression(seen));
    tracking.Pending = {};
    tracking.FlushImpressionsAsync("https://t.example/i");
    EXPECT_FALSE(tracking.TrackImpression(seen));
    tracking.Pending.SetResult();
    Frames(2);
    EXPECT_FALSE(tracking.TrackImpression(seen));
    // Nothing is left to report after the success, so this flush posts nothing: the two equal
    // bodies are the failed post and its retry.
    tracking.FlushImpressionsAsync("https://t.example/i");
    EXPECT_EQ(tracking.Posted, std::vector<std::string>(2, R"([{"id":"1","lx":0,"ly":0,"s":null}])"));
}

// An offer's name from the configuration is drawn as a line shows a title: what draws nothing (a direction control
// that would turn it around, a zero-width character, a letter that no font has) is left out, and a name of which
// nothing shows reads as the wall's own.
TEST_F(GameWallTest, ATileDrawsItsOffersNameAsALineShowsIt) {
    // U+202E is the right-to-left override, U+200B and U+2060 have no width, and U+E000 and
    // U+10FFFD are private-use characters. Where one is dropped between two spaces, the blanks
    // shrink to one, which gives Ace Games.
    const std::pair<std::string, std::string_view> cases[] = {
        {"Lane Runners", "Lane Runners"},
        {"\u202Eevil Bob", "evil Bob"},
        {"Ace\u200B\u2060 \n\n Games", "Ace Games"},
        {"Ace \uE000 Games\U0010FFFD", "Ace Games"},
        {"\U00011EE0\U00011EE1 \U00011EE2", Brisklane::GameWallCell::DefaultName},
        {"\uE000\u200B", Brisklane::GameWallCell::DefaultName},
    };
    std::string offers;
    for (size_t i = 0; i < std::size(cases); ++i)
        offers += fmt::format(R"({}{{"aId": "a{}", "n": {}}})", i ? ", " : "", i, Quoted(cases[i].first));
    Repository.SetConfiguration(Promotion(fmt::format(R"({{"o": [{}], "l": [{{"pP": ["CP"], "mPs": 9}}]}})", offers)));
    // The unit's 9 places hold all six offers, and the equal count makes tile i the offer of case
    // i below.
    ASSERT_EQ(Repository.GameWallOffers().size(), std::size(cases));
    const auto tile = Engine::Instantiate(Engine::Assets::Load<Engine::SceneObject>("UI/GameWall/Cells/CrossPromo"));
    // One cell serves all the cases, so each Init also has to replace the label left by the one
    // before.
    auto& cell = *tile->GetComponent<Brisklane::GameWallCellCrossPromo>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        cell.Init(Repository.GameWallOffers()[i], false, nullptr, nullptr, {0, 0}, nullptr);
        EXPECT_EQ(cell.Label->Content(), cases[i].second) << cases[i].first;
    }
}

TEST_F(GameWallTest, TheDragThreshold) {
    // With the same first argument the second decides: 480 gives 77, and 62 gives 10.
    EXPECT_EQ(Brisklane::GameWallPanelPortrait::DragThresholdPixels(10, 480), 77);
    EXPECT_EQ(Brisklane::GameWallPanelPortrait::DragThresholdPixels(10, 62), 10);
}

} // namespace
} // namespace Korvalen
