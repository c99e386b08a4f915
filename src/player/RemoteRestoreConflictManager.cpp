/*
 * Carries the player's choice of the local game from the moment it is made to the backend record
 * that it refuses. The choice lives in members and in four preference keys, written together, so
 * it outlasts a restart. `OnUpdate` is to be called repeatedly: it drops a stale choice, waits for
 * a backend record to turn up, cancels its restore and then forgets the choice, which thus serves
 * for one refusal.
 */
#include "player/RemoteRestoreConflictManager.h"

#include "backend/persistence/IPreferences.h"
#include "foundation/util/timers/TimeUtils.h"
#include "player/record/BrskPersistenceManager.h"

namespace Korvalen::Brisklane {
namespace {

constexpr const char* SelectedKey = "Brsk::RemoteRestoreConflictManager::LocalStateSelected";
constexpr const char* SelectedAtKey = "Brsk::RemoteRestoreConflictManager::LocalStateSelectedAt";
constexpr const char* FirstCreatedKey = "Brsk::RemoteRestoreConflictManager::LocalStateFirstCreatedTimestamp";
constexpr const char* RestoreIdKey = "Brsk::RemoteRestoreConflictManager::LocalStateRestoreId";

constexpr TimeSpan SelectionLifetime = TimeSpan::FromTicks(10 * TimeSpan::TicksPerMinute);

} // namespace

// A stored choice is loaded without a look at its age or record; `IsLocalStateSelectionValid`
// judges both when next asked.
RemoteRestoreConflictManager::RemoteRestoreConflictManager(BrskPersistenceManager& persistenceManager,
                                                           IPreferences& preferences)
    : _persistenceManager(persistenceManager), _preferences(preferences),
      _localStateSelected(preferences.GetBool(SelectedKey)),
      _localStateSelectedAt(preferences.GetDateTime(SelectedAtKey)),
      _localStateFirstCreatedTimestamp(preferences.GetLong(FirstCreatedKey)),
      _localStateRestoreId(preferences.GetString(RestoreIdKey)) {}

void RemoteRestoreConflictManager::SelectLocalState() {
    const auto user = _persistenceManager.UserEntity();
    _localStateSelected = true;
    _localStateSelectedAt = TimeUtils::UtcNow();
    _localStateFirstCreatedTimestamp = user->FirstCreatedTimestamp;
    // A missing id is kept as an empty text, and the later comparison reads it the same way, so a
    // record without one still matches itself.
    _localStateRestoreId = Json::OrEmpty(user->RestoreId);

    _preferences.Set(SelectedKey, _localStateSelected);
    _preferences.Set(SelectedAtKey, _localStateSelectedAt);
    _preferences.Set(FirstCreatedKey, _localStateFirstCreatedTimestamp);
    _preferences.Set(RestoreIdKey, _localStateRestoreId);
    _preferences.Save();
}

void RemoteRestoreConflictManager::ClearLocalStateSelection() {
    // The other members keep their old values, which is harmless: the flag is tested before them,
    // and a new selection overwrites them all.
    _localStateSelected = false;
    for (const char* key : {SelectedKey, SelectedAtKey, FirstCreatedKey, RestoreIdKey}) _preferences.Remove(key);
    _preferences.Save();
}

bool RemoteRestoreConflictManager::IsLocalStateSelectionValid() {
    if (!_localStateSelected) return false;
    const auto user = _persistenceManager.UserEntity();
    const bool isSameRecord = user->FirstCreatedTimestamp == _localStateFirstCreatedTimestamp &&
                              Json::OrEmpty(user->RestoreId) == _localStateRestoreId;
    // The limit itself still counts: a choice made at 12:00:00 holds at 12:10:00 and is dropped at
    // the first check after that.
    if (isSameRecord && TimeUtils::UtcNow() - _localStateSelectedAt <= SelectionLifetime) return true;
    ClearLocalStateSelection();
    return false;
}

void RemoteRestoreConflictManager::OnUpdate() {
    if (!IsLocalStateSelectionValid() || !_persistenceManager.RestoredKvBackendUserEntity()) return;
    // While a valid cloud restore is pending, nothing is cancelled and the choice is kept, so a
    // later update can still act on it.
    if (HasFlag(_persistenceManager.GetValidPendingRestoreTypes(), PersistenceType::Cloud)) return;
    _persistenceManager.CancelRestore(PersistenceType::Backend, false);
    ClearLocalStateSelection();
}

} // namespace Korvalen::Brisklane
