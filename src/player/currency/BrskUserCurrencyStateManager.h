#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "player/currency/CurrencyState.h"

namespace Korvalen::Brisklane {

class BrskPersistenceManager;
class LegacyUserDataManager;
class PersistenceManagerMigrationManager;
struct BrskUser;

/// The currency manager's store: builds the accounts from the player's record, and copies their balances back before
/// every save of that record.
class BrskUserCurrencyStateManager : public CurrencyStateStore {
public:
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PersistenceManagerMigrationManager> PersistenceManagerMigrationManager;
    Dep<Brisklane::LegacyUserDataManager> LegacyUserDataManager;

    /// From here on, saves that others ask for get the live balances too.
    void Init();

    /// Until an older version's data has been migrated, the balances come from that data.
    std::shared_ptr<CurrencyState> LoadCurrencyState() override;
    void SaveCurrencyState(const std::shared_ptr<CurrencyState>& state) override;

    /// Puts the starting balances into the current record, and gives the state to restore in the currency manager.
    std::shared_ptr<CurrencyState> ResetCurrencyState();
    /// The same balances into a record, without taking the state for the live one.
    std::shared_ptr<CurrencyState> GetDefaultCurrencyState();
    static std::shared_ptr<CurrencyState> CreateDefaultCurrencyState(BrskUser& userEntity);
    /// A fresh record that is neither stored nor made current.
    std::shared_ptr<BrskUser> CreateDefaultUserEntity() const;

private:
    std::shared_ptr<CurrencyState> Adopt(std::shared_ptr<CurrencyState> state);
    void SyncCurrencyStateBeforeSave(BrskUser& userEntity) const;

    std::shared_ptr<CurrencyState> _currencyState;
    /// The record that the state belongs to. A record that has just replaced it keeps its own balances.
    std::shared_ptr<BrskUser> _stateRecord;
    std::unique_ptr<Engine::Trackable> _entityEventSubscription;
};

} // namespace Korvalen::Brisklane
