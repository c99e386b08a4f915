/*
 * Turns native sign-in and sign-out messages into one bool event and caches whether the service
 * exists.
 */
#include "platform/native/plugins/GameCenterPlugin.h"

namespace Korvalen::Enterprise {

GameCenterPlugin::GameCenterPlugin() : NativePlugin("getGameCenter") {
    Handle("_OnSignIn", [this](const std::string&) { OnSigninStatusChanged.Raise(true); });
    Handle("_OnSignOut", [this](const std::string&) { OnSigninStatusChanged.Raise(false); });
}

bool GameCenterPlugin::Available() {
    // Asked once; later calls reuse the answer, even a false one.
    if (!_available) _available = Authentication<bool>("isAvailable");
    return *_available;
}

} // namespace Korvalen::Enterprise
