/*
 * Drives the vaults, the roulette wheel, the lucky cards and the upgrade prices through item
 * tables handed in as JSON text, then checks what they pay, cost and report. A fixture wires the
 * real managers to one shared grid configuration, and each test sends a table through
 * UpdateItemConfig, draws from the manager concerned and compares the result with the table sent
 * or with the game's own. Two pieces of state carry between calls: LastVaultOpenType, which
 * selects the vault that a draw is for, and Reports, which is cleared just before the step whose
 * messages matter. Tests of chance repeat their draws and allow a tolerance. Tests of damaged
 * input go back to a sound table between cases, so that no case profits from what the one before
 * it left behind.
 */
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/ItemConfig.h"
#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/Customization.h"
#include "data/collection/YardUpgradeConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "data/rewards/GachaConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/text/Parse.h"
#include "events/digging/DiggingEventManager.h"
#include "events/token/TokenEventManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "meta/shop/roulette/VideoRewardManager.h"
#include "meta/shop/roulette/WheelLayout.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "meta/shop/vault/VaultOpenPriceCalculator.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "support/BackendTest.h"
#include "support/Collection.h"
#include "support/DamagedFields.h"
#include "support/HostileForms.h"
#include "support/TableShapes.h"
#include "support/WiredPlayer.h"

#include "foundation/json/OutsideForms.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <regex>

namespace Korvalen::Brisklane {
namespace {

using namespace testing;
using namespace std::string_literals;
using enum CurrencyType;

// Enough draws for the tolerances below to be wide: a share of 0.6 over 20000 draws has a standard
// deviation of about 0.0035, so a tolerance of 0.02 is more than five of them. Lowering the count
// without widening the tolerances would make the tests of chance fail now and then.
constexpr int Draws = 20000;

// Holds one set of managers that point at each other, built anew for each test. The links are raw
// addresses of sibling members, so they stay good for as long as the fixture lives. Yards and
// Characters get no DefaultGridConfig or ItemConfigEventManager here: a test that sends them a
// table has to set both first.
class LootTest : public BackendTest {
protected:
    LootTest() {
        // Comes before the managers are given the configuration, since the game's own tables that
        // they fall back to are read from it.
        Defaults.Init();
        Vaults.DefaultGridConfig = &Defaults;
        Vaults.ItemConfigEventManager = &ConfigEvents;
        Vaults.TutorialManager = &Tutorials;
        Vaults.PersistenceManager = &Persistence();
        // The vaults and the tutorials refer to each other, so this half of the link can be set
        // only once both members exist, which the constructor's body guarantees.
        Tutorials.VaultManager = &Vaults;
        Cards.DefaultGridConfig = &Defaults;
        Cards.ItemConfigEventManager = &ConfigEvents;

        // The customizations need their persistence before the next line, which builds the groups
        // from it. Yards and Characters both read this one manager.
        InitCustomizations(Customizations, Persistence());
        Customizations.SetCustomizationGroups(Customizations.CreateCustomizationGroupsFromPersistenceManager());
        Yards.CustomizationsManager = &Customizations;
        Yards.YardList = &Engine::Assets::Require<YardCustomizationList>("Data/YardList");
        Wheel.DefaultGridConfig = &Defaults;
        Wheel.ItemConfigEventManager = &ConfigEvents;
        Wheel.YardManager = &Yards;
        Wheel.DiggingEventManager = &Digging;
        Wheel.TokenEventManager = &Tokens;
        // Starts the wheel from the game's own multipliers, so that a test which sends only slices
        // still has a defined multiplier table behind it.
        Wheel.UpdateItemConfigToDefault("LOOT_TABLE_MULTIPLIER");
        Characters.CustomizationsManager = &Customizations;
        Characters.CharacterList = &Engine::Assets::Require<CharacterCustomizationList>("Data/CharacterList");
        Cards.CharacterManager = &Characters;
        Cards.CurrencyManager = &Player.Currencies;
    }

    static ItemConfig Table(const char* type, const std::string& json) { return {.Type = type, .Text = json}; }

    // Builds one entry of a vault table. Item(GoldBar, 100, 1) gives {"cu": "bar-gold", "a": 100,
    // "p": 1}; the doubled braces in the pattern are how fmt writes a single one. Nothing is
    // checked here, so a test can ask for a negative amount or a weight of 0 on purpose.
    static std::string Item(CurrencyType currency, int amount, int weight) {
        return fmt::format(R"({{"cu": "{}", "a": {}, "p": {}}})", BrskCurrencyManager::GetCurrencyId(currency), amount,
                           weight);
    }

    // Builds one lucky card that pays a currency. The amount is fixed at 1, which the tests about
    // full balances count on: a balance one short of the cap still has room for such a card, and a
    // balance at the cap has none.
    static std::string Card(CurrencyType currency, int weight) {
        return fmt::format(R"({{"w": {}, "pRs": [{{"t": "CURRENCY", "v": "{}", "a": 1}}]}})", weight,
                           BrskCurrencyManager::GetCurrencyId(currency));
    }

    // Sends the entries as the free vault's table and selects that vault, because GetVaultItem and
    // LootLandsWhole take no vault as an argument and go by LastVaultOpenType. A list that the
    // vault refuses leaves the game's own table in force.
    void UseFreeVault(const std::vector<std::string>& items) {
        Vaults.UpdateItemConfig(Table("QV_FREE_VAULT_LOOT", fmt::format("[{}]", fmt::join(items, ","))));
        Vaults.LastVaultOpenType = VaultOpenType::Free;
    }

    // Rolls one whole vault of the given kind and returns its items in the order drawn, which
    // matters for the diamond vault, whose first item must be the diamond. It leaves
    // LastVaultOpenType at that kind, so ItemsInVault asked right afterwards answers for the same
    // vault.
    std::vector<std::pair<CurrencyType, int>> Roll(VaultOpenType type) {
        Vaults.LastVaultOpenType = type;
        std::vector<std::pair<CurrencyType, int>> loot;
        for (const VaultItem& item : Vaults.GetReceivedItems(true)) loot.emplace_back(item.CurrencyType, item.Amount);
        return loot;
    }

    // A reference to the loaded asset and not a copy. Tests tell whether a table was taken by
    // comparing a manager's current configuration pointer with the one held here, so a copy of the
    // tables would make that comparison meaningless.
    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    ItemConfigEventManager ConfigEvents;
    TutorialManager Tutorials;
    VaultManager Vaults;
    GachaRewardManager Cards;
    CustomizationsManager Customizations;
    YardManager Yards;
    DiggingEventManager Digging;
    TokenEventManager Tokens;
    VideoRewardManager Wheel;
    CharacterManager Characters;
    // Built from the base class's persistence and timing, which exist before any member of this
    // class does.
    WiredPlayer Player{Persistence(), Timing()};
};

// The weights add up to 1001, so the exact shares are 0.6004, 0.2997 and 0.0999, and the rounded
// figures below lie well within the tolerance.
TEST_F(LootTest, VaultItemsFollowTheirWeights) {
    UseFreeVault({Item(GoldBar, 1, 601), Item(Magnet, 1, 300), Item(Diamond, 1, 100)});
    std::map<CurrencyType, float> share;
    // Passing true starts a fresh vault for each draw. With false the items already drawn would be
    // gone, and the shares would no longer follow the weights.
    for (int i = 0; i < Draws; ++i) share[Vaults.GetVaultItem(true).CurrencyType] += 1.0f / Draws;
    EXPECT_NEAR(share[GoldBar], 0.6f, 0.02f);
    EXPECT_NEAR(share[Magnet], 0.3f, 0.02f);
    EXPECT_NEAR(share[Diamond], 0.1f, 0.02f);
}

TEST_F(LootTest, AVaultHoldsOnlyWhatLandsWholeAndOneWhereNothingWouldIsNotOpened) {
    PurchaseHelper purchases;
    purchases.CurrencyManager = &Player.Currencies;
    Vaults.PurchaseHelper = &purchases;
    // Gold bars are listed twice, once with an amount that does not fit and once with one that
    // does, which shows that a kind is judged as a whole and not entry by entry. Magnets and
    // diamonds have room until the test fills them too.
    UseFreeVault({Item(GoldBar, 100, 1), Item(GoldBar, 40, 1), Item(Magnet, 5, 1), Item(Diamond, 3, 1)});
    // Goes through 0 first, so that the balance ends at the value asked for, whatever the step
    // before left in it.
    const auto set = [&](CurrencyType currency, int value) {
        Player.Currencies.CurrencyDebug(BrskCurrencyManager::GetCurrencyId(currency), 0);
        Player.Currencies.CurrencyDebug(BrskCurrencyManager::GetCurrencyId(currency), value);
    };
    // Gathers the kinds seen over fifty rolls and drops their amounts. One roll could leave a kind
    // out by chance; fifty make it next to certain that an allowed kind turns up.
    const auto kinds = [&] {
        std::set<CurrencyType> drawn;
        for (int i = 0; i < 50; ++i)
            for (const auto& [currency, amount] : Roll(VaultOpenType::Free)) drawn.insert(currency);
        return drawn;
    };
    // Bars of 100 do not fit a bar short of room, so no bars are drawn, not even the 40 that would.
    for (const int room : {0, 99}) {
        set(GoldBar, Enterprise::Outside::Cap - room);
        EXPECT_EQ(kinds(), (std::set{Magnet, Diamond})) << room;
        EXPECT_TRUE(Vaults.LootLandsWhole()) << room;
    }
    set(GoldBar, Enterprise::Outside::Cap - 100);
    // Room for exactly 100 is the edge at which the larger entry lands whole, so from here on gold
    // bars are drawn again.
    EXPECT_TRUE(kinds().contains(GoldBar));
    // Every kind full: the vault is not opened, and a draw asked for all the same holds nothing rather than stopping.
    for (const CurrencyType currency : {GoldBar, Magnet, Diamond}) set(currency, Enterprise::Outside::Cap);
    Vaults.LastVaultOpenType = VaultOpenType::Free;
    EXPECT_FALSE(Vaults.LootLandsWhole());
    EXPECT_TRUE(Roll(VaultOpenType::Free).empty());
    // Rolling only chooses items and credits nothing, so the balance still stands at the cap.
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), Enterprise::Outside::Cap);
}

// Draws are made without putting items back. The first call of each round passes true to begin
// with the full list, the next two pass false to go on from what is left, and so three draws from
// three kinds must give three different kinds. A hundred rounds keep a lucky order from hiding a
// repeat.
TEST_F(LootTest, AVaultGivesEveryRemainingItemBeforeItRunsOut) {
    UseFreeVault({Item(GoldBar, 1, 1), Item(Magnet, 1, 1), Item(Diamond, 1, 1)});
    for (int i = 0; i < 100; ++i) {
        std::set<CurrencyType> drawn;
        for (int n = 0; n < 3; ++n) drawn.insert(Vaults.GetVaultItem(n == 0).CurrencyType);
        ASSERT_EQ(drawn.size(), 3u);
    }
    // The last round used up all three items, so a fourth draw that goes on with the same vault
    // has nothing to choose from and throws.
    EXPECT_THROW(Vaults.GetVaultItem(false), Engine::ArgumentError);
}

TEST_F(LootTest, TheShippedTablesFillEveryKindOfVaultWithoutRepeats) {
    for (const char* id : {"QV_VAULT_LOOT", "QV_FREE_VAULT_LOOT", "QV_DIAMOND_VAULT_LOOT"})
        Vaults.UpdateItemConfigToDefault(id);
    for (const VaultOpenType type : {VaultOpenType::Free, VaultOpenType::Video, VaultOpenType::Diamond}) {
        for (int i = 0; i < 500; ++i) {
            const auto loot = Roll(type);
            // A map keyed by currency folds repeats together, so a vault that held the same
            // currency twice would come out smaller than the 3 or 5 asked for.
            const std::map<CurrencyType, int> distinct(loot.begin(), loot.end());
            ASSERT_EQ(std::ssize(distinct), type == VaultOpenType::Diamond ? 5 : 3);
            if (type == VaultOpenType::Diamond) ASSERT_EQ(loot.front().first, Diamond);
        }
    }
}

// Stored previews are lists of items whose type and amount are both written as text. What is read
// back depends on how much of a list is usable: with one sound item or more the sound ones are
// kept, and with none, or with more items than the vault holds, a fresh preview is rolled.
TEST_F(LootTest, AStoredPreviewPaysOnlyWhatAVaultCouldGive) {
    for (const char* id : {"QV_VAULT_LOOT", "QV_FREE_VAULT_LOOT", "QV_DIAMOND_VAULT_LOOT"})
        Vaults.UpdateItemConfigToDefault(id);
    // The previews are stored as the game writes them; a damaged save may hold anything in their place.
    Enterprise::IPreferences& stored = UserPrefs::Preferences();
    // Only the first entry can be paid: type 1 is the diamond. The other two fail on their type,
    // since 99 names no currency and "0x" is no number.
    stored.Set("MetalVaultItemsKey", R"([{"t": "1", "a": "5"}, {"t": "99", "a": "5"}, {"t": "0x", "a": "1"}])");
    stored.Set("FreeVaultItemsKey", R"([{"t": "0", "a": "40"}])");
    // Each entry has one fault of its own: an amount written with an exponent in the first, and a
    // type that is not a whole number in the second.
    stored.Set("DiamondVaultItemsKey", R"([{"t": "2", "a": "1e9"}, {"t": "2.5", "a": "1"}])");
    VaultInfoDialogManager previews;
    // Set before Init, because Init reads the stored lists and rolls a new one through this
    // manager where a list is of no use.
    previews.VaultManager = &Vaults;
    previews.Init();
    // The one sound item is kept by itself. A preview that lost some items is not topped up to
    // three.
    ASSERT_EQ(previews.MetalVaultItems.size(), 1u);
    EXPECT_EQ(previews.MetalVaultItems[0].CurrencyType, Diamond);
    EXPECT_EQ(previews.MetalVaultItems[0].Amount, 5);
    ASSERT_EQ(previews.FreeVaultItems.size(), 1u);
    EXPECT_EQ(previews.FreeVaultItems[0].Amount, 40);
    // Nothing of the diamond vault's preview could be paid, so a fresh one is rolled.
    EXPECT_EQ(previews.DiamondVaultItems.size(), 5u);
    for (const VaultItem& item : previews.DiamondVaultItems) EXPECT_TRUE(Enterprise::Outside::IsAmount(item.Amount));

    // A preview of more items than its vault holds is damaged whole, however sound each item: the vault pays a fresh
    // one, where it once paid all 300.
    const auto many = [](int count, const char* item) {
        // Repeats one item count times as a JSON list. The comma goes before each item except the
        // first, so no trailing comma is left to make the text invalid for a reason other than its
        // length.
        std::string list = "[";
        for (int i = 0; i < count; ++i) list += fmt::format("{}{}", i ? "," : "", item);
        return list + "]";
    };
    // The three lists probe the limit on length. The metal one holds 300 items that are each
    // sound, the free one 1000 that are each unknown, and the diamond one exactly the five that
    // its vault holds, which is still allowed although all five are of one kind.
    stored.Set("MetalVaultItemsKey", many(300, R"({"t": "3", "a": "20"})"));
    stored.Set("FreeVaultItemsKey", many(1000, R"({"t": "99", "a": "1"})"));
    stored.Set("DiamondVaultItemsKey", many(5, R"({"t": "3", "a": "20"})"));
    // Cleared so that the checks below see only what the second Init says.
    Reports.clear();
    VaultInfoDialogManager again;
    again.VaultManager = &Vaults;
    again.Init();
    EXPECT_EQ(again.MetalVaultItems.size(), 3u);
    EXPECT_EQ(again.FreeVaultItems.size(), 3u);
    EXPECT_EQ(again.DiamondVaultItems.size(), 5u) << "a full preview is kept";
    // The size alone could not tell a kept preview from a fresh one, since both hold five items.
    // The amount of 20 on each of them does.
    EXPECT_THAT(again.DiamondVaultItems, Each(Field(&VaultItem::Amount, 20)));
    EXPECT_THAT(Reports,
                Contains(HasSubstr("MetalVaultItemsKey could not be used and was set back: it holds 300 entries "
                                   "where its kind holds at most 3")));
    // Counts the reports that name the free vault's key. Judged item by item, the list above could
    // have given a thousand of them.
    const auto free = std::ranges::count_if(
        Reports, [](const std::string& report) { return report.find("FreeVaultItemsKey") != std::string::npos; });
    EXPECT_EQ(free, 1) << "told once, not item by item";
    // Reads the preference back, which shows that the oversized list was replaced in storage as
    // well and will not be met again at the next start.
    EXPECT_EQ(UserPrefs::GetJson("MetalVaultItemsKey").Count(), 3) << "the fresh preview is what is saved";
}

// Each field of a stored item damaged alone, in each shape, costs that item alone, told: the vault's preview keeps the
// items beside it, and holds only what a vault can pay.
TEST_F(LootTest, EachFieldOfAStoredItemDamagedAloneCostsThatItemAlone) {
    for (const char* id : {"QV_VAULT_LOOT", "QV_FREE_VAULT_LOOT", "QV_DIAMOND_VAULT_LOOT"})
        Vaults.UpdateItemConfigToDefault(id);
    // The sound item from which the damaged ones are made, each with one field changed. Its amount
    // of 20 differs from the 5 and 40 of its neighbours, so the items can be told apart by amount.
    const JsonFields sample = {{"t", R"("3")"}, {"a", R"("20")"}};
    const std::string beside = R"({"t":"1","a":"5"},{"t":"0","a":"40"})";
    for (const DamagedField& field : EachFieldDamaged<StoredVaultItem>(sample)) {
        SCOPED_TRACE(testing::PrintToString(field));
        // The damaged item goes first. When it is dropped, the two beside it move up to places 0
        // and 1, which is where they are looked for below; were it kept, place 0 would hold
        // something else.
        UserPrefs::Preferences().Set("MetalVaultItemsKey", "[" + field.Text + "," + beside + "]");
        Reports.clear();
        VaultInfoDialogManager previews;
        previews.VaultManager = &Vaults;
        ASSERT_NO_THROW(previews.Init());
        // A currency's number damaged into another currency's is that currency's item.
        if (field.Key == "t" && field.Damage->Json == R"("0")") {
            // Type 0 is the gold bar, so this change gives another sound item and all three are
            // kept. It is the one damage in the sweep that must not cost the item, and the loop
            // goes on before the checks for a loss.
            ASSERT_EQ(previews.MetalVaultItems.size(), 3u);
            EXPECT_EQ(previews.MetalVaultItems[0].CurrencyType, GoldBar);
            continue;
        }
        ASSERT_EQ(previews.MetalVaultItems.size(), 2u) << "the damaged item alone is left out";
        EXPECT_EQ(previews.MetalVaultItems[0].CurrencyType, Diamond);
        EXPECT_EQ(previews.MetalVaultItems[0].Amount, 5);
        EXPECT_EQ(previews.MetalVaultItems[1].Amount, 40);
        EXPECT_THAT(Reports, Contains(HasSubstr("An item of the stored \"MetalVaultItemsKey\"")));
    }
    // The control for the loop above: the same list with the sample undamaged keeps all three
    // items, so each loss seen there came from the damage and not from the sample.
    UserPrefs::Preferences().Set("MetalVaultItemsKey", "[" + JsonObject(sample) + "," + beside + "]");
    VaultInfoDialogManager previews;
    previews.VaultManager = &Vaults;
    previews.Init();
    EXPECT_EQ(previews.MetalVaultItems.size(), 3u) << "the sample is a sound preview";
    previews.GenerateMetalVaultItems();
    // The pattern asks for exactly three items, each with its type before its amount, both written
    // as digits inside quotes, and no spaces anywhere. A change to how the list is written would
    // show up here even if the new text could still be read back.
    EXPECT_THAT(UserPrefs::Preferences().GetString("MetalVaultItemsKey"),
                MatchesRegex(R"(\[\{"t":"[0-9]+","a":"[0-9]+"\}(,\{"t":"[0-9]+","a":"[0-9]+"\}){2}\])"))
        << "written as earlier versions read it";
}

// A table that cannot fill its vault (every item of a kind of its own, and the diamond vault's diamond beside them)
// would stop the game where home rolls its previews, and again at Open: it is refused, told of, and the game's own
// table fills the vault.
TEST_F(LootTest, ATableThatCannotFillItsVaultIsRefusedAndTheVaultIsStillFilled) {
    // Opening a vault goes through the achievements, so they have to be wired before the count is
    // raised. They look at a second manager whose count stays at 0, which keeps the openings
    // counted below from unlocking anything.
    AchievementManager achievements;
    VaultManager unopened;
    achievements.VaultManager = &unopened;
    Vaults.AchievementManager = &achievements;
    // Past the vaults that the tutorial fills.
    for (int opened = 0; opened < 2; ++opened) Vaults.IncrementOpenedVaultCount();
    // The smallest table that fills the diamond vault: a diamond and four other kinds. The refused
    // tables for that vault are this one with a kind taken away or repeated.
    const std::string five = fmt::format("{}, {}, {}, {}, {}", Item(Diamond, 5, 1), Item(GoldBar, 5, 1),
                                         Item(Magnet, 5, 1), Item(Helmet, 5, 1), Item(Plane, 5, 1));
    // One table, the vault that it is meant for, and whether it has enough different kinds to fill
    // that vault: 3 for the metal and free vaults, and 5 with a diamond among them for the diamond
    // vault.
    struct Case {
        const char* Type;
        VaultOpenType Vault;
        std::string Table;
        bool Fills;
    };
    // Entries do not count as kinds by themselves. The list with a null in it has three elements
    // but two kinds, and so has the list with "ruby", which names no currency of the game; both
    // fall short of three. The empty text becomes an empty list once the brackets are put round
    // it.
    const Case cases[] = {
        {"QV_DIAMOND_VAULT_LOOT", VaultOpenType::Diamond, five, true},
        {"QV_DIAMOND_VAULT_LOOT", VaultOpenType::Diamond,
         fmt::format("{}, {}, {}, {}", Item(GoldBar, 5, 1), Item(Magnet, 5, 1), Item(Helmet, 5, 1), Item(Plane, 5, 1)),
         false},
        {"QV_DIAMOND_VAULT_LOOT", VaultOpenType::Diamond,
         fmt::format("{}, {}, {}, {}", Item(Diamond, 5, 1), Item(GoldBar, 5, 1), Item(Magnet, 5, 1),
                     Item(Helmet, 5, 1)),
         false},
        // The same kind twice is one kind.
        {"QV_DIAMOND_VAULT_LOOT", VaultOpenType::Diamond,
         fmt::format("{}, {}, {}, {}, {}", Item(Diamond, 5, 1), Item(GoldBar, 5, 1), Item(GoldBar, 7, 1),
                     Item(Magnet, 5, 1), Item(Helmet, 5, 1)),
         false},
        {"QV_VAULT_LOOT", VaultOpenType::Dynamite, fmt::format("{}, {}", Item(GoldBar, 5, 1), Item(Magnet, 5, 1)),
         false},
        {"QV_VAULT_LOOT", VaultOpenType::Dynamite, fmt::format("{}, null, {}", Item(GoldBar, 5, 1), Item(Magnet, 5, 1)),
         false},
        {"QV_FREE_VAULT_LOOT", VaultOpenType::Free, "", false},
        {"QV_FREE_VAULT_LOOT", VaultOpenType::Free,
         fmt::format("{}, {}, {}", Item(GoldBar, 5, 1), Item(Magnet, 5, 1), R"({"cu": "ruby", "a": 5, "p": 1})"),
         false},
    };
    for (const Case& each : cases) {
        Reports.clear();
        Vaults.UpdateItemConfig(Table(each.Type, fmt::format("[{}]", each.Table)));
        Vaults.LastVaultOpenType = each.Vault;
        // A table is taken when the manager's current configuration is no longer the very object
        // held by Defaults. Each kind of vault has its own pointer, so the one compared must match
        // the vault: premium for diamond, free for free, and the plain one for the rest.
        const bool taken = each.Vault == VaultOpenType::Diamond
                               ? Vaults.CurrentPremiumVaultRewardConfig != Defaults.PremiumVaultRewardConfig
                           : each.Vault == VaultOpenType::Free
                               ? Vaults.CurrentFreeVaultRewardConfig != Defaults.FreeVaultRewardConfig
                               : Vaults.CurrentVaultRewardConfig != Defaults.VaultRewardConfig;
        EXPECT_EQ(taken, each.Fills) << each.Table;
        if (!each.Fills)
            EXPECT_THAT(Reports, Contains(HasSubstr(fmt::format(R"(The item table "{}" was refused)", each.Type))))
                << each.Table;
        // Declared outside the assertion, because the statement inside ASSERT_NO_THROW has a scope
        // of its own and the checks below need the result.
        std::vector<std::pair<CurrencyType, int>> loot;
        ASSERT_NO_THROW(loot = Roll(each.Vault)) << each.Table;
        // Holds for refused tables as well: the vault is then filled from the game's own table, to
        // the same number of items and without a repeated kind.
        EXPECT_EQ(std::ssize(loot), Vaults.ItemsInVault()) << each.Table;
        std::set<CurrencyType> kinds;
        for (const auto& [kind, amount] : loot) kinds.insert(kind);
        EXPECT_EQ(kinds.size(), loot.size()) << each.Table;
        if (each.Vault == VaultOpenType::Diamond) EXPECT_EQ(loot.at(0).first, Diamond) << each.Table;
    }
}

// The first two metal vaults have fixed contents in a fixed order, whichever way they are opened:
// the first is opened here with dynamite and the second by its time running out. Rolling does not
// move on to the next one; only IncrementOpenedVaultCount does. After two openings the rigging is
// over.
TEST_F(LootTest, TheFirstTwoMetalVaultsAreRigged) {
    AchievementManager achievements;
    VaultManager unopened; // Keeps the achievements out of reach.
    achievements.VaultManager = &unopened;
    Vaults.AchievementManager = &achievements;

    EXPECT_THAT(Roll(VaultOpenType::Dynamite), ElementsAre(Pair(Dynamite, 20), Pair(Magnet, 10), Pair(Diamond, 5)));
    Vaults.IncrementOpenedVaultCount();
    EXPECT_THAT(Roll(VaultOpenType::Timeout), ElementsAre(Pair(GoldBar, 200), Pair(Plane, 10), Pair(Diamond, 10)));
    Vaults.IncrementOpenedVaultCount();
    EXPECT_FALSE(Vaults.ShouldCurrentVaultBeRigged());
}

TEST_F(LootTest, ABrokenTableGivesWayToTheDefault) {
    for (const std::string& item : {Item(GoldBar, -1, 5), Item(GoldBar, 1, 0), R"({"cu": "x", "a": 1, "p": 1})"s}) {
        UseFreeVault({item});
        EXPECT_EQ(Vaults.CurrentFreeVaultRewardConfig, Defaults.FreeVaultRewardConfig) << item;
    }

    Cards.UpdateItemConfigToDefault("QV_LUCKYCARDS_LOOT");
    // The number of filler cards stands in for the shipped table. It has to be above 1, or a
    // one-card table that was taken by mistake would look the same as the default.
    const size_t shipped = Cards.FillerRewardsList.size();
    ASSERT_GT(shipped, 1u);
    const std::string unknownCurrency = R"({"w": 1, "pRs": [{"t": "CURRENCY", "v": "x", "a": 1}]})";
    // None of the three texts leaves a usable card: an empty list, an object where a list is due,
    // and a list whose only card pays an unknown currency.
    for (const std::string& json : {"[]"s, "{}"s, fmt::format("[{}]", unknownCurrency)}) {
        Cards.UpdateItemConfig(Table("QV_LUCKYCARDS_LOOT", json));
        EXPECT_EQ(Cards.FillerRewardsList.size(), shipped) << json;
    }
    // A card that the game cannot turn up is passed over alone, told of, and the server's others are kept.
    Reports.clear();
    // The sound card is entry [0] and the unknown one entry [1], so the report counts from 0. One
    // card left, and not the shipped number, shows that the rest of the server's table was kept.
    Cards.UpdateItemConfig(Table("QV_LUCKYCARDS_LOOT", fmt::format("[{}, {}]", Card(GoldBar, 1), unknownCurrency)));
    EXPECT_EQ(Cards.FillerRewardsList.size(), 1u);
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("The entry [1] was refused")));
}

// A yard's step or a power's level for a yard or a character that the game lacks is passed over alone, told of by its
// place, and the server's other prices are kept.
TEST_F(LootTest, AStepOrALevelOfWhatTheGameLacksIsPassedOverAndTold) {
    Characters.CustomizationsManager = &Customizations;
    Characters.DefaultGridConfig = &Defaults;
    Characters.ItemConfigEventManager = &ConfigEvents;
    Characters.CharacterList = &Engine::Assets::Require<CharacterCustomizationList>("Data/CharacterList");
    Yards.DefaultGridConfig = &Defaults;
    Yards.ItemConfigEventManager = &ConfigEvents;
    // The unknown yard comes first so that its report must name entry [0]. Each step appended
    // after it brings its own leading comma. The steps of real yards cost 51, by which a price
    // that came from this table is recognised later on.
    std::string yards = R"({"id": "yard_nowhere", "w": 1, "c": "bar-gold", "p": 5})";
    for (const Customization* yard : Yards.AllYardCustomizations()) {
        if (YardManager::IsProgressionYardId(yard->Id))
            // Each track whole, so that none comes short of the game's beside a step that names no yard of it.
            for (int track = 1; track <= CustomizationStateData::NumElements; ++track)
                for (int step = 0; step < 5; ++step)
                    yards += fmt::format(R"(, {{"id": "{}", "w": {}, "c": "bar-gold", "p": 51}})", yard->Id, track);
    }
    // The same arrangement for powers: the unknown character is entry [0], and each level of a
    // real character costs 11.
    std::string powers = R"({"c": "nobody", "r": "magnet", "a": 5})";
    for (const std::string& id : Characters.GetAllCharactersIds()) {
        // Each power whole, so that none comes short of the game's beside a level that names no character of it.
        for (const char* power : {"magnet", "helmet", "plane", "doubler"})
            for (int level = 0; level < 6; ++level)
                powers += fmt::format(R"(, {{"c": "{}", "r": "{}", "a": 11}})", id, power);
    }
    Reports.clear();
    Yards.UpdateItemConfig(Table("QV_YARD_ADDONS", "[" + yards + "]"));
    // ElementsAre with one matcher asks for exactly one report, so the unknown yard is told of and
    // nothing is said against the many sound steps behind it.
    EXPECT_THAT(Reports, ElementsAre(HasSubstr(R"(The entry [0] was refused: the yard "yard_nowhere" is unknown)")));
    const YardUpgradeConfig& steps = Need(Yards.CurrentYardUpgradeConfig);
    // A different object from the default shows that the server's table is in force, and the price
    // of 51 further down that its values arrived with it.
    ASSERT_NE(&steps, Defaults.YardUpgradeConfig.get());
    EXPECT_FALSE(steps.ContainsId("yard_nowhere"));
    EXPECT_EQ(steps.GetUpgradeTracksById("yard_orrin").at(0).UpgradeConfig.at(0).UpgradeCost, 51);

    Reports.clear();
    Characters.UpdateItemConfig(Table("QV_CHARACTER_UPGRADES", "[" + powers + "]"));
    EXPECT_THAT(Reports, ElementsAre(HasSubstr(R"(The entry [0] was refused: the character "nobody" is unknown)")));
    const CharacterUpgradeConfig& levels = Need(Characters.CurrentCharacterUpgradeConfig);
    ASSERT_NE(&levels, Defaults.CharacterUpgradeConfig.get());
    EXPECT_FALSE(levels.ContainsId("nobody"));
    EXPECT_EQ(Characters.GetPowerPrice("orrin", Helmet, 0), 11);
}

// A table whose one entry holds an amount that is none (a number written as a text among them) has nothing left to
// serve: it is refused, and the game's own takes its place, told of.
TEST_F(LootTest, ATableWithNoAmountWhereOneIsMeantGivesWayToTheDefaultAndIsSaid) {
    // Loads the shipped tables first and notes how they look, since that is what a refused table
    // has to bring back. The cards are known again by their number and the wheel by its list of
    // slices, which is copied here because the wheel's own list changes with each update.
    Cards.UpdateItemConfigToDefault("QV_LUCKYCARDS_LOOT");
    const size_t shippedCards = Cards.FillerRewardsList.size();
    Wheel.UpdateItemConfigToDefault("QV_VIDEO_LOOT");
    const auto shippedWheel = Wheel.GetVideoRewards(false);
    const auto table = [](const char* type, std::string_view json) {
        return ItemConfig{.Type = type, .Text = std::string(json)};
    };
    // One place in a table where an amount is meant, with the means to send the table and to ask
    // whether the game's own is in force. The @ is replaced by the value under test.
    struct Reader {
        const char* Name;
        const char* Table; ///< a sound table, with @ for one amount
        std::function<void(const ItemConfig&)> Update;
        std::function<bool()> IsDefault;
        bool MayLeaveOut = false; ///< whether none sent is sound, and pays none
    };
    const Reader readers[] = {
        {"a vault",
         R"([{"cu": "bar-gold", "a": @, "p": 5}, {"cu": "magnet", "a": 1, "p": 1}, {"cu": "plane", "a": 1, "p": 1}])",
         [&](const ItemConfig& c) { Vaults.UpdateItemConfig(c); },
         [&] { return Vaults.CurrentFreeVaultRewardConfig == Defaults.FreeVaultRewardConfig; }},
        {"a lucky card", R"([{"w": 1, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": @}]}])",
         [&](const ItemConfig& c) { Cards.UpdateItemConfig(c); },
         [&] { return Cards.FillerRewardsList.size() == shippedCards; }},
        {"a slice of the wheel", R"([{"id": "bar-gold", "a": @, "p": 6}])",
         [&](const ItemConfig& c) { Wheel.UpdateItemConfig(c); },
         [&] { return Wheel.GetVideoRewards(false) == shippedWheel; }},
        {"a slice's tokens", R"([{"id": "bar-gold", "a": 100, "tA": @, "p": 6}])",
         [&](const ItemConfig& c) { Wheel.UpdateItemConfig(c); },
         [&] { return Wheel.GetVideoRewards(false) == shippedWheel; }, true},
    };
    // Runs in step with readers, one type for each entry in the same order. The last two readers
    // are both fields of the wheel's table, so its type stands twice. A reader added to one list
    // needs its type added to the other.
    const char* types[] = {"QV_FREE_VAULT_LOOT", "QV_LUCKYCARDS_LOOT", "QV_VIDEO_LOOT", "QV_VIDEO_LOOT"};
    for (std::size_t at = 0; at < std::size(readers); ++at) {
        const Reader& reader = readers[at];
        // The control: with 7 in place of the @ the table has to be taken. Without this, a
        // template refused for some other fault would pass each check below.
        reader.Update(table(types[at], std::regex_replace(reader.Table, std::regex("@"), "7")));
        EXPECT_FALSE(reader.IsDefault()) << reader.Name << " of 7";
        for (const HostileForm& form : HostileTo(FieldForm::Amount)) {
            const std::string json = WithHostile(reader.Table, form);
            const JSONNode tree = Json::ReadOutside<JSONNode>(json, "The item table");
            // Some damaged forms may take the field away altogether. For a slice's tokens that is
            // a sound table, so the form is passed over; the text is parsed again to see whether
            // the key is still there instead of going by the form's name.
            if (reader.MayLeaveOut && !tree[0].HasKey("tA")) continue;
            // Sends the sound table again before each form, so that finding the default afterwards
            // is the work of this form and not left over from the one before. Reports are cleared
            // only after that, just ahead of the damaged table.
            reader.Update(table(types[at], std::regex_replace(reader.Table, std::regex("@"), "7")));
            Reports.clear();
            reader.Update(table(types[at], json));
            EXPECT_TRUE(reader.IsDefault()) << reader.Name << " of " << form.Name;
            EXPECT_THAT(Reports, Contains(HasSubstr(fmt::format(R"(The item table "{}" was refused)", types[at]))))
                << reader.Name << " of " << form.Name;
        }
    }
}

// Every number of every item table that the download gives, sent each value that a server or a damaged cache might
// hold in its place: the table takes it as sent, or leaves it out and says so. None is wrapped, rounded to nothing,
// taken in silence or pays nothing.
TEST_F(LootTest, EveryNumberOfEveryItemTableIsTakenAsSentOrRefusedAndTold) {
    // Sound steps for the other progression yards, each text starting with a comma so that the
    // whole can follow the probed entry.
    std::string yards;
    for (const Customization* yard : Yards.AllYardCustomizations()) {
        // The probed yard's one step is the probe: refused, it leaves the table without the yard.
        if (YardManager::IsProgressionYardId(yard->Id) && yard->Id != "yard_orrin")
            yards += fmt::format(R"(, {{"id": "{}", "w": 1, "c": "bar-gold", "p": 50}})", yard->Id);
    }
    Characters.CustomizationsManager = &Customizations;
    Characters.DefaultGridConfig = &Defaults;
    Characters.ItemConfigEventManager = &ConfigEvents;
    Characters.CharacterList = &Engine::Assets::Require<CharacterCustomizationList>("Data/CharacterList");
    const std::vector<std::string> characterIds = Characters.GetAllCharactersIds();
    std::string powers;
    // One level for each power of each character, priced 10. The first character's magnet is
    // included, so together with the probe that track has two prices, and powerPrice relies on
    // that.
    for (const std::string& id : characterIds) {
        for (const char* power : {"magnet", "helmet", "plane", "doubler"})
            powers += fmt::format(R"(, {{"c": "{}", "r": "{}", "a": 10}})", id, power);
    }
    // Returns the probed price, or nothing when it was not taken. The probe stands first in its
    // table: sent as 7, the track reads 7 and 10, and the first is returned; refused, the track
    // reads 10 alone, and a size of 1 tells that the price seen is not the probe's.
    const auto powerPrice = [&]() -> std::optional<double> {
        if (Characters.CurrentCharacterUpgradeConfig == Defaults.CharacterUpgradeConfig) return std::nullopt;
        const auto prices =
            Need(Characters.CurrentCharacterUpgradeConfig).GetUpgradeTrackPricesById(characterIds.at(0), Magnet);
        return prices.size() == 2 ? std::optional<double>(prices[0]) : std::nullopt;
    };
    // Finds the probed slice, the one that pays helmets. It first compares the address of the
    // shown list with that of the game's own, because the shipped table may hold helmets too and
    // those must not pass for the probe.
    const auto slice = [&](bool premium) -> const VideoReward* {
        const VideoRewardList& shown = Wheel.GetVideoRewards(premium);
        if (&shown == &Need(premium ? Defaults.PremiumVideoRewardConfig : Defaults.VideoRewardConfig).VideoRewards)
            return nullptr;
        for (const auto& reward : shown)
            if (reward->CurrencyType == Helmet) return reward.get();
        return nullptr;
    };
    const auto vaultItem = [&]() -> const VaultItem* {
        if (Vaults.CurrentFreeVaultRewardConfig == Defaults.FreeVaultRewardConfig) return nullptr;
        for (const VaultItem& item : Need(Vaults.CurrentFreeVaultRewardConfig).VaultItems)
            if (item.CurrencyType == Helmet) return &item;
        return nullptr;
    };
    const auto card = [&]() -> const GachaReward* {
        for (const auto& reward : Cards.FillerRewardsList)
            if (reward->CurrencyType == Vault) return reward.get();
        return nullptr;
    };
    // Finds the first step of the probed yard's first track. Null covers the game's own table
    // being in force, the yard being gone from the table, and a track without steps, so that
    // callers need ask only one question.
    const auto yardStep = [&]() -> const YardUpgradeTrackConfig* {
        const auto& tables = Need(Yards.CurrentYardUpgradeConfig);
        if (&tables == Defaults.YardUpgradeConfig.get() || !tables.ContainsId("yard_orrin")) return nullptr;
        const auto& tracks = tables.GetUpgradeTracksById("yard_orrin");
        return tracks.empty() || tracks[0].UpgradeConfig.empty() ? nullptr : &tracks[0].UpgradeConfig[0];
    };
    using Kept = std::function<std::optional<double>()>;
    // Joins a finder with a reader of one field into a function that gives the field's value as a
    // double, or nothing when the finder returns null. Both are captured by value, since the
    // function returned outlives the parameters of this one.
    const auto kept = [](auto find, auto field) -> Kept {
        return [=] {
            const auto* found = find();
            return found ? std::optional<double>(field(*found)) : std::nullopt;
        };
    };
    // One number of one table, with what is needed to send it, read it back and judge it. Least
    // and Most bound what the game may keep, and Sound is a value known to be accepted: 7 for most
    // fields, but 1 for the yard step's track, which has to name a track of the yard.
    struct Field {
        const char* Type;
        const char* Name;
        std::string Table; ///< a sound table, with @ for the field's value
        Kept Taken;        ///< what the game keeps of it, none when the entry or the table is not taken
        /// The least that it may be: 1 for what the player is given, which must be something.
        double Least = 0;
        const char* Sound = "7";
        /// What a number that is no whole number leaves the entry with, told of, where the entry stands without it.
        std::optional<double> Default;
        double Most = Enterprise::Outside::Cap;
    };
    // Two kinds beside the probed helmet make up the three that a free vault needs. If the helmet
    // is refused, two are left and the whole table goes, which vaultItem also reports as not
    // taken.
    const char* other = R"({"cu": "bar-gold", "a": 5, "p": 5}, {"cu": "magnet", "a": 5, "p": 5})";
    const Field fields[] = {
        {"QV_FREE_VAULT_LOOT", "a vault item's amount",
         fmt::format(R"([{{"cu": "helmet", "a": @, "p": 5}}, {}])", other),
         kept(vaultItem, [](const VaultItem& item) { return item.Amount; }), 1},
        {"QV_FREE_VAULT_LOOT", "a vault item's weight",
         fmt::format(R"([{{"cu": "helmet", "a": 5, "p": @}}, {}])", other),
         kept(vaultItem, [](const VaultItem& item) { return item.RelativeProbability; })},
        {"QV_VIDEO_LOOT", "a slice's amount",
         R"([{"id": "helmet", "a": @, "p": 5}, {"id": "bar-gold", "a": 5, "p": 5}])",
         kept([&] { return slice(false); }, [](const VideoReward& reward) { return reward.Value; }), 1},
        {"QV_VIDEO_LOOT", "a slice's weight",
         R"([{"id": "helmet", "a": 5, "p": @}, {"id": "bar-gold", "a": 5, "p": 5}])",
         kept([&] { return slice(false); }, [](const VideoReward& reward) { return reward.Probability; })},
        {"QV_PREMIUM_VIDEO_LOOT", "a premium slice's tokens",
         R"([{"id": "helmet", "a": 5, "tA": @, "p": 5}, {"id": "bar-gold", "a": 5, "p": 5}])",
         kept([&] { return slice(true); }, [](const VideoReward& reward) { return reward.TokenAmount; })},
        {"QV_LUCKYCARDS_LOOT", "a card's weight",
         R"([{"w": @, "pRs": [{"t": "CURRENCY", "v": "vault", "a": 5}]},
             {"w": 5, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 5}]}])",
         kept(card, [](const GachaReward& reward) { return reward.Probability; })},
        {"QV_LUCKYCARDS_LOOT", "a card's amount",
         R"([{"w": 5, "pRs": [{"t": "CURRENCY", "v": "vault", "a": @}]},
             {"w": 5, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 5}]}])",
         kept(card, [](const GachaReward& reward) { return reward.Value; }), 1},
        {"LOOT_TABLE_MULTIPLIER", "a yard's multiplier", R"([{"w": "yard_probe", "cId": "helmet", "m": @}])",
         [&]() -> std::optional<double> {
             const auto yard = Wheel.RewardMultipliersPerYard.find("yard_probe");
             if (yard == Wheel.RewardMultipliersPerYard.end() || yard->second.empty()) return std::nullopt;
             return yard->second[0].Amount;
         },
         1 / Enterprise::Outside::MostFactor, "7", std::nullopt, Enterprise::Outside::MostFactor},
        {"QV_CHARACTER_UPGRADES", "a power's price",
         fmt::format(R"([{{"c": "{}", "r": "magnet", "a": @}}{}])", characterIds.at(0), powers), powerPrice},
        {"QV_YARD_ADDONS", "a yard step's price",
         R"([{"id": "yard_orrin", "w": 1, "c": "bar-gold", "p": @})" + yards + "]",
         // A step priced 0 would be built for nothing.
         kept(yardStep, [](const YardUpgradeTrackConfig& step) { return step.UpgradeCost; }), 1},
        {"QV_YARD_ADDONS", "a yard step's track",
         R"([{"id": "yard_orrin", "w": @, "c": "bar-gold", "p": 50})" + yards + "]",
         kept(yardStep, [](const YardUpgradeTrackConfig&) { return 1; }), 1, "1"},
        {"QV_YARD_ADDONS", "a yard step's video order",
         R"([{"id": "yard_orrin", "w": 1, "c": "bar-gold", "p": 50, "pr": @})" + yards + "]",
         kept(yardStep, [](const YardUpgradeTrackConfig& step) { return step.VideoPriority; }), INT_MIN, "7", 0,
         INT_MAX},
    };
    // Hands the table only to the manager that owns it, by how its type begins or ends. The ending
    // VIDEO_LOOT catches the plain and the premium wheel alike.
    const auto update = [&](const char* type, const std::string& json) {
        const ItemConfig config{.Type = type, .Text = std::string(json)};
        if (config.Type.starts_with("QV_FREE_VAULT")) Vaults.UpdateItemConfig(config);
        if (config.Type.starts_with("QV_LUCKY")) Cards.UpdateItemConfig(config);
        if (config.Type.ends_with("VIDEO_LOOT") || config.Type.starts_with("LOOT_TABLE"))
            Wheel.UpdateItemConfig(config);
        if (config.Type.starts_with("QV_YARD")) Yards.UpdateItemConfig(config);
        if (config.Type.starts_with("QV_CHARACTER")) Characters.UpdateItemConfig(config);
    };
    // Must be set before the loop below sends the first table of yards; the characters were given
    // theirs above.
    Yards.DefaultGridConfig = &Defaults;
    Yards.ItemConfigEventManager = &ConfigEvents;

    const std::string megabyte = '"' + std::string(1 << 20, '7') + '"';
    // Values at the edges where a conversion may go wrong: just above the cap, either side of the
    // greatest int, the least int, one above 2 to the 53rd, which a double cannot hold exactly,
    // and fractions so small that a float makes 0 of them. The rest are JSON of other forms.
    const std::string values[] = {"1",          "0",          "-1",         "2",           "5",
                                  "0.5",        "1e-30",      "1e-300",     "5e-324",      "1000000000",
                                  "1000000001", "2147483647", "2147483648", "-2147483648", "9007199254740993",
                                  "1e300",      "null",       R"("x")",     R"("7")",      megabyte,
                                  "[7]",        "{}",         "true"};
    for (const Field& field : fields) {
        // A hole or an element of another form in the list is no entry: passed over and told of, or the table is.
        for (const char* stranger : {"null", "7", R"("x")", "[]"}) {
            const std::string sound = std::regex_replace(field.Table, std::regex("@"), field.Sound);
            Reports.clear();
            // Puts the stranger in front by cutting the opening bracket off the sound table and
            // writing a new one: null before [{...}] becomes [null, {...}]. The closing bracket
            // comes from the sound table.
            update(field.Type, fmt::format("[{}, {}", stranger, sound.substr(1)));
            EXPECT_THAT(Reports, Not(IsEmpty())) << field.Name << " beside " << stranger;
            // A hole in the yards' table may have been any yard's step: each track that comes short of the game's,
            // as this one of a single step does, keeps the game's own steps.
            const std::string_view name = field.Name;
            if (name.starts_with("a yard step's") && name != "a yard step's track") {
                const YardUpgradeTrackConfig& own =
                    Defaults.YardUpgradeConfig->GetUpgradeTracksById("yard_orrin").at(0).UpgradeConfig.at(0);
                // The step found is checked against the shipped one in price and video order. The
                // track's own field is left out of this branch, since what is read for it is a
                // constant and not a value from the table.
                ASSERT_NE(yardStep(), nullptr) << field.Name;
                EXPECT_EQ(yardStep()->UpgradeCost, own.UpgradeCost) << field.Name;
                EXPECT_EQ(yardStep()->VideoPriority, own.VideoPriority) << field.Name;
            } else if (field.Taken()) {
                // When the probe survives beside the stranger it must still have its sound value;
                // when it does not, the report asked for above is enough.
                EXPECT_EQ(field.Taken(), Engine::TryParseDouble(field.Sound)) << field.Name;
            }
        }
        for (const std::string& value : values) {
            // A short name for the failure messages, so that a megabyte of digits is not printed
            // into the log.
            const std::string sent = value.size() > 40 ? "a megabyte of digits" : value;
            update(field.Type, std::regex_replace(field.Table, std::regex("@"), field.Sound));
            // Confirms that the sound value is in force before the tested one is sent. What is
            // read afterwards can then come only from this value or from its refusal.
            ASSERT_EQ(field.Taken(), Engine::TryParseDouble(field.Sound)) << field.Name;
            Reports.clear();
            update(field.Type, std::regex_replace(field.Table, std::regex("@"), value));
            const std::optional<double> taken = field.Taken();
            // A number written as a text is no number: "7" is refused as "x" is.
            const std::optional<double> meant = Engine::TryParseDouble(value);
            // Two outcomes count as a refusal and must be told: nothing taken, or the field's
            // default left in place of a different value. For the video order, whose default is 0,
            // a sent 0.5 that ends as 0 needs a report, while a sent 0 goes on as truly taken.
            // Fields without a default only know the first outcome.
            if (!taken || (taken == field.Default && meant != field.Default)) {
                EXPECT_THAT(Reports, Not(IsEmpty())) << field.Name << " of " << sent;
                continue;
            }
            // The slack is a millionth of the value sent, 0.0000005 for 0.5, to allow for numbers
            // kept in a float, while a sent 0 has to be kept as exactly 0. The last part asks that
            // a positive value stays above 0, so nothing is rounded away.
            EXPECT_TRUE(meant && std::abs(*taken - *meant) <= std::abs(*meant) * 1e-6 && (*taken > 0) == (*meant > 0))
                << field.Name << " of " << sent << " is taken as " << *taken;
            EXPECT_TRUE(*taken >= field.Least && *taken <= field.Most)
                << field.Name << " of " << sent << " is taken as " << *taken << ", outside what it may be";
        }
    }
    // Weights each within the cap, which the draw would add up past what it counts in.
    Reports.clear();
    // Three weights of 1,000,000,000 add up to 3,000,000,000, more than a signed 32-bit number
    // holds, although each one alone is accepted. The table is therefore refused as a whole, and
    // the probed helmet is not found.
    update("QV_FREE_VAULT_LOOT", R"([{"cu": "helmet", "a": 5, "p": 1000000000}, {"cu": "bar-gold", "a": 5,
        "p": 1000000000}, {"cu": "magnet", "a": 5, "p": 1000000000}])");
    EXPECT_EQ(vaultItem(), nullptr);
    EXPECT_THAT(Reports, Contains(HasSubstr("weights add up to more than")));
}

// Every item table, its list emptied, cut to one entry, missing one, with one twice, with a hole and with an entry that
// the game does not know, and then used where the game uses it: every vault opened, both wheels spun, the cards
// turned, every power and yard step priced. Nothing stops, nothing pays or costs nothing, and a list that loses
// anything is told of.
TEST_F(LootTest, EveryItemTableInEveryShapeOfItsListServesItsScreens) {
    AchievementManager achievements;
    VaultManager unopened;
    achievements.VaultManager = &unopened;
    Vaults.AchievementManager = &achievements;
    // Two openings take the count past the rigged vaults, whose fixed contents would otherwise be
    // rolled instead of the tables under test.
    for (int opened = 0; opened < 2; ++opened) Vaults.IncrementOpenedVaultCount();
    Characters.CustomizationsManager = &Customizations;
    Characters.DefaultGridConfig = &Defaults;
    Characters.ItemConfigEventManager = &ConfigEvents;
    Characters.CharacterList = &Engine::Assets::Require<CharacterCustomizationList>("Data/CharacterList");
    Yards.DefaultGridConfig = &Defaults;
    Yards.ItemConfigEventManager = &ConfigEvents;

    const auto items = [](std::initializer_list<CurrencyType> kinds) {
        std::vector<std::string> listed;
        for (const CurrencyType kind : kinds) listed.push_back(Item(kind, 5, 3));
        return listed;
    };
    // Two tracks for each progression yard, with a single step each, priced 41 and 42.
    std::vector<std::string> yards;
    for (const Customization* yard : Yards.AllYardCustomizations()) {
        if (!YardManager::IsProgressionYardId(yard->Id)) continue;
        for (int track = 1; track <= 2; ++track)
            yards.push_back(
                fmt::format(R"({{"id": "{}", "w": {}, "c": "bar-gold", "p": {}}})", yard->Id, track, 40 + track));
    }
    std::vector<std::string> powers;
    for (const std::string& id : Characters.GetAllCharactersIds()) {
        for (const char* power : {"magnet", "helmet", "plane", "doubler"})
            powers.push_back(fmt::format(R"({{"c": "{}", "r": "{}", "a": 10}})", id, power));
    }
    // Inside this test the name hides the fixture's Table function, which is why the lambda
    // further down builds its ItemConfig by hand.
    struct Table {
        const char* Type;
        std::vector<std::string> Entries;
    };
    // The vault tables hold one kind more than their vaults need, four for three and six for five.
    // One entry can go and the vault may still be filled from the server's table, except that the
    // diamond vault loses its diamond when the first entry goes.
    const Table tables[] = {
        {"QV_VAULT_LOOT", items({GoldBar, Magnet, Helmet, Plane})},
        {"QV_FREE_VAULT_LOOT", items({GoldBar, Magnet, Helmet, Plane})},
        {"QV_DIAMOND_VAULT_LOOT", items({Diamond, GoldBar, Magnet, Helmet, Plane, Doubler})},
        {"QV_VIDEO_LOOT",
         {R"({"id": "bar-gold", "a": 100, "p": 5})", R"({"id": "helmet", "a": 2, "p": 3, "tA": 4})",
          R"({"id": "diamond", "a": 50, "p": 1, "r": "jackpot"})"}},
        {"QV_PREMIUM_VIDEO_LOOT", {R"({"id": "diamond", "a": 5, "p": 5})", R"({"id": "plane", "a": 2, "p": 3})"}},
        {"LOOT_TABLE_MULTIPLIER",
         {fmt::format(R"({{"w": "{}", "cId": "bar-gold", "m": 2}})", Yards.GetHighestUnlockedYardId()),
          R"({"w": "yard_pip", "cId": "helmet", "m": 3})"}},
        {"QV_LUCKYCARDS_LOOT", {Card(GoldBar, 5), Card(Magnet, 3), Card(Diamond, 1), Card(Plane, 2)}},
        {"QV_YARD_ADDONS", yards},
        {"QV_CHARACTER_UPGRADES", powers},
    };
    // Uses each screen and not only the one whose table was changed, so a table that disturbs
    // another manager is noticed as well. It checks only for crashes, full vaults and amounts or
    // prices of at least 1; which table the values came from is left to the next test.
    const auto use = [&] {
        for (const VaultOpenType vault : {VaultOpenType::Dynamite, VaultOpenType::Free, VaultOpenType::Diamond}) {
            const auto loot = Roll(vault);
            EXPECT_EQ(std::ssize(loot), Vaults.ItemsInVault());
            for (const auto& [kind, amount] : loot) EXPECT_GE(amount, 1);
        }
        for (const bool premium : {false, true}) {
            for (const auto& reward : Wheel.SelectRandomRewards(8, false, premium).RandomRewards)
                EXPECT_GE(reward->Value, 1);
        }
        for (const auto& card : Cards.SelectFillerRewards(3, false)) EXPECT_GE(card->Value, 1);
        for (const std::string& id : Characters.GetAllCharactersIds()) {
            // The levels that a character starts with cost nothing, and are had: the next is never free.
            for (const CurrencyType power : CharacterManager::PowerTypes) {
                const int level = Characters.GetPowerLevel(id, power);
                // At the highest level there is no next one to buy, so no price is asked for.
                if (level < Characters.GetMaxPowerLevel(id, power))
                    EXPECT_GE(Characters.GetPowerPrice(id, power, level), 1) << id;
            }
        }
        const YardUpgradeConfig& prices = Need(Yards.CurrentYardUpgradeConfig);
        for (const Customization* yard : Yards.AllYardCustomizations()) {
            if (!prices.ContainsId(yard->Id)) continue;
            for (const YardUpgradeTrack& track : prices.GetUpgradeTracksById(yard->Id))
                for (const YardUpgradeTrackConfig& step : track.UpgradeConfig)
                    EXPECT_GE(step.UpgradeCost, 1) << yard->Id;
        }
    };
    // Vaults, Cards and Wheel are handed each table and have to know their own by its type. Yards
    // and Characters are handed only those whose type begins with their prefix.
    const auto update = [&](const char* type, const std::vector<std::string>& entries) {
        const ItemConfig config{.Type = type, .Text = fmt::format("[{}]", fmt::join(entries, ", "))};
        Vaults.UpdateItemConfig(config);
        Cards.UpdateItemConfig(config);
        Wheel.UpdateItemConfig(config);
        if (config.Type.starts_with("QV_YARD")) Yards.UpdateItemConfig(config);
        if (config.Type.starts_with("QV_CHARACTER")) Characters.UpdateItemConfig(config);
    };
    // Puts each table in its sound form first, so that in the loop below only one table at a time
    // is out of shape.
    for (const Table& table : tables) update(table.Type, table.Entries);
    for (const Table& table : tables) {
        const auto& sound = table.Entries;
        // The shapes are derived from the sound entries, which each table has at least two of, so
        // the first can be taken away and a hole can be put at place 1. The small functions are
        // called on the spot: they change a copy and leave the sound list as it is.
        const std::pair<const char*, std::vector<std::string>> shapes[] = {
            {"emptied", {}},
            {"cut to one", {sound.front()}},
            {"missing one", {sound.begin() + 1, sound.end()}},
            {"with one twice",
             [&] {
                 auto twice = sound;
                 twice.push_back(sound.front());
                 return twice;
             }()},
            {"with a hole",
             [&] {
                 auto holed = sound;
                 holed.insert(holed.begin() + 1, "null");
                 return holed;
             }()},
            {"with an entry it does not know",
             [&] {
                 auto stranger = sound;
                 // Carries the keys of each kind of record at once, all naming "x", so one text is
                 // an unknown entry for each of the tables.
                 stranger.insert(stranger.begin(), R"({"id": "x", "cu": "x", "w": 1, "c": "x", "r": "x", "a": 1,
                                                      "p": 1, "cId": "x", "pRs": [{"t": "X", "v": "x", "a": 1}]})");
                 return stranger;
             }()},
        };
        for (const auto& [shape, entries] : shapes) {
            SCOPED_TRACE(fmt::format("{} {}", table.Type, shape));
            Reports.clear();
            update(table.Type, entries);
            // As a string_view the name is compared by its text; comparing the const char pointers
            // would compare addresses.
            const std::string_view name = shape;
            // Only the shapes that surely lose something, or leave nothing to serve, must be told
            // of. A list cut short or with one entry twice may still be sound for some tables, so
            // for those nothing is asked about reports.
            if (name == "emptied" || name == "with a hole" || name == "with an entry it does not know")
                EXPECT_THAT(Reports, Not(IsEmpty()));
            EXPECT_NO_THROW(use());
            // Puts the sound table back, so that the next shape, or the next table, starts from
            // the same state.
            update(table.Type, sound);
        }
    }
}

// The tables that home's vault previews, each vault opened, both wheels and the lucky cards read, in every shape that
// the records' own keys and samples make of them, used where the game uses them: the previews rolled, each vault
// opened, each wheel spun, the cards drawn. Nothing stops; each prize pays something that the server sent, or the
// game's own table's where the server's was refused whole, told; and whatever the server sent that the game does not
// use is told of.
TEST_F(LootTest, TheTablesOfTheVaultsWheelsAndCardsServeTheirScreensInEveryShapeTheirRecordsMake) {
    VaultInfoDialogManager previews;
    previews.VaultManager = &Vaults;
    // Past the first vaults, whose contents are fixed.
    AchievementManager achievements;
    VaultManager unopened;
    achievements.VaultManager = &unopened;
    Vaults.AchievementManager = &achievements;
    for (int opened = 0; opened < 2; ++opened) Vaults.IncrementOpenedVaultCount();
    // One of the cards below unlocks this character, so it has to be one that the player does not
    // have yet, which the next line makes sure of.
    const std::string character = Characters.GetAllCharactersIds().back();
    ASSERT_FALSE(Characters.IsCharacterUnlocked(character));

    using Prize = std::pair<std::string, std::int64_t>;
    using Prizes = std::set<Prize>;
    const auto id = [](CurrencyType type) { return BrskCurrencyManager::GetCurrencyId(type); };
    // What a table's text offers: each entry's currency, or character, and its amount, as sent.
    const auto offered = [](const std::string& text, const char* currencyKey, bool inPrize) {
        // Reads the prizes out of the raw text with patterns and not with the game's parser, so
        // that a mistake in the parser cannot hide itself. For cards only the first object inside
        // "pRs" counts; for the other tables each object without nested braces does.
        Prizes prizes;
        const std::regex entry(inPrize ? R"re("pRs":\s*\[\s*\{([^{}]*)\})re" : R"re(\{([^{}]*)\})re");
        const std::regex currency(fmt::format(R"re("{}":\s*"([^"]*)")re", currencyKey));
        // Takes only plain digits followed by a comma, a brace or a space. An amount such as 1.5,
        // -3, 1e9 or "5" is not matched, so its entry is not counted as an offer.
        const std::regex amount(R"re("a":\s*([0-9]+)[,} ])re");
        for (auto at = std::sregex_iterator(text.begin(), text.end(), entry); at != std::sregex_iterator(); ++at) {
            // The capture stops ahead of the closing brace, so one is put back; otherwise an
            // amount written last in its entry would have no mark after it and would be
            // overlooked.
            const std::string fields = (*at)[1].str() + "}";
            std::smatch named;
            std::smatch counted;
            // An entry counts only with both a currency and an amount. The amount is cut to 18
            // digits, which always fit into 64 bits, so stoll cannot throw on a very long number;
            // what is left of it is still far above anything that a table may hold.
            if (std::regex_search(fields, named, currency) && std::regex_search(fields, counted, amount))
                prizes.emplace(named[1].str(), std::stoll(counted[1].str().substr(0, 18)));
        }
        return prizes;
    };
    const auto vaultHeld = [&](const std::shared_ptr<VaultRewardConfig>& table) {
        Prizes prizes;
        for (const VaultItem& item : Need(table).VaultItems) prizes.emplace(id(item.CurrencyType), item.Amount);
        return prizes;
    };
    // The jackpot is kept apart from the ordinary slices, so it is added here to make the set
    // comparable with what was sent. One without a value pays nothing and is left out.
    const auto wheelHeld = [&](bool premium) {
        Prizes prizes;
        for (const auto& reward : Wheel.GetVideoRewards(premium))
            prizes.emplace(id(reward->CurrencyType), reward->Value);
        const auto& jackpot = premium ? Wheel.PremiumJackpotVideoReward : Wheel.JackpotVideoReward;
        if (jackpot && jackpot->Value > 0) prizes.emplace(id(jackpot->CurrencyType), jackpot->Value);
        return prizes;
    };
    // A card of a character that the game lacks is never drawn: it is not used.
    const auto cardsHeld = [&] {
        // Currency cards and character cards are sent in one list but kept in two, which are
        // joined again here for the comparison.
        Prizes prizes;
        for (const auto& card : Cards.FillerRewardsList) prizes.emplace(card->Id, card->Value);
        for (const auto& card : Cards.SkinsRewardsList)
            if (Characters.CharacterCustomizationExists(card->Id)) prizes.emplace(card->Id, card->Value);
        return prizes;
    };
    // Each roll, spin and draw pays what its table holds, something, and no more than a credit can.
    const auto fromTable = [](const Prizes& held, const std::string& currency, int amount) {
        return held.contains({currency, amount}) && amount >= 1 && amount <= Enterprise::Outside::Cap;
    };
    const auto rollEachVault = [&] {
        // As home rolls them once their time is up.
        previews.GenerateMetalVaultItems();
        previews.GenerateFreeVaultItems();
        previews.GenerateDiamondVaultItems();
        const std::pair<VaultType, const VaultInfoDialogManager::Items*> kinds[] = {
            {VaultType::Metal, &previews.MetalVaultItems},
            {VaultType::Wood, &previews.FreeVaultItems},
            {VaultType::Diamond, &previews.DiamondVaultItems}};
        for (const auto& [kind, items] : kinds) {
            const int kindIndex = static_cast<int>(kind);
            // The three pointers are not all of one type, and the conversion on the last branch
            // gives the expression a common one. The result is then a temporary, which the const
            // reference keeps alive to the end of the loop's body.
            const auto& table = kind == VaultType::Metal ? Vaults.CurrentVaultRewardConfig
                                : kind == VaultType::Wood
                                    ? Vaults.CurrentFreeVaultRewardConfig
                                    : std::shared_ptr<VaultRewardConfig>(Vaults.CurrentPremiumVaultRewardConfig);
            const Prizes held = vaultHeld(table);
            std::set<CurrencyType> kindsShown;
            for (const VaultItem& item : *items) {
                EXPECT_TRUE(fromTable(held, id(item.CurrencyType), item.Amount)) << kindIndex << " " << item.ToString();
                kindsShown.insert(item.CurrencyType);
            }
            // Counts different kinds and not items, so a preview that repeats a currency fails
            // too.
            EXPECT_EQ(std::ssize(kindsShown), kind == VaultType::Diamond ? 5 : 3) << "the preview of " << kindIndex;
            if (kind == VaultType::Diamond && !items->empty()) EXPECT_EQ(items->front().CurrencyType, Diamond);
        }
        for (const VaultOpenType open : {VaultOpenType::Dynamite, VaultOpenType::Free, VaultOpenType::Diamond})
            EXPECT_EQ(std::ssize(Roll(open)), Vaults.ItemsInVault());
    };
    // Shapes points to the function that makes the damaged lists for this table's kind of record.
    // CurrencyKey and InPrize tell offered where a prize stands in the text, and Held reads the
    // same prizes back from the manager.
    struct Table {
        const char* Type;
        std::vector<std::string> Entries;
        std::vector<Config::ListShape> (*Shapes)(const std::vector<std::string>&);
        const char* CurrencyKey;
        bool InPrize;
        std::function<Prizes()> Held;
    };
    // Amounts count up from 5, so gold bars get 5, magnets 6, helmets 7 and planes 8. Each prize
    // is then a pair of its own, and one paid with its neighbour's amount is found out.
    const auto items = [](std::initializer_list<CurrencyType> kinds) {
        std::vector<std::string> listed;
        int amount = 5;
        for (const CurrencyType kind : kinds) listed.push_back(Item(kind, amount++, 3));
        return listed;
    };
    const Table tables[] = {
        {"QV_VAULT_LOOT", items({GoldBar, Magnet, Helmet, Plane}), &Config::ListShapes<Config::VaultLootEntry>, "cu",
         false, [&] { return vaultHeld(Vaults.CurrentVaultRewardConfig); }},
        {"QV_FREE_VAULT_LOOT", items({GoldBar, Magnet, Helmet, Plane}), &Config::ListShapes<Config::VaultLootEntry>,
         "cu", false, [&] { return vaultHeld(Vaults.CurrentFreeVaultRewardConfig); }},
        {"QV_DIAMOND_VAULT_LOOT", items({Diamond, GoldBar, Magnet, Helmet, Plane, Doubler}),
         &Config::ListShapes<Config::VaultLootEntry>, "cu", false,
         [&] { return vaultHeld(Vaults.CurrentPremiumVaultRewardConfig); }},
        // A jackpot of one in a million spins, which the playtest that plays these shapes at the wheel never meets.
        {"QV_VIDEO_LOOT",
         {R"({"id": "bar-gold", "a": 100, "p": 5})", R"({"id": "helmet", "a": 2, "p": 3, "tA": 4})",
          R"({"id": "diamond", "a": 50, "p": 0.001, "r": "jackpot"})"},
         &Config::ListShapes<Config::WheelSliceEntry>,
         "id",
         false,
         [&] { return wheelHeld(false); }},
        {"QV_PREMIUM_VIDEO_LOOT",
         {R"({"id": "diamond", "a": 5, "p": 5})", R"({"id": "plane", "a": 2, "p": 3})"},
         &Config::ListShapes<Config::WheelSliceEntry>,
         "id",
         false,
         [&] { return wheelHeld(true); }},
        {"QV_LUCKYCARDS_LOOT",
         {Card(GoldBar, 5), Card(Magnet, 3), Card(Diamond, 1),
          fmt::format(R"({{"w": 2, "pRs": [{{"t": "UNLOCK", "v": "{}", "a": 1}}]}})", character)},
         &Config::ListShapes<Config::LuckyCardEntry>,
         "v",
         true,
         cardsHeld},
    };
    const auto update = [&](const std::string_view type, const std::string& text) {
        const ItemConfig config{.Type = std::string(type), .Text = text};
        if (type.starts_with("QV_LUCKY"))
            Cards.UpdateItemConfig(config);
        else if (type.ends_with("VIDEO_LOOT"))
            Wheel.UpdateItemConfig(config);
        else
            Vaults.UpdateItemConfig(config);
    };
    const auto sound = [](const Table& table) { return fmt::format("[{}]", fmt::join(table.Entries, ", ")); };
    for (const Table& table : tables) update(table.Type, sound(table));
    int swept = 0;
    // The shapes played here, for the playtest that serves them to the screens (a line each: the table, the shape's
    // name and its text, apart by tabs).
    Config::PlayedShapes written;
    for (const Table& table : tables) {
        // The control for the whole sweep: the undamaged table is taken without a report and holds
        // exactly what the text offers. If the patterns in offered and the game's reading ever
        // part ways, it fails here first.
        Reports.clear();
        update(table.Type, sound(table));
        ASSERT_THAT(Reports, IsEmpty()) << table.Type << " is sound";
        ASSERT_EQ(table.Held(), offered(sound(table), table.CurrencyKey, table.InPrize)) << table.Type;
        // The game's own table, which takes the place of one refused whole.
        Vaults.UpdateItemConfigToDefault(table.Type);
        Cards.UpdateItemConfigToDefault(table.Type);
        Wheel.UpdateItemConfigToDefault(table.Type);
        // Notes what the game's own table holds, for comparison with a table refused whole. The
        // default was asked of all three managers because this loop does not know which of them
        // owns the type.
        const Prizes own = table.Held();
        for (const Config::ListShape& shape : table.Shapes(table.Entries)) {
            SCOPED_TRACE(fmt::format("{} {}: {}", table.Type, shape.Name, shape.Text));
            ++swept;
            written.Write(table.Type, shape);
            Reports.clear();
            ASSERT_NO_THROW(update(table.Type, shape.Text));
            const Prizes held = table.Held();
            const Prizes sent = offered(shape.Text, table.CurrencyKey, table.InPrize);
            // Two differences are taken, between sets that are already in order, as set_difference
            // needs. What is held but was not sent can come only from the game's own table; what
            // was sent but is not held went unused.
            Prizes unsent;
            std::ranges::set_difference(held, sent, std::inserter(unsent, unsent.end()));
            Prizes unused;
            std::ranges::set_difference(sent, held, std::inserter(unused, unused.end()));
            // One prize that was not sent is enough to require that the whole table is the game's
            // own. A mixture, some of the server's prizes with some of the game's, would fail the
            // comparison, and so would a fallback without a report.
            if (!unsent.empty()) {
                EXPECT_EQ(held, own) << "a prize that the server did not send, in a table of its own";
                EXPECT_THAT(Reports, Not(IsEmpty())) << "the table was refused without a word";
            }
            if (!unused.empty()) EXPECT_THAT(Reports, Not(IsEmpty())) << "what was sent went unused without a word";
            ASSERT_NO_THROW(rollEachVault());
            for (const bool premium : {false, true}) {
                // Besides the table's own prizes a slice may be a single gold bar, which fills
                // places that the table cannot.
                const RandomVideoRewardResult spin = Wheel.SelectRandomRewards(8, false, premium);
                ASSERT_NE(spin.SelectedReward, nullptr);
                for (const auto& slice : spin.RandomRewards)
                    EXPECT_TRUE(fromTable(wheelHeld(premium), id(slice->CurrencyType), slice->Value) ||
                                (slice->CurrencyType == GoldBar && slice->Value == 1))
                        << "a slice of " << slice->Value << " " << id(slice->CurrencyType);
            }
            const Prizes cardsNow = cardsHeld();
            // A table of fewer currencies than the cards shown fills the rest with a gold bar.
            for (const auto& card : Cards.SelectFillerRewards(3, false))
                EXPECT_TRUE(fromTable(cardsNow, card->Id, card->Value) || (card->Id == id(GoldBar) && card->Value == 1))
                    << card->Id << " " << card->Value;
            // With no character left to win, the card for one is dynamite, which does not come
            // from the table and so is allowed for by name.
            const auto skin = Cards.SelectRandomSkinReward({});
            EXPECT_TRUE(fromTable(cardsNow, skin->Id, skin->Value) || skin->Id == id(Dynamite)) << skin->Id;
        }
        update(table.Type, sound(table));
    }
    // Guards against a sweep that passes because hardly any shapes were made.
    EXPECT_GT(swept, 400) << "the shapes of the tables are not all made";
    EXPECT_TRUE(written.Written()) << "the shapes could not be written";
}

// The vaults' prices and times in the configuration, each field of their record at its edges, unknown, left out, as
// the shop takes them in: each price is the server's as sent or the game's own where the record was refused, told,
// and never nothing; each time holds a vault back a minute at least.
TEST_F(LootTest, TheVaultsPricesInEveryShapeOfTheirRecordAreTheServersOrTheGamesOwnAndNeverNothing) {
    const std::string sound =
        R"({"p": 700, "pVP": 45, "sUP": 7, "pPV": 1, "pPM": 1, "fV": 3600, "fVPU": 1800, "cT": 2400})";
    const VaultConfig& own = Need(Defaults.VaultConfig);
    // A price's key in the text and the member it ends up in, so that one loop can check all three
    // against the same rules.
    struct Price {
        const char* Key;
        int VaultConfig::* Field;
    };
    const Price prices[] = {{"p", &VaultConfig::VaultBuyPrice},
                            {"pVP", &VaultConfig::DiamontVaultOriginalPrice},
                            {"sUP", &VaultConfig::SpeedUpPrice}};
    const std::vector<Config::ListShape> shapes = Config::RecordShapes<Config::VaultSettings>(sound);
    // The shapes, for the playtest that serves them to the shop, beside the tables' (a line each: "vS", the shape's
    // name and its text).
    Config::PlayedShapes written;
    for (const Config::ListShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}: {}", shape.Name, shape.Text));
        written.Write("vS", shape);
        Reports.clear();
        const auto document = Json::ReadOutside<Config::GameBackendConfiguration>(
            fmt::format(R"({{"ext": {{"vS": {}}}}})", shape.Text), "The configuration");
        // Starts as a copy of the game's own settings, so that a price which the record leaves out
        // or has refused keeps the game's value. Nothing is parsed when the shape leaves no
        // settings in the document.
        VaultConfig taken = own;
        if (document.Ext && document.Ext->VaultSettings)
            VaultManager::ParseVaultConfig(*document.Ext->VaultSettings, taken);
        for (const auto& [key, field] : prices) {
            std::smatch sent;
            // Looks for a whole number, possibly negative, right after the key. A price sent as
            // 1.5, as a text or as null does not match, so isSent is false and only the game's own
            // price is accepted.
            const bool isSent =
                std::regex_search(shape.Text, sent, std::regex(fmt::format(R"re("{}":\s*(-?[0-9]+)[,}}])re", key)));
            const int price = taken.*field;
            EXPECT_GE(price, 1) << key;
            // Compares the digits sent with the price written out again. A sent 700 that is kept
            // as 700 passes here; a sent 0 or -5 cannot, as the price is at least 1, and has to
            // end as the game's own with a report.
            if (isSent && sent[1].str() == std::to_string(price)) continue;
            EXPECT_EQ(price, own.*field) << key << " is neither the server's nor the game's own";
            // None sent keeps the game's own prices, as it always has.
            if (shape.Text != "null")
                EXPECT_THAT(Reports, Not(IsEmpty())) << key << "'s price was set aside without a word";
        }
        for (const TimeSpan time : {taken.VaultOriginalCrackTime, taken.FreeVaultCrackTime})
            EXPECT_GE(time, TimeSpan::FromMinutes(1));
    }
    // Makes sure that the loop above had a real number of shapes to go through.
    EXPECT_GT(shapes.size(), 80u);
    EXPECT_TRUE(written.Written()) << "the shapes could not be written";
}

// Five cards are dealt from a table of two currencies, so repeats cannot be avoided, but the first
// two must differ. The weights 9 and 1 show in which of them comes first: gold bars in nine deals
// out of ten.
TEST_F(LootTest, CardsFollowTheirWeightsAndRepeatOnlyWhenTheyMust) {
    Cards.UpdateItemConfig(Table("QV_LUCKYCARDS_LOOT", fmt::format("[{}, {}]", Card(GoldBar, 9), Card(Magnet, 1))));
    float goldFirst = 0;
    for (int i = 0; i < Draws; ++i) {
        const GachaRewards cards = Cards.SelectFillerRewards(5, false);
        ASSERT_EQ(cards.size(), 5u);
        ASSERT_NE(cards[0]->CurrencyType, cards[1]->CurrencyType);
        if (cards[0]->CurrencyType == GoldBar) goldFirst += 1.0f / Draws;
    }
    EXPECT_NEAR(goldFirst, 0.9f, 0.02f);
}

TEST_F(LootTest, NoCardIsDealtWhosePrizeTheCapOfItsBalanceWouldCut) {
    Cards.UpdateItemConfig(Table("QV_LUCKYCARDS_LOOT", fmt::format("[{}, {}]", Card(GoldBar, 9), Card(Magnet, 1))));
    BrskCurrencyManager& currencies = Player.Currencies;
    // The cards pay 1, so room for one bar is just enough and room for none is one too few.
    const struct {
        int GoldRoom;
        bool GoldDealt;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& at : cases) {
        currencies.CurrencyDebug("bar-gold", 0);
        currencies.CurrencyDebug("bar-gold", Enterprise::Outside::Cap - at.GoldRoom);
        bool gold = false;
        // Gold has nine tenths of the weight, so if it may be dealt at all, 600 cards are more
        // than enough to show it. The second argument is true here, with which the deal leaves out
        // cards that the balance has no room for.
        for (int i = 0; i < 200; ++i)
            for (const auto& card : Cards.SelectFillerRewards(3, true)) gold = gold || card->CurrencyType == GoldBar;
        EXPECT_EQ(gold, at.GoldDealt) << "room for " << at.GoldRoom;
    }
    // The cards pay 1 each, and the character's card is dynamite: with every kind at the cap no card could pay, and
    // the draw is not turned.
    const auto deal = [this] {
        GachaRewards cards = Cards.SelectFillerRewards(5, true);
        cards.push_back(Cards.SelectRandomSkinReward({}));
        return cards;
    };
    currencies.CurrencyDebug("dynamite", 0);
    currencies.CurrencyDebug("dynamite", Enterprise::Outside::Cap);
    // Gold bars are still at the cap from the last case above and dynamite has just been filled,
    // which leaves the magnet as the only card that can pay.
    EXPECT_EQ(Need(Cards.SelectPrize(deal())).Id, "magnet");
    currencies.CurrencyDebug("magnet", 0);
    currencies.CurrencyDebug("magnet", Enterprise::Outside::Cap);
    EXPECT_EQ(Cards.SelectPrize(deal()), nullptr);
    currencies.CurrencyDebug("magnet", 0);
    // Room for exactly one magnet makes the draw possible again, which shows that the check is
    // against the card's amount and not against the balance being nearly full.
    currencies.CurrencyDebug("magnet", Enterprise::Outside::Cap - 1);
    EXPECT_EQ(Need(Cards.SelectPrize(deal())).Id, "magnet");
}

// Where no character is left to win, the 200 dynamite in its place are a card as any other: never the prize while the
// cap would cut them, and the prize where they alone land whole.
TEST_F(LootTest, TheDynamiteInPlaceOfACharacterIsThePrizeOnlyWhereItLandsWhole) {
    Cards.UpdateItemConfig(Table("QV_LUCKYCARDS_LOOT", fmt::format("[{}]", Card(Magnet, 1))));
    BrskCurrencyManager& currencies = Player.Currencies;
    const auto deal = [this] {
        GachaRewards cards = Cards.SelectFillerRewards(5, true);
        cards.push_back(Cards.SelectRandomSkinReward({}));
        return cards;
    };
    ASSERT_EQ(deal().back()->Id, "dynamite");
    currencies.CurrencyDebug("dynamite", 0);
    // Leaves room for 199 when the card pays 200, so it misses by one. A hundred draws must then
    // all fall on the magnet.
    currencies.CurrencyDebug("dynamite", Enterprise::Outside::Cap - 199);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Need(Cards.SelectPrize(deal())).Id, "magnet") << "draw " << i;
    // Turns the situation round: dynamite has all its room again and magnets none, so the dynamite
    // card is the only one that lands whole.
    currencies.CurrencyDebug("dynamite", 0);
    currencies.CurrencyDebug("magnet", 0);
    currencies.CurrencyDebug("magnet", Enterprise::Outside::Cap);
    // The prize is held here: a reference into the draw's own pointer would be gone with it at the semicolon.
    const std::shared_ptr<GachaReward> prize = Cards.SelectPrize(deal());
    const GachaReward& dynamite = Need(prize);
    EXPECT_EQ(dynamite.Id, "dynamite");
    EXPECT_EQ(dynamite.Value, 200);
    currencies.CurrencyDebug("dynamite", Enterprise::Outside::Cap);
    EXPECT_EQ(Cards.SelectPrize(deal()), nullptr);
}

TEST_F(LootTest, TheWheelsPrizesFollowTheirWeightsOnEverySlice) {
    // Spins many times and measures two things: how often each currency is won, against its
    // weight, and how often the wheel stops on each slice, which must be even. The second would
    // fail if the prize always sat in the same place, a thing the first could not show.
    const auto check = [this](const std::map<CurrencyType, float>& expected) {
        constexpr int Slices = 16;
        std::map<CurrencyType, float> prizes;
        std::array<float, Slices> stops{};
        for (int i = 0; i < Draws; ++i) {
            const RandomVideoRewardResult draw = Wheel.SelectRandomRewards(Slices, true, false);
            ASSERT_EQ(draw.RandomRewards.size(), size_t{Slices});
            // The slice pointed at and the prize given must be the same object, or the wheel would
            // show one thing and pay another.
            ASSERT_EQ(draw.SelectedReward, draw.RandomRewards.at(draw.SelectedIndex));
            prizes[draw.SelectedReward->CurrencyType] += 1.0f / Draws;
            stops.at(draw.SelectedIndex) += 1.0f / Draws;
        }
        for (const auto& [currency, share] : expected)
            EXPECT_NEAR(prizes[currency], share, 0.015f) << Engine::EnumName(currency);
        for (const float share : stops) EXPECT_NEAR(share, 1.0f / Slices, 0.01f);
    };

    // The plane pays 0 and must never be won, whatever its weight. It is left out of the total as
    // well: the others then share 10 and gold bars get 6/10, where a total of 60 would give them
    // 1/10.
    Wheel.UpdateItemConfig(Table("QV_VIDEO_LOOT", R"([{"id": "bar-gold", "a": 100, "p": 6},
        {"id": "magnet", "a": 5, "p": 3}, {"id": "diamond", "a": 1, "p": 1}, {"id": "plane", "a": 0, "p": 50}])"));
    check({{GoldBar, 0.6f}, {Magnet, 0.3f}, {Diamond, 0.1f}, {Plane, 0}});

    Wheel.UpdateItemConfigToDefault("QV_VIDEO_LOOT");
    std::map<CurrencyType, float> shipped;
    float total = 0;
    // Adds up the weights by currency, since several shipped slices may pay the same one, and then
    // divides by the total to get the shares that check expects.
    for (const auto& reward : Defaults.VideoRewardConfig->VideoRewards) {
        shipped[reward->CurrencyType] += reward->Probability;
        total += reward->Probability;
    }
    for (auto& [currency, weight] : shipped) weight /= total;
    check(shipped);
}

// A yard's multiplier outside what a multiplier may be, or written as a text, is refused alone and told of, and the
// wheel's slices keep their own amounts.
TEST_F(LootTest, AYardsMultiplierPastItsBoundIsRefusedAndTheWheelKeepsItsOwnAmounts) {
    Wheel.UpdateItemConfig(Table("QV_VIDEO_LOOT", R"([{"id": "bar-gold", "a": 100, "p": 1}])"));
    const std::string yard = Yards.GetHighestUnlockedYardId();
    // Sends one multiplier for the highest yard unlocked and returns the different amounts on the
    // wheel. The value goes into the JSON as it stands, so one with quotes is sent as a text. All
    // slices pay gold bars, so a single amount is expected back.
    const auto slices = [&](std::string_view multiplier) {
        const std::string json = fmt::format(R"([{{"w": "{}", "cId": "bar-gold", "m": {}}}])", yard, multiplier);
        Wheel.UpdateItemConfig({.Type = "LOOT_TABLE_MULTIPLIER", .Text = json});
        std::set<int> amounts;
        for (const auto& reward : Wheel.SelectRandomRewards(8, true, false).RandomRewards)
            amounts.insert(reward->Value);
        return amounts;
    };
    // The second number is what a slice of 100 bars shows: 1.5 gives 150, 100 gives 10000 and 0.01
    // gives 1. The factors 0.01 and 100 are the last ones accepted, with 0.009 and 100.5 just
    // beyond them.
    const std::pair<const char*, int> cases[] = {
        {"1.5", 150},
        {R"("1.5")", 100},
        {"100", 10000},
        {"0.5", 50},
        {"1e12", 100},
        {"100.5", 100},
        {"0", 100},
        {"-2", 100},
        {"-0.0", 100},
        {R"("x")", 100},
        {"[3]", 100},
        // A factor so near 0 that the float it is kept in holds none would pay "0" bars after the video.
        {"1e-300", 100},
        {"5e-324", 100},
        {"1e-40", 100},
        {"0.009", 100},
        {"0.01", 1},
    };
    for (const auto& [multiplier, amount] : cases) {
        Reports.clear();
        EXPECT_THAT(slices(multiplier), ElementsAre(amount)) << multiplier;
        // An amount of 100 here means that the multiplier was refused. This works because no
        // accepted factor in the list is 1; adding one would ask for a report that never comes.
        if (amount == 100)
            EXPECT_THAT(Reports, Contains(HasSubstr(R"(The entry [0] was refused: "m")"))) << multiplier;
        else
            EXPECT_THAT(Reports, IsEmpty()) << multiplier;
    }
    // A slice at the cap, multiplied, shows what a credit can pay, and no more.
    Wheel.UpdateItemConfig(Table("QV_VIDEO_LOOT", R"([{"id": "bar-gold", "a": 1000000000, "p": 1}])"));
    // A hundred times 1,000,000,000 is held to the cap instead of overflowing.
    EXPECT_THAT(slices("100"), ElementsAre(Enterprise::Outside::Cap));
    // A large amount is multiplied whole: 999,999,999 once showed and paid a billion, 16,777,217 a bar less.
    const std::tuple<const char*, const char*, int> large[] = {{"999999999", "1", 999'999'999},
                                                               {"16777217", "1", 16'777'217},
                                                               {"333333333", "3", 999'999'999},
                                                               {"123456789", "1.5", 185'185'184}};
    for (const auto& [amount, multiplier, shown] : large) {
        Wheel.UpdateItemConfig(
            Table("QV_VIDEO_LOOT", fmt::format(R"([{{"id": "bar-gold", "a": {}, "p": 1}}])", amount)));
        EXPECT_THAT(slices(multiplier), ElementsAre(shown)) << amount << " x" << multiplier;
    }
}

TEST_F(LootTest, TheWheelStopsOnItsPrizeAndOnTheJackpotOnlyAfterAHit) {
    constexpr int Slices = 8;
    for (int i = 0; i < 2000; ++i) {
        // Goes through the eight rewards in turn, so each is the prize 250 times.
        const int prize = i % Slices;
        const WheelLayout miss = WheelLayout::Draw(Slices, prize, false);
        ASSERT_NE(miss.StopSlice, miss.JackpotSlice);
        ASSERT_EQ(miss.RewardOn(miss.StopSlice, prize), prize);
        std::set<int> shown;
        // Reads the reward on each slice and expects 0 to 7 once each. Wherever the prize is
        // placed, the others have to fill the remaining slices without one being lost or shown
        // twice.
        for (int slice = 0; slice < Slices; ++slice) shown.insert(miss.RewardOn(slice, prize));
        ASSERT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

        const WheelLayout hit = WheelLayout::Draw(Slices, prize, true);
        ASSERT_EQ(hit.StopSlice, hit.JackpotSlice);
    }
}

// The price is the full one times the share of the time still left, rounded up and never below 1.
// With a full price of 6 for 30 minutes, 25.1 minutes left come to 5.02 and cost 6, 15 minutes
// cost 3, and 0.1 minutes come to 0.02 and cost 1. No time left, or less than none, costs 1 as
// well.
TEST(VaultOpenPriceCalculatorTest, ThePriceFallsWithTheTimeLeftButNeverToNothing) {
    const std::pair<double, int> cases[] = {{30, 6}, {25.1, 6}, {15, 3}, {0.1, 1}, {0, 1}, {-5, 1}};
    for (const auto& [minutes, price] : cases) {
        EXPECT_EQ(VaultOpenPriceCalculator::GetPrice(6, TimeSpan::FromMinutes(minutes), TimeSpan::FromMinutes(30)),
                  price)
            << minutes;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
