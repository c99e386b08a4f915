/*
 * Holds two static helpers that keep no state of their own. One asks the lava manager three
 * questions in turn and answers with a refusal text and a resolution; the other stands between a
 * tap and the rewarded video dialog. The caller brings the managers, the video data and the
 * reporting function.
 */
#include "states/events/FloorIsLavaStates.h"

#include "data/common/DialogEnterData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/GameAction.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "platform/native/AppPlugin.h"
#include "services/ads/BrskVideoClipManager.h"

namespace Korvalen::Brisklane {

std::string FloorIsLavaStates::PopupRefusal(FloorIsLavaManager& lava, Enterprise::MasterPopupResolution& resolution) {
    // Set to the refusing value first, so that each early return below carries it along with its
    // text; CanOpen goes out only with the empty text.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (!lava.CanShowEntryButton()) return "Entry Button not shown (conditions not met)!";
    if (!lava.EnoughRunsCompleted()) return "Not Enough Runs Completed!";
    if (!lava.IntroEnabled()) return "Floor is lava intro is not enabled. Maybe it was already shown.";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

void FloorIsLavaStates::OfferVideo(BrskDialogStateManager& dialogs, BrskVideoClipManager& videos,
                                   std::shared_ptr<WatchVideoDialogData> video,
                                   const std::function<void(const std::string&)>& report) {
    // Reported ahead of both checks, so a tap without network counts as a click too, though it
    // never reports "object-no-fill".
    report("object-click");
    if (!AppPlugin::IsNetworkAvailable()) {
        dialogs.OpenDialog(dialogs.NoInternetConnectionDialogState);
        return;
    }
    if (!videos.VideoClipAvailable()) {
        report("object-no-fill");
        dialogs.OpenDialog(dialogs.NoVideoFillDialogState);
        return;
    }
    // Fields not set from here on keep what the caller put in them, and `video` must not be null.
    video->SuccessAction = GameAction::VideoReward;
    video->FailAction = GameAction::None;
    video->EventCustomData = Enterprise::JSONClass();
    video->AnalyticsOfferType = "floor-is-lava";
    dialogs.OpenDialog(dialogs.RewardWatchVideoDialogState, std::move(video));
}

} // namespace Korvalen::Brisklane
