/*
 * Loads the game's real data assets and its bundled configuration and checks that the two agree,
 * so that a mistake in the data shows as a failed test. The fixture initialises the grid defaults
 * and the packs, and holds references to the loaded catalogues. Document reads the configuration
 * text into whichever root type a test needs, so one text is checked against several schemas. The
 * tests then follow ids from one source to another, such as from an offer to its pack and on to
 * its character, and compare counts and sums with the limits that the code sets.
 */
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "config/GameBackendConfiguration.h"
#include "data/collection/CharacterData.h"
#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/YardData.h"
#include "data/collection/YardUpgradeConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "data/modes/MissionConfig.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "data/shop/VaultConfig.h"
#include "data/shop/WatchVideoConfiguration.h"
#include "desktop/plugins/RelativeDates.h"
#include "engine/assets/Node.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "player/record/BrskUser.h"
#include "promo/popups/MasterPopup.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "support/DesktopTest.h"
#include "support/ReportLog.h"

#include <set>

namespace Korvalen::Brisklane {
namespace {

using Engine::Assets::Require;

/// The game's own data assets and configuration document, which name each other by id.
class ShippedDataTest : public DesktopTest {
protected:
    // The asset references below are bound before this body runs. Instantiate may be called only
    // once on the same packs and throws the second time, so a test must not repeat it.
    ShippedDataTest() {
        Defaults.Init();
        Packs.Instantiate();
    }

    // Comments are stripped first, then dates written relative to the present are turned into real
    // ones by the engine's clock, so the JSON reader meets neither.
    static std::string Text() {
        const std::string text = Json::WithoutComments(Require<Engine::TextAsset>("Configuration/Bundled").Text);
        return Desktop::ExpandRelativeDates(text, Engine::Clock::UtcNow());
    }

    template <class Root>
    static Root Document() {
        return Json::Deserialize<Root>(Text());
    }

    DefaultGridConfig& Defaults = Require<DefaultGridConfig>("Data/DefaultGridConfig");
    IapPacks& Packs = Require<IapPacks>("Data/IapPacks");
    CharacterCustomizationList& Characters = Require<CharacterCustomizationList>("Data/CharacterList");
    YardCustomizationList& Yards = Require<YardCustomizationList>("Data/YardList");
};

TEST_F(ShippedDataTest, EveryPackHasItsOwnIdAndAPrice) {
    // Pins a position in the list as well as its content: a pack inserted or removed ahead of this
    // one moves it away from index 86.
    EXPECT_EQ(Packs.All.at(86), Packs.RemoveAdsPackC);
    EXPECT_EQ(Packs.UnlockYardIaps.size(), 13);
    EXPECT_EQ(Packs.BuildYardIaps.size(), 7);
    const Engine::Node prices = Engine::Assets::LoadNode("Store/Prices");
    for (const BrskIapPack* pack : Packs.All) {
        // Looking each pack up by its own id also proves the ids unique: if two shared one, the
        // lookup would return the same pack for both and one comparison would fail.
        EXPECT_EQ(Packs.FindFromId(pack->Id), pack->IapPack()) << pack->Id;
        EXPECT_GT(prices[pack->Id].AsDouble(), 0) << pack->Id;
    }
    EXPECT_TRUE(Packs.IsLavaPass("com.korvalen.brisklane.lava_pass_relic_2"));
    EXPECT_EQ(Packs.FindFromId(Packs.StarterPackZh->Id), nullptr);
    EXPECT_EQ(Packs.StarterPack->CurrencyId(), "starter");
    // Amazon sells each pack under its listed id, which the configuration and the prices name.
    EXPECT_EQ(Packs.DynamiteS->AmazonId(), Packs.DynamiteS->Id);
    // With no Amazon id of its own, a pack gets one derived from Id, with "amazon." put in before
    // the last part.
    BrskIapPack unnamed;
    unnamed.Id = "com.korvalen.brisklane.dynamite_s";
    EXPECT_EQ(unnamed.AmazonId(), "com.korvalen.brisklane.amazon.dynamite_s");
    EXPECT_THROW(Packs.Instantiate(), Engine::Error);
}

TEST_F(ShippedDataTest, TheBundledDocumentReadsWithoutARefusal) {
    // The log has to exist before the reads, since it collects what they report. An empty log is
    // the real check here, as a read that returns may still have reported a value it refused.
    const ReportLog log;
    Json::ReadOutside<std::shared_ptr<Config::GameBackendConfiguration>>(Text(), "The bundled configuration");
    Json::ReadOutside<std::shared_ptr<Enterprise::CommonBackendConfiguration>>(Text(), "The bundled configuration");
    EXPECT_THAT(log.Messages, testing::IsEmpty());
}

TEST_F(ShippedDataTest, WhatIsOnSaleCanBeDelivered) {
    const auto shop = Document<ObsoleteCommonBackendData>();
    // An empty list would let the loop below pass without checking a single offer.
    ASSERT_FALSE(Json::OrEmpty(shop.IapuPacks).empty());
    for (const BeIapuPack& offer : *shop.IapuPacks) {
        SCOPED_TRACE(*offer.Id);
        const BrskIapPack& pack = Need(Packs.FindBrskIapFromId(*offer.Id));
        // The first item of an offer must carry the currency that its pack stands for, so what the
        // shop lists and what the purchase delivers cannot drift apart.
        if (pack.CurrencyId()) EXPECT_EQ(offer.Items.value().at(0).Name, pack.CurrencyId());
        if (pack.Type == BrskIapPack::IapPackType::Character) EXPECT_NE(Characters.GetByIapId(pack.Id), nullptr);
    }
}

TEST_F(ShippedDataTest, SpecialEntrancesLeadOnlyToTheSpecialWorldsThatExist) {
    const auto game = Document<GameBackendConfiguration>();
    std::set<std::string> offered;
    float sum = 0;
    for (const auto& [name, chance] : game.ConfigKv->SpecialWorldFrequencyConfig->Probabilities()) {
        // A world with no chance can't be entered, so it doesn't count as offered.
        if (chance <= 0) continue;
        offered.insert(name);
        sum += chance;
    }
    std::set<std::string> existing;
    for (const WorldConfig* world : Require<UniverseConfig>("Data/UniverseConfig").SpecialWorlds)
        existing.insert(world->WorldName);
    // Equality of the sets works both ways: it catches a chance given to a world that doesn't
    // exist and a special world that has no chance. The sum is compared with a small tolerance
    // because adding floats such as 0.1 is inexact.
    EXPECT_EQ(offered, existing);
    EXPECT_NEAR(sum, 1, 1e-5);
}

TEST_F(ShippedDataTest, TheDocumentNamesOnlyWhatExistsAndBlocksNoVideo) {
    EXPECT_NO_THROW(Document<CommonBackendConfiguration>());
    const auto game = Document<GameBackendConfiguration>();
    // The special screen may be left out of the document, which counts as an empty list. The two
    // lists after it are dereferenced directly and so must be present.
    for (const auto& offer : Json::OrEmpty(game.Ext->SpecialIapScreen))
        EXPECT_TRUE(Packs.FindFromId(*offer.OriginalPurchasePackId));
    for (const auto& offer : *game.ConfigKv->IapShopBackendConfig->CharacterIapOffers)
        EXPECT_NE(Characters.GetById(*offer.Id)->DefaultIapId(), "");
    for (const auto& id : *game.ConfigKv->RentingConfig->RentableBuyableItemIds)
        EXPECT_TRUE(Characters.TryGetById(id)) << id;

    // A daily cap of 0 would block its video altogether, so these five placements must have some
    // other value.
    const Config::RewardedVideoConfig& videos = *game.Ext->RewardedVideoConfig;
    EXPECT_THAT(
        (std::array{videos.ContinueRunConfig->DailyCap, videos.VaultConfiguration->DailyCap,
                    videos.DoubleBarsConfig->DailyCap, videos.CharacterConfig->DailyCap, videos.YardConfig->DailyCap}),
        testing::Each(testing::Ne(0)));
    EXPECT_TRUE(Defaults.WatchVideoConfig->ContinueRun.Enabled);
}

TEST_F(ShippedDataTest, EveryCharacterHasFourPowersAndEveryBundleRealContents) {
    for (const std::string& id : Characters.GetAllIds())
        EXPECT_EQ(Defaults.CharacterUpgradeConfig->GetUpgradeTracksById(id).size(), 4) << id;

    auto& bundles = Require<IapBundlesList>("Data/IapBundlesList");
    for (const auto* bundle : {bundles.AllWorldsBundle, bundles.MegaSaleBundle, bundles.VIPCharactersBundle,
                               bundles.FullGameBundle, bundles.DinoWorldBundle}) {
        EXPECT_THAT(bundle->SkinIds, testing::IsSubsetOf(Characters.GetAllIds()));
        EXPECT_THAT(bundle->WorldIds, testing::IsSubsetOf(Yards.GetAllIds()));
    }
    bundles.Init();
    // The two ids differ only by a prefix, so this pair shows that VIP status goes by the whole
    // id.
    EXPECT_TRUE(Characters.GetById("king_orrin")->IsVip());
    EXPECT_FALSE(Characters.GetById("orrin")->IsVip());
}

TEST_F(ShippedDataTest, EachYardCanBeBuiltAndLeadsToTheNext) {
    constexpr int BuildableYards = 9;
    for (int index = 0; index < BuildableYards; ++index) {
        const YardData& yard = *Yards.List.at(index);
        SCOPED_TRACE(yard.Customization.Id);
        const auto& tracks = Defaults.YardUpgradeConfig->GetUpgradeTracksById(yard.Customization.Id);
        EXPECT_EQ(tracks.size(), CustomizationStateData::NumElements);
        for (const YardUpgradeTrack& track : tracks) EXPECT_EQ(track.UpgradeConfig.size(), YardData::NumberOfUpgrades);
        // The last buildable yard has no successor to check, so the loop stops before its unlock
        // ids are looked at. For the others, yard 0 must unlock yard 1, and so on up to yard 8.
        if (index + 1 == BuildableYards) break;
        EXPECT_EQ(Yards.GetById(yard.YardUnlockID), Yards.List.at(index + 1));
        EXPECT_TRUE(Characters.TryGetById(yard.CharacterUnlockID));
    }
    EXPECT_LE(Defaults.YardUpgradeConfig->GetUpgradeTracksById("yard_orrin")[0].UpgradeConfig[1].UpgradeCost, 100);
}

// A saved multiplier past what every yard's steps give, or a level past a track's last, is taken for damage.
TEST_F(ShippedDataTest, BuildingEveryYardKeepsTheRecordWithinItsBounds) {
    // Starts from a new player's multiplier and adds the steps of all yards, which gives the
    // highest value that building can reach.
    int multiplier = BrskUser().Multiplier;
    for (const YardUpgradeData& yard : Defaults.YardUpgradeConfig->UpgradeData) {
        for (const YardUpgradeTrack& track : yard.UpgradeTracks) {
            EXPECT_LE(track.UpgradeConfig.size(), MaxYardElementLevel) << yard.Id;
            for (const YardUpgradeTrackConfig& step : track.UpgradeConfig) multiplier += step.Multiplier;
        }
    }
    // Guards the upper bound: with an empty upgrade list the total would stay at its starting
    // value and pass that check for nothing.
    EXPECT_GT(multiplier, 100);
    EXPECT_LE(multiplier, BrskUser::MaxMultiplier);
}

TEST_F(ShippedDataTest, EveryLootTableHasEnoughCurrenciesToFillItsPrize) {
    // A set counts a currency once however many items pay it, so ten items in two currencies count
    // as 2. The thresholds below are therefore numbers of distinct currencies, not of items.
    const auto currenciesOf = [](const VaultRewardConfig& table) {
        std::set<CurrencyType> currencies;
        for (const VaultItem& item : table.VaultItems) currencies.insert(item.CurrencyType);
        return currencies;
    };
    EXPECT_GE(currenciesOf(*Defaults.VaultRewardConfig).size(), 3);
    EXPECT_GE(currenciesOf(*Defaults.FreeVaultRewardConfig).size(), 3);
    EXPECT_GE(currenciesOf(*Defaults.PremiumVaultRewardConfig).size(), 5);
    EXPECT_TRUE(currenciesOf(*Defaults.PremiumVaultRewardConfig).contains(CurrencyType::Diamond));

    std::set<std::string> cardCurrencies;
    for (const JSONNode& card : JSONNode::Parse(Defaults.LuckyCardsConfig->Text).Childs()) {
        // Only the first prize of a card is examined. Its "v" is a currency name when "t" says
        // CURRENCY; with any other type it must be a character's id.
        const JSONNode prize = card["pRs"][0];
        if (prize["t"].Value() == "CURRENCY") {
            cardCurrencies.insert(prize["v"].Value());
        } else {
            EXPECT_TRUE(Characters.TryGetById(prize["v"].Value()));
        }
    }
    EXPECT_GE(cardCurrencies.size(), 5);
}

TEST_F(ShippedDataTest, MissionsAndPopupsAreFoundByTheirIds) {
    const auto& missions = Require<MissionListConfig>("Data/MissionListConfig");
    EXPECT_EQ(MissionListConfig::GetUniqueRandomConfigs(missions.FTUEMissionList).size(), 3);
    // Finding the same mission again by its hash shows that no two in the pool share one.
    for (const MissionConfig* mission : missions.RandomMissionsPool)
        EXPECT_EQ(missions.GetConfigWithId(mission->HashId), mission);

    const auto& popups = Require<MasterPopupManagerConfiguration>("Data/MasterPopupManagerConfiguration");
    std::vector<MasterPopup*> scheduled;
    for (const std::string& id : popups.Scheduling->PopupIdsByPriority)
        scheduled.push_back(popups.TryGetMasterPopupById(id));
    // The match is one to one in any order: a popup left out of the priority list, or listed
    // twice, fails.
    EXPECT_THAT(scheduled, testing::UnorderedElementsAreArray(popups.AvailableMasterPopups));
}

TEST_F(ShippedDataTest, ABrokenCatalogueIsRefused) {
    // The last number is the entry's place in the list. Each broken entry differs from the valid
    // second one in a single field: gap skips from place 0 to 2, twin repeats the id "a", and
    // alsoDefault adds a second default.
    const Customization first{"a", true, false, 0};
    const Customization second{"b", false, true, 1}, gap{"b", false, true, 2}, twin{"a", false, true, 1},
        alsoDefault{"b", true, true, 1};
    EXPECT_NO_THROW(CheckCatalogue({&first, &second}));
    for (const Customization* broken : {&gap, &twin, &alsoDefault})
        EXPECT_THROW(CheckCatalogue({&first, broken}), Engine::Error);
}

} // namespace
} // namespace Korvalen::Brisklane
