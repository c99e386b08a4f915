/*
 * Runs the closing step of start-up. Entering lifts the block on all state machines and asks the
 * loading-screen plugin for its dialog. The plugin's closed event only sets `TriggerClose`, which
 * a later update acts on, and the exit then hides the loading screen.
 */
#include "flow/dialogs/PostLoadingDialogState.h"

#include "foundation/logging/KvLog.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/ScreenPlugins.h"

#include <fmt/ranges.h>

namespace Korvalen::Brisklane {

void PostLoadingDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    NativeDialogState::OnEnter(previousState, data);
    // Must come first: a blocked machine skips `OnUpdate`, so `TriggerClose` would never be
    // noticed.
    StateManagerBase::SetIsActionAndUpdateBlocked(false);
    ILoadingScreenPlugin& loadingScreen = *NativePlatformContext::LoadingScreenPlugin();
    // Added before the dialog is shown, so that even an immediate close is heard.
    loadingScreen.OnPostLoadingDialogClosed.Add(this, &PostLoadingDialogState::PostLoadingDialogClosed);
    loadingScreen.ShowPostLoadingDialog();
}

void PostLoadingDialogState::PostLoadingDialogClosed() {
    TriggerClose = true;
    _wasPostLoadingDialogClosedCalled = true;
}

void PostLoadingDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    NativeDialogState::OnExit(nextState, data);
    ILoadingScreenPlugin& loadingScreen = *NativePlatformContext::LoadingScreenPlugin();
    loadingScreen.OnPostLoadingDialogClosed.Remove(this, &PostLoadingDialogState::PostLoadingDialogClosed);
    loadingScreen.HideLoadingScreen();
    // An exit by any other route still completes, but leaves a breadcrumb with the stack.
    if (!_wasPostLoadingDialogClosedCalled) {
        const Engine::Error here("PostLoadingDialogState closing without _OnPostLoadingDialogClosed");
        const std::string stackTrace = fmt::to_string(fmt::join(here.StackTrace(), "\n"));
        KvLog::Report.LeaveBreadcrumb(here.what(), BreadcrumbType::Error, {{"", stackTrace}});
    }
    _wasClosed = true;
}

} // namespace Korvalen::Brisklane
