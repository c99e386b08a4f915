/*
 * Keeps one live currency state tied to the player record it came from. Loading and resetting both
 * go through `Adopt`, which remembers the state and the current record together. After `Init`, the
 * hook that runs before a save copies the balances into that record; until then
 * `SaveCurrencyState` does the copy itself.
 */
#include "player/currency/BrskUserCurrencyStateManager.h"

#include "player/currency/PlayerBalances.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/LegacyUserDataManager.h"
#include "player/record/PersistenceManagerMigrationManager.h"

namespace Korvalen::Brisklane {

void BrskUserCurrencyStateManager::Init() {
    _entityEventSubscription = PersistenceManager->RegisterEntityEvents(
        {.PreSave = [this](BrskUser& user) { SyncCurrencyStateBeforeSave(user); }});
}

std::shared_ptr<CurrencyState> BrskUserCurrencyStateManager::LoadCurrencyState() {
    if (!PersistenceManagerMigrationManager->IsMigrationDone())
        return Adopt(LegacyUserDataManager->LoadCurrencyState());
    return Adopt(PlayerBalances::ReadFrom(*PersistenceManager->UserEntity()));
}

void BrskUserCurrencyStateManager::SaveCurrencyState(const std::shared_ptr<CurrencyState>& state) {
    _currencyState = state;
    // With the subscription in place the hook does this copy during the save below, so it is made
    // here only when `Init` has not run.
    if (!_entityEventSubscription) SyncCurrencyStateBeforeSave(*PersistenceManager->UserEntity());
    PersistenceManager->Save(PersistenceType::Disk);
}

std::shared_ptr<CurrencyState> BrskUserCurrencyStateManager::ResetCurrencyState() {
    return Adopt(GetDefaultCurrencyState());
}

std::shared_ptr<CurrencyState> BrskUserCurrencyStateManager::GetDefaultCurrencyState() {
    return CreateDefaultCurrencyState(*PersistenceManager->UserEntity());
}

std::shared_ptr<CurrencyState> BrskUserCurrencyStateManager::CreateDefaultCurrencyState(BrskUser& userEntity) {
    const auto state = PlayerBalances::Starting();
    PlayerBalances::CopyInto(userEntity, *state);
    return state;
}

std::shared_ptr<BrskUser> BrskUserCurrencyStateManager::CreateDefaultUserEntity() const {
    return PersistenceManager->CreateNewUserEntity();
}

std::shared_ptr<CurrencyState> BrskUserCurrencyStateManager::Adopt(std::shared_ptr<CurrencyState> state) {
    // Holding the record, not just its address, keeps a later record from being created at the
    // same address and passing for this one.
    _stateRecord = PersistenceManager->UserEntity();
    _currencyState = std::move(state);
    return _currencyState;
}

void BrskUserCurrencyStateManager::SyncCurrencyStateBeforeSave(BrskUser& userEntity) const {
    // Without the comparison, the first save after a change of record would overwrite the new
    // record's balances with the old player's.
    if (_currencyState && &userEntity == _stateRecord.get()) PlayerBalances::CopyInto(userEntity, *_currencyState);
}

} // namespace Korvalen::Brisklane
