/*
 * Carries out rewards, charges and developer changes on the player's currency accounts. Reported
 * operations go through ChangeAndReport, which changes the balance, then sends the analytics
 * event, then the balance event; the variants without analytics skip the middle step. Debits
 * become negative changes on the way, so both directions share the same code. Debits made with a
 * live event's leave hold a guard object for as long as the call runs. The developer's changes
 * bypass both kinds of report and can put off writing, so that a batch is written once.
 */
#include "player/currency/BrskCurrencyManager.h"

#include "data/collection/AnalyticsYardId.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "foundation/util/Assert.h"
#include "player/currency/CurrencyEvents.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CurrencyType, None, GoldBar, Diamond, Dynamite, Vault, Magnet, Helmet, Plane, Doubler, DiamondVault,
              Token, FloorIsLavaToken, ExtractionCharacterPartType0, ExtractionCharacterPartType1, ObstacleArenaTicket);

namespace {

void RequireArgument(const std::string& value, std::string_view name) {
    Assert::NotNull(!value.empty(), name, "Argument '{0}' cannot be null or resolve to an empty string : '{1}'", name,
                    value);
}

} // namespace

void BrskCurrencyManager::Reload() {
    // The whole state is replaced, so an account reference taken before this call should be looked
    // up again with AccountOf.
    _currencyState = CurrencyStateStore->LoadCurrencyState();
}

int BrskCurrencyManager::GetCurrencyAmountDifference(std::string_view currencyId, int price) const {
    // Subtracts in 64 bits so that extreme values cannot overflow an int, then wraps the result to
    // 32 bits. A price of 500 against a balance of 320 gives 180; against 800 it gives -300.
    return Math::Wrap32(int64_t{price} - AccountOf(currencyId).Balance);
}

int BrskCurrencyManager::GotFreeCurrency(std::string_view accountId, int amount, const std::string& trackingEventId,
                                         const Text& param2, const Text& param5, const Text& data) {
    return GotFreeCurrency(AccountOf(accountId), amount, trackingEventId, param2, param5, data);
}

int BrskCurrencyManager::GotFreeCurrency(CurrencyAccount& account, int amount, const std::string& trackingEventId,
                                         const Text& param2, const Text& param5, const Text& data) {
    // Checked before the balance is touched, as the change is saved before its event is built.
    RequireArgument(trackingEventId, "trackingEventId");
    return ChangeAndReport(account, amount, Way::Credit, trackingEventId, param2, param5, data);
}

int BrskCurrencyManager::TakeCurrency(std::string_view accountId, int amount, const std::string& eventId,
                                      const Text& param2, const Text& param5, const Text& data) {
    return TakeCurrency(AccountOf(accountId), amount, eventId, param2, param5, data);
}

int BrskCurrencyManager::TakeCurrency(CurrencyAccount& account, int amount, const std::string& eventId,
                                      const Text& param2, const Text& param5, const Text& data) {
    RequireArgument(eventId, "eventId");
    // For debits param5 is turned into the analytics id of a yard, while credits pass it on as
    // given. An absent value stays absent.
    const Text yardId = param5 ? Text(AnalyticsYardIdOf(*param5)) : std::nullopt;
    // Callers pass the price as a positive amount: 50 becomes a change of -50, which is also the
    // figure that analytics receives.
    return ChangeAndReport(account, Negated(amount), Way::Debit, eventId, param2, yardId, data);
}

int BrskCurrencyManager::TakeCurrency(const LiveAct& leave, std::string_view accountId, int amount,
                                      const std::string& eventId, const Text& param2, const Text& param5,
                                      const Text& data) {
    // Has to be a named local: it then lasts until the debit and its events are through, whereas
    // an unnamed temporary would be gone before the debit starts.
    const PaidWith paid(*this, leave);
    return TakeCurrency(accountId, amount, eventId, param2, param5, data);
}

int BrskCurrencyManager::TakeCurrency(const LiveAct& leave, CurrencyAccount& account, int amount,
                                      const std::string& eventId, const Text& param2, const Text& param5,
                                      const Text& data) {
    const PaidWith paid(*this, leave);
    return TakeCurrency(account, amount, eventId, param2, param5, data);
}

int BrskCurrencyManager::TakeBackAtEnd(std::string_view accountId, const std::string& eventId, const Text& param2,
                                       const Text& param5, const Text& data) {
    const EventLeave leave(*this);
    CurrencyAccount& account = AccountOf(accountId);
    // The balance is passed by value, so the debit is fixed before the account changes. An empty
    // account gives a change of 0, which still passes through ChangeAndReport.
    return TakeCurrency(account, account.Balance, eventId, param2, param5, data);
}

int BrskCurrencyManager::GotFreeCurrencyWithoutAnalytics(std::string_view accountId, int amount) {
    return ChangeWithoutAnalytics(accountId, amount, Way::Credit);
}

void BrskCurrencyManager::TakeCurrencyWithoutAnalytics(std::string_view accountId, int amount) {
    ChangeWithoutAnalytics(accountId, Negated(amount), Way::Debit);
}

void BrskCurrencyManager::TakeCurrencyWithoutAnalytics(const LiveAct& leave, std::string_view accountId, int amount) {
    const PaidWith paid(*this, leave);
    ChangeWithoutAnalytics(accountId, Negated(amount), Way::Debit);
}

int BrskCurrencyManager::ChangeWithoutAnalytics(std::string_view accountId, int change, Way way) {
    CurrencyAccount& account = AccountOf(accountId);
    // Read before the change, since the balance event is decided by comparing the account with its
    // former balance.
    const int oldBalance = account.Balance;
    ChangeAndSave(account, change, way);
    return CheckAndFireBalanceChangeEvent(account, oldBalance);
}

void BrskCurrencyManager::PurchasedNonCurrency(const std::string& id) {
    RequireArgument(id, "id");
    SharedEventsManager->AddCurrencyEvent("iap", id, std::nullopt, 0, -1);
}

int BrskCurrencyManager::ChangeAndReport(CurrencyAccount& account, int change, Way way, const std::string& eventId,
                                         const Text& param2, const Text& param5, const Text& data) {
    const int oldBalance = account.Balance;
    // If the change made is not the one asked for, say 0 instead of -50, neither the analytics
    // event nor the balance event goes out, and the caller gets the balance as it now stands. A
    // requested change of 0 counts as made and goes on.
    if (ChangeAndSave(account, change, way) != change) return account.Balance;
    SharedEventsManager->AddEventCurrency(eventId, CurrencyById(account.Id).CurrencyType, change, param2, param5, data);
    return CheckAndFireBalanceChangeEvent(account, oldBalance);
}

int BrskCurrencyManager::ChangeAndSave(CurrencyAccount& account, int change, Way way) {
    // A change of 0 never reaches CreditBalance, so it causes no save.
    return change != 0 ? CreditBalance(account, change, way, true) : 0;
}

void BrskCurrencyManager::CurrencyDebug(std::string_view currencyId, int value, bool writeChanges) {
    CurrencyAccount& account = AccountOf(currencyId);
    // A loss stops at 0, as every debit does, so that no screen meets a balance below it; the developer's changes pass
    // by the hold of the events on their currencies.
    const EventLeave leave(*this);
    // With a balance of 30, a value of -100 is cut to -30, a value of 10 stays 10, and a value of
    // 0 becomes -30, which empties the account.
    const int change = value != 0 ? std::max(value, Negated(account.Balance)) : Negated(account.Balance);
    if (change != 0) CreditBalance(account, change, Way::Adjustment, false);
    if (writeChanges) WriteChanges(true);
}

void BrskCurrencyManager::RemoveAllCurrency() {
    for (const Currency& currency : AllCurrencies) {
        // The floor-is-lava token keeps its balance through the wipe. Currencies for which the
        // player has no account are passed over too.
        const bool isSpared = currency.CurrencyType == CurrencyType::FloorIsLavaToken;
        if (!isSpared && CurrencyState()->HasAccount(currency.Id)) CurrencyDebug(currency.Id, 0, false);
    }
    // The loop changes balances without writing, so this one write stores them all; without it the
    // wipe would not be written here.
    WriteChanges(true);
}

void BrskCurrencyManager::GetComeCurrency() {
    GiveDebugBundle(&DebugGift::Some);
}

void BrskCurrencyManager::GetPlentyCurrency() {
    GiveDebugBundle(&DebugGift::Plenty);
}

// The pointer to member picks the column of the table: with Some the gold bars grow by 1337, with
// Plenty by 100000. A new gift needs just a row with both sizes.
void BrskCurrencyManager::GiveDebugBundle(int DebugGift::* size) {
    static constexpr DebugGift Gifts[] = {
        {GoldBarCurrencyId, 1337, 100000},
        {VaultCurrencyId, 2, 4},
        {DiamondCurrencyId, 99, 5000},
        {TokenCurrencyId, 1337, 10000},
        {ExtractionCharacterPartType0Id, 10, 100},
        {ExtractionCharacterPartType1Id, 10, 100},
        {DynamiteCurrencyId, 19, 8500},
        {MagnetCurrencyId, 47, 1000},
        {HelmetCurrencyId, 55, 1000},
        {PlaneCurrencyId, 37, 1000},
        {DoublerCurrencyId, 69, 1000},
        {ObstacleArenaTicketCurrencyId, 3, 100},
    };
    // There is room for only a few vaults, so they are set, not added to.
    CurrencyDebug(VaultCurrencyId, 0, false);
    // Vaults were emptied just before, so the row's 2 or 4 is added to 0, while the other gifts
    // add to what the player already has.
    for (const DebugGift& gift : Gifts) CurrencyDebug(gift.CurrencyId, gift.*size, false);
    // Stores the emptied vaults and all gifts in one write, as each call above passed false.
    WriteChanges(true);
}

} // namespace Korvalen::Brisklane
