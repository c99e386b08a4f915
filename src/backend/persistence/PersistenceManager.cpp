/*
 * Loads, saves and restores the player's record, choosing between the one on the device, one that
 * a system backup brought back and one that the backend offers. Construction reads the stored text
 * into `_userEntity`; a save stamps that record, serializes it once, writes the text to the
 * record's store and may hand the same text to the backend. Flags in the record's store and the
 * global one decide whether a cloud restore is pending. An answer to a backend offer clears the
 * offer first and then saves with a mode that forces an overwrite.
 */
#include "backend/persistence/PersistenceManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/BackendStateManager.h"
#include "backend/persistence/Preferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredJson.h"
#include "backend/timing/AppTiming.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/logging/KvLog.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/AppPlugin.h"

#include <fmt/ranges.h>

namespace Korvalen::Enterprise {
namespace {

using RestoreType = UserStateRestore::RestoreTypeEnum;

// Existing installations hold data under these names, so a renamed key no longer finds what was
// stored.
constexpr const char* CurrentUserIdKey = "PersistenceManager::CurrentUserId";
constexpr const char* AvailableUserIdsKey = "PersistenceManager::AvailableUserIds";
constexpr const char* UnreadableRecordPrefix = "PersistenceManager::UnreadableRecord::";
/// Set in both stores. The system backs up only the record's store, so finding it in that one alone reveals a restore.
constexpr const char* OldStoreStateKey = "PersistenceManager::OldStoreState";
// Outlives the player's answer: `ClearPrefs` is what removes it here. While it is set, a backend
// offer is not shown as pending and is turned down at the next send.
constexpr const char* RestoredFromCloudKey = "PersistenceManager::RestoredAutomaticallyFromCloud";

constexpr TimeSpan AutomaticBackendSendCooldown = TimeSpan::FromTicks(10 * TimeSpan::TicksPerMinute);

void ReportRestore(RestoreType type, const UserEntity& record) {
    UserStateRestore::Create(type, record.FirstCreatedTimestamp).Post();
}

} // namespace

// `_preferences` refers to the store owned by `_ownPreferences`, which must therefore be declared,
// and so initialized, before it. The record is loaded ahead of the subscriptions, so that a pause
// or a new configuration finds one to save.
PersistenceManagerBase::PersistenceManagerBase(const UserEntityFormat& format, const PersistenceServices& services)
    : _format(format), _appTiming(services.AppTiming), _globalPreferences(services.GlobalPreferences),
      _ownPreferences(services.LocalPreferencesOverride ? nullptr : std::make_unique<Preferences>(StoreName)),
      _preferences(_ownPreferences ? *_ownPreferences : *services.LocalPreferencesOverride),
      _globalPersistenceType(services.EnabledTargets),
      _backendStateManager(std::make_unique<BackendStateManager>(format, services.BackendSettings,
                                                                 services.BackendConfigurationManager,
                                                                 services.PlayerIdProvider, _globalPreferences)) {
    InitializeUserState();
    LifecycleEventHandler::RegisterOnPause(this, &PersistenceManagerBase::OnAppPause);
    services.BackendConfigurationManager.OnNewConfigurationDownload.Add(
        this, &PersistenceManagerBase::OnNewConfigurationDownload);
    _backendStateManager->OnPendingAdjustmentsApplied.Add(
        this, [this] { SendUserToBackendWithoutDiskSave(SendingMode::Adjusted); });
}

PersistenceManagerBase::~PersistenceManagerBase() = default;

void PersistenceManagerBase::InitializeUserState() {
    if (HasFlag(_globalPersistenceType, PersistenceType::Cloud)) PrepareCloudRestore();

    // The store's layout allows for several save slots; the game has one.
    _currentUserId = OnlyUserId;
    _preferences.Set(CurrentUserIdKey, _currentUserId);
    StoredJson::Store(_preferences, AvailableUserIdsKey, std::vector{_currentUserId});
    _preferences.Save();
    LoadUser();
}

// The global flag alone settles a known installation. With neither flag set the installation is
// fresh, and both are written. With just the record's flag set, a backup was put back: the restore
// becomes pending and the global flag stays unset, so the question comes up again at each launch
// until the player answers.
void PersistenceManagerBase::PrepareCloudRestore() {
    if (_globalPreferences.GetBool(OldStoreStateKey)) return;
    _cloudRestoreReady = _preferences.GetBool(OldStoreStateKey);
    if (!_cloudRestoreReady) return MarkStoresInitialized();
    _globalPreferences.Set(RestoredFromCloudKey, true);
    _globalPreferences.Save();
}

void PersistenceManagerBase::MarkStoresInitialized() {
    _globalPreferences.Set(OldStoreStateKey, true);
    _preferences.Set(OldStoreStateKey, true);
    _globalPreferences.Save();
    _preferences.Save();
}

// Leaves a current record in every case: a readable one raises the restored event, while a missing
// or unreadable one is replaced through `ResetCurrentUser`, which raises the created event
// instead. Damage to the whole store is noted first, and damage found in the record itself then
// replaces that note.
void PersistenceManagerBase::LoadUser() {
    _damage.reset();
    if (const auto damagedStore = Engine::KeyValueStore::DamagedCopy()) _damage = RecordDamage{.KeptAs = *damagedStore};
    // A fresh installation has no record; one that is stored but blank is damaged.
    _userEntity = _preferences.HasKey(_currentUserId) ? ParseUserData(_preferences.GetString(_currentUserId)) : nullptr;
    if (_userEntity)
        _onEntityRestored.Raise(_userEntity);
    else
        ResetCurrentUser();
}

// Has three outcomes. A sound record is returned as it is; one with some bad fields is returned
// mended, with `_damage` naming them; anything worse gives null, on which `LoadUser` begins a new
// record. In both bad cases the original text is copied aside first, because the next save writes
// over it under the same user id.
auto PersistenceManagerBase::ParseUserData(const std::string& text) -> Record {
    try {
        if (!StringUtils::HasText(text)) throw Engine::FormatError("The record is blank");
        // Has to exist before `Read`, as it gathers the fields that could not be read, which are
        // asked for below.
        const Json::FieldTolerance tolerance;
        Record record = _format.Read(text);
        if (!record || Json::ReadOutside<Json::Value>(text, "The player record").Written() == 0)
            throw Engine::FormatError("The record holds nothing: {}...", Outside::Shown(text));
        std::vector<std::string> badFields = tolerance.BadFields();
        // Fields that were read but then corrected count as damage too, and join the same list.
        std::ranges::copy(_format.Mend(*record), std::back_inserter(badFields));
        // A field set back is one of the record's own; a record of none of them would read as a new player, and its
        // progress as nothing.
        if (badFields.empty() && !_format.HoldsOwnKey(text))
            throw Engine::FormatError("The record holds none of its keys: {}...", Outside::Shown(text));
        if (!badFields.empty()) {
            SavedDataDamage::NoteUntold(SavedDataDamage::Setback::Part);
            const std::string keptAs = KeepDamagedCopy(text);
            KvLog::Report.NotifyException(Engine::FormatError(
                "Fields of the player record could not be used and were set back ({}); the record was kept under "
                "\"{}\"",
                fmt::join(badFields, ", "), keptAs));
            _damage = RecordDamage{.IsWhole = false, .KeptAs = keptAs, .Fields = std::move(badFields)};
        }
        return record;
    } catch (const Engine::Error& cause) {
        SavedDataDamage::NoteUntold(SavedDataDamage::Setback::Whole);
        const std::string keptAs = KeepDamagedCopy(text);
        _damage = RecordDamage{.KeptAs = keptAs};
        KvLog::Report.NotifyException(
            Engine::FormatError("The player record is unreadable and was kept under \"{}\": {}", keptAs, cause.what()));
        return nullptr;
    }
}

// Saves at once, so that the copy is stored before a later save replaces the record. The same text
// always gives the same key, so meeting it again adds no second copy.
std::string PersistenceManagerBase::KeepDamagedCopy(const std::string& text) {
    // Named by its digest, so that a second mishap cannot overwrite the first one's copy.
    const std::string backupKey = UnreadableRecordPrefix + CryptoUtils::Sha1(text);
    _preferences.Set(backupKey, text);
    _preferences.Save();
    return backupKey;
}

// The created handlers also run for a record from `CreateNewUserEntity`, which is not made
// current. They should work on the record they are given, not on the manager's.
auto PersistenceManagerBase::CreateRecord() const -> Record {
    const Record record = _format.Create();
    record->FirstCreatedTimestamp = TimeUtils::CurrentTimeMillis();
    record->LastSaveTimestamp = record->FirstCreatedTimestamp;
    _onEntityCreated.Raise(record);
    return record;
}

// Requires a record; there is none between `ClearPrefs` and `ResetCurrentUser`.
auto PersistenceManagerBase::CurrentRecord() const -> const Record& {
    Need(_userEntity);
    return _userEntity;
}

auto PersistenceManagerBase::BackendRecord() const -> const Record& {
    return _backendStateManager->RestoredUserEntity();
}

// Hands out the backend's record itself when nothing was left out of it. Otherwise the left-out
// fields come from the current record, which must then exist.
auto PersistenceManagerBase::OfferedBackendRecord() const -> Record {
    const Record& offered = BackendRecord();
    if (!offered || RestoreLeftOut().empty()) return offered;
    return _format.WithFieldsOf(*offered, *CurrentRecord(), RestoreLeftOut());
}

const std::vector<std::string>& PersistenceManagerBase::RestoreLeftOut() const {
    return _backendStateManager->RestoreLeftOut();
}

void PersistenceManagerBase::ResetCurrentUser() {
    _userEntity = CreateRecord();
}

// Without the two global flags, the next launch looks like a fresh installation. Dropping the
// record also keeps `OnAppPause` from writing the erased progress back.
void PersistenceManagerBase::ClearPrefs() {
    _preferences.Clear();
    _globalPreferences.Remove(OldStoreStateKey);
    _globalPreferences.Remove(RestoredFromCloudKey);
    _userEntity.reset();
}

void PersistenceManagerBase::Save(PersistenceType targets) {
    SaveInternal(targets, SendingMode::Normal);
}

// The handlers run before the stamps are set, so what they copy into the record is part of the
// text and cannot override the stamps. The local pointer keeps the record alive even if a handler
// replaces the current one.
std::string PersistenceManagerBase::StampAndSerialize() {
    const Record record = CurrentRecord();
    _onPreEntitySave.Raise(record);
    record->LastSaveTimestamp = TimeUtils::CurrentTimeMillis();
    record->MinutesSpentInApp = _appTiming.ActiveDuration().Minutes();
    return _format.Write(*record);
}

// The device is written before the backend is involved, so a failed send does not cost the local
// save. The backend must be both asked for and enabled: `Save` with `Disk | Cloud` stays on the
// device.
void PersistenceManagerBase::SaveInternal(PersistenceType targets, SendingMode mode) {
    std::string text = StampAndSerialize();
    _preferences.Set(_currentUserId, text);
    _preferences.Save();
    if (HasFlag(targets & _globalPersistenceType, PersistenceType::Backend)) SendUserToBackend(std::move(text), mode);
}

// In the first case `user` is dropped. `CancelBackendRestore` saves again and comes back here with
// a newly serialized text and a forcing mode; that second pass takes the other branch because the
// offer has been cleared by then.
void PersistenceManagerBase::SendUserToBackend(std::string user, SendingMode mode) {
    // The player has already decided on a restored record, and is not asked again about the backend's.
    if (WasRestoredFromCloud() && BackendRecord())
        CancelBackendRestore();
    else if (HasFlag(_globalPersistenceType, PersistenceType::Backend))
        _backendStateManager->SendUserToBackend(std::move(user), mode);
}

// Still runs the pre-save handlers and moves `LastSaveTimestamp` in the current record, although
// the device's copy keeps the old one.
void PersistenceManagerBase::SendUserToBackendWithoutDiskSave(SendingMode mode) {
    SendUserToBackend(StampAndSerialize(), mode);
}

bool PersistenceManagerBase::IsSendingToBackend() const {
    return _backendStateManager->IsSending();
}

void PersistenceManagerBase::RegisterAndTriggerAdjustments(AdjustmentHandler adjust) {
    _backendStateManager->RegisterAndTriggerAdjustments(std::move(adjust));
}

void PersistenceManagerBase::OnAppPause() {
    if (_userEntity) Save(PersistenceType::Disk | PersistenceType::Cloud);
}

void PersistenceManagerBase::OnNewConfigurationDownload() {
    const DateTime now = TimeUtils::UtcNow();
    // With a send at 12:00:00, a download at 12:10:00 is still skipped and one at 12:10:01 goes
    // through. The time is noted before sending, so a failed attempt uses up the cooldown as well.
    if (now <= _lastAutomaticBackendSendTimeUtc + AutomaticBackendSendCooldown) return;
    _lastAutomaticBackendSendTimeUtc = now;
    SendUserToBackendWithoutDiskSave(SendingMode::Normal);
}

bool PersistenceManagerBase::WasRestoredFromCloud() const {
    return _globalPreferences.GetBool(RestoredFromCloudKey);
}

PersistenceType PersistenceManagerBase::GetValidPendingRestoreTypes() const {
    PersistenceType pending = PersistenceType::None;
    if (_cloudRestoreReady) pending |= PersistenceType::Cloud;
    if (BackendRecord() && !WasRestoredFromCloud()) pending |= PersistenceType::Backend;
    return pending;
}

// Compares for equality, so pass one type at a time: a combination of flags does nothing. A
// backend restore without an offer is ignored.
void PersistenceManagerBase::ApplyRestore(PersistenceType type) {
    if (type == PersistenceType::Backend && BackendRecord()) ApplyBackendRestore();
    if (type == PersistenceType::Cloud) ApplyCloudRestore();
}

void PersistenceManagerBase::CancelRestore(PersistenceType type, bool continueCurrentState) {
    if (type == PersistenceType::Backend && BackendRecord()) CancelBackendRestore();
    if (type == PersistenceType::Cloud) CancelCloudRestore(continueCurrentState);
}

// The backed-up record was already loaded as the current one at start-up, so accepting it just
// ends the pending state and marks both stores.
void PersistenceManagerBase::ApplyCloudRestore() {
    _cloudRestoreReady = false;
    MarkStoresInitialized();
    ReportRestore(RestoreType::RestoredCloud, *CurrentRecord());
}

void PersistenceManagerBase::CancelCloudRestore(bool continueCurrentState) {
    // Held here because `LoadUser` may replace the current record, and the report needs the
    // creation time of the refused one.
    const Record refused = CurrentRecord();
    _cloudRestoreReady = false;
    if (!continueCurrentState) {
        _preferences.Clear();
        LoadUser();
    }
    // Has to follow the clearing, which also erased the flag in the record's store.
    MarkStoresInitialized();
    ReportRestore(RestoreType::NewCloud, *refused);
}

// Takes the origin and the offered record before the pending data is cleared, as both come from
// the backend's state. The save then writes the restored record to the device and, where the
// backend is enabled, sends it back in the mode for a restored one.
void PersistenceManagerBase::ApplyBackendRestore() {
    const bool isRemote = _backendStateManager->IsFromRemoteDevice();
    _userEntity = OfferedBackendRecord();
    _onEntityRestored.Raise(_userEntity);
    OnBackendRestoreStateApplied.Raise(isRemote);
    ReportRestore(isRemote ? RestoreType::RestoredRemote : RestoreType::Restored, *_userEntity);

    _backendStateManager->ClearRestorePendingData();
    SaveInternal(PersistenceType::Backend, SendingMode::ForcingOverwriteAsRestored);
    _globalPreferences.Save();
    AppPlugin::UserStateRestored();
}

// Needs a pending offer, which the callers check, as the report reads the refused record. The
// offer must be cleared before the save: after a cloud restore, `SendUserToBackend` would
// otherwise find it again and call back here without end.
void PersistenceManagerBase::CancelBackendRestore() {
    const bool isRemote = _backendStateManager->IsFromRemoteDevice();
    ReportRestore(isRemote ? RestoreType::NewRemote : RestoreType::New, *BackendRecord());
    OnBackendRestoreStateCancel.Raise(isRemote);

    _backendStateManager->ClearRestorePendingData();
    SaveInternal(PersistenceType::Backend,
                 isRemote ? SendingMode::ForcingOverwriteAsNewWithRemote : SendingMode::ForcingOverwriteAsNew);
}

} // namespace Korvalen::Enterprise
