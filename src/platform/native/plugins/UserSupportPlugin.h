/*
 * Puts the native help centre behind an interface the game can call. Nothing is stored here:
 * availability and pending messages are asked of the native side on each call, and a change in
 * pending messages arrives as a bool event.
 */
#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// The native help centre. The game uses `UserSupportManager`.
class IUserSupportPlugin {
public:
    Event<bool> OnUserSupportMessagePendingChange;

    virtual ~IUserSupportPlugin() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsMessagePending() const = 0;
    virtual void ShowCenter() = 0;
    virtual void ShowPendingMessage() = 0;
};

class UserSupportPlugin : public NativePlugin, public IUserSupportPlugin {
public:
    UserSupportPlugin() : NativePlugin("getUserSupportBinding") {
        Relay("_OnUserSupportMessagePendingChange", OnUserSupportMessagePendingChange);
    }

    bool IsAvailable() const override { return Call<bool>("isAvailable"); }
    // Gives the state now, where the event tells only of changes.
    bool IsMessagePending() const override { return Call<bool>("isMessagePending"); }
    void ShowCenter() override { Call("showCenter"); }
    void ShowPendingMessage() override { Call("showPendingMessage"); }
};

} // namespace Korvalen::Enterprise
