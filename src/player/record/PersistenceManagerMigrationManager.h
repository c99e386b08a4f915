#pragma once

#include "engine/core/Dep.h"
#include "player/record/RecordCustomizations.h"

namespace Korvalen::Enterprise {
class IAppTiming;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskPersistenceManager;
class LegacyUserDataManager;

/// Moves an older version's progress into the player's record, in two steps of one start-up. The older values are never
/// deleted, so a start that stops halfway is simply redone.
class PersistenceManagerMigrationManager {
public:
    static constexpr const char* MigratedKey = "MigratedToPersistenceManager";

    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::LegacyUserDataManager> LegacyUserDataManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<RecordCustomizations> CustomizationsManager;
    Dep<Enterprise::IAppTiming> AppTiming;

    /// Asking also marks it done when there is nothing to migrate.
    bool IsMigrationDone();

    /// Progress, counters and customizations: before the managers are initialised.
    void MigrateFromLocalUserFields();
    /// The balances, and the save: after the managers are initialised.
    void MigrateFromManagers();

private:
    static void MarkMigrationDone();
    /// Sets back what lies outside the record's bounds, reports each field, and gives whether there was any.
    static bool HoldToBounds(BrskUser& user);
};

} // namespace Korvalen::Brisklane
