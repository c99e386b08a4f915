#include "data/shop/IapPacks.h"
#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/threading/MainExecutor.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/Publishing.h"
#include "platform/native/plugins/StorePlugin.h"
#include "services/SupportedLanguages.h"
#include "support/BackendTest.h"
#include "support/DocumentShapes.h"
#include "support/WiredPlayer.h"

#include <regex>

namespace Korvalen::Brisklane {
namespace {

using namespace testing;

constexpr const char* Product = "com.korvalen.brisklane.dynamite_xs";
/// The store's message that a purchase of `Product` is complete, as the desktop's store writes it.
constexpr const char* SoundCompletion = R"({"id": "com.korvalen.brisklane.dynamite_xs", "transactionId": "t-1",
    "price": 0.99, "currencyId": "USD", "payload": "no-charge"})";

struct FakeStore : IStorePlugin {
    using Text = std::optional<std::string>;

    bool IsPaidUser() const override { return false; }
    bool IsStoreAvailable() override { return true; }
    void StartLoadingStoreData(const std::string&) override {}
    void StartBuying(const std::string& iapId, const Text&, const Text&) override { Asked.push_back(iapId); }
    void ConfirmPurchaseProcessed(const std::string&, const std::string& transactionId) override {
        if (std::exchange(DiesAtConfirmation, false)) throw Engine::InvalidOperationError("The game has died");
        Confirmed.push_back(transactionId);
    }

    bool DiesAtConfirmation = false;
    std::vector<std::string> Confirmed;
    std::vector<std::string> Asked;
};

class PurchasingTest : public BackendTest {
protected:
    PurchasingTest() { Launch(); }

    void Launch() {
        Game.reset();
        Relaunch();
        Engine::Assets::Require<IapPacks>("Data/IapPacks").Instantiate();
        Game.emplace(Persistence(), Timing());
        Game->Coordinator.RunPostManagerMigration();
        Purchasing.PersistenceManager = &Persistence();
        Purchasing.CurrencyManager = &Game->Currencies;
        Purchasing.StoreManager = &Store;
        Purchasing.GridIapPackManager = &Packs;
        Store.PurchasingManager = &Purchasing;
    }

    bool Reward(const std::string& transactionId, int amount = 20) {
        GridIapPack contents{.Id = Product};
        contents.ItemMap.emplace().try_emplace("dynamite", GridIapPackItem{"dynamite", amount});
        return Purchasing.DeliverCurrencyPurchase(Need(Purchasing.FindIap(Product)), contents, transactionId, false);
    }

    int Dynamite() { return Game->Currencies.CurrencyState()->GetBalance("dynamite"); }

    FakeStore Plugin;
    StoreManager Store{Plugin};
    GridIapPackManager Packs;
    BrskPurchasingManager Purchasing;
    std::optional<WiredPlayer> Game;
};

TEST_F(PurchasingTest, APurchaseIsGivenOnceThoughTheGameDiesBeforeConfirmingIt) {
    const int before = Dynamite();
    Plugin.DiesAtConfirmation = true;
    EXPECT_TRUE(Reward("first"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The game has died")));

    Launch();
    EXPECT_EQ(Dynamite(), before + 20);
    EXPECT_TRUE(Reward("first"));
    EXPECT_EQ(Dynamite(), before + 20);
    EXPECT_TRUE(Reward("second"));
    EXPECT_EQ(Dynamite(), before + 40);
    EXPECT_THAT(Plugin.Confirmed, ElementsAre("first", "second"));
}

TEST_F(PurchasingTest, TheStoreHearsOfADeliveryOnlyOnceItIsOnTheDisk) {
    const int before = Dynamite();
    InOneFrame([&] {
        EXPECT_TRUE(Reward("first"));
        EXPECT_THAT(Plugin.Confirmed, IsEmpty());
        Engine::KeyValueStore::Abandon();
    });
    EXPECT_THAT(Plugin.Confirmed, IsEmpty());

    Launch();
    EXPECT_EQ(Dynamite(), before);
    InOneFrame([&] { EXPECT_TRUE(Reward("first")); });
    EXPECT_THAT(Plugin.Confirmed, ElementsAre("first"));
    Launch();
    EXPECT_EQ(Dynamite(), before + 20);
}

TEST_F(PurchasingTest, WhatCannotBeGivenStaysUnconfirmed) {
    const int before = Dynamite();
    EXPECT_FALSE(Reward("empty", 0));
    // A configuration's pack that lists only another currency than the product sells gives nothing, and says so.
    const int diamonds = Game->Currencies.CurrencyState()->GetBalance("diamond");
    GridIapPack otherCurrency{.Id = Product};
    otherCurrency.ItemMap.emplace().try_emplace("diamond", GridIapPackItem{"diamond", 500});
    EXPECT_FALSE(Purchasing.DeliverCurrencyPurchase(Need(Purchasing.FindIap(Product)), otherCurrency, "other", false));
    EXPECT_EQ(Game->Currencies.CurrencyState()->GetBalance("diamond"), diamonds);
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("holds nothing of what the product sells"),
                                     HasSubstr("holds nothing of what the product sells")));
    EXPECT_FALSE(Purchasing.RewardPurchase("no.such.product", {.TransactionId = "unknown"}));
    EXPECT_FALSE(Purchasing.RewardPurchase(Product, {.TransactionId = "unconfigured"}));
    EXPECT_EQ(Dynamite(), before);
    EXPECT_THAT(Plugin.Confirmed, IsEmpty());
}

// A completion that the game cannot give (the configuration's pack, changed since the tap, holds nothing of what the
// product sells) ends the purchase under way as undelivered: the screens hear an error, not a completion, nothing is
// given or confirmed, and the store's next delivery of it gives it once the pack is listed again. One whose contents
// are not known yet waits for them, and is completed.
TEST_F(PurchasingTest, ACompletionThatCannotBeGivenEndsThePurchaseUndelivered) {
    // The real delivery of the pack that the configuration lists now, without the dialog that shows what it brought.
    struct Delivery : Enterprise::PurchasingManager {
        explicit Delivery(BrskPurchasingManager& real) : Real(real) {}
        const IapPack* FindIap(std::string_view iapId) const override { return Real.FindIap(iapId); }
        bool DeliverPurchase(const RewardingPurchase& purchase) override {
            if (!Listed) return Real.RewardPurchase(purchase.IapPack->Id, purchase);
            return Real.DeliverCurrencyPurchase(*purchase.IapPack, *Listed, purchase.TransactionId, false);
        }
        bool AwaitsItsContents(const std::string& transactionId) const override {
            return Real.AwaitsItsContents(transactionId);
        }
        BrskPurchasingManager& Real;
        std::optional<GridIapPack> Listed;
    } delivery(Purchasing);
    Store.PurchasingManager = &delivery;
    std::vector<std::string> outcomes;
    Store.OnBuyCompleteAction.Add(&Store, [&](const std::string&) { outcomes.push_back("complete"); });
    Store.OnBuyErrorAction.Add(&Store, [&](const std::string&) { outcomes.push_back("error"); });
    Store.OnStartedPurchaseStep.Add(&Store, [&](PurchaseStep step, const std::string&, const StartedPurchase&) {
        constexpr const char* Names[] = {"pending", "completed", "failed", "undelivered"};
        outcomes.push_back(Names[static_cast<int>(step)]);
    });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const auto buy = [&](const std::string& transactionId) {
        outcomes.clear();
        Store.StartBuying(pack, "shop");
        Plugin.OnBuyComplete.Raise(
            fmt::format(R"({{"id": "{}", "transactionId": "{}", "price": 0.99}})", Product, transactionId));
        EXPECT_FALSE(Store.PurchaseUnderWay()) << transactionId;
    };
    const auto list = [&](const char* currency, int amount) {
        delivery.Listed.emplace(GridIapPack{.Id = Product});
        delivery.Listed->ItemMap.emplace().try_emplace(currency, GridIapPackItem{currency, amount});
    };
    const int dynamite = Dynamite();
    const int diamonds = Game->Currencies.CurrencyState()->GetBalance("diamond");

    buy("waits");
    EXPECT_THAT(outcomes, ElementsAre("complete", "completed"));
    EXPECT_TRUE(Purchasing.AwaitsItsContents("waits"));

    list("diamond", 500);
    Reports.clear();
    buy("refused");
    EXPECT_THAT(outcomes, ElementsAre("error", "undelivered"));
    EXPECT_EQ(Dynamite(), dynamite);
    EXPECT_EQ(Game->Currencies.CurrencyState()->GetBalance("diamond"), diamonds);
    EXPECT_THAT(Plugin.Confirmed, IsEmpty());
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("holds nothing of what the product sells")));

    list("dynamite", 20);
    buy("refused");
    EXPECT_THAT(outcomes, ElementsAre("complete", "completed"));
    buy("refused");
    EXPECT_EQ(Dynamite(), dynamite + 20);
    EXPECT_THAT(Plugin.Confirmed, ElementsAre("refused", "refused"));
}

TEST_F(PurchasingTest, EveryRefusalEndsThePurchaseButAPendingOneGoesOn) {
    std::vector<std::string> outcomes;
    Store.OnBuyCancelAction.Add(&Store, [&](const std::string&) { outcomes.push_back("cancel"); });
    Store.OnBuyErrorAction.Add(&Store, [&](const std::string&) { outcomes.push_back("error"); });
    Store.OnBuyPendingAction.Add(&Store, [&](const std::string&) { outcomes.push_back("pending"); });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());

    for (const char* errorId : {"CANCELED", "FAILURE", "SOMETHING_NEW"}) {
        Store.StartBuying(pack);
        Plugin.OnBuyFail.Raise(fmt::format(R"({{"{}": "{}"}})", Product, errorId));
        EXPECT_FALSE(Store.PurchaseUnderWay()) << errorId;
    }
    Store.StartBuying(pack);
    Plugin.OnBuyPending.Raise(fmt::format(R"({{"id": "{}"}})", Product));
    EXPECT_TRUE(Store.PurchaseUnderWay());
    EXPECT_THAT(outcomes, ElementsAre("cancel", "error", "error", "pending"));
}

// One purchase at a time: a second, while the store has not answered the first, is asked of nobody, whichever product
// it is for; once the store has ended the first, or said that it waits, the next is asked.
TEST_F(PurchasingTest, APurchaseWaitingForTheStoresAnswerHoldsBackAnother) {
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const StoreIapPack other("com.korvalen.brisklane.dynamite_s",
                             StorePrice::Read(Engine::OutsideText("1.99")).value());
    EXPECT_TRUE(Store.StartBuying(pack, "shop"));
    EXPECT_FALSE(Store.StartBuying(pack, "shop"));
    EXPECT_FALSE(Store.StartBuying(other, "save-me"));
    EXPECT_TRUE(Store.IsAwaitingStore());
    EXPECT_EQ(Store.PurchaseUnderWay()->ScreenId, "shop");
    Plugin.OnBuyFail.Raise(fmt::format(R"({{"{}": "CANCELED"}})", Product));
    EXPECT_TRUE(Store.StartBuying(other, "save-me"));
    Plugin.OnBuyPending.Raise(fmt::format(R"({{"id": "{}"}})", other.Id));
    EXPECT_FALSE(Store.IsAwaitingStore());
    EXPECT_TRUE(Store.StartBuying(pack, "shop"));
    EXPECT_FALSE(Store.StartBuying(other, "shop"));
    EXPECT_THAT(Plugin.Asked, ElementsAre(Product, other.Id, Product));
}

// The purchase that the player started is held by the store alone, with the screen that sold it, until an answer ends
// it; the store's answer for a product that the game does not sell ends it as failed, and is never reported as its
// completion.
TEST_F(PurchasingTest, AStartedPurchaseIsTheStoresUntilAnAnswerEndsIt) {
    std::vector<std::string> steps;
    Store.OnStartedPurchaseStep.Add(
        &Store, [&](PurchaseStep step, const std::string& iapId, const StartedPurchase& started) {
            steps.push_back(fmt::format("{} {} {} {}", static_cast<int>(step), iapId, started.IapId, started.ScreenId));
        });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const auto complete = [&](const std::string& iapId, const std::string& transactionId) {
        Plugin.OnBuyComplete.Raise(fmt::format(
            R"({{"id": "{}", "transactionId": "{}", "price": 0.99, "currencyId": "EUR"}})", iapId, transactionId));
    };

    complete("no.such.product", "before");
    EXPECT_THAT(steps, IsEmpty());

    Store.StartBuying(pack, "shop");
    Plugin.OnBuyPending.Raise(fmt::format(R"({{"id": "{}"}})", Product));
    ASSERT_TRUE(Store.PurchaseUnderWay());
    EXPECT_EQ(Store.PurchaseUnderWay()->ScreenId, "shop");
    complete("no.such.product", "other");
    EXPECT_FALSE(Store.PurchaseUnderWay());
    complete(Product, "late");

    Store.StartBuying(pack, "save-me");
    Plugin.OnBuyFail.Raise(fmt::format(R"({{"{}": "CANCELED"}})", Product));
    EXPECT_FALSE(Store.PurchaseUnderWay());
    EXPECT_THAT(steps, ElementsAre(fmt::format("0 {0} {0} shop", Product), fmt::format("2 {0} {0} shop", Product),
                                   fmt::format("2 {0} {0} save-me", Product)));
}

// The store tells the delivery whether the player was buying when it answered, which only the store knows: what a
// purchase made in the game brings is reported as bought now, and what the store delivers again at a launch is not.
TEST_F(PurchasingTest, TheDeliveryHearsWhetherThePlayerWasBuying) {
    struct Delivery : Enterprise::PurchasingManager {
        const IapPack* FindIap(std::string_view iapId) const override { return IapPacks::Instance().FindFromId(iapId); }
        bool DeliverPurchase(const RewardingPurchase& purchase) override {
            Delivered.push_back(fmt::format("{} {}", purchase.TransactionId, purchase.PlayerIsBuying));
            return true;
        }
        std::vector<std::string> Delivered;
    } delivery;
    Store.PurchasingManager = &delivery;
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const auto complete = [&](const std::string& transactionId) {
        Plugin.OnBuyComplete.Raise(
            fmt::format(R"({{"id": "{}", "transactionId": "{}", "price": 0.99}})", Product, transactionId));
    };

    complete("again");
    Store.StartBuying(pack, "shop");
    complete("bought");
    complete("after");
    Store.StartBuying(pack, "shop");
    Plugin.OnBuyPending.Raise(fmt::format(R"({{"id": "{}"}})", Product));
    complete("pending");
    EXPECT_THAT(delivery.Delivered, ElementsAre("again false", "bought true", "after false", "pending true"));
}

// The store's ids are kept in the player's record to know a purchase again: a completion whose ids pass what an id
// holds is refused and told of, gives nothing and ends the purchase under way, which the store then gives back.
TEST_F(PurchasingTest, ACompletionWithAnIdPastItsBoundGivesNothingAndEndsThePurchase) {
    std::vector<std::string> outcomes;
    Store.OnBuyCompleteAction.Add(&Store, [&](const std::string&) { outcomes.push_back("complete"); });
    Store.OnBuyErrorAction.Add(&Store, [&](const std::string& iapId) { outcomes.push_back("error " + iapId); });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const auto complete = [&](const std::string& iapId, const std::string& transactionId) {
        Store.StartBuying(pack, "shop");
        Plugin.OnBuyComplete.Raise(
            fmt::format(R"({{"id": "{}", "transactionId": "{}", "price": 0.99}})", iapId, transactionId));
        EXPECT_EQ(Store.PurchaseUnderWay(), nullptr) << transactionId.size();
    };
    const int before = Dynamite();
    complete(Product, std::string(256, 't'));
    complete(Product, std::string(257, 't'));
    complete(Product, std::string(600 << 10, 't'));
    complete(std::string(600 << 10, 'p'), "fine");
    const std::string error = "error " + std::string(Product);
    EXPECT_THAT(outcomes, ElementsAre("complete", error, error, error));
    EXPECT_THAT(Reports, Contains(HasSubstr("the id holds 614400 bytes")));
    for (const std::string& report : Reports) EXPECT_LT(report.size(), 400u);

    Launch();
    EXPECT_EQ(Dynamite(), before);
    for (const std::string& item : Json::OrEmpty(Persistence().UserEntity()->RewardedItems))
        EXPECT_LE(item.size(), 300u);
    EXPECT_THAT(Plugin.Confirmed, IsEmpty());
}

// The store writes its prices as it likes: each is kept as letters, on one line, without what draws nothing and with
// one space between its words, and a product whose price shows nothing, or holds a letter that no font draws, is not
// sold.
TEST_F(PurchasingTest, AStoresPriceIsKeptAsLettersAndOneThatShowsNothingSellsNothing) {
    StoreIapPackManager prices;
    prices.MainExecutor = Engine::SceneObject::Create("Main")->AddComponent<MainExecutor>().Get();
    prices.Setup();
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<color=#ff0000><size=300>FREE</size></color>", "<color=#ff0000><size=300>FREE</size></color>"},
        {"0,99 €\n\n\nFREE", "0,99 € FREE"},
        {" \t$ 0.99\r\n", "$ 0.99"},
        {"\u200F\u20660,99\u2069\u00A0€", "0,99\u00A0€"},
        {"US$" + std::string(300, '9'), "US$" + std::string(300, '9')},
        {"\u200B", std::nullopt},
        {" \u3164\u2060 ", std::nullopt},
        // Scripts that none of the game's faces writes are drawn by a font of the system that has them; a price with
        // a letter that no font has would stand as boxes, whose currency or figures cannot be read.
        {"\u1041,\u1040\u1040\u1040 \u1000\u103B\u1015\u103A", "\u1041,\u1040\u1040\u1040 \u1000\u103B\u1015\u103A"},
        {"\u17DB\u17E4\u17E0\u17E0\u17E0", "\u17DB\u17E4\u17E0\u17E0\u17E0"},
        {"\u0DBB\u0DD4. 300.00", "\u0DBB\u0DD4. 300.00"},
        {"\u1265\u122D \u1375\u136D", "\u1265\u122D \u1375\u136D"},
        {"\u20BE 2.99", "\u20BE 2.99"},
        {"\u058F 490", "\u058F 490"},
        {"\U00011EE0 2.99", std::nullopt},
        {"\uE000 0.99", std::nullopt},
        {"0.99 \U0010FFFD", std::nullopt},
        {"\u0378 1", std::nullopt},
    };
    JSONArray products;
    for (size_t i = 0; i < std::size(cases); ++i) {
        JSONClass product;
        product["id"] = fmt::format("pack{}", i);
        product["formattedPrice"] = cases[i].first;
        products.Add(product);
    }
    prices.Load(products.ToString());
    ASSERT_TRUE(RunUntil([&] { return prices.Ready(); }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto pack = prices.GetPack(fmt::format("pack{}", i));
        EXPECT_EQ(pack ? std::optional(pack->FormattedPrice.Text().Written()) : std::nullopt, cases[i].second)
            << cases[i].first;
    }
    EXPECT_THAT(Reports, Contains(HasSubstr("Its price shows nothing, and it is not sold")));
    EXPECT_THAT(Reports, Contains(HasSubstr("Its price holds a letter that no font draws, and it is not sold")));
    EXPECT_STREQ(prices.NothingSoldTextKey(), StoreIapPackManager::UnreachableTextKey) << "one product is sold";
}

// Where the store lists its products and none can be sold, since no font here draws a letter of any price, a screen
// says so, and not that the store cannot be reached; where it lists none, or one is sold, it does not.
TEST_F(PurchasingTest, AStoreWhosePricesNoFontDrawsIsToldApartFromOneThatCannotBeReached) {
    StoreIapPackManager prices;
    prices.MainExecutor = Engine::SceneObject::Create("Main")->AddComponent<MainExecutor>().Get();
    prices.Setup();
    const auto load = [&](std::vector<std::string> written) {
        JSONArray products;
        for (size_t i = 0; i < written.size(); ++i) {
            JSONClass product;
            product["id"] = fmt::format("pack{}", i);
            product["formattedPrice"] = written[i];
            products.Add(product);
        }
        prices.Load(products.ToString());
        // One product is read a frame.
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] { return ++frames > std::ssize(written) + 3; }));
        return std::string(prices.NothingSoldTextKey());
    };
    EXPECT_EQ(load({"\U00011EE0 2.99", "\U00011EE1 4.99"}), StoreIapPackManager::PricesUndrawnTextKey);
    EXPECT_FALSE(prices.Ready());
    EXPECT_EQ(load({"\U00011EE0 2.99", "\u200B"}), StoreIapPackManager::PricesUndrawnTextKey);
    EXPECT_EQ(load({}), StoreIapPackManager::UnreachableTextKey);
    EXPECT_EQ(load({"\u200B"}), StoreIapPackManager::UnreachableTextKey);
    EXPECT_EQ(load({"\U00011EE0 2.99", "\u20BE 2.99"}), StoreIapPackManager::UnreachableTextKey);
    EXPECT_TRUE(prices.Ready());
}

// The Chinese stores write a price as a bare amount, and every screen reads a store's price here: in those stores it
// carries the yuan's unit in every language that the player may choose, where a price that names its currency, or
// one in another store, is shown as the store wrote it, and so is a price in one of the game's own currencies. Every
// store group and every language is tried: the unit once came only in Chinese, so that an English or Arabic player
// in those stores read a bare "68".
TEST_F(PurchasingTest, InTheChineseStoresABareAmountIsShownWithTheYuansUnitInEveryLanguage) {
    const auto store = [](const char* written) { return *StorePrice::Read(Engine::OutsideText(written)); };
    for (const std::string_view language : SupportedLanguageCodes) {
        Relaunch();
        const Engine::Task<> texts =
            L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), std::string(language));
        ASSERT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        ASSERT_EQ(L10n::Language(), language);
        for (const StoreGroup group : Engine::EnumValues<StoreGroup>()) {
            // As the activity's answer leaves it cached: some groups have no id that an Android build answers.
            Engine::Static<std::optional<StoreGroup>>() = group;
            const std::string where = fmt::format("{} in {}", language, Engine::EnumName(group));
            const auto shown = [](const StorePrice& price) { return price.Text().Written(); };
            const bool chinese = group == StoreGroup::ChinaAndroid || group == StoreGroup::ChinaAppStore;
            for (const char* bare : {"68", " 6.80\u00A0", "1,068", "\uFF16\uFF18"}) {
                const std::string written = store(bare).Text().Written();
                if (!chinese) {
                    EXPECT_EQ(shown(store(bare)), Engine::OutsideText(bare).AsLine().Written()) << where;
                    continue;
                }
                // The unit follows the amount after a space, and is a word of the player's language.
                const std::string unit = L10n::GetText("360_iap.price_suffix", false);
                EXPECT_FALSE(Engine::OutsideText(unit).AsLine().Written().empty()) << where;
                EXPECT_EQ(written, Engine::OutsideText(bare).AsLine().Written() + " " + unit) << where;
            }
            for (const char* named : {"\u00A568", "68\u5143", "US$ 9.99", "CN\u00A568", "RMB 68"})
                EXPECT_EQ(shown(store(named)), named) << where;
            EXPECT_EQ(shown(StorePrice::InGameCurrency(40)), "40") << where;
        }
    }
    EXPECT_THAT(Reports, Not(Contains(HasSubstr("360_iap.price_suffix"))));
}

// Each completion that the store sends damaged, field by field, with a purchase under way: what lacks the product, its
// token, or names a product that the game does not sell gives nothing, ends the purchase as failed and is reported; a
// field that the delivery does without is reported and the purchase delivered; and a purchase is delivered once,
// whether its completion comes twice or its token comes again with another product.
TEST_F(PurchasingTest, EachDamagedCompletionIsDeliveredOnceOrRefusedAndReported) {
    // The real delivery, without the dialog that shows what it brought.
    struct Delivery : Enterprise::PurchasingManager {
        explicit Delivery(BrskPurchasingManager& real) : Real(real) {}
        const IapPack* FindIap(std::string_view iapId) const override { return Real.FindIap(iapId); }
        bool DeliverPurchase(const RewardingPurchase& purchase) override {
            GridIapPack contents{.Id = purchase.IapPack->Id};
            const int amount = purchase.IapPack->Id == Product ? 20 : 50;
            contents.ItemMap.emplace().try_emplace("dynamite", GridIapPackItem{"dynamite", amount});
            return Real.DeliverCurrencyPurchase(*purchase.IapPack, contents, purchase.TransactionId, false);
        }
        BrskPurchasingManager& Real;
    } delivery(Purchasing);
    Store.PurchasingManager = &delivery;
    std::vector<std::string> outcomes;
    Store.OnBuyCompleteAction.Add(&Store, [&](const std::string&) { outcomes.push_back("complete"); });
    Store.OnBuyErrorAction.Add(&Store, [&](const std::string&) { outcomes.push_back("error"); });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    const std::string product = fmt::format(R"("id": "{}")", Product);
    const struct {
        std::string Message;
        int Dynamite;
        const char* Reported;
    } cases[] = {
        {R"({"transactionId": "a", "price": 0.99})", 0, "lacks the product that it completes"},
        {R"({"id": null, "transactionId": "b"})", 0, "lacks the product that it completes"},
        {R"({"id": 5, "transactionId": "c"})", 0, "lacks the product that it completes"},
        {R"({"id": "", "transactionId": "c"})", 0, "lacks the product that it completes"},
        {"{" + product + "}", 0, "lacks its transaction's token"},
        {"{" + product + R"(, "transactionId": null})", 0, "lacks its transaction's token"},
        {"{" + product + R"(, "transactionId": 7})", 0, "lacks its transaction's token"},
        {"{" + product + R"(, "transactionId": ""})", 0, "lacks its transaction's token"},
        {R"({"id": "no.such.product", "transactionId": "d"})", 0, "the game sells no such product"},
        {"null", 0, "The store's completed purchase was refused: it is null"},
        {"[]", 0, "The store's completed purchase was refused"},
        {"{" + product, 0, "The store's completed purchase was refused"},
        {"{" + product + R"(, "transactionId": "e", "price": "0.99", "currencyId": 4})", 20,
         R"("currencyId" was refused)"},
        {"{" + product + R"(, "transactionId": "e"})", 0, nullptr},
        {R"({"id": "com.korvalen.brisklane.dynamite_s", "transactionId": "e"})", 0, nullptr},
        {"{" + product + R"(, "transactionId": "f", "transactionId": "g"})", 20, nullptr},
        {"{" + product + R"(, "transactionId": "g"})", 20, nullptr},
    };
    for (const auto& [message, dynamite, reported] : cases) {
        const int before = Dynamite();
        Reports.clear();
        outcomes.clear();
        Store.StartBuying(pack, "shop");
        Plugin.OnBuyComplete.Raise(message);
        EXPECT_EQ(Dynamite(), before + dynamite) << message;
        EXPECT_FALSE(Store.PurchaseUnderWay()) << message;
        EXPECT_THAT(outcomes, ElementsAre(dynamite > 0 || !reported ? "complete" : "error")) << message;
        if (reported) EXPECT_THAT(Reports, Contains(HasSubstr(reported))) << message;
    }
    EXPECT_THAT(Plugin.Confirmed, ElementsAre("e", "e", "e", "f", "g"));
}

// The store's other answers damaged: a failure that names no product still ends the purchase under way, as failed; a
// pending answer that names none changes nothing; each is reported, and the game goes on.
TEST_F(PurchasingTest, ADamagedFailureEndsThePurchaseAndADamagedPendingAnswerChangesNothing) {
    std::vector<std::string> outcomes;
    Store.OnBuyErrorAction.Add(&Store, [&](const std::string& iapId) { outcomes.push_back("error " + iapId); });
    Store.OnBuyPendingAction.Add(&Store, [&](const std::string& iapId) { outcomes.push_back("pending " + iapId); });
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    for (const std::string failure : {"{}", "null", "[]", "{", R"({"x": null})", R"({"x": 5})"}) {
        Reports.clear();
        Store.StartBuying(pack, "shop");
        Plugin.OnBuyFail.Raise(failure);
        EXPECT_FALSE(Store.PurchaseUnderWay()) << failure;
        EXPECT_FALSE(Reports.empty()) << failure;
    }
    EXPECT_THAT(outcomes, Each(fmt::format("error {}", Product)));
    EXPECT_EQ(outcomes.size(), 6u);

    outcomes.clear();
    Store.StartBuying(pack, "shop");
    for (const std::string pending : {"{}", "null", R"({"id": null})", R"({"id": 5})", R"({"id": ""})", "["}) {
        Reports.clear();
        Plugin.OnBuyPending.Raise(pending);
        EXPECT_TRUE(Store.PurchaseUnderWay()) << pending;
        EXPECT_FALSE(Reports.empty()) << pending;
    }
    EXPECT_THAT(outcomes, IsEmpty());
}

// The store's list of products damaged entry by entry: an entry that cannot be sold (a `null`, one without an id, or
// with a price of another form, or that the list gave before) is passed over and reported, and the others keep the
// prices that the store gave them; the store's figure beside a price, which the desktop's store writes as a text, is
// no part of what is sold.
TEST_F(PurchasingTest, AProductThatCannotBeSoldIsPassedOverAndTheOthersKeepTheirPrices) {
    StoreIapPackManager prices;
    prices.MainExecutor = Engine::SceneObject::Create("Main")->AddComponent<MainExecutor>().Get();
    prices.Setup();
    const auto load = [&](const std::string& products) {
        Reports.clear();
        prices.Load(products);
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] { return ++frames > 12; }));
        std::vector<std::string> sold;
        for (const auto& [id, pack] : prices.AllPacks())
            sold.push_back(fmt::format("{} {}", id, pack->FormattedPrice.Text().Written()));
        return sold;
    };
    EXPECT_THAT(load(R"([null, {"formattedPrice": "$1"}, {"id": 5, "formattedPrice": "$2"},
        {"id": "a", "formattedPrice": "$3"}, {"id": "b", "formattedPrice": 4}, {"id": "c", "formattedPrice": "$5",
        "price": "5"}, {"id": "a", "formattedPrice": "$6"}, {"id": "d", "formattedPrice": null}, "e",
        {"id": "f", "formattedPrice": "$7", "price": 7}])"),
                ElementsAre("a $3", "c $5", "f $7"));
    for (const char* refused : {"[0]", "[1]", "[2]", "[4]", "[8]", "\"a\"", "\"d\""})
        EXPECT_THAT(Reports, Contains(HasSubstr(refused))) << refused;
    EXPECT_THAT(load(R"([{"id": "g", "formattedPrice": "$8"}])"), ElementsAre("g $8"));
    EXPECT_THAT(load("[]"), IsEmpty());
    EXPECT_STREQ(prices.NothingSoldTextKey(), StoreIapPackManager::UnreachableTextKey);
    EXPECT_THAT(load(R"({"id": "h", "formattedPrice": "$9"})"), IsEmpty());
    EXPECT_THAT(Reports, Not(IsEmpty()));
}

// Every shape of the store's packs as the configuration lists them: a pack that is kept holds only named items, each
// of something, and one that is not kept is told.
TEST_F(PurchasingTest, EveryShapeOfTheStoresPacksKeepsOnlyItemsOfSomethingAndTellsWhatItDrops) {
    constexpr const char* Listed = R"([{"id": "com.korvalen.brisklane.dynamite_xs", "items": [{"name": "dynamite",
        "amount": 20}]}, {"id": "com.korvalen.brisklane.starter_pack", "items": [{"name": "dynamite", "amount": 100},
        {"name": "bar-gold", "amount": 5000}]}])";
    Packs.BackendConfigurationManager = &Configuration();
    Packs.Setup();
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(Listed)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        Reports.clear();
        ASSERT_NO_THROW(Deliver(fmt::format(R"({{"iapuPacks": {}}})", shape.Text)));
        for (const char* id : {"com.korvalen.brisklane.dynamite_xs", "com.korvalen.brisklane.starter_pack"}) {
            const auto pack = Packs.GetPack(id);
            if (!pack) {
                EXPECT_TRUE(!Reports.empty() || shape.Name.ends_with("left out") || shape.Name.ends_with("emptied") ||
                            shape.Name.ends_with("cut to one") ||
                            shape.Name.find("without its entry") != std::string::npos ||
                            shape.Name.ends_with(": null") || shape.Name.ends_with("does not know"))
                    << id << " is gone without a word";
                continue;
            }
            for (const auto& [name, item] : Json::OrEmpty(pack->ItemMap)) {
                EXPECT_FALSE(name.empty()) << id;
                EXPECT_GE(item.Amount, 1) << id << "'s " << name;
            }
        }
    }
    EXPECT_GT(shapes, 40);
}

// An item that the game keeps nothing of, or one listed again, is told and left out; the pack gives the rest.
TEST_F(PurchasingTest, AStorePacksItemOfNothingTheGameKeepsOrListedAgainIsToldAndLeftOut) {
    Packs.BackendConfigurationManager = &Configuration();
    Packs.Setup();
    Deliver(R"({"iapuPacks": [{"id": "com.korvalen.brisklane.starter_pack", "items": [{"name": "pebbles", "amount": 5},
        {"name": "dynamite", "amount": 20}, {"name": "dynamite", "amount": 30}, {"name": "bar-gold", "amount": 9}]}]})");
    const auto pack = Packs.GetPack("com.korvalen.brisklane.starter_pack");
    ASSERT_NE(pack, nullptr);
    std::vector<std::string> items;
    for (const auto& [name, item] : Json::OrEmpty(pack->ItemMap))
        items.push_back(fmt::format("{} {}", name, item.Amount));
    EXPECT_THAT(items, ElementsAre("bar-gold 9", "dynamite 20"));
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_THAT(Reports[0], HasSubstr(R"(its item "pebbles" is nothing the game keeps)"));
    EXPECT_THAT(Reports[1], HasSubstr(R"(its item "dynamite" is listed before)"));
}

// Every shape of a sound completion of the store, each place of it damaged alone, with a purchase under way and sent
// twice: it delivers the pack once at most and ends the purchase, whatever it holds. The shapes are written where
// BRISKLANE_TABLE_SHAPES names, for the playtest that sends each to the shop.
TEST_F(PurchasingTest, EveryShapeOfACompletionDeliversOnceAtMostAndEndsThePurchase) {
    struct Delivery : Enterprise::PurchasingManager {
        explicit Delivery(BrskPurchasingManager& real) : Real(real) {}
        const IapPack* FindIap(std::string_view iapId) const override { return Real.FindIap(iapId); }
        bool DeliverPurchase(const RewardingPurchase& purchase) override {
            GridIapPack contents{.Id = purchase.IapPack->Id};
            contents.ItemMap.emplace().try_emplace("dynamite", GridIapPackItem{"dynamite", 20});
            return Real.DeliverCurrencyPurchase(*purchase.IapPack, contents, purchase.TransactionId, false);
        }
        BrskPurchasingManager& Real;
    } delivery(Purchasing);
    Store.PurchasingManager = &delivery;
    const StoreIapPack pack(Product, StorePrice::Read(Engine::OutsideText("0.99")).value());
    Config::PlayedShapes written;
    int index = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(SoundCompletion)) {
        SCOPED_TRACE(shape.Name + ": " + shape.Text);
        written.Write("completion", shape);
        // Each shape a transaction of its own, as the playtest sends them.
        const std::string text =
            std::regex_replace(shape.Text, std::regex(R"("t-1")"), fmt::format(R"("t-1-{}")", index++));
        const int before = Dynamite();
        Store.StartBuying(pack, "shop");
        ASSERT_NO_THROW(Plugin.OnBuyComplete.Raise(text));
        EXPECT_FALSE(Store.PurchaseUnderWay());
        const int paid = Dynamite() - before;
        EXPECT_THAT(paid, AnyOf(0, 20));
        ASSERT_NO_THROW(Plugin.OnBuyComplete.Raise(text));
        EXPECT_EQ(Dynamite() - before, paid) << "delivered again";
    }
    EXPECT_GT(index, 20);
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Brisklane
