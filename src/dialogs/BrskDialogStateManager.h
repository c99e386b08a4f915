#pragma once

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class BaseDialogState;
struct RewardData;

/// The machine of dialogs, of which one is open at a time.
class BrskDialogStateManager {
public:
    struct PendingDialog;
    using PendingDialogs = std::vector<std::shared_ptr<PendingDialog>>;

    BaseDialogState* NoInternetConnectionDialogState = nullptr;
    PendingDialogs PendingRewardDialogs;

    void OpenDialog(BaseDialogState* dialog);
    /// Queues a reward dialog to open by itself.
    void AutoOpenRewardDialog(std::shared_ptr<RewardData> reward);
    /// Opens the first of these, when a dialog may open now.
    void CheckAndOpenDialogStates(PendingDialogs& dialogs);
};

} // namespace Korvalen::Brisklane
