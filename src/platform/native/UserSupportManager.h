#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

#include <optional>
#include <string>

namespace Korvalen::Enterprise {

class IUserSupportPlugin;

/// The native help centre, and the message that the support team may have left for the player.
class UserSupportManager : public Engine::Trackable {
public:
    Event<bool> OnSupportMessagePending;

    explicit UserSupportManager(IUserSupportPlugin& plugin);

    bool IsMessagePending();
    void ShowCenter(const std::string& currentScreenId);
    void ShowPendingMessage();

private:
    void PendingMessageChanged(bool pending);

    IUserSupportPlugin& _plugin;
    std::optional<bool> _isMessagePendingCached;
};

} // namespace Korvalen::Enterprise
