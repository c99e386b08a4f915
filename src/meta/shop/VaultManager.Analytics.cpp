/*
 * Reports vault openings, vault offers and vault tutorial steps to analytics. TrackVaultOffer
 * picks the video or the no-video event by the state of the open button, and both events carry the
 * countdown's time left and the tutorial tag. TrackFixedRewardVaultOpened does more than report:
 * it also tells the missions, counts free openings in the user's record and saves.
 */
#include "meta/shop/VaultManager.h"

#include "engine/core/time/Time.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/TimerTextHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

JSONClass TimeLeftData(TimeSpan timeLeft) {
    JSONClass data;
    data["timeLeft"] = TimerTextHelper::GetTimeText(timeLeft);
    return data;
}

} // namespace

void VaultManager::TrackFixedRewardVaultOpened(VaultOpenType openType) {
    // The check stands before any effect, so a wrong type leaves missions, counter and events
    // untouched.
    if (openType != VaultOpenType::Free && openType != VaultOpenType::Diamond) {
        throw Engine::ArgumentError("Only reward vaults can be tracked here.");
    }
    TellMissionsOfOpenedVault();
    if (openType == VaultOpenType::Diamond) {
        SharedEventsManager->AddVaultEvent("diamond", 0);
    } else {
        ++PersistenceManager->UserEntity()->UserPersonalizationData.VaultsOpenedFree;
        SharedEventsManager->AddVaultEvent("free", 0);
        SharedEventsManager->ResetUserPrefsForVaultAvailable("free");
    }
    // Saving comes last so that the raised count of free openings is written too.
    PersistenceManager->Save(PersistenceType::Disk);
}

void VaultManager::TrackVaultOffer(std::optional<VaultOpenState> openButtonState, std::string_view eventId) {
    // An absent state equals neither value, so it is reported as a no-video offer.
    if (openButtonState == VaultOpenState::Video || openButtonState == VaultOpenState::VideoNoInternet) {
        TrackVaultVideoOffer(eventId);
    } else {
        TrackVaultNoVideoOffer(eventId, "dynamite");
    }
}

void VaultManager::TrackVaultVideoOffer(std::string_view eventId, std::optional<bool> gotReward, bool forceActive,
                                        const Text& failReason, const Text& providerId) {
    JSONClass data = TimeLeftData(GetCountdownTimeLeft());
    data["failReason"] = failReason;
    data["providerId"] = providerId;
    BigQueryEventBuilder::Create("video-offers", eventId, forceActive)
        .SetP1("video-dynamite")
        .SetP2("vault-blast")
        .SetP4(gotReward)
        .SetP5(TutorialTag())
        .SetCustomData(data.ToString())
        .Add();
}

void VaultManager::TrackVaultNoVideoOffer(std::string_view eventId, std::string_view openType) {
    BigQueryEventBuilder::Create("no-video-offers", eventId)
        .SetP1(openType)
        .SetP2("vault-blast")
        .SetP5(TutorialTag())
        .SetCustomData(TimeLeftData(GetCountdownTimeLeft()).ToString())
        .Add();
}

void VaultManager::AddEventVaultTutorialStep(TutorialState tutorialState, int stepId, const std::string& source) {
    // Time is scaled by 1000 before it becomes whole, which keeps the fraction: 12.5 gives 12500.
    BigQueryEventBuilder::Create("tutorials", "tutorial-vault", true)
        .SetElapsedTime(Math::ToInt64(Engine::Time::Real() * 1000))
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .SetP5(source)
        .Add();
}

VaultManager::Text VaultManager::TutorialTag() const {
    // The tag is empty once the vault tutorial is done, which separates tutorial events from
    // ordinary ones.
    return TutorialManager->IsVaultTutorialDone() ? Text() : Text("tutorial");
}

} // namespace Korvalen::Brisklane
