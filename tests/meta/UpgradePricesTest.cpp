#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/Customization.h"
#include "data/collection/YardUpgradeConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/assets/Assets.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "player/ItemConfigEventManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "support/BackendTest.h"
#include "support/Collection.h"
#include "support/TableShapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

/// The yards' and the powers' prices on the game's own catalogue, read as the tables from the server are.
class UpgradePricesTest : public BackendTest {
protected:
    UpgradePricesTest() {
        Defaults.Init();
        InitCustomizations(Customizations, Persistence());
        Customizations.SetCustomizationGroups(Customizations.CreateCustomizationGroupsFromPersistenceManager());
        Yards.CustomizationsManager = &Customizations;
        Yards.YardList = &Engine::Assets::Require<YardCustomizationList>("Data/YardList");
        Yards.DefaultGridConfig = &Defaults;
        Yards.ItemConfigEventManager = &ConfigEvents;
        Characters.CustomizationsManager = &Customizations;
        Characters.CharacterList = &Engine::Assets::Require<CharacterCustomizationList>("Data/CharacterList");
        Characters.DefaultGridConfig = &Defaults;
        Characters.ItemConfigEventManager = &ConfigEvents;
    }

    /// Each step of each yard's track, in the table's order: its yard, track (from 1), currency and price.
    using Step = std::tuple<std::string, int, std::string, int>;
    std::vector<Step> YardSteps(const YardUpgradeConfig& tables) {
        std::vector<Step> steps;
        for (const Customization* yard : Yards.AllYardCustomizations()) {
            if (!tables.ContainsId(yard->Id)) continue;
            const auto& tracks = tables.GetUpgradeTracksById(yard->Id);
            for (std::size_t track = 0; track < tracks.size(); ++track)
                for (const YardUpgradeTrackConfig& step : tracks[track].UpgradeConfig)
                    steps.emplace_back(yard->Id, static_cast<int>(track) + 1,
                                       BrskCurrencyManager::GetCurrencyId(tracks[track].Currency), step.UpgradeCost);
        }
        return steps;
    }
    /// Each level's price of each character's power: the character, the power and the price of each level after the
    /// free ones.
    std::vector<Step> PowerLevels(const CharacterUpgradeConfig& tables) {
        std::vector<Step> levels;
        for (const std::string& id : Characters.GetAllCharactersIds()) {
            if (!tables.ContainsId(id)) continue;
            for (const CharacterUpgradeTrack& track : tables.GetUpgradeTracksById(id))
                for (std::size_t level = 0; level < track.UpgradePrices.size(); ++level)
                    levels.emplace_back(id, static_cast<int>(level), BrskCurrencyManager::GetCurrencyId(track.Currency),
                                        track.UpgradePrices[level]);
        }
        return levels;
    }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    ItemConfigEventManager ConfigEvents;
    CustomizationsManager Customizations;
    YardManager Yards;
    CharacterManager Characters;
};

// The game's own tables as the server writes them, every price one more, in every shape that their records make of
// the list and of its first entries (the others' differ only in their place), each read where the game reads it and
// every step and level priced: each is the server's price, or the game's own where the server's table was refused
// whole, told of; none costs nothing, and none is in a currency that the game lacks. The shapes played are written
// where BRISKLANE_TABLE_SHAPES names, for the playtest that serves them to the yard's and the character's screens.
TEST_F(UpgradePricesTest, EveryShapeOfTheYardsAndThePowersTablesPricesEachStepAsTheServerOrTheGame) {
    std::vector<std::string> yards, powers;
    for (const auto& [id, track, currency, price] : YardSteps(*Defaults.YardUpgradeConfig))
        yards.push_back(fmt::format(R"({{"id": "{}", "w": {}, "c": "{}", "p": {}}})", id, track, currency, price + 1));
    for (const auto& [id, level, power, price] : PowerLevels(*Defaults.CharacterUpgradeConfig))
        if (price > 0) powers.push_back(fmt::format(R"({{"c": "{}", "r": "{}", "a": {}}})", id, power, price + 1));
    ASSERT_GT(yards.size(), 8u);
    ASSERT_GT(powers.size(), 8u);

    Config::PlayedShapes written;
    const std::regex later(R"(\[[1-9][0-9]*\]\.)");
    int swept = 0;
    const auto sweep = [&](const char* type, const std::vector<Config::ListShape>& shapes, auto&& priced,
                           auto&& update) {
        const std::vector<Step> own = priced(true);
        update(fmt::format("[{}]", fmt::join(type == std::string_view("QV_YARD_ADDONS") ? yards : powers, ", ")));
        const std::vector<Step> served = priced(false);
        ASSERT_NE(served, own) << type;
        const std::string last =
            fmt::format("[{}]", shapes.empty() ? 0 : std::count_if(shapes.begin(), shapes.end(), [](const auto& each) {
                                                         return each.Name.find(" missing [") != std::string::npos;
                                                     }) - 1);
        for (const Config::ListShape& shape : shapes) {
            // An entry's own shapes are played on the first: the others' differ only in their place. A list missing
            // an entry, or with one twice, is played at its first and its last.
            if (std::regex_search(shape.Name, later)) continue;
            std::smatch at;
            if (std::regex_search(shape.Name, at, std::regex(R"((missing|with) (\[[0-9]+\]))")) && at[2] != "[0]" &&
                at[2] != last)
                continue;
            SCOPED_TRACE(fmt::format("{} {}", type, shape.Name));
            ++swept;
            written.Write(type, shape);
            Reports.clear();
            ASSERT_NO_THROW(update(shape.Text));
            const std::vector<Step> held = priced(false);
            // Each step keeps its place: the server's price there or the game's own, any price for the step that the
            // shape changes, and never a step short. Tracks by yard and track, or by character and power.
            using Track = std::pair<std::string, std::string>;
            // A power's table may leave out its free levels, which the game's own lists: its levels sold are held.
            const bool yard = type == std::string_view("QV_YARD_ADDONS");
            const auto key = [&](const Step& step) {
                return Track{std::get<0>(step), yard ? std::to_string(std::get<1>(step)) : std::get<2>(step)};
            };
            const auto tracks = [&](const std::vector<Step>& steps) {
                std::map<Track, std::vector<int>> by;
                for (const Step& step : steps)
                    if (yard || std::get<3>(step) != 0) by[key(step)].push_back(std::get<3>(step));
                return by;
            };
            const auto ownTracks = tracks(own), servedTracks = tracks(served);
            // The track of the first entry, which the shapes of an entry change.
            const Track changed = key(served.front());
            for (const auto& [track, prices] : tracks(held)) {
                const auto& mine = ownTracks.at(track);
                const auto sent = servedTracks.find(track);
                // A list that leaves a step out is the server's to send; one whose step was passed over is not, even
                // one that cannot be read at all and names no yard or track.
                if (shape.Name.find(" missing [") != std::string::npos) continue;
                // A power's first level priced 0 is free, had rather than sold: its track sells the server's others.
                const auto free = [&](const std::vector<Step>& steps) {
                    return std::ranges::count_if(
                        steps, [&](const Step& step) { return !yard && key(step) == track && std::get<3>(step) == 0; });
                };
                const std::size_t freed = track == changed ? std::max<std::ptrdiff_t>(free(held) - free(served), 0) : 0;
                EXPECT_GE(prices.size() + freed, mine.size()) << track.first << " " << track.second << ": a step short";
                for (std::size_t step = 0; step < std::min(prices.size(), mine.size()); ++step) {
                    const bool theirs = sent != servedTracks.end() && step + freed < sent->second.size() &&
                                        prices[step] == sent->second[step + freed];
                    EXPECT_TRUE(theirs || prices[step] == mine[step] || (track == changed && step == 0))
                        << track.first << " " << track.second << " step " << step << " costs " << prices[step];
                }
            }
            for (const auto& [id, place, currency, price] : held) {
                EXPECT_TRUE(BrskCurrencyManager::IsValidCurrency(currency)) << id << " " << place;
                // A power's free levels are had; any other costs something.
                if (yard || price != 0) EXPECT_GE(price, 1) << id << " " << place << ": bought for nothing";
            }
            if (held == own && served != own) EXPECT_THAT(Reports, testing::Not(testing::IsEmpty()));
        }
    };
    sweep(
        "QV_YARD_ADDONS", Config::ListShapes<Config::YardStepEntry>(yards),
        [&](bool own) { return YardSteps(own ? *Defaults.YardUpgradeConfig : *Yards.CurrentYardUpgradeConfig); },
        [&](const std::string& text) { Yards.UpdateItemConfig({.Type = "QV_YARD_ADDONS", .Text = text}); });
    sweep(
        "QV_CHARACTER_UPGRADES", Config::ListShapes<Config::PowerLevelEntry>(powers),
        [&](bool own) {
            return PowerLevels(own ? *Defaults.CharacterUpgradeConfig : *Characters.CurrentCharacterUpgradeConfig);
        },
        [&](const std::string& text) { Characters.UpdateItemConfig({.Type = "QV_CHARACTER_UPGRADES", .Text = text}); });
    EXPECT_GT(swept, 40);
}

// A power sells no more levels than its row on the character's screen shows: one of twelve keeps its first ten, and the
// two past them are passed over, each told, where they were sold and showed no more than the tenth.
TEST_F(UpgradePricesTest, APowerSellsNoMoreLevelsThanItsRowShows) {
    std::vector<std::string> powers;
    for (const auto& [id, level, power, price] : PowerLevels(*Defaults.CharacterUpgradeConfig)) {
        if (price > 0) powers.push_back(fmt::format(R"({{"c": "{}", "r": "{}", "a": {}}})", id, power, price + 1));
        if (id == "orrin" && power == "magnet" && level == 5)
            for (int more = 1; more <= 6; ++more)
                powers.push_back(fmt::format(R"({{"c": "orrin", "r": "magnet", "a": {}}})", 200 + more));
    }
    Characters.UpdateItemConfig(
        {.Type = "QV_CHARACTER_UPGRADES", .Text = fmt::format("[{}]", fmt::join(powers, ", "))});

    const auto prices = [&](const char* id, CurrencyType power) {
        return Characters.CurrentCharacterUpgradeConfig->GetUpgradeTrackPricesById(id, power);
    };
    EXPECT_THAT(prices("orrin", CurrencyType::Magnet),
                testing::ElementsAre(11, 21, 36, 56, 81, 121, 201, 202, 203, 204));
    EXPECT_THAT(prices("orrin", CurrencyType::Helmet), testing::ElementsAre(11, 21, 36, 56, 81, 121));
    EXPECT_THAT(prices("lumi", CurrencyType::Magnet), testing::ElementsAre(11, 21, 36, 56, 81, 121));
    EXPECT_THAT(Reports, testing::ElementsAre(testing::HasSubstr("[10] was refused: it is past the 10 levels"),
                                              testing::HasSubstr("[11] was refused: it is past the 10 levels")));
}

// A character of the store starts with two levels of each power free; a server's table that leaves them out lists the
// levels sold, each at the place of the level that it sells, as one that writes them as 0 does: King Orrin's third
// level costs the server's first price, where it cost its third and the first two were never sold.
TEST_F(UpgradePricesTest, AServersTableWithoutTheFreeLevelsSellsEachLevelAtItsOwnPlace) {
    for (const bool freeSent : {false, true}) {
        SCOPED_TRACE(freeSent ? "free levels sent as 0" : "free levels left out");
        std::vector<std::string> powers;
        for (const auto& [id, level, power, price] : PowerLevels(*Defaults.CharacterUpgradeConfig))
            if (price > 0 || freeSent)
                powers.push_back(fmt::format(R"({{"c": "{}", "r": "{}", "a": {}}})", id, power, price ? price + 1 : 0));
        Reports.clear();
        Characters.UpdateItemConfig(
            {.Type = "QV_CHARACTER_UPGRADES", .Text = fmt::format("[{}]", fmt::join(powers, ", "))});
        const auto prices = [&](const char* id) {
            return Characters.CurrentCharacterUpgradeConfig->GetUpgradeTrackPricesById(id, CurrencyType::Helmet);
        };
        EXPECT_THAT(prices("king_orrin"), testing::ElementsAre(0, 0, 36, 56, 81, 121));
        EXPECT_THAT(prices("orrin"), testing::ElementsAre(11, 21, 36, 56, 81, 121));
        EXPECT_THAT(Reports, testing::IsEmpty());
    }
}

} // namespace
} // namespace Korvalen::Brisklane
