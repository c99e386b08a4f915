#pragma once

#include "backend/persistence/PersistenceType.h"
#include "backend/persistence/UserEntityFormat.h"
#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class BackendStateManager;
class IAppTiming;
class IPlayerIdProvider;
struct BackendSettings;
enum class SendingMode;

/// What a persistence manager works with. All of it must outlive the manager.
struct PersistenceServices {
    Enterprise::BackendConfigurationManager& BackendConfigurationManager;
    IPreferences& GlobalPreferences;
    IPlayerIdProvider* PlayerIdProvider;
    const Enterprise::BackendSettings& BackendSettings;
    IAppTiming& AppTiming;
    PersistenceType EnabledTargets = PersistenceType::All;
    /// In place of the native store of the manager's own.
    IPreferences* LocalPreferencesOverride = nullptr;
};

/// What was wrong with the stored record when the game was launched.
struct RecordDamage {
    /// Whether the record was lost, and a new one begun; otherwise only `Fields` were set back to their defaults.
    bool IsWhole = true;
    /// Where the damaged copy is kept: a file, or a key of the record's store.
    std::string KeptAs;
    /// The keys of the fields that could not be read.
    std::vector<std::string> Fields;
};

/// The part of `PersistenceManager` that does not depend on the record type.
class PersistenceManagerBase : public Engine::Trackable {
public:
    /// The record is kept in this native store, under the user id.
    static constexpr const char* StoreName = "com.korvalen.enterprise.persistence";
    static constexpr const char* OnlyUserId = "0";

    /// Each tells whether the backend's record came from another device.
    Event<bool> OnBackendRestoreStateApplied;
    Event<bool> OnBackendRestoreStateCancel;

    ~PersistenceManagerBase() override;

    const std::string& CurrentUserId() const { return _currentUserId; }
    /// What was found wrong with the stored record at launch, which the player is to be told of; none when it was
    /// sound.
    const std::optional<RecordDamage>& Damage() const { return _damage; }

    /// Always writes the record to the device, and sends it to the backend too when `targets` say so.
    void Save(PersistenceType targets);
    bool IsSendingToBackend() const;

    /// `Backend` while the backend offers its own record; `Cloud` while the system has put a backed-up record into a
    /// fresh installation and the player has not said whether to keep it.
    PersistenceType GetValidPendingRestoreTypes() const;
    void ApplyRestore(PersistenceType type);
    /// The keys of the fields of the backend's pending record that could not be used, which a restore leaves as they
    /// are on the device.
    const std::vector<std::string>& RestoreLeftOut() const;
    /// Refusing a cloud restore starts a new record, unless `continueCurrentState` is set.
    void CancelRestore(PersistenceType type, bool continueCurrentState = false);

    void RegisterAndTriggerAdjustments(AdjustmentHandler adjust);

    /// Replaces the record by a new one, without saving it.
    void ResetCurrentUser();
    /// Erases everything stored and leaves no record: follow it with `ResetCurrentUser`.
    void ClearPrefs();

protected:
    using Record = std::shared_ptr<UserEntity>;

    PersistenceManagerBase(const UserEntityFormat& format, const PersistenceServices& services);

    const Record& CurrentRecord() const;
    const Record& BackendRecord() const;
    /// The backend's record as a restore would take it: with the device's own fields where it left some out.
    Record OfferedBackendRecord() const;
    Record CreateRecord() const;

    Event<Record> _onEntityCreated;
    Event<Record> _onEntityRestored;
    Event<Record> _onPreEntitySave;

private:
    void InitializeUserState();
    void PrepareCloudRestore();
    void MarkStoresInitialized();
    void LoadUser();
    Record ParseUserData(const std::string& text);
    std::string KeepDamagedCopy(const std::string& text);

    std::string StampAndSerialize();
    void SaveInternal(PersistenceType targets, SendingMode mode);
    void SendUserToBackend(std::string user, SendingMode mode);
    void SendUserToBackendWithoutDiskSave(SendingMode mode);
    void OnAppPause();
    void OnNewConfigurationDownload();

    bool WasRestoredFromCloud() const;
    void ApplyCloudRestore();
    void CancelCloudRestore(bool continueCurrentState);
    void ApplyBackendRestore();
    void CancelBackendRestore();

    UserEntityFormat _format;
    IAppTiming& _appTiming;
    IPreferences& _globalPreferences;
    std::unique_ptr<IPreferences> _ownPreferences;
    IPreferences& _preferences;
    PersistenceType _globalPersistenceType;
    std::unique_ptr<BackendStateManager> _backendStateManager;

    std::string _currentUserId;
    Record _userEntity;
    std::optional<RecordDamage> _damage;
    bool _cloudRestoreReady = false;
    DateTime _lastAutomaticBackendSendTimeUtc;
};

/// What a feature wants to hear of the record's life; any may be left out.
template <class T>
struct EntityEventHandlers {
    std::function<void(T&)> Created;
    std::function<void(T&)> Restored;
    /// The moment to copy live state into the record.
    std::function<void(T&)> PreSave;
};

/// Keeps the player's record, a `T`, on the device and in step with the backend. Main thread only.
template <class T>
class PersistenceManager : public PersistenceManagerBase {
public:
    explicit PersistenceManager(const PersistenceServices& services)
        : PersistenceManagerBase(UserEntityFormat::Of<T>(), services) {}

    /// A restore or a reset replaces the whole record, so ask for it each time.
    std::shared_ptr<T> UserEntity() const { return std::static_pointer_cast<T>(CurrentRecord()); }
    /// The record that the backend offers instead of ours, or none.
    std::shared_ptr<T> RestoredKvBackendUserEntity() const {
        return std::static_pointer_cast<T>(OfferedBackendRecord());
    }
    /// A fresh record that is neither stored nor made current.
    std::shared_ptr<T> CreateNewUserEntity() const { return std::static_pointer_cast<T>(CreateRecord()); }

    // Some platforms mirror the record in a cloud store, whose copy is offered when it passes the validation. This one
    // has no such store, so there is never a copy to look for, offer or remove.
    std::function<bool(const T&)> OnEntityDataValidation;
    std::shared_ptr<T> RestoredCloudUserEntity() const { return nullptr; }
    void CheckForCloudRestore() {}
    void DbgRemoveCurrentUserFromICloud(bool skipPauseAutosave) {}

    /// The handlers are called for as long as the returned subscription is kept.
    [[nodiscard]] std::unique_ptr<Engine::Trackable> RegisterEntityEvents(const EntityEventHandlers<T>& handlers) {
        auto subscription = std::make_unique<Engine::Trackable>();
        Subscribe(_onEntityCreated, *subscription, handlers.Created);
        Subscribe(_onEntityRestored, *subscription, handlers.Restored);
        Subscribe(_onPreEntitySave, *subscription, handlers.PreSave);
        return subscription;
    }

private:
    static void Subscribe(Event<Record>& event, const Trackable& subscription, std::function<void(T&)> handler) {
        if (handler) event.Add(&subscription, [handler](const Record& record) { handler(static_cast<T&>(*record)); });
    }
};

} // namespace Korvalen::Enterprise
