/*
 * Records what the save-me dialog offers and what the player does with it. Offer steps and
 * continue payments are stored with the run, together with details of the crash, unless the
 * dialog's current part takes the offer events over. The infinite offer and the tutorial are
 * instead reported directly. Events of one crash can be matched by the offer number, which the
 * dialog raises once for each new crash.
 */
#include "dialogs/run/SaveMeDialogState.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "data/shop/IapPack.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/RunMode.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"

namespace Korvalen::Brisklane {

namespace {

int RunMilliseconds() {
    return Math::ToInt(GameTime::NonScaledTime() * 1000);
}

} // namespace

// The group comes from the caller's `isVideoOffer`, while the offer type is worked out from the
// dialog's own data, so one doesn't follow from the other.
void SaveMeDialogState::AddContinueRunOfferEvent(OfferStep offerStep, bool isVideoOffer, std::optional<bool> gotReward,
                                                 const Text& providerId, const Text& failReason) {
    RunnerStateData& run = Run();
    const OfferEventData event{
        .GroupId = isVideoOffer ? "video-offers" : "no-video-offers",
        .EventId = AnalyticsHelper::OfferStepToBQId(offerStep),
        .OfferType = GetOfferType(),
        .OfferSequenceNumber = run.NumOfContinueRunShown,
        .Time = Engine::Clock::UnixMilliseconds(),
        .RunDurationMs = RunMilliseconds(),
        .NotOnDemandEvent = Option().ShowWatchVideo && offerStep >= OfferStep::Complete,
        .ProviderId = providerId,
        .CrashedSegmentId = run.CurrentSegmentId,
        .CrashedObstacleId = run.CrashedObstacleId,
        .SpeedAtCrash = run.SpeedAtCrash,
        .LastWorldName = run.AnalyticsLastWorldName,
        .GotReward = gotReward,
        .FailReason = failReason.value_or(""),
    };
    // A part receives the event in place of the run's list, not in addition to it.
    if (_part) {
        _part->AddOfferEvent(event);
    } else {
        run.ContinueRunOfferEvents.Add(event);
    }
}

// The order sets the precedence. The part may answer first or decline with no value; then a
// remaining extra life makes the offer "free" even if a video is on offer too. The run mode names
// the offer when video is the one way left.
std::string SaveMeDialogState::GetOfferType() const {
    if (_part)
        if (std::optional<std::string> type = _part->OfferType(_dialogData)) return *std::move(type);
    if (GetExtraLives() > 0) return "free";
    if (!Option().ShowWatchVideo) return "dynamite";
    if (IsOfferTypeBoth()) return "video-dynamite";
    return Run().RunMode->VideoContinueName();
}

// The price is signed from the player's side: a continue paid with 3 dynamites comes in as -3, a
// free one as 0. The balance is read here, so a caller that charges the player first records what
// is left after paying.
void SaveMeDialogState::AddContinueRunCurrencyEvent(int price) {
    RunnerStateData& run = Run();
    run.ContinueRunCurrencyEvents.Add({
        .DynamiteBalance = DynamiteBalance(),
        .SaveMePrice = price,
        .OfferSequenceNumber = run.NumOfContinueRunShown,
        .RunDurationMs = RunMilliseconds(),
        .CrashedSegmentId = run.CurrentSegmentId,
        .CrashedObstacleId = run.CrashedObstacleId,
        .SpeedAtCrash = run.SpeedAtCrash,
        .LastWorldName = run.AnalyticsLastWorldName,
    });
    ++PersistenceManager->UserEntity()->UserPersonalizationData.SaveMeDynamites;
}

void SaveMeDialogState::ReportInfiniteOfferShown() {
    const IapPack* pack = InfiniteSaveMeIAPManager->GetInfiniteSaveMeIapPack();
    SharedEventsManager->AddShopItemEvent("item-show", Name(), pack ? Text(pack->Id) : std::nullopt, "manual");
}

void SaveMeDialogState::ReportTutorialShown() {
    BigQueryEventBuilder::Create("tutorials", "tutorial-continue-run", true)
        .SetElapsedTime(RunMilliseconds())
        .SetP1(AnalyticsHelper::GetConvertedEnum(TutorialState::Show))
        .SetP3(1)
        .Add();
}

} // namespace Korvalen::Brisklane
