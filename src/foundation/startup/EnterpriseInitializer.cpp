/*
 * Sets up crash reporting from a start-up hook: first the link to the engine's log, then the
 * handler of its exceptions, then the subscriber whose failures travel through that log, and last
 * the native side.
 */
#include "foundation/startup/EnterpriseInitializer.h"

#include "engine/core/Application.h"
#include "foundation/localization/LocalizationLogger.h"
#include "foundation/logging/ExceptionHandler.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/BuildConfig.h"
#include "platform/native/NativePlatformContext.h"

namespace Korvalen::Enterprise {
namespace {

const Engine::StartUpHook Hook(&EnterpriseInitializer::Init, -50);

void WarnOfMissingTexts(LocalizationLogger::Level level, std::string_view tag, std::string_view message) {
    // Levels below warning are dropped. A warning is not dispatched as a failure, since the
    // exception handler ignores entries of other levels.
    if (level >= LocalizationLogger::Level::Warning) Engine::Log::Warning(fmt::format("{}: {}", tag, message));
}

} // namespace

void EnterpriseInitializer::Init() {
    KvLog::Init();
    ExceptionHandler::Init();
    KvLogSubscriber::Init();
    NativePlatformContext::InitExceptionHandling();
    if (BuildConfig::IsDevel) LocalizationLogger::Logger() = &WarnOfMissingTexts;
}

} // namespace Korvalen::Enterprise
