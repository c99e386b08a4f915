/*
 * Checks that an event's currency moves only under that event's own leave, partly while compiling
 * and partly at run time. The templates at the top turn a call that would not compile into the
 * value false, so that the static_asserts can pin refused calls as well as accepted ones. The
 * run-time tests register two sample events as currency owners on one currency manager, switch
 * them on and off through a flag, ask them for leave, and compare balances before and after. They
 * share a fixture that gives each currency 1000 to start from, which the later totals build on.
 */
#include "events/LiveEvent.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {
namespace {

// A paying call of an event takes that event's leave: without one, or with another event's, it does not compile.
using LavaLeave = FloorIsLavaManager::Leave;
using TokenLeave = TokenEventManager::Leave;

// The leave has to be a template parameter: in a template an ill-formed call makes the
// requires-expression false, while outside one it would stop the build.
template <class Leave>
constexpr bool SellsThePass =
    requires(FloorIsLavaManager& lava, const Leave& leave) { lava.SellLavaPassForDynamite(leave); };
static_assert(SellsThePass<LavaLeave>);
// LiveAct is the base that the leaves convert to, so this also pins that the lava pass wants the
// exact leave and not just something of the common base.
static_assert(!SellsThePass<TokenLeave> && !SellsThePass<LiveAct>);

// The parameter pack lets the same check run with no leave at all: StartsALavaRun<> tries
// EnterRun(true, false) and OnRunWithFreeCharacter(). The value is true only when both calls
// compile.
template <class... Leave>
constexpr bool StartsALavaRun = requires(FloorIsLavaManager& lava, const Leave&... leave) {
    lava.EnterRun(leave..., true, false);
    lava.OnRunWithFreeCharacter(leave...);
};
static_assert(StartsALavaRun<LavaLeave>);
static_assert(!StartsALavaRun<> && !StartsALavaRun<TokenLeave>);

template <class... Leave>
constexpr bool ClaimsAVideoRung =
    requires(FloorIsLavaManager& lava, const Leave&... leave, FloorIsLavaMilestone& rung, FloorIsLavaReward& reward) {
        lava.ClaimMilestoneReward(leave..., rung, reward);
    };
static_assert(ClaimsAVideoRung<LavaLeave>);
static_assert(!ClaimsAVideoRung<TokenLeave>);

// The leave comes first in both calls, ahead of the day or the calendar, so an empty pack tries
// ClaimGift(1, false) and ClaimWatchedGift(calendar, 1).
template <class... Leave>
constexpr bool PaysASignInGift =
    requires(SevenDaysSignInManager& signIn, const Leave&... leave, const SevenDaysSignInConfig& calendar) {
        signIn.ClaimGift(leave..., 1, false);
        signIn.ClaimWatchedGift(leave..., calendar, 1);
    };
static_assert(PaysASignInGift<SevenDaysSignInManager::Leave>);
static_assert(!PaysASignInGift<> && !PaysASignInGift<LavaLeave>);

template <class... Leave>
constexpr bool PaysExtraction = requires(ExtractionModeManager& extraction, const Leave&... leave) {
    extraction.EnterRun(leave...);
    extraction.CollectReward(leave..., 0);
};
static_assert(PaysExtraction<ExtractionModeManager::Leave>);
static_assert(!PaysExtraction<> && !PaysExtraction<LavaLeave>);

template <class Leave>
constexpr bool PaysTheTokenEvent = requires(TokenEventManager& tokens, const Leave& leave, const TokenDeal& deal) {
    tokens.ClaimFreeDeal(leave, deal);
    tokens.TakeVideoCurrency(leave, "token", 1);
};
static_assert(PaysTheTokenEvent<TokenLeave>);
static_assert(!PaysTheTokenEvent<DiggingEventManager::Leave> && !PaysTheTokenEvent<LavaLeave>);

// The dig is paid through PurchaseHelper and not through the event's manager, yet the leave it
// takes is still the digging event's.
template <class Leave>
constexpr bool Digs = requires(PurchaseHelper& shop, const Leave& leave) { shop.TakeTokenToDig(leave, 1); };
static_assert(Digs<DiggingEventManager::Leave>);
static_assert(!Digs<TokenLeave>, "the token event's tokens and the digging board's are one currency, not one event");

template <class Leave>
constexpr bool ClaimsACascadeDeal = requires(CascadeOfferManager& cascade, const Leave& leave,
                                             const CascadeOfferDeal& deal) { cascade.ClaimDeal(leave, deal, false); };
static_assert(ClaimsACascadeDeal<CascadeOfferManager::Leave>);
static_assert(!ClaimsACascadeDeal<LavaLeave>);

// Only the event's own `Allows` makes its leave.
static_assert(!std::is_constructible_v<LavaLeave, const CurrencyOwner&, std::string_view>);
// is_constructible judges access from outside both types, so a constructor that exists but is
// private or protected gives false here just as a missing one does.
static_assert(!std::is_constructible_v<LavaLeave, const TokenLeave&>);
// A derived class gets a default constructor only if it can reach one in its base. LiveAct offers
// none to it, so deriving from LiveAct does not yield a leave.
struct MadeUpLeave : LiveAct {};
static_assert(!std::is_default_constructible_v<MadeUpLeave>, "nor does a leave of one's own making");

/// An event that owns one currency, and runs while the test says so.
class SampleEvent : public Engine::Trackable, public LiveEvent {
public:
    explicit SampleEvent(std::string_view currency) : _owned{currency} {}

    // Read by LiveNow(), so a test ends or resumes the event by assigning it, with no clock or
    // schedule involved.
    bool Running = true;

    // Grant() gives an empty optional while the event is not live, so callers must test the result
    // before they dereference it.
    std::optional<LiveActOf<SampleEvent>> Allows(std::string_view act) { return Grant(*this, act); }
    std::span<const std::string_view> OwnedCurrencies() const override { return _owned; }

protected:
    bool LiveNow() override { return Running; }

private:
    // Holds a view and not a copy of the id, so the text passed in must outlive the event; the ids
    // used here are constants. OwnedCurrencies() hands out a span over this array, valid as long
    // as the event is.
    std::array<std::string_view, 1> _owned;
};

class LiveEventTest : public BackendTest {
protected:
    LiveEventTest() {
        // Each owner is registered along with its Life(), by which the currency manager can tell
        // that the event has been destroyed. The members exist by now, since a constructor's body
        // runs after they are built.
        Currencies().AddCurrencyOwner(Tokens, Tokens.Life());
        Currencies().AddCurrencyOwner(Lava, Lava.Life());
        // Gold has no event as its owner, which makes it the sample of the game's own currencies.
        for (const char* id : {Token, LavaToken, Gold}) Currencies().PurchasedCurrency(id, 1000, "test", true, false);
    }

    BrskCurrencyManager& Currencies() { return Player.Currencies; }
    int Balance(std::string_view id) { return Currencies().CurrencyState()->GetBalance(id); }

    static constexpr const char* Token = CurrencyTable::TokenCurrencyId;
    static constexpr const char* LavaToken = CurrencyTable::FloorIsLavaTokenCurrencyId;
    static constexpr const char* Gold = CurrencyTable::GoldBarCurrencyId;

    // Declared before the events, so it is built first and destroyed last: the events it has as
    // owners go while the currency manager still exists.
    WiredPlayer Player{Persistence(), Timing()};
    SampleEvent Tokens{Token};
    SampleEvent Lava{LavaToken};
};

TEST_F(LiveEventTest, OneEventsLeaveSpendsOnlyItsOwnCurrency) {
    const auto tokens = Tokens.Allows("deal");
    const auto lava = Lava.Allows("pass");
    ASSERT_TRUE(tokens && lava);
    const struct {
        // A reference to the leave inside the optional, so both optionals must outlive the table.
        const LiveAct& Leave;
        const char* Currency;
        bool Pays;
    } cases[] = {
        {*tokens, Token, true},      {*lava, LavaToken, true},
        {*lava, Token, false},                            // floor is lava's leave for the token event's tokens
        {*tokens, LavaToken, false}, {*lava, Gold, true}, // the game's own currencies are no event's
    };
    for (const auto& step : cases) {
        // Read anew for each row, so that no row depends on what the rows before it spent.
        const int before = Balance(step.Currency);
        if (step.Pays) {
            Currencies().TakeCurrency(step.Leave, step.Currency, 100, "items");
            EXPECT_EQ(Balance(step.Currency), before - 100) << step.Leave.Act() << " " << step.Currency;
        } else {
            // Both ways of taking must throw, and must do so before they touch the balance, which
            // the check after them compares.
            EXPECT_THROW(Currencies().TakeCurrency(step.Leave, step.Currency, 100, "items"), std::logic_error);
            EXPECT_THROW(Currencies().TakeCurrencyWithoutAnalytics(step.Leave, step.Currency, 100), std::logic_error);
            EXPECT_EQ(Balance(step.Currency), before) << step.Leave.Act() << " " << step.Currency;
        }
    }
}

TEST_F(LiveEventTest, AnEventGivesNoLeaveOnceOverAndNoneForAnother) {
    Lava.Running = false;
    EXPECT_FALSE(Lava.Allows("pass"));
    EXPECT_TRUE(Tokens.Allows("deal"));

    // Derives from the event only to reach Grant() and pass it another event. Tokens is running at
    // this point, so the refusal comes from the mismatch; it is an exception, where an event that
    // is over gives an empty optional.
    struct Impostor : SampleEvent {
        using SampleEvent::SampleEvent;
        std::optional<LiveActOf<SampleEvent>> LeaveOf(SampleEvent& other) { return Grant(other, "deal"); }
    } impostor{Token};
    EXPECT_THROW(impostor.LeaveOf(Tokens), std::logic_error) << "an event gives leave only for itself";
}

TEST_F(LiveEventTest, AnEventsCurrencyIsCreditedOnlyWhileAnEventThatOwnsItRuns) {
    Tokens.Running = false;
    const struct {
        const char* What;
        std::function<void()> Credit;
        int Paid;
    } cases[] = {
        {"a gift, as a wheel's after a video", [&] { Currencies().GotFreeCurrency(Token, 100, "clips"); }, 0},
        {"a gift without analytics", [&] { Currencies().GotFreeCurrencyWithoutAnalytics(Token, 100); }, 0},
        {"a gift of the framework's", [&] { Currencies().GotFreeCurrency(Token, 100, "race", {}, true, true); }, 0},
        {"what the store charged for", [&] { Currencies().PurchasedCurrency(Token, 100, "iap", true, true); }, 100},
        {"what the server grants", [&] { Currencies().AdjustCurrency(Token, 100, true, true); }, 100},
    };
    // The token balance goes 1000, 1000, 1000, 1000, 1100, 1200 over the rows: gifts are dropped
    // while the owner is stopped, but what was bought or granted by the server still lands.
    for (const auto& step : cases) {
        const int before = Balance(Token);
        step.Credit();
        EXPECT_EQ(Balance(Token), before + step.Paid) << step.What;
    }
    const int gold = Balance(Gold);
    Currencies().GotFreeCurrency(Gold, 100, "clips");
    EXPECT_EQ(Balance(Gold), gold + 100) << "the game's own currencies are no event's";

    // The digging board pays in the same tokens: while it runs they are worth something.
    SampleEvent digging{Token};
    // The currency now has two owners, and Tokens is still stopped: one running owner is enough
    // for the gift to land, taking 1200 to 1300.
    Currencies().AddCurrencyOwner(digging, digging.Life());
    Currencies().GotFreeCurrency(Token, 100, "clips");
    EXPECT_EQ(Balance(Token), 1300);

    Lava.Running = false;
    Currencies().GotFreeCurrency(LavaToken, 100, "clips");
    EXPECT_EQ(Balance(LavaToken), 1000);
    Lava.Running = true;
    Currencies().GotFreeCurrency(LavaToken, 100, "clips");
    EXPECT_EQ(Balance(LavaToken), 1100);
    // Takes no leave and no amount: the whole balance of 1100 goes.
    Currencies().TakeBackAtEnd(LavaToken, "reset", "reset");
    EXPECT_EQ(Balance(LavaToken), 0);
}

TEST_F(LiveEventTest, AnOwnerThatIsGoneNoLongerHoldsItsCurrency) {
    {
        // Lives only to the end of this block. While it is registered and stopped, the gift of 5
        // is dropped.
        SampleEvent ended{CurrencyTable::ExtractionCharacterPartType0Id};
        ended.Running = false;
        Currencies().AddCurrencyOwner(ended, ended.Life());
        Currencies().GotFreeCurrency(CurrencyTable::ExtractionCharacterPartType0Id, 5, "extraction-complete");
        EXPECT_EQ(Balance(CurrencyTable::ExtractionCharacterPartType0Id), 0);
    }
    // The same call as inside the block now pays: with its owner destroyed, the currency is
    // treated as one that no event holds.
    Currencies().GotFreeCurrency(CurrencyTable::ExtractionCharacterPartType0Id, 5, "extraction-complete");
    EXPECT_EQ(Balance(CurrencyTable::ExtractionCharacterPartType0Id), 5);
}

} // namespace
} // namespace Korvalen::Brisklane
