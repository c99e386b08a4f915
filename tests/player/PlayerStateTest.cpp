#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/CurrencyTable.h"
#include "data/common/Nickname.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/ActLedger.h"
#include "foundation/util/OutsideValues.h"
#include "player/currency/PlayerBalances.h"
#include "player/currency/PrizeRoom.h"
#include "support/BackendTest.h"
#include "support/DamagedFields.h"
#include "support/WiredPlayer.h"

#include <functional>

namespace Korvalen::Brisklane {
namespace {

using namespace testing;

class PlayerStateTest : public BackendTest {
protected:
    BrskCurrencyManager& Launch(bool finishStartUp = true) {
        Game.reset();
        Relaunch();
        Game.emplace(Persistence(), Timing());
        if (finishStartUp) Game->Coordinator.RunPostManagerMigration();
        return Game->Currencies;
    }

    int Balance(std::string_view id) { return Game->Currencies.CurrencyState()->GetBalance(id); }

    static void InstallOlderVersion() {
        ExtendedEnginePreferences legacy;
        legacy.Set("GameState.FirstStartDateTime", StartTime.AddDays(-400));
        legacy.Set("UserState.CurrencyState", R"({"accounts":[{"id":"bar-gold","balance":250},{"id":"medal"}]})");
        legacy.Set("LocalState.hS", int64_t{5'000'000'000});
        legacy.Set("LocalState.nOAR", 7);
        legacy.Set("LocalState.n", "Swift");
        legacy.Set("LocalState.vB", 3);
        legacy.Set("LocalState.dRT", ",12.5,40");
        legacy.Set("LocalState.cS", "}");
    }

    std::optional<WiredPlayer> Game;
};

TEST(BrskUser, AFreshRecordHasItsKeysAndStartingBalances) {
    EXPECT_EQ(Json::Serialize(Json::Deserialize<BrskUser>("{}")),
              R"({"gBB":100,"sB":0,"ts":0,"dB":5,"mB":0,"hB":0,"rB":0,"vB":0,"dBa":0,"fILB":0,"eCP0":0,"eCP1":0,)"
              R"("oATB":0,"cS":{},"cPu":0,"tS":0,"rIs":[],"cCu":0,"n":null,"nORWVC":0,"lATId":null,"nOAR":0,"nOFR":0,)"
              R"("m":1,"hS":0,"rPs":0,"wRPs":0,"aS":0,"hUM":0,"lMPDVs":0,"nOTU":0,"uPD":{"sMFVs":0,"sMDs":0,"vP":0,)"
              R"("vM":0,"vOD":0,"vOF":0,"vOV":0,"vOT":0,"vBP":0,"vBN":0,"dR":0,"dRT":[]},"cID":{},"cVs":{},)"
              R"("rId":null,"fCT":0,"lST":0,"mSIA":0})");
}

TEST(BrskUser, WhatItOnlyCarriesComesBackUnchanged) {
    const char* members[] = {
        R"("cS":{"cs":{"u":["a"],"nU":null,"uLs":[[1,2,3,4]]},"ys":null,"tCS":{"u":[],"nU":[],"uLs":[]}})",
        R"("tS":9007199254740993)",
        R"("rIs":null)",
        R"("cID":{"p":{"cP":1,"pTs":2,"r":"x","Rewards":[{"bATOP":3,"t":null,"v":"v","a":2,"c":true}]}})",
        R"("cVs":{"x":{"b":5,"cC":6,"cD":7,"id":"x"}})",
    };
    for (const char* member : members)
        EXPECT_THAT(Json::Serialize(Json::Deserialize<BrskUser>(fmt::format("{{{}}}", member))), HasSubstr(member));
}

TEST(PlayerBalances, EachBalanceGoesToItsOwnAccountAndBack) {
    const std::pair<const char*, const char*> balances[] = {
        {"bar-gold", "gBB"},
        {"dynamite", "dB"},
        {"magnet", "mB"},
        {"helmet", "hB"},
        {"plane", "rB"},
        {"vault", "vB"},
        {"diamond", "sB"},
        {"doubler", "dBa"},
        {"token", "ts"},
        {"floor-is-lava-token", "fILB"},
        {"extraction-character-part-0", "eCP0"},
        {"extraction-character-part-1", "eCP1"},
        {"obstacle-arena-ticket", "oATB"},
    };
    const auto valueOf = [](size_t place) { return 11 + static_cast<int>(place); };
    std::string record;
    for (size_t place = 0; place < std::size(balances); ++place)
        record += fmt::format("{}\"{}\":{}", place ? "," : "{", balances[place].second, valueOf(place));
    const auto state = PlayerBalances::ReadFrom(Json::Deserialize<BrskUser>(record + "}"));
    BrskUser copy;
    PlayerBalances::CopyInto(copy, *state);
    const std::string written = Json::Serialize(copy);

    for (size_t place = 0; place < std::size(balances); ++place) {
        const auto& [id, key] = balances[place];
        EXPECT_TRUE(PlayerBalances::HasAccount(id));
        EXPECT_EQ(state->GetBalance(id), valueOf(place)) << id;
        EXPECT_THAT(written, HasSubstr(fmt::format("\"{}\":{}", key, valueOf(place)))) << id;
    }
    EXPECT_FALSE(PlayerBalances::HasAccount("diamond-vault"));
}

// What a new currency must be given on the record: an account, a saved key of its own, and a place among the counts
// that a damaged save's negative values are set back from.
TEST(BrskUser, EveryCurrencyHasABalanceSavedUnderItsOwnKeyAndSetBackFromBelowZero) {
    for (const auto& currency : CurrencyTable::AllCurrencies) {
        if (currency.Id != std::string_view(CurrencyTable::DiamondVaultCurrencyId))
            EXPECT_TRUE(PlayerBalances::HasAccount(currency.Id)) << currency.Id << " has no balance on the record";
    }

    BrskUser record;
    int mark = 70001;
    for (const auto& [id, field] : BrskUser::BalanceFields()) record.*field = mark++;
    const std::string written = Json::Serialize(record);
    mark = 70001;
    for (const auto& [id, field] : BrskUser::BalanceFields())
        EXPECT_THAT(written, HasSubstr(fmt::format(":{},", mark++))) << id << " has no saved key";

    for (const auto& [id, field] : BrskUser::BalanceFields()) {
        BrskUser damaged;
        damaged.*field = -3;
        EXPECT_THAT(damaged.SetBackOutOfBounds(), SizeIs(1)) << id;
        EXPECT_EQ(damaged.*field, 0) << id << " stays below zero";
    }
}

// A name from outside is held to what the nickname box takes as the record is read: a save keeps what shows of it and
// names it set back, while a restore, or any reader that keeps nothing in part, refuses a name that the rule reads
// otherwise. One of which nothing shows is kept by neither, and the game picks the player another as for a new one.
TEST(BrskUser, ANameIsHeldToWhatTheNicknameBoxTakesAsTheRecordIsRead) {
    const std::string longest(MaxNicknameLength, 'Z');
    const struct {
        std::string Name;
        std::optional<std::string> Kept; ///< As a save keeps it.
    } cases[] = {
        {"Swift", "Swift"},
        {"Cafe\u0301 \u73a9\u5bb6", "Cafe\u0301 \u73a9\u5bb6"}, // as it was typed, its mark not composed
        {std::string(10'000, 'Z'), longest},
        {"Ab\ncd\x07\t\u0085e", "Abcde"},
        {std::string(MaxNicknameLength, 'Z') + "\U0001F600", longest}, // no half of a character
        {"\u202Eevil Bob", "evil Bob"},
        {"Ace\u200B\u2060", "Ace"},
        {" Swift ", "Swift"},
        {"\u0301\u0301", std::nullopt},
        {"\u3164", std::nullopt},
        {"", std::nullopt}, // a player who never chose one
    };
    const auto nameOf = [](const BrskUser& record) {
        return record.MultiplayerNickname ? std::optional(record.MultiplayerNickname->Letters()) : std::nullopt;
    };
    for (const auto& [name, kept] : cases) {
        SCOPED_TRACE(name.substr(0, 40));
        Json::Writer text;
        text.String(name);
        const std::string record = R"({"hS":10,"n":)" + text.Text() + "}";
        // The field that a save names as set back, and that a restore leaves out.
        const auto setBack = name == kept.value_or("") ? std::vector<std::string>() : std::vector<std::string>{"n"};

        {
            const Json::FieldTolerance asASave;
            EXPECT_EQ(nameOf(Json::Deserialize<BrskUser>(record)), kept);
            EXPECT_EQ(asASave.BadFields(), setBack);
        }
        const auto restored = Json::ReadOutside<Json::FieldByField<BrskUser>>(record, "a restore");
        EXPECT_EQ(nameOf(*restored.Record), name == kept ? kept : std::nullopt);
        EXPECT_EQ(restored.LeftOut, setBack);
    }
}

// A number that the record gains must join the one table of its bounds, which the save on the device and a restored
// record share: below its least value and past its most, it is named. Only these are no amounts of the game's.
TEST(BrskUser, EveryNumberOnTheRecordIsHeldToItsBounds) {
    const std::set<std::string, std::less<>> unbounded = {"tS", "fCT", "lST", "mSIA"}; // flags, dates, minutes
    std::vector<std::pair<std::string, std::string>> numbers; // its key within the record, and its JSON around @
    const auto isNumber = [](const Json::Value& value) {
        try {
            value.AsInteger(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
            return true;
        } catch (const Engine::FormatError&) {
            return false;
        }
    };
    const Json::Value fresh = Json::Value::Parse(Json::Serialize(BrskUser()));
    for (const Json::Value& member : fresh.Members()) {
        if (isNumber(member)) numbers.emplace_back(member.Name(), fmt::format(R"({{"{}":@}})", member.Name()));
        if (member.Name() != "uPD") continue;
        for (const Json::Value& inner : member.Members())
            if (isNumber(inner))
                numbers.emplace_back("uPD." + inner.Name(), fmt::format(R"({{"uPD":{{"{}":@}}}})", inner.Name()));
    }
    ASSERT_THAT(numbers, SizeIs(Gt(40)));
    for (const auto& [key, around] : numbers) {
        if (unbounded.contains(key)) continue;
        for (const char* value : {"-1", "9223372036854775807", "2147483647"}) {
            std::string text = around;
            text.replace(text.find('@'), 1, value);
            std::optional<BrskUser> record;
            try {
                record = Json::Deserialize<BrskUser>(text);
            } catch (const Engine::FormatError&) {
                continue; // past the field's size, which its form refuses already
            }
            EXPECT_THAT(record->OutOfBounds(), Contains(key)) << text;
            break;
        }
    }
}

TEST_F(PlayerStateTest, SpendingSavesReportsAndNotifies) {
    BrskCurrencyManager& currencies = Launch();
    std::vector<std::string> heard;
    currencies.OnCurrencyBalanceChange.Add(nullptr, [&](const CurrencyBalanceChangeEvent& change) {
        heard.push_back(fmt::format("{} to {}, saved {}", change.OldBalance, change.Account->Balance,
                                    Persistence().UserEntity()->DynamiteBalance));
    });

    EXPECT_EQ(currencies.TakeCurrency("dynamite", 3, "build", "roof", "yard_lumi2", "{}"), 2);
    currencies.GotFreeCurrency("dynamite", 0, "gift");

    EXPECT_THAT(heard, ElementsAre("5 to 2, saved 2"));
    const JSONNode event = Events("build").at(0);
    EXPECT_EQ(event["p3"].AsInt(), -3);
    EXPECT_EQ(event["p4"].AsInt(), 2);
    EXPECT_EQ(event["p5"].Value(), "yard_nell") << "string literals must reach the game's overload";
    EXPECT_EQ(Events("gift").size(), 1);
    Launch();
    EXPECT_EQ(Balance("dynamite"), 2);
}

// No debit takes a balance below 0, by whichever door it comes: a price one more than the balance takes nothing, and
// is neither reported to analytics nor heard by listeners; the price at the balance takes it all.
TEST_F(PlayerStateTest, APriceThatTheBalanceCannotPayTakesNothingAndOneAtTheBalanceTakesItAll) {
    BrskCurrencyManager& currencies = Launch();
    CurrencyManager& framework = currencies;
    int heard = 0;
    currencies.OnCurrencyBalanceChange.Add(nullptr, [&](const CurrencyBalanceChangeEvent&) { ++heard; });
    const std::pair<const char*, std::function<void(int)>> debits[] = {
        {"the game's debit", [&](int price) { currencies.TakeCurrency("bar-gold", price, "build"); }},
        {"the framework's debit",
         [&](int price) { framework.TakeCurrency("bar-gold", price, "build", "x", true, true); }},
        {"the debit told to analytics", [&](int price) { framework.TakeCurrency("bar-gold", price, true, nullptr); }},
        {"a debit without analytics", [&](int price) { currencies.TakeCurrencyWithoutAnalytics("bar-gold", price); }},
    };
    for (const auto& [name, debit] : debits) {
        currencies.CurrencyDebug("bar-gold", 0);
        currencies.CurrencyDebug("bar-gold", 500);
        heard = 0;
        const size_t told = Events("build").size();
        for (const int price : {501, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            debit(price);
            EXPECT_EQ(Balance("bar-gold"), 500) << name << " of " << price;
        }
        EXPECT_EQ(heard, 0) << name;
        EXPECT_EQ(Events("build").size(), told) << name;
        debit(500);
        EXPECT_EQ(Balance("bar-gold"), 0) << name;
        EXPECT_EQ(heard, 1) << name;
        debit(1);
        EXPECT_EQ(Balance("bar-gold"), 0) << name << ", at 0";
    }
    Launch();
    EXPECT_EQ(Balance("bar-gold"), 0);
}

TEST_F(PlayerStateTest, ACreditStopsAtTheCapAndSurvivesARelaunch) {
    BrskCurrencyManager& currencies = Launch();
    currencies.GotFreeCurrency("bar-gold", 100'000, "gift");
    EXPECT_EQ(currencies.GotFreeCurrency("bar-gold", std::numeric_limits<int>::max(), "gift"), Outside::Cap);
    EXPECT_EQ(currencies.AdjustCurrency("bar-gold", std::numeric_limits<int>::max(), true, true), Outside::Cap);
    Launch();
    EXPECT_EQ(Balance("bar-gold"), Outside::Cap);
}

// What a prize may add is the room left below the cap, shared by every prize of one balance; the ledger of an act names
// what a credit lost to the cap, so that a sweep finds any act that paid a prize cut.
TEST_F(PlayerStateTest, APrizeLandsWholeWithinTheRoomBelowTheCapAndWhatTheCapCutIsWrittenDown) {
    BrskCurrencyManager& currencies = Launch();
    currencies.CurrencyDebug("bar-gold", 0);
    currencies.CurrencyDebug("bar-gold", Outside::Cap - 10);
    // As a damaged save may leave it: no change of the game's takes a balance below 0.
    currencies.CurrencyState()->GetAccount("dynamite")->Balance = -20;
    using Prizes = std::vector<std::pair<std::string_view, int>>;
    const struct {
        Prizes Prize;
        bool Whole;
    } cases[] = {
        {{{"bar-gold", 10}}, true},
        {{{"bar-gold", 11}}, false},
        {{{"bar-gold", 6}, {"bar-gold", 5}}, false},
        {{{"bar-gold", 6}, {"dynamite", Outside::Cap}}, true},
        {{{"dynamite", Outside::Cap}, {"dynamite", 1}}, true},
        {{{"bar-gold", 0}}, true},
        {{{"no-such-currency", Outside::Cap}}, true},
    };
    for (const auto& prize : cases)
        EXPECT_EQ(PrizeRoom::PaysWhole(currencies, prize.Prize), prize.Whole) << prize.Prize.front().second;
    EXPECT_EQ(PrizeRoom::Room(currencies, "bar-gold"), 10);
    EXPECT_EQ(PrizeRoom::Room(currencies, "dynamite"), Outside::Cap + 20);
    currencies.CurrencyDebug("bar-gold", 20);
    EXPECT_EQ(PrizeRoom::Room(currencies, "bar-gold"), 0) << "past the cap, where only a debug gift reaches";

    Enterprise::ActLedger::Open();
    currencies.CurrencyDebug("bar-gold", 0);
    currencies.CurrencyDebug("bar-gold", Outside::Cap - 10);
    currencies.GotFreeCurrency("bar-gold", 10, "gift");
    currencies.GotFreeCurrency("bar-gold", 25, "gift");
    std::vector<std::string> cut;
    for (const auto& line : Enterprise::ActLedger::Lines())
        if (line.Kind == "cut") cut.push_back(line.What);
    Enterprise::ActLedger::Close();
    EXPECT_THAT(cut, ElementsAre("bar-gold -25"));
}

// What the cap keeps back of any credit, the manager's or a run's on the live balance, is kept for the player to be
// told of, once for each balance with all that it lost, and told only once; a credit that fits keeps nothing.
TEST_F(PlayerStateTest, WhatTheCapKeepsBackOfACreditIsToldOnceForEachBalance) {
    BrskCurrencyManager& currencies = Launch();
    for (const char* id : {"bar-gold", "diamond"}) {
        currencies.CurrencyDebug(id, 0);
        currencies.CurrencyDebug(id, Outside::Cap - 10);
    }
    PrizeRoom::TakeCuts();
    currencies.GotFreeCurrency("bar-gold", 10, "gift");
    EXPECT_THAT(PrizeRoom::TakeCuts(), IsEmpty());
    currencies.GotFreeCurrency("bar-gold", 25, "gift");
    currencies.GotFreeCurrency("diamond", 12, "gift");
    currencies.CurrencyState()->GetAccount("bar-gold")->Credit(30);
    const auto told = PrizeRoom::TakeCuts();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].AccountId, "bar-gold");
    EXPECT_EQ(told[0].Lost, 55);
    EXPECT_EQ(told[1].AccountId, "diamond");
    EXPECT_EQ(told[1].Lost, 2);
    EXPECT_THAT(PrizeRoom::TakeCuts(), IsEmpty());
    EXPECT_EQ(Balance("bar-gold"), Outside::Cap);
}

// However its amount was read, a credit or grant below 0 takes nothing, nor a debit below 0 gives: each is refused
// and reported where every balance changes. Only the server's adjustment goes either way.
TEST_F(PlayerStateTest, ACreditBelowZeroTakesNothingAndADebitBelowZeroGivesNothing) {
    BrskCurrencyManager& currencies = Launch();
    CurrencyManager& framework = currencies;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a free deal of -50", [&] { currencies.GotFreeCurrency("bar-gold", -50, "gift"); }},
        {"the framework's credit", [&] { framework.GotFreeCurrency("bar-gold", -50, "gift", "x", true, true); }},
        {"a purchase", [&] { framework.PurchasedCurrency("bar-gold", -50, "pack", true, true); }},
        {"a credit without analytics", [&] { currencies.GotFreeCurrencyWithoutAnalytics("bar-gold", -50); }},
        {"a debit of -50", [&] { currencies.TakeCurrency("bar-gold", -50, "build"); }},
        {"a debit without analytics", [&] { currencies.TakeCurrencyWithoutAnalytics("bar-gold", -50); }},
        {"the smallest credit",
         [&] { currencies.GotFreeCurrency("bar-gold", std::numeric_limits<int>::min(), "gift"); }},
    };
    for (const auto& [name, change] : changes) {
        Reports.clear();
        change();
        EXPECT_EQ(Balance("bar-gold"), 100) << name;
        EXPECT_THAT(Reports, ElementsAre(HasSubstr("bar-gold was refused"))) << name;
    }
    EXPECT_TRUE(Events("gift").empty());
    EXPECT_TRUE(Events("build").empty());
    EXPECT_TRUE(Events("iap").empty());

    Reports.clear();
    EXPECT_EQ(currencies.AdjustCurrency("bar-gold", -50, true, true), 50);
    EXPECT_EQ(currencies.GotFreeCurrency("bar-gold", 25, "gift"), 75);
    EXPECT_EQ(currencies.TakeCurrency("bar-gold", 5, "build"), 70);
    EXPECT_THAT(Reports, IsEmpty());
    Launch();
    EXPECT_EQ(Balance("bar-gold"), 70);
}

TEST_F(PlayerStateTest, BadArgumentsChangeNothing) {
    BrskCurrencyManager& currencies = Launch();
    EXPECT_THROW(currencies.TakeCurrency("bar-gold", 1, ""), Engine::ArgumentError);
    EXPECT_THROW(currencies.GotFreeCurrency("diamond-vault", 1, "gift"), Engine::OutOfRangeError);
    EXPECT_EQ(Balance("bar-gold"), 100);
}

TEST_F(PlayerStateTest, UnsavedChangesGoOutWithTheNextSave) {
    BrskCurrencyManager& currencies = Launch();
    currencies.GotFreeCurrency("diamond", 4, "offers-int", "debug", false, true);
    currencies.CurrencyState()->GetAccount("token")->Credit(9);
    EXPECT_EQ(Persistence().UserEntity()->DiamondBalance, 0);
    EXPECT_THAT(Events("offers-int"), IsEmpty());

    Persistence().Save(PersistenceType::Disk);

    Launch();
    EXPECT_EQ(Balance("diamond"), 4);
    EXPECT_EQ(Balance("token"), 9);
}

TEST_F(PlayerStateTest, ARestoredRecordKeepsItsOwnBalances) {
    Server().SetConflict(409, R"({"gBB":7777})");
    BrskCurrencyManager& currencies = Launch();
    Persistence().Save(PersistenceType::Backend);
    ASSERT_TRUE(RunUntil([&] { return !Persistence().IsSendingToBackend(); }));

    Persistence().ApplyRestore(PersistenceType::Backend);
    currencies.Reload();
    EXPECT_EQ(Balance("bar-gold"), 7777);

    currencies.RestoreState(Game->Store.ResetCurrencyState(), true);
    Launch();
    EXPECT_EQ(Balance("bar-gold"), 100);
}

TEST_F(PlayerStateTest, AnOlderVersionsProgressMigratesOnce) {
    InstallOlderVersion();
    Launch().TakeCurrency("bar-gold", 50, "build");

    const BrskUser& user = *Persistence().UserEntity();
    EXPECT_EQ(user.HighScore, 5'000'000'000);
    EXPECT_EQ(user.Multiplier, 1);
    EXPECT_EQ(user.NumberOfFinishedRuns, 7);
    EXPECT_EQ(user.MultiplayerNickname, "Swift");
    EXPECT_EQ(user.UserPersonalizationData.VaultsBoughtNormal, 3);
    EXPECT_THAT(*user.UserPersonalizationData.DifficultyRunTimes, ElementsAre("12.5", "40"));

    Launch();
    EXPECT_EQ(Balance("bar-gold"), 200);
    EXPECT_EQ(Balance("dynamite"), 5);
}

TEST_F(PlayerStateTest, AnOlderVersionsProgressIsHeldToTheRecordsBounds) {
    InstallOlderVersion();
    ExtendedEnginePreferences().Set("LocalState.m", std::numeric_limits<int>::max());
    Launch();
    EXPECT_EQ(Persistence().UserEntity()->Multiplier, BrskUser::MaxMultiplier);
    EXPECT_EQ(Persistence().UserEntity()->HighScore, 5'000'000'000);
    EXPECT_TRUE(Enterprise::SavedDataDamage::Any());
}

TEST_F(PlayerStateTest, AnOlderVersionsNameMovesInAsTheRuleReadsIt) {
    InstallOlderVersion();
    ExtendedEnginePreferences().Set("LocalState.n", "\u202Eevil Bob\u200B");
    Launch();
    EXPECT_EQ(Persistence().UserEntity()->MultiplayerNickname, "evil Bob");
    EXPECT_TRUE(Enterprise::SavedDataDamage::Any());
}

TEST_F(PlayerStateTest, AnOlderVersionsBalancesAndYardsAreHeldToTheBoundsAtTheLaunchThatMovesThemIn) {
    InstallOlderVersion();
    ExtendedEnginePreferences legacy;
    legacy.Set("UserState.CurrencyState",
               R"({"accounts":[{"id":"bar-gold","balance":2147483647},{"id":"dynamite","balance":-50}]})");
    legacy.Set("LocalState.cS", R"({"ys":{"u":[],"uLs":[[99,-3,2,1]]}})");
    const auto yardLevels = [this] {
        return (*Persistence().UserEntity()->CustomizationGroupsData->Find("ys"))->UpgradeLevels->at(0);
    };

    Launch();
    EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap);
    EXPECT_EQ(Balance("dynamite"), 0);
    EXPECT_THAT(yardLevels(), ElementsAre(5, 0, 2, 1));
    EXPECT_EQ(Game->Customizations.GetCustomizationElementLevel(CustomizationType::Yard, 0, 0), 5);
    EXPECT_TRUE(Enterprise::SavedDataDamage::Any());

    // What was saved is sound: the next launch finds nothing to set back.
    Launch();
    EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap);
    EXPECT_THAT(yardLevels(), ElementsAre(5, 0, 2, 1));
    EXPECT_FALSE(Persistence().Damage());
}

/// A field of an older version's balances damaged alone: of the bar-gold account, or of the balances themselves.
struct OlderBalanceDamage {
    DamagedField Field;
    bool InAccount;

    friend std::ostream& operator<<(std::ostream& out, const OlderBalanceDamage& damage) {
        return out << damage.Field << (damage.InAccount ? " of an account" : " of the balances");
    }
};

const JsonFields OlderAccount = {{"id", R"("bar-gold")"}, {"balance", "250"}};
const std::string OlderAccountBeside = R"({"id":"dynamite","balance":"75"})";
const JsonFields OlderBalances = {{"accounts", "[" + JsonObject(OlderAccount) + "," + OlderAccountBeside + "]"},
                                  {"youtubeRewarded", "false"}};

std::vector<OlderBalanceDamage> OlderBalanceDamages() {
    std::vector<OlderBalanceDamage> damages;
    for (DamagedField& field : EachFieldDamaged<OlderCurrencyAccount>(OlderAccount)) damages.push_back({field, true});
    for (DamagedField& field : EachFieldDamaged<OlderCurrencyState>(OlderBalances)) damages.push_back({field, false});
    return damages;
}

class OlderBalancesTest : public PlayerStateTest, public testing::WithParamInterface<OlderBalanceDamage> {};

// Each field of an older version's balances damaged alone, in each shape, costs that field alone, told: the balance
// whose account was damaged is a new player's, and the one beside it is kept.
TEST_P(OlderBalancesTest, AFieldDamagedAloneCostsItselfAndIsTold) {
    const auto& [field, inAccount] = GetParam();
    InstallOlderVersion();
    ExtendedEnginePreferences().Set(
        "UserState.CurrencyState",
        inAccount ? JsonObject(OlderBalances, {{"accounts", "[" + field.Text + "," + OlderAccountBeside + "]"}})
                  : field.Text);
    ASSERT_NO_THROW(Launch());
    const bool accountsLost = !inAccount && field.Key == "accounts";
    if (!accountsLost) EXPECT_EQ(Balance("dynamite"), 75) << "the balance beside it is kept";
    // A balance that an older version wrote as a number reads as one, and an id that reads as another names an
    // account of a currency that this build does not keep, as older versions had.
    const std::string& damage = field.Damage->Json.value_or("");
    if (inAccount && field.Key == "balance" && damage == "7") {
        EXPECT_EQ(Balance("bar-gold"), 7);
    } else if (!(inAccount && field.Key == "id" && damage.size() > 2 && damage.starts_with('"'))) {
        if (Balance("bar-gold") != 250 || Balance("dynamite") != 75)
            EXPECT_TRUE(Enterprise::SavedDataDamage::Any()) << "a balance set back is told";
    }
}

INSTANTIATE_TEST_SUITE_P(EachField, OlderBalancesTest, testing::ValuesIn(OlderBalanceDamages()));

/// An older version's list of balances or of customizations with one entry that is no entry of it, between two sound
/// ones: what the player holds after the launch that moves it in.
struct OlderListEntry {
    const char* Name;
    const char* Key;
    std::string Text;
    bool Told = true;
    friend std::ostream& operator<<(std::ostream& out, const OlderListEntry& entry) { return out << entry.Name; }
};

std::string OlderAccounts(std::string_view between) {
    return fmt::format(R"({{"accounts":[{{"id":"bar-gold","balance":250}},{},{{"id":"dynamite","balance":"75"}}]}})",
                       between);
}

std::string OlderCharacters(std::string_view unlocked, std::string_view levels) {
    return fmt::format(R"({{"cs":{{"u":{},"uLs":{}}},"ys":{{"u":[],"uLs":[[4,1]]}}}})", unlocked, levels);
}

const OlderListEntry OlderListEntries[] = {
    {"sound lists", "UserState.CurrencyState", OlderAccounts(R"({"id":"medal"})"), false},
    {"a hole among the accounts", "UserState.CurrencyState", OlderAccounts("null")},
    {"a flag among the accounts", "UserState.CurrencyState", OlderAccounts("true")},
    {"a list among the accounts", "UserState.CurrencyState", OlderAccounts("[]")},
    {"a number among the accounts", "UserState.CurrencyState", OlderAccounts("5")},
    {"an account of a kept currency without its balance", "UserState.CurrencyState",
     OlderAccounts(R"({"id":"helmet"})")},
    {"an account of no currency", "UserState.CurrencyState", OlderAccounts(R"({"balance":9})")},
    {"an account listed twice", "UserState.CurrencyState", OlderAccounts(R"({"id":"bar-gold","balance":9})")},
    {"a hole among the characters", "LocalState.cS", OlderCharacters(R"(["pip",null,"lumi"])", "[[2,3],[1],[4]]")},
    {"a number among the characters", "LocalState.cS", OlderCharacters(R"(["pip",7,"lumi"])", "[[2,3],[1],[4]]")},
    {"a flag among the levels", "LocalState.cS", OlderCharacters(R"(["pip","lumi"])", "[[2,3],true,[4]]")},
    {"a hole among the levels", "LocalState.cS", OlderCharacters(R"(["pip","lumi"])", "[[2,3],null,[4]]")},
    {"a level that is no number", "LocalState.cS", OlderCharacters(R"(["pip","lumi"])", R"([[2,3],[1],[4,"x"]])")},
};

class OlderListEntryTest : public PlayerStateTest, public testing::WithParamInterface<OlderListEntry> {};

// What the older version kept beside the entry moves in whole, each character and balance where it was, and the entry
// passed over is told: it may have held a balance, a character bought or its levels.
TEST_P(OlderListEntryTest, IsPassedOverAndToldAndTheRestMovesIn) {
    InstallOlderVersion();
    // Sound, the two lists tell nothing: an account that holds none of a currency that the game does not keep is none.
    ExtendedEnginePreferences().Set("UserState.CurrencyState", OlderAccounts(R"({"id":"medal"})"));
    ExtendedEnginePreferences().Set("LocalState.cS", OlderCharacters(R"(["pip","lumi"])", "[[2,3],[1],[4]]"));
    ExtendedEnginePreferences().Set(GetParam().Key, GetParam().Text);
    ASSERT_NO_THROW(Launch());

    EXPECT_EQ(Balance("bar-gold"), 250);
    EXPECT_EQ(Balance("dynamite"), 75);
    const CustomizationsManager& collection = Game->Customizations;
    EXPECT_TRUE(collection.IsCharacterUnlocked("pip"));
    EXPECT_TRUE(collection.IsCharacterUnlocked("lumi"));
    EXPECT_EQ(collection.GetCustomizationElementLevel(CustomizationType::Character, 0, 0), 2);
    EXPECT_EQ(collection.GetCustomizationElementLevel(CustomizationType::Character, 0, 1), 3);
    EXPECT_EQ(collection.GetCustomizationElementLevel(CustomizationType::Character, 2, 0), 4);
    EXPECT_EQ(collection.GetCustomizationElementLevel(CustomizationType::Yard, 0, 0), 4);
    using Enterprise::SavedDataDamage::Setback;
    EXPECT_EQ(Enterprise::SavedDataDamage::Untold(), GetParam().Told ? Setback::Part : Setback::None)
        << "the player is told that part of the save was set back";

    // What moved in is kept, and the next launch has nothing more to tell.
    Launch();
    EXPECT_EQ(Balance("bar-gold"), 250);
    EXPECT_TRUE(Game->Customizations.IsCharacterUnlocked("lumi"));
    EXPECT_FALSE(Enterprise::SavedDataDamage::Any());
}

INSTANTIATE_TEST_SUITE_P(EachShape, OlderListEntryTest, testing::ValuesIn(OlderListEntries));

TEST_F(PlayerStateTest, AnInterruptedMigrationIsRedone) {
    InstallOlderVersion();
    Launch(false);
    const auto watch =
        Persistence().RegisterEntityEvents({.PreSave = [](BrskUser&) { throw Engine::IoError("killed"); }});
    EXPECT_THROW(Game->Coordinator.RunPostManagerMigration(), Engine::IoError);

    Launch();
    EXPECT_EQ(Balance("bar-gold"), 250);
    EXPECT_EQ(Persistence().UserEntity()->NumberOfAllRuns, 7);
}

TEST_F(PlayerStateTest, ALostFlagDoesNotResetTheRecord) {
    BrskCurrencyManager& currencies = Launch();
    Persistence().UserEntity()->HighScore = 1200;
    currencies.GotFreeCurrency("bar-gold", 900, "gift");
    UserPrefs::Remove(PersistenceManagerMigrationManager::MigratedKey);

    Launch();

    EXPECT_EQ(Balance("bar-gold"), 1000);
    EXPECT_EQ(Persistence().UserEntity()->HighScore, 1200);
}

} // namespace
} // namespace Korvalen::Brisklane
