/*
 * Runs a dialog that gives way to the one before it. Entry stores the previous dialog and the
 * payload, and both `Close` and a set `TriggerClose` change back to them. Entry also adds the
 * cancel callback, and exit removes it.
 */
#include "flow/dialogs/NativeDialogState.h"

#include "engine/core/ClassName.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/ScreenPlugins.h"

namespace Korvalen::Brisklane {

void NativeDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    TouchBlockingDialogState::OnEnter(previousState, data);
    ReturnToState = previousState;
    ReturnData = data;
    TriggerClose = false;
    NativePlatformContext::DialogsPlugin()->OnNativeDialogCanceled.Add(this, &NativeDialogState::OnCancel);
}

void NativeDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    TouchBlockingDialogState::OnExit(nextState, data);
    ReturnToState = nullptr;
    ReturnData = {};
    DelayOpening = -1;
    NativePlatformContext::DialogsPlugin()->OnNativeDialogCanceled.Remove(this, &NativeDialogState::OnCancel);
}

void NativeDialogState::OnAction(DialogAction action, const Payload&) {
    using enum DialogAction;
    switch (action) {
    case Block:
    case BackButton:
    case SpaceKey:
    case LeftArrowKey:
    case RightArrowKey:
    case UpArrowKey:
    case DownArrowKey: break;
    // With no previous dialog this passes null, which closes without opening another.
    case Close: ChangeState(ReturnToState, ReturnData); break;
    default:
        throw Engine::InvalidOperationError("Invalid DialogAction Action triggered: {} on {}", Engine::EnumName(action),
                                            Engine::Demangle(typeid(*this).name()));
    }
}

void NativeDialogState::OnUpdate() {
    // The flag drops only after a successful change, so a refused one is tried again on the next
    // update.
    if (TriggerClose && ChangeState(ReturnToState, ReturnData)) TriggerClose = false;
}

bool NativeDialogState::CountDownToOpening() {
    // True once per countdown: from 2, the calls reach 1 (false), 0 (true) and -1 (false), where
    // the count stays off.
    return DelayOpening >= 0 && --DelayOpening == 0;
}

} // namespace Korvalen::Brisklane
