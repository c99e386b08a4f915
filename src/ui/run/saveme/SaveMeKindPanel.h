#pragma once

namespace Korvalen::Brisklane {

class SaveMeDialogController;
struct SaveMeDialogData;

/// A kind of run's own face of the offer to continue, which the dialog shows in place of its usual content. The
/// kind's file joins it to the dialog's template under a key of its own (`SaveMeDialogController::Joined`).
class SaveMeKindPanel {
public:
    /// Whether it is the face of this offer.
    virtual bool Shows(const SaveMeDialogData& data) const = 0;
    /// Shows it for `data`, which must outlive the showing; it tells `dialog` when it has appeared.
    virtual void ShowIn(SaveMeDialogController& dialog, SaveMeDialogData& data) = 0;
    /// Hides it for an offer that it is not the face of.
    virtual void HideFromOffer() = 0;
    /// Stops telling `dialog` that it has appeared.
    virtual void ForgetDialog(SaveMeDialogController& dialog) = 0;
    /// Whether its countdown runs, so that the dialog's progress shows on it.
    virtual bool IsCountingDown(const SaveMeDialogData& data) const = 0;
    virtual void SetProgress(float progress) = 0;

protected:
    ~SaveMeKindPanel() = default;
};

} // namespace Korvalen::Brisklane
