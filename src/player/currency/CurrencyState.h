#pragma once

#include "foundation/util/collections/OrderedMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {
class JSONNode;
}

namespace Korvalen::Brisklane {

/// One currency's live balance. Changing it here, not through the manager, neither saves nor notifies.
struct CurrencyAccount {
    std::string Id;
    int Balance = 0; ///< A debit through the manager stops at 0. A credit stops at `Outside::Cap`, never wraps.

    void Credit(int amount);
    void Debit(int amount);
    bool CanDebit(int amount) const { return amount == 0 || Balance >= amount; }
    std::string ToString() const;
};

struct CurrencyBalanceChangeEvent {
    const CurrencyAccount* Account = nullptr; ///< Already holds the new balance.
    int OldBalance = 0;

    std::string ToString() const;
};

/// A fixed set of accounts. A reset or a restore replaces the state along with its accounts.
class CurrencyState {
public:
    bool YouTubeSubscribeRewarded = false;

    /// Shares the accounts. Of two with one id, the later counts.
    CurrencyState(const std::vector<std::shared_ptr<CurrencyAccount>>& accounts, bool youTubeRewarded);

    bool HasAccount(std::string_view id) const { return _idAccounts.Find(id) != nullptr; }
    /// These throw for an id that has no account.
    const std::shared_ptr<CurrencyAccount>& GetAccount(std::string_view id) const;
    int GetBalance(std::string_view id) const { return GetAccount(id)->Balance; }

    std::string ToString() const;

private:
    Enterprise::OrderedMap<std::shared_ptr<CurrencyAccount>> _idAccounts;
};

/// Where the currency manager's state comes from and goes to.
class CurrencyStateStore {
public:
    virtual ~CurrencyStateStore() = default;

    virtual std::shared_ptr<CurrencyState> LoadCurrencyState() = 0;
    virtual void SaveCurrencyState(const std::shared_ptr<CurrencyState>& state) = 0;
};

} // namespace Korvalen::Brisklane
