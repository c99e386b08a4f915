#pragma once

#include "flow/dialogs/DialogAction.h"
#include "flow/machine/StateManager.h"

namespace Korvalen::Engine {
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {
class BaseDialogState;
class BrskDialogStateManager;
} // namespace Korvalen::Brisklane

namespace Korvalen::Enterprise {
extern template class StateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;
}

namespace Korvalen::Brisklane {

/// Base of every dialog. It is made once and opened many times; `ChangeState(nullptr)` closes it.
///
/// A dialog gets its collaborators by declaring public `Dep` members (see Injection.h), and takes the constructor of
/// its base: `using CommonDialogState::CommonDialogState;`.
class BaseDialogState : public Enterprise::StateManager<BaseDialogState, DialogAction>::State,
                        public Enterprise::IDialogState,
                        public Enterprise::IAutoOpenState {
public:
    const Dep<BrskDialogStateManager> DialogStateManager;

    explicit BaseDialogState(BrskDialogStateManager& dialogStateManager);

    /// The class name.
    std::string Tag() const;
    std::string Name() const { return Tag(); }
    Ref<Engine::RectTransform> DialogRoot() const;

    /// True keeps this dialog open when `OpenDialog` is asked for `other`.
    virtual bool BlockOtherDialogs(BaseDialogState* other) { return true; }
    bool CanOpen() override { return true; }
    virtual bool SupportsAdBanner() const { return true; }
    virtual bool TrackScreenEnter() const { return true; }
    /// Whether a queued entry of this dialog leaves the queue once it has opened.
    virtual bool AutoClear() const { return true; }

protected:
    /// For an action that the dialog has no use for: a key is ignored, anything else throws.
    void RejectAction(DialogAction action) const;

private:
    bool BlockOtherDialogs(IDialogState* other) final;
};

} // namespace Korvalen::Brisklane
