#pragma once

#include "backend/persistence/UserPrefs.h"
#include "data/collection/CharacterData.h"
#include "data/collection/TransportData.h"
#include "data/collection/YardData.h"
#include "meta/collection/CustomizationsManager.h"

namespace Korvalen::Brisklane {

/// Wires the manager to the shipped catalogues. Its groups are not loaded yet.
inline void InitCustomizations(CustomizationsManager& manager, BrskPersistenceManager& persistence) {
    manager.Preferences = &UserPrefs::Preferences();
    manager.PersistenceManager = &persistence;
    manager.Init(Engine::Assets::Load<CharacterCustomizationList>("Data/CharacterList"),
                 Engine::Assets::Load<YardCustomizationList>("Data/YardList"),
                 Engine::Assets::Load<TransportCustomizationList>("Data/TransportList"));
}

} // namespace Korvalen::Brisklane
