/*
 * Reports and plays the video that pays for renting a character, on behalf of whichever screen
 * fills in the struct. Play opens one of three dialogs: no network, no video to show, or the video
 * itself.
 */
#include "states/home/characters/RentVideo.h"

#include "data/common/DialogEnterData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "platform/native/AppPlugin.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

void RentVideo::Report(std::string_view eventId) const {
    JSONNode details = JSONClass();
    details["screenId"] = Screen.Name();
    Events.AddRentItemVideoOfferEvent(eventId, CharacterId, {}, details, true);
}

void RentVideo::Play(BrskVideoClipManager& videos, const Payload& rewardData) const {
    BrskDialogStateManager& dialogs = *Screen.DialogStateManager;
    // The network is checked first, so being offline is not reported as a lack of videos.
    if (!AppPlugin::IsNetworkAvailable()) {
        dialogs.OpenDialog(dialogs.NoInternetConnectionDialogState);
        return;
    }
    if (!videos.VideoClipAvailable()) {
        Report("object-no-fill");
        dialogs.OpenDialog(dialogs.NoVideoFillDialogState);
        return;
    }
    const auto video = std::make_shared<WatchVideoDialogData>();
    // The reward comes back as an action with the caller's payload; nothing is rented here, so the
    // screen must handle VideoReward itself.
    video->SuccessAction = GameAction::VideoReward;
    video->SuccessActionData = rewardData;
    video->EventCustomData = JSONClass();
    video->AnalyticsOfferType = "button";
    video->AnalyticsEntryPoint = "ad";
    video->AnalyticsSeqNumOrVideo = 1;
    video->UseRentItemAnalytics = true;
    video->AnalyticsItemId = CharacterId;
    video->AnalyticsScreenId = Screen.Name();
    dialogs.OpenDialog(dialogs.RewardWatchVideoDialogState, video);
}

} // namespace Korvalen::Brisklane
