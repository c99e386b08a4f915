#pragma once

#include "player/record/PersistenceManagerMigrationManager.h"

namespace Korvalen::Brisklane {

class LegacyUserDataLibrary;
class LegacyUserLocalStateReader;

/// Wires up the objects that migrate an older version's data. Start-up calls its four functions in the order given.
class LegacyUserMigrationCoordinator {
public:
    Dep<Brisklane::LegacyUserDataManager> LegacyUserDataManager;
    Dep<Brisklane::LegacyUserLocalStateReader> LegacyUserLocalStateReader;
    Dep<Brisklane::LegacyUserDataLibrary> LegacyUserDataLibrary;
    Dep<Brisklane::PersistenceManagerMigrationManager> PersistenceManagerMigrationManager;
    Dep<RecordCustomizations> CustomizationsManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Enterprise::IAppTiming> AppTiming;

    void ApplyDependencies();
    void PrepareMigrationSources();
    /// Also builds the customization groups from the record, on every start.
    void RunStartupMigration();
    void RunPostManagerMigration();
};

} // namespace Korvalen::Brisklane
