/*
 * Gives the game one place to reach the native plugins, with a static slot for each plugin type.
 * An accessor returns a reference to its slot, so the same call serves to read a plugin and to
 * assign one. `Init` has to come before any use of a slot that nobody has assigned by hand. The
 * plugin types are only declared here, which keeps their headers out of the files that include
 * this one.
 */
#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Static.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

class IGridPlugin;
class IAdPlugin;
class IBigQueryPlugin;
class IAntiAddictionPlugin;
class IVideoAdPlugin;
class IDialogsPlugin;
class IStorePlugin;
class INetworkPlugin;
// A concrete class, like the local notification and permission plugins: a substitute for one of
// these has to be of that class or derive from it.
class DeepLinkPlugin;
class LocalNotificationPlugin;
class IVideoGalleryPlugin;
class IGameCenterPlugin;
class PermissionPlugin;
class IUserSupportPlugin;
class IDisplayObstructionsPlugin;
class IICloudPlugin;
class ICrossPromoPlugin;
class INewsPlugin;
class IEmailPlugin;
class ICompliancePlugin;
class ILoadingScreenPlugin;
class IRestorePlugin;

/// The registry of native plugins: `NativePlatformContext::AdPlugin()->AdsEnabled()`. Each is unset until `Init`, and
/// a test may assign its own. Include the plugin's header from plugins/ to call it.
class NativePlatformContext {
public:
    /// Creates the plugins and their scene objects. Later calls do nothing.
    static void Init();
    // Reads no slot itself; it only forwards to the exception handling plugin's static set-up.
    static void InitExceptionHandling();
    /// The native side holds its messages back until this is called, once every plugin event has its subscribers.
    static void StartSendingMessages();

    // The reference matters: `GridPlugin() = &other` changes what later `GridPlugin()` calls
    // yield, as they all reach the same slot.
    static Dep<IGridPlugin>& GridPlugin() { return Slot<IGridPlugin>(); }
    static Dep<IAdPlugin>& AdPlugin() { return Slot<IAdPlugin>(); }
    static Dep<IBigQueryPlugin>& BigQueryPlugin() { return Slot<IBigQueryPlugin>(); }
    static Dep<IAntiAddictionPlugin>& AntiAddictionPlugin() { return Slot<IAntiAddictionPlugin>(); }
    static Dep<IVideoAdPlugin>& VideoAdPlugin() { return Slot<IVideoAdPlugin>(); }
    static Dep<IDialogsPlugin>& DialogsPlugin() { return Slot<IDialogsPlugin>(); }
    static Dep<IStorePlugin>& StorePlugin() { return Slot<IStorePlugin>(); }
    static Dep<INetworkPlugin>& NetworkPlugin() { return Slot<INetworkPlugin>(); }
    // The qualified name is needed because inside this class `DeepLinkPlugin` means the accessor,
    // not the plugin class. The same holds for the local notification and permission accessors.
    static Dep<Enterprise::DeepLinkPlugin>& DeepLinkPlugin() { return Slot<Enterprise::DeepLinkPlugin>(); }
    static Dep<Enterprise::LocalNotificationPlugin>& LocalNotificationPlugin() {
        return Slot<Enterprise::LocalNotificationPlugin>();
    }
    static Dep<IVideoGalleryPlugin>& VideoGalleryPlugin() { return Slot<IVideoGalleryPlugin>(); }
    static Dep<IGameCenterPlugin>& GameCenterPlugin() { return Slot<IGameCenterPlugin>(); }
    static Dep<Enterprise::PermissionPlugin>& PermissionPlugin() { return Slot<Enterprise::PermissionPlugin>(); }
    static Dep<IUserSupportPlugin>& UserSupportPlugin() { return Slot<IUserSupportPlugin>(); }
    static Dep<IDisplayObstructionsPlugin>& DisplayObstructionsPlugin() { return Slot<IDisplayObstructionsPlugin>(); }
    static Dep<IICloudPlugin>& ICloudPlugin() { return Slot<IICloudPlugin>(); }
    static Dep<ICrossPromoPlugin>& CrossPromoPlugin() { return Slot<ICrossPromoPlugin>(); }
    static Dep<INewsPlugin>& NewsPlugin() { return Slot<INewsPlugin>(); }
    static Dep<IEmailPlugin>& EmailPlugin() { return Slot<IEmailPlugin>(); }
    static Dep<ICompliancePlugin>& CompliancePlugin() { return Slot<ICompliancePlugin>(); }
    static Dep<ILoadingScreenPlugin>& LoadingScreenPlugin() { return Slot<ILoadingScreenPlugin>(); }
    static Dep<IRestorePlugin>& RestorePlugin() { return Slot<IRestorePlugin>(); }

private:
    // The type is the only key to the static object, so each accessor must use a plugin type of
    // its own; two accessors with the same type would share one slot.
    template <class Plugin>
    static Dep<Plugin>& Slot() {
        return Engine::Static<Dep<Plugin>>();
    }
};

} // namespace Korvalen::Enterprise
