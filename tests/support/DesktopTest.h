#pragma once

#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "platform/native/NativePlatformContext.h"
#include "support/EngineTest.h"

namespace Korvalen {

/// An engine with the desktop's side of the bridge and the plugin registry. Native messages are held back until the
/// test calls `NativePlatformContext::StartSendingMessages`, and exceptions are not forwarded to the crash reporter.
class DesktopTest : public EngineTest {
protected:
    DesktopTest() { InstallPlugins(); }

    void Relaunch() {
        Restart();
        InstallPlugins();
    }

private:
    static void InstallPlugins() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
    }
};

} // namespace Korvalen
