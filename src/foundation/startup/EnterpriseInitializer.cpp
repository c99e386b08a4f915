#include "foundation/startup/EnterpriseInitializer.h"

#include "engine/core/Application.h"
#include "foundation/logging/ExceptionHandler.h"
#include "foundation/logging/KvLog.h"
#include "platform/native/NativePlatformContext.h"

namespace Korvalen::Enterprise {
namespace {

const Engine::StartUpHook Hook(&EnterpriseInitializer::Init, -50);

} // namespace

void EnterpriseInitializer::Init() {
    KvLog::Init();
    ExceptionHandler::Init();
    KvLogSubscriber::Init();
    NativePlatformContext::InitExceptionHandling();
}

} // namespace Korvalen::Enterprise
