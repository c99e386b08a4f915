#pragma once

#include "backend/persistence/PersistenceManager.h"
#include "player/record/BrskUser.h"

namespace Korvalen::Brisklane {

/// Keeps the game's player record. Headers can forward-declare it: `class BrskPersistenceManager;`.
class BrskPersistenceManager : public Enterprise::PersistenceManager<BrskUser> {
public:
    using PersistenceManager::PersistenceManager;
};

using Enterprise::PersistenceType;

} // namespace Korvalen::Brisklane
