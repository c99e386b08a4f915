/*
 * Builds the activity in a start-up hook, filling its method table group by group, and attaches it
 * to the bridge once complete.
 */
#include "desktop/plugins/DesktopActivity.h"

#include "desktop/plugins/NativeMessages.h"
#include "engine/core/Application.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen::Desktop {
namespace {

const Engine::StartUpHook Hook(&DesktopActivity::Install, -100);

} // namespace

void DesktopActivity::Install() {
    AndroidPluginManager::Attach(std::make_shared<DesktopActivity>());
}

DesktopActivity::DesktopActivity() : NativeMethodTable("activity") {
    Answer("readyToReceiveMessages", &NativeMessages::OpenGate);
    AnswerApp();
    AnswerDevice();
    AnswerReporting();
    AnswerLoadingScreen();
    AnswerAds();
    AnswerStore();
    AnswerAccounts();
    // Already sends messages, such as `_SetVideoGalleryReady`, before the activity is attached.
    AnswerPromotions();
}

NativeMethodTable& DesktopActivity::AddService(const std::string& getter) {
    const auto service = std::make_shared<NativeMethodTable>(getter);
    // The returned reference relies on this shared pointer, since the local one ends with the
    // call.
    AnswerWith(getter, std::shared_ptr<NativeObject>(service));
    return *service;
}

} // namespace Korvalen::Desktop
