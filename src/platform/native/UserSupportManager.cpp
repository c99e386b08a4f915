/*
 * Remembers whether a support message is waiting, from the plugin's change event or from a query
 * when nothing is cached. Opening the centre or the message forgets the answer.
 */
#include "platform/native/UserSupportManager.h"

#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/plugins/UserSupportPlugin.h"

namespace Korvalen::Enterprise {

UserSupportManager::UserSupportManager(IUserSupportPlugin& plugin) : _plugin(plugin) {
    _plugin.OnUserSupportMessagePendingChange.Add(this, &UserSupportManager::PendingMessageChanged);
}

bool UserSupportManager::IsMessagePending() {
    // A false answer is cached as well, until an event or a reset replaces it.
    if (!_isMessagePendingCached) _isMessagePendingCached = _plugin.IsMessagePending() && _plugin.IsAvailable();
    return *_isMessagePendingCached;
}

void UserSupportManager::ShowCenter(const std::string& currentScreenId) {
    AppFeaturesSupportClick::Create(currentScreenId).Post();
    // Reset before the plugin call, so that a change reported during it is not wiped.
    _isMessagePendingCached.reset();
    _plugin.ShowCenter();
}

void UserSupportManager::ShowPendingMessage() {
    _isMessagePendingCached.reset();
    _plugin.ShowPendingMessage();
}

void UserSupportManager::PendingMessageChanged(bool pending) {
    _isMessagePendingCached = pending;
    OnSupportMessagePending.Raise(pending);
}

} // namespace Korvalen::Enterprise
