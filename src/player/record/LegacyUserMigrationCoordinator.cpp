/*
 * Connects the objects that carry an older version's saved progress into the current record, then
 * drives them in stages. The wiring has to come first, because the later steps reach their
 * collaborators through the members set here.
 */
#include "player/record/LegacyUserMigrationCoordinator.h"

#include "player/record/LegacyUserDataLibrary.h"
#include "player/record/LegacyUserDataManager.h"

namespace Korvalen::Brisklane {

void LegacyUserMigrationCoordinator::ApplyDependencies() {
    LegacyUserDataManager->LegacyUserLocalStateReader = LegacyUserLocalStateReader;
    LegacyUserDataManager->LegacyUserDataLibrary = LegacyUserDataLibrary;
    LegacyUserDataManager->PersistenceManagerMigrationManager = PersistenceManagerMigrationManager;

    // The reader and the data manager refer to each other: the manager asks the reader for the old
    // values, and the reader reaches the library through the manager.
    LegacyUserLocalStateReader->LegacyUserDataManager = LegacyUserDataManager;
    LegacyUserLocalStateReader->CustomizationsManager = CustomizationsManager;

    PersistenceManagerMigrationManager->PersistenceManager = PersistenceManager;
    PersistenceManagerMigrationManager->LegacyUserDataManager = LegacyUserDataManager;
    PersistenceManagerMigrationManager->CurrencyManager = CurrencyManager;
    PersistenceManagerMigrationManager->CustomizationsManager = CustomizationsManager;
    PersistenceManagerMigrationManager->AppTiming = AppTiming;
}

void LegacyUserMigrationCoordinator::PrepareMigrationSources() {
    if (!LegacyUserDataLibrary)
        throw Engine::InvalidOperationError(
            "LegacyUserDataLibrary asset is missing. Legacy migration setup is broken.");
    LegacyUserDataLibrary->GenerateDictionary();
}

void LegacyUserMigrationCoordinator::RunStartupMigration() {
    // Reads the old preferences into `MigrationData` only while the migration is pending, so it
    // must precede the migration step.
    LegacyUserDataManager->Init();
    // Once the migration is done, `Init` above reads nothing, and this call alone loads the
    // library here.
    LegacyUserLocalStateReader->Init();
    PersistenceManagerMigrationManager->MigrateFromLocalUserFields();
    // Comes last, so the groups are built from the persistence manager as the migration step left
    // it.
    CustomizationsManager->SetCustomizationGroups(
        CustomizationsManager->CreateCustomizationGroupsFromPersistenceManager());
}

void LegacyUserMigrationCoordinator::RunPostManagerMigration() {
    PersistenceManagerMigrationManager->MigrateFromManagers();
}

} // namespace Korvalen::Brisklane
