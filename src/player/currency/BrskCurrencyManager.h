#pragma once

#include "data/common/CurrencyTable.h"
#include "player/currency/CurrencyManager.h"
#include "player/currency/LiveAct.h"

namespace Korvalen::Brisklane {

class CurrencyEvents;

/// The game's currencies (their table is `CurrencyTable`), and the operations by which features reward and charge the
/// player. Unlike the inherited ones, these save the player's record after every change.
class BrskCurrencyManager : public CurrencyManager, public CurrencyTable {
public:
    using CurrencyType = Brisklane::CurrencyType;

    Dep<CurrencyEvents> SharedEventsManager;

    /// Builds the accounts anew from the player's record, after it has been replaced.
    void Reload();
    /// How much the player lacks to pay `price`: 0 or less when there is enough.
    int GetCurrencyAmountDifference(std::string_view currencyId, int price) const;

    using CurrencyManager::GotFreeCurrency;
    using CurrencyManager::TakeCurrency;

    /// The texts go to analytics; the event id must not be empty. Pass `{}`, never `nullptr`, to leave one out.
    int GotFreeCurrency(std::string_view accountId, int amount, const std::string& trackingEventId,
                        const Text& param2 = {}, const Text& param5 = {}, const Text& data = {});
    int GotFreeCurrency(CurrencyAccount& account, int amount, const std::string& trackingEventId,
                        const Text& param2 = {}, const Text& param5 = {}, const Text& data = {});
    int TakeCurrency(std::string_view accountId, int amount, const std::string& eventId, const Text& param2 = {},
                     const Text& param5 = {}, const Text& data = {});
    int TakeCurrency(CurrencyAccount& account, int amount, const std::string& eventId, const Text& param2 = {},
                     const Text& param5 = {}, const Text& data = {});
    /// The same debits, of any currency, made with a live event's leave: the only way to spend an event's currency,
    /// which must be that event's own.
    int TakeCurrency(const LiveAct& leave, std::string_view accountId, int amount, const std::string& eventId,
                     const Text& param2 = {}, const Text& param5 = {}, const Text& data = {});
    int TakeCurrency(const LiveAct& leave, CurrencyAccount& account, int amount, const std::string& eventId,
                     const Text& param2 = {}, const Text& param5 = {}, const Text& data = {});
    /// What an event takes back of its currency once it is over: the whole balance, for nothing.
    int TakeBackAtEnd(std::string_view accountId, const std::string& eventId, const Text& param2 = {},
                      const Text& param5 = {}, const Text& data = {});
    int GotFreeCurrencyWithoutAnalytics(std::string_view accountId, int amount);
    void TakeCurrencyWithoutAnalytics(std::string_view accountId, int amount);
    void TakeCurrencyWithoutAnalytics(const LiveAct& leave, std::string_view accountId, int amount);
    /// Reports that something other than currency was bought with money.
    void PurchasedNonCurrency(const std::string& id);

    /// For the developer menu: adds `value` to a balance, down to 0 at most, or empties it when `value` is 0. Nobody is
    /// told.
    void CurrencyDebug(std::string_view currencyId, int value, bool writeChanges = true);
    void RemoveAllCurrency();
    void GetComeCurrency();
    void GetPlentyCurrency();
    void Lose1000Coins() { CurrencyDebug(GoldBarCurrencyId, -1000); }
    void Lose100Coins() { CurrencyDebug(GoldBarCurrencyId, -100); }
    void Set0Coins() { CurrencyDebug(GoldBarCurrencyId, 0); }
    void Get10Coins() { CurrencyDebug(GoldBarCurrencyId, 10); }
    void Get100Coins() { CurrencyDebug(GoldBarCurrencyId, 1000); }
    void Get1000Coins() { CurrencyDebug(GoldBarCurrencyId, 10000); }
    void Loose10Stars() { CurrencyDebug(DiamondCurrencyId, -10); }
    void Set0Stars() { CurrencyDebug(DiamondCurrencyId, 0); }
    void Get10Stars() { CurrencyDebug(DiamondCurrencyId, 10); }
    void Lose100Dynamite() { CurrencyDebug(DynamiteCurrencyId, -100); }
    void Set0Dynamite() { CurrencyDebug(DynamiteCurrencyId, 0); }
    void Get100Dynamite() { CurrencyDebug(DynamiteCurrencyId, 100); }
    void Lose1000Token() { CurrencyDebug(TokenCurrencyId, -1000); }
    void Set0Token() { CurrencyDebug(TokenCurrencyId, 0); }
    void Get10Token() { CurrencyDebug(TokenCurrencyId, 10); }
    void Get100Token() { CurrencyDebug(TokenCurrencyId, 100); }
    void Get1000Token() { CurrencyDebug(TokenCurrencyId, 1000); }
    void Lose1Vault() { CurrencyDebug(VaultCurrencyId, -1); }
    void Set0Vault() { CurrencyDebug(VaultCurrencyId, 0); }
    void Get1Vault() { CurrencyDebug(VaultCurrencyId, 1); }
    void Lose1ObstacleArenaTicket() { CurrencyDebug(ObstacleArenaTicketCurrencyId, -1); }
    void Set0ObstacleArenaTickets() { CurrencyDebug(ObstacleArenaTicketCurrencyId, 0); }
    void Get1ObstacleArenaTicket() { CurrencyDebug(ObstacleArenaTicketCurrencyId, 1); }
    void Get3ObstacleArenaTickets() { CurrencyDebug(ObstacleArenaTicketCurrencyId, 3); }
    void Get1000ObstacleArenaTickets() { CurrencyDebug(ObstacleArenaTicketCurrencyId, 1000); }
    void Lose10Magnet() { CurrencyDebug(MagnetCurrencyId, -10); }
    void Set0Magnet() { CurrencyDebug(MagnetCurrencyId, 0); }
    void Get10Magnet() { CurrencyDebug(MagnetCurrencyId, 10); }
    void Lose10Helmet() { CurrencyDebug(HelmetCurrencyId, -10); }
    void Set0Helmet() { CurrencyDebug(HelmetCurrencyId, 0); }
    void Get10Helmet() { CurrencyDebug(HelmetCurrencyId, 10); }
    void Lose10Rocket() { CurrencyDebug(PlaneCurrencyId, -10); }
    void Set0Rocket() { CurrencyDebug(PlaneCurrencyId, 0); }
    void Get10Rocket() { CurrencyDebug(PlaneCurrencyId, 10); }
    void Lose10Boots() { CurrencyDebug(DoublerCurrencyId, -10); }
    void Set0Boots() { CurrencyDebug(DoublerCurrencyId, 0); }
    void Get10Boots() { CurrencyDebug(DoublerCurrencyId, 10); }

private:
    struct DebugGift {
        const char* CurrencyId;
        int Some;
        int Plenty;
    };

    void GiveDebugBundle(int DebugGift::* size);
    int ChangeAndReport(CurrencyAccount& account, int change, Way way, const std::string& eventId, const Text& param2,
                        const Text& param5, const Text& data);
    /// Gives the change made.
    int ChangeAndSave(CurrencyAccount& account, int change, Way way);
    /// Gives the balance.
    int ChangeWithoutAnalytics(std::string_view accountId, int change, Way way);
};

} // namespace Korvalen::Brisklane
