/*
 * Sends the player's records to the backend and acts on what comes back. A record goes from
 * SendUserToBackend into a queue whose front is in flight; PostSendUser decides whether it is
 * sent, waits or is dropped, and OnReply takes it off and starts the next. A rejection blocks
 * later records until a forcing one reaches the front. Reward packs take a second path, from a
 * successful reply through the adjuster to the registered handler, or into the preferences while
 * there is none.
 */
#include "backend/persistence/BackendStateManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/net/ThreadedHttpRequest.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/StringUtils.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/IPlayerIdProvider.h"

#include <fmt/ranges.h>

namespace Korvalen::Enterprise {
namespace {

constexpr TimeSpan SendTimeout = TimeSpan::FromTicks(2 * TimeSpan::TicksPerMinute);
constexpr int RejectedCode = 406;
constexpr int RejectedForRemoteDeviceCode = 409;

// Adjusted counts as plain here: after a rejection it is dropped just as Normal is, and only a
// forcing mode lifts the block.
bool IsForcing(SendingMode mode) {
    return mode != SendingMode::Normal && mode != SendingMode::Adjusted;
}

const char* QueryParameterOf(SendingMode mode) {
    switch (mode) {
    case SendingMode::Normal: return "";
    case SendingMode::ForcingOverwriteAsNew: return "&fOM=NEW";
    case SendingMode::ForcingOverwriteAsNewWithRemote: return "&fOM=MASTER";
    case SendingMode::ForcingOverwriteAsRestored:
    case SendingMode::ForcingOverwriteAsRestoredWithRemote: return "&fOM=RESTORED";
    case SendingMode::Adjusted: return "&fOM=ADJUSTED";
    }
    throw Engine::OutOfRangeError("sendingMode");
}

} // namespace

BackendStateManager::BackendStateManager(const UserEntityFormat& format, BackendSettings backendSettings,
                                         const BackendConfigurationManager& backendConfigurationManager,
                                         IPlayerIdProvider* playerIdProvider, IPreferences& globalPreferences)
    : _format(format), _backendSettings(std::move(backendSettings)),
      _backendConfigurationManager(backendConfigurationManager), _playerIdProvider(playerIdProvider),
      _userAgent(AppPlugin::UserAgentName()), _adjuster(globalPreferences) {
    if (_playerIdProvider) _playerIdProvider->OnPlayerIdUpdate.Add(this, &BackendStateManager::SendDelayedRequest);
}

void BackendStateManager::SendUserToBackend(std::string user, SendingMode mode) {
    if (!CanSend()) {
        // One slot, not a queue: each later record replaces the one that waits. Url stays empty,
        // because the player id that BuildUrl adds may not be known yet.
        _delayedRequestData = {.Mode = mode, .User = std::move(user)};
        return;
    }
    // An older record that is still waiting must not follow this one.
    _delayedRequestData.reset();
    _userStateUpdateQueue.push_back({BuildUrl(mode), mode, std::move(user)});
    PostSendUser();
}

bool BackendStateManager::CanSend() const {
    return _backendConfigurationManager.Ready() && (!_playerIdProvider || _playerIdProvider->IsPlayerIdResolved());
}

void BackendStateManager::SendDelayedRequest() {
    // The slot is emptied before the call, because SendUserToBackend fills it again if the
    // configuration is still not ready; emptying it afterwards would lose the record.
    if (const auto delayed = std::exchange(_delayedRequestData, std::nullopt))
        SendUserToBackend(delayed->User, delayed->Mode);
}

std::string BackendStateManager::BuildUrl(SendingMode mode) const {
    std::string url = _backendSettings.SignedUrl(_backendSettings.AppRestPath);
    const std::string playerId = _playerIdProvider ? _playerIdProvider->UniquePlayerId() : "";
    if (StringUtils::HasText(playerId)) url += "&rId=" + Engine::Http::Escape(playerId);
    return url + QueryParameterOf(mode);
}

// Runs after each push and after each finished request. A single entry is not yet in flight, so it
// is sent; with two, the second waits. With three, say A in flight, B waiting and C just added, B
// is erased and C waits in its place.
void BackendStateManager::PostSendUser() {
    auto& queue = _userStateUpdateQueue;
    if (IsForcing(queue.front().Mode)) _lastSendingRejected = false;

    if (_lastSendingRejected)
        queue.pop_front();
    else if (queue.size() == 1)
        SendAsync(queue.front());
    else if (queue.size() > 2)
        queue.erase(queue.begin() + 1);
}

Engine::Task<> BackendStateManager::SendAsync(UpdateQuery query) {
    UserEntityFormat::Reply reply;
    try {
        reply = co_await Exchange(std::move(query));
    } catch (const Engine::Error&) {
        // Being offline is normal, and the next save carries the same state. An unreadable reply counts as none.
    }
    // Runs after a failure too, with the empty reply: FinishStateSending must take the entry off
    // the queue, or every later record would wait behind it.
    OnReply(reply);
}

Engine::Task<UserEntityFormat::Reply> BackendStateManager::Exchange(UpdateQuery query) {
    const ThreadedHttpRequest request(query.Url, _userAgent, SendTimeout, Engine::ToBytes(query.User));
    const Engine::Bytes response = co_await request.StartCheckResponse();
    // The worker gets its own copies of the reader and the bytes, so it touches no member of this
    // main-thread object.
    co_return co_await Engine::RunOnWorker(
        [read = _format.ReadReply, response] { return read(Engine::AsText(response)); });
}

void BackendStateManager::OnReply(const UserEntityFormat::Reply& reply) {
    const int code = reply.ResponseCode;
    if (code == RejectedCode || code == RejectedForRemoteDeviceCode) {
        // Set before FinishStateSending, which posts the waiting record: a Normal one must meet
        // the flag and be dropped.
        _lastSendingRejected = true;
        TakeRestoreOffer(reply);
        _isFromRemoteDevice = _restoredUserEntity && code == RejectedForRemoteDeviceCode;
    }
    FinishStateSending();

    const bool succeeded = code >= 200 && code <= 299;
    if (!succeeded || !reply.Adjustment || !_adjuster.ApplyAdjustment(*reply.Adjustment)) return;
    // An adjustment that left nothing to pay, every pack refused, is still answered, so that it is not sent again.
    if (_adjuster.PendingAdjustments.empty())
        OnPendingAdjustmentsApplied.Raise();
    else
        ApplyPendingAdjustments();
}

void BackendStateManager::TakeRestoreOffer(const UserEntityFormat::Reply& reply) {
    ClearRestorePendingData();
    if (!reply.User) return;
    // A record that holds nothing of this game's would make a veteran a new player.
    if (reply.GameKeys.empty())
        return KvLog::Report.NotifyException(
            Engine::FormatError("The backend's record holds no field of this game, and is not offered"));

    std::vector<std::string> leftOut = reply.LeftOut;
    for (const std::string& field : _format.OutOfBounds(*reply.User)) {
        // Bounds are reported by field path, but fields are left out by whole key: "a.b" gives
        // "a", and a path without a dot stands for itself. A key that is already listed is not
        // added twice.
        std::string key = field.substr(0, field.find('.'));
        if (std::ranges::find(leftOut, key) == leftOut.end()) leftOut.push_back(std::move(key));
    }
    // With the game keys a and b, a record that lacks only a is still offered; one that lacks both
    // would restore nothing.
    if (std::ranges::all_of(reply.GameKeys,
                            [&](const std::string& key) { return std::ranges::find(leftOut, key) != leftOut.end(); }))
        return KvLog::Report.NotifyException(Engine::FormatError(
            "No field of the backend's record could be used ({}), and it is not offered", fmt::join(leftOut, ", ")));
    if (!leftOut.empty())
        KvLog::Report.NotifyException(Engine::FormatError(
            "The backend's record is offered without the fields that could not be used ({}): the device's own are kept",
            fmt::join(leftOut, ", ")));
    _restoredUserEntity = reply.User;
    _restoreLeftOut = std::move(leftOut);
}

void BackendStateManager::FinishStateSending() {
    _userStateUpdateQueue.pop_front();
    if (IsSending()) PostSendUser();
}

void BackendStateManager::ClearRestorePendingData() {
    _restoredUserEntity.reset();
    _restoreLeftOut.clear();
    _isFromRemoteDevice = false;
}

void BackendStateManager::RegisterAndTriggerAdjustments(AdjustmentHandler applyAdjustments) {
    _applyAdjustments = std::move(applyAdjustments);
    ApplyPendingAdjustments();
}

void BackendStateManager::ApplyPendingAdjustments() {
    if (!_applyAdjustments) return _adjuster.SavePendingAdjustments();
    if (_adjuster.PendingAdjustments.empty()) return;

    // Granting comes first: if the handler throws, the packs are still in the list. Only then is
    // the list emptied and saved empty, so that the next start does not load and grant them again.
    _applyAdjustments(_adjuster.PendingAdjustments);
    const std::string granted = Json::Serialize(std::exchange(_adjuster.PendingAdjustments, {}));
    _adjuster.SavePendingAdjustments();

    OnPendingAdjustmentsApplied.Raise();
    AdjustInfoRewardsAdjust::Create(granted).Post();
    AppPlugin::AdjustmentChanged();
}

} // namespace Korvalen::Enterprise
