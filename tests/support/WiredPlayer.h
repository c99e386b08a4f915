/*
 * Builds the currency, customization and legacy migration objects as members, links them by raw
 * pointers and runs the migration before the currencies and their store are initialised. All of it
 * happens in the constructor, so a test that has made the struct can use its members at once. The
 * members point at one another, so a copied or moved struct would still point into the old one.
 * The persistence manager and the timing belong to the caller and have to outlive it.
 */
#pragma once

#include "backend/timing/AppTiming.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/BrskUserCurrencyStateManager.h"
#include "player/record/LegacyUserDataLibrary.h"
#include "player/record/LegacyUserDataManager.h"
#include "player/record/LegacyUserMigrationCoordinator.h"
#include "services/analytics/SharedEventsManager.h"
#include "support/Collection.h"

namespace Korvalen::Brisklane {

/// The currencies and the migration, wired and started in the application's order.
struct WiredPlayer {
    WiredPlayer(BrskPersistenceManager& persistence, AppTiming& timing) {
        auto* library = &Engine::Assets::Require<LegacyUserDataLibrary>("Data/LegacyUserDataLibrary");
        InitCustomizations(Customizations, persistence);
        // These eight pointers go in by position, so their order has to match the coordinator's
        // own.
        Coordinator = {&LegacyData, &Reader, library, &Migration, &Customizations, &persistence, &Currencies, &timing};
        Coordinator.ApplyDependencies();
        Store.PersistenceManager = &persistence;
        Store.PersistenceManagerMigrationManager = &Migration;
        Store.LegacyUserDataManager = &LegacyData;
        Currencies.CurrencyStateStore = &Store;
        Currencies.SharedEventsManager = &Analytics;
        Analytics.CurrencyManager = &Currencies;

        Coordinator.PrepareMigrationSources();
        Coordinator.RunStartupMigration();
        Currencies.Init();
        Store.Init();
    }

    LegacyUserDataManager LegacyData;
    LegacyUserLocalStateReader Reader;
    PersistenceManagerMigrationManager Migration;
    CustomizationsManager Customizations;
    LegacyUserMigrationCoordinator Coordinator;
    BrskUserCurrencyStateManager Store;
    BrskCurrencyManager Currencies;
    SharedEventsManager Analytics;
};

} // namespace Korvalen::Brisklane
