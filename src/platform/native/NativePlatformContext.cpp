/*
 * Creates the native plugins once and enters them in the context's slots. Two of them are plain
 * static objects; the others are components on two scene objects below a common root. `Init` fills
 * the slots first and initializes the store last. `StartSendingMessages` is a separate step, so
 * that subscribers can be added in between.
 */
#include "platform/native/NativePlatformContext.h"

#include "engine/scene/Scenes.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/AnalyticsPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/native/plugins/CompliancePlugins.h"
#include "platform/native/plugins/CrashReporting.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "platform/native/plugins/EmailPlugin.h"
#include "platform/native/plugins/GameCenterPlugin.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/native/plugins/StorePlugin.h"
#include "platform/native/plugins/UserSupportPlugin.h"

namespace Korvalen::Enterprise {
namespace {

// These plugins are held by value and not added to a scene object, so `NativePlugin::Deliver` does
// not reach them. Static storage keeps the pointers in their slots valid after `Init` returns.
struct PlainPlugins {
    BigQueryPlugin BigQuery;
    RestorePlugin Restore;
    bool Inited = false;
};

/// Receives the one message that is meant for the static `AppPlugin`.
class AppPluginBinding : public NativePlugin {
public:
    // The handler is a static function, so this component needs no slot; it only has to sit on the
    // host, where `Deliver` searches for handlers.
    AppPluginBinding() { Handle("_OnInstalledAppsChanged", &AppPlugin::NotifyInstalledAppsChanged); }
};

template <class Plugin>
Plugin* Add(const Ref<Engine::SceneObject>& host) {
    return host->AddComponent<Plugin>().Get();
}

// All these plugins share one host and so one address. `Deliver` stops at the first plugin that
// handles a method, so no two plugins on this host may register the same method name.
void AddPlugins(const Ref<Engine::SceneObject>& host) {
    using Context = NativePlatformContext;
    Context::GridPlugin() = Add<GridPlugin>(host);
    Context::DialogsPlugin() = Add<DialogsPlugin>(host);
    Context::AdPlugin() = Add<AdPlugin>(host);
    Context::LocalNotificationPlugin() = Add<LocalNotificationPlugin>(host);
    Context::VideoAdPlugin() = Add<VideoAdPlugin>(host);
    Context::VideoGalleryPlugin() = Add<VideoGalleryPlugin>(host);
    Context::GameCenterPlugin() = Add<GameCenterPlugin>(host);
    Context::PermissionPlugin() = Add<PermissionPlugin>(host);
    Context::UserSupportPlugin() = Add<UserSupportPlugin>(host);
    Context::AntiAddictionPlugin() = Add<AntiAddictionPlugin>(host);
    Context::DisplayObstructionsPlugin() = Add<DisplayObstructionsPlugin>(host);
    Context::ICloudPlugin() = Add<ICloudPlugin>(host);
    Context::EmailPlugin() = Add<EmailPlugin>(host);
    Context::CompliancePlugin() = Add<CompliancePlugin>(host);
    Context::LoadingScreenPlugin() = Add<LoadingScreenPlugin>(host);
    Context::StorePlugin() = Add<StorePlugin>(host);
    Context::NetworkPlugin() = Add<NetworkPlugin>(host);
    Context::DeepLinkPlugin() = Add<DeepLinkPlugin>(host);
    Context::CrossPromoPlugin() = Add<CrossPromoPlugin>(host);
    Add<AppPluginBinding>(host);
}

} // namespace

void NativePlatformContext::Init() {
    auto& plain = Engine::Static<PlainPlugins>();
    // The flag is set as it is read, before anything is built, so a second or nested call returns
    // at once and leaves assigned slots alone.
    if (std::exchange(plain.Inited, true)) return;
    BigQueryPlugin() = &plain.BigQuery;
    RestorePlugin() = &plain.Restore;

    // The native side addresses its messages to these names.
    const auto root = Engine::SceneObject::Create("NativePlatformBinding");
    // Both plugin objects are created below this root, so it is the only one marked.
    Engine::Scenes::SurviveLoads(*root);
    const auto host = Engine::SceneObject::Create(NativePlugin::NativeInterface, &root->GetTransform());
    AddPlugins(host);
    // The news plugin sits on an object of its own, so its messages carry a different object name
    // from those of the shared host.
    NewsPlugin() = Add<Enterprise::NewsPlugin>(Engine::SceneObject::Create("PromoNewsPlugin", &root->GetTransform()));

    // By now every slot is filled, so start-up code that looks up another plugin finds it.
    host->GetComponent<Enterprise::StorePlugin>()->Initialize();
}

void NativePlatformContext::InitExceptionHandling() {
    ExceptionHandlingPlugin::InitStackTraceParsing();
}

void NativePlatformContext::StartSendingMessages() {
    AndroidPluginManager::Instance().ActivityCall("readyToReceiveMessages");
}

} // namespace Korvalen::Enterprise
