#pragma once

#include "backend/config/BackendSettings.h"
#include "backend/persistence/UserEntityFormat.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <deque>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class IPlayerIdProvider;

/// Why a record is sent. The forcing modes carry the player's answer to a restore offer and overwrite the backend's.
enum class SendingMode {
    Normal,
    ForcingOverwriteAsNew,
    ForcingOverwriteAsNewWithRemote,
    ForcingOverwriteAsRestored,
    ForcingOverwriteAsRestoredWithRemote,
    Adjusted,
};

/// Sends the player's record to the backend, one signed request at a time and never twice, and acts on the replies: a
/// success may bring an adjustment, a rejection the backend's own record. Main thread only.
class BackendStateManager : public Engine::Trackable {
public:
    Event<> OnPendingAdjustmentsApplied;

    BackendStateManager(const UserEntityFormat& format, BackendSettings backendSettings,
                        const BackendConfigurationManager& backendConfigurationManager,
                        IPlayerIdProvider* playerIdProvider, IPreferences& globalPreferences);

    /// Only the newest record waits behind the one in flight. After a rejection, only a forcing one goes out.
    void SendUserToBackend(std::string user, SendingMode mode);
    bool IsSending() const { return !_userStateUpdateQueue.empty(); }

    /// The backend's record while a restore is pending, and whether it belongs to another device's player id.
    const std::shared_ptr<UserEntity>& RestoredUserEntity() const { return _restoredUserEntity; }
    /// The keys of the pending record's fields that could not be used: a restore keeps the device's own for them.
    const std::vector<std::string>& RestoreLeftOut() const { return _restoreLeftOut; }
    bool IsFromRemoteDevice() const { return _isFromRemoteDevice; }
    void ClearRestorePendingData();

    /// Sets who grants reward packs, and hands over those that have been waiting.
    void RegisterAndTriggerAdjustments(AdjustmentHandler applyAdjustments);

private:
    struct UpdateQuery {
        std::string Url;
        SendingMode Mode = SendingMode::Normal;
        std::string User;
    };

    bool CanSend() const;
    std::string BuildUrl(SendingMode mode) const;
    void SendDelayedRequest();
    void PostSendUser();
    Engine::Task<> SendAsync(UpdateQuery query);
    Engine::Task<UserEntityFormat::Reply> Exchange(UpdateQuery query);
    void OnReply(const UserEntityFormat::Reply& reply);
    void TakeRestoreOffer(const UserEntityFormat::Reply& reply);
    void FinishStateSending();
    void ApplyPendingAdjustments();

    UserEntityFormat _format;
    BackendSettings _backendSettings;
    const BackendConfigurationManager& _backendConfigurationManager;
    IPlayerIdProvider* _playerIdProvider;
    std::string _userAgent;

    Adjuster _adjuster;
    AdjustmentHandler _applyAdjustments;

    /// The front is in flight.
    std::deque<UpdateQuery> _userStateUpdateQueue;
    /// What was to be sent before the configuration or the player id was known.
    std::optional<UpdateQuery> _delayedRequestData;
    bool _lastSendingRejected = false;
    std::shared_ptr<UserEntity> _restoredUserEntity;
    std::vector<std::string> _restoreLeftOut;
    bool _isFromRemoteDevice = false;
};

} // namespace Korvalen::Enterprise
