#pragma once

#include "engine/core/time/DateTime.h"

#include <string>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

class BrskPersistenceManager;

/// Remembers for ten minutes that the player kept the current game over a cloud restore, and during that time refuses
/// the backend's record on their behalf, so that they are not asked twice.
class RemoteRestoreConflictManager {
public:
    RemoteRestoreConflictManager(BrskPersistenceManager& persistenceManager, Enterprise::IPreferences& preferences);

    void SelectLocalState();
    void ClearLocalStateSelection();
    /// Also forgets a choice that has expired or was made for another record.
    bool IsLocalStateSelectionValid();
    void OnUpdate();

private:
    BrskPersistenceManager& _persistenceManager;
    Enterprise::IPreferences& _preferences;
    bool _localStateSelected;
    DateTime _localStateSelectedAt;
    int64_t _localStateFirstCreatedTimestamp;
    std::string _localStateRestoreId;
};

} // namespace Korvalen::Brisklane
