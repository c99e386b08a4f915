/*
 * Passes the start, pause and end of a run to the kind registered for its mode, and holds the
 * reports of the endless run together with the parts other modes share. A pause and an exit both
 * go through `RunFinishAnalytics`, which sends the events gathered in the run; only an exit goes
 * on to the earnings, the summary and the details. The reports read lists kept in the run's state,
 * so these are cleared after sending. The kinds are kept in `_kinds`, at most one for each mode.
 */
#include "modes/RunnerAnalytics.h"

#include "data/run/RunnerStateData.h"
#include "events/RunEvents.h"
#include "meta/collection/CharacterManager.h"
#include "modes/RunKindAnalytics.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

// Passes true as the third argument of `Create`, which the events built directly with two
// arguments leave at its default.
BigQueryEventBuilder ForcedEvent(std::string_view groupId, std::string_view eventId) {
    return BigQueryEventBuilder::Create(groupId, eventId, true);
}

/// An event that states where the run stands.
BigQueryEventBuilder ProgressEvent(std::string_view eventId, const RunnerStateData& run,
                                   const std::string& characterId) {
    return ForcedEvent("run", eventId)
        .SetElapsedTime(run.RunDurationMs())
        .SetP1(characterId)
        .SetP2(run.AnalyticsLastWorldName)
        .SetP3(run.Multiplier)
        .SetP4(run.Score)
        .SetP5(run.FinishType);
}

// Sends one event for each reward. A dynamite reward goes to "gc" with its new balance, a gold bar
// reward to "gc-info" with P4 unset.
void RaccoonChaseAnalytics(const RunnerStateData& run) {
    for (const RobberFightReward& reward : run.RobberFightRewards) {
        // Gold bars are credited only when the run ends, so there is no balance to report yet.
        const bool isCredited = reward.Currency != CurrencyType::GoldBar;
        ForcedEvent(isCredited ? "gc" : "gc-info", "hammer-time")
            .SetElapsedTime(reward.TimeFromStart)
            .SetP1(BrskCurrencyManager::GetCurrencyId(reward.Currency))
            .SetP2(std::to_string(static_cast<int>(run.RobberFightStarsReached)))
            .SetP3(reward.Amount)
            .SetP4(isCredited ? std::optional(reward.NewBalance) : std::nullopt)
            .SetP5(std::to_string(run.FightHitCount))
            .Add();
    }
}

void ReportCheckpoints(const RunnerStateData& run) {
    int number = 0;
    for (const CheckpointEventsData& checkpoint : run.CheckpointEventsDataList) {
        // Vaults are counted too, though they report a source in place of the number: an ordinary
        // checkpoint, a credited vault and another checkpoint give "1", "checkpoint" and "3".
        ++number;
        // A vault that was not credited is reported like an ordinary checkpoint, with its number
        // and without a balance.
        const bool isVault = checkpoint.CurrencyType == CurrencyType::Vault && checkpoint.Credited;
        const bool hasBalance = isVault || checkpoint.CurrencyType == CurrencyType::Dynamite;
        const char* vaultSource = run.WasVaultPickupForced ? "tutorial" : "checkpoint";
        ForcedEvent(hasBalance ? "gc" : "gc-info", isVault ? "vault" : "checkpoint")
            .SetElapsedTime(checkpoint.RunDurationMs)
            .SetP1(BrskCurrencyManager::GetCurrencyId(checkpoint.CurrencyType))
            .SetP2(isVault ? vaultSource : std::to_string(number))
            .SetP3(checkpoint.CurrencyChange)
            .SetP4(hasBalance ? std::optional(checkpoint.CurrencyBalance) : std::nullopt)
            .Add();
    }
}

// Uses the values stored with each payment, not the run's current ones, since the run may have
// gone on and crashed elsewhere since.
void ReportPaidContinues(const RunnerStateData& run) {
    for (const ContinueRunEventsData& payment : run.ContinueRunCurrencyEvents) {
        JSONClass data;
        data["CrashedSegmentId"] = payment.CrashedSegmentId;
        data["CrashedObstacleId"] = payment.CrashedObstacleId;
        data["SpeedAtCrash"] = Math::RoundToInt(payment.SpeedAtCrash);
        ForcedEvent("gc", "continue-run")
            .SetElapsedTime(payment.RunDurationMs)
            .SetP1(BrskCurrencyManager::DynamiteCurrencyId)
            .SetP2(std::to_string(payment.OfferSequenceNumber))
            .SetP3(payment.SaveMePrice)
            .SetP4(payment.DynamiteBalance)
            .SetP5(payment.LastWorldName)
            .SetCustomData(data.ToString())
            .Add();
    }
}

void ReportDetoursTaken(const RunnerStateData& run) {
    for (const WorldDetourEventsData& detour : run.WorldDetourEventsDataList) {
        // Detours that were passed but not taken send no event; they appear only in the counts of
        // the run's summary.
        if (!detour.Visited) continue;
        BigQueryEventBuilder::Create("world-info", "world-detour")
            .SetElapsedTime(detour.RunDurationMs)
            .SetP1(detour.SourceId)
            .SetP2(detour.DetourId)
            .Add();
    }
}

// Pause and exit share one report and differ only in the flag, which holds back the final totals
// on a pause.
class EndlessRunAnalytics : public RunKindAnalytics {
public:
    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override {
        analytics.RunStartedAnalytics(run);
    }
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override {
        analytics.RunFinishAnalytics(run, true);
    }
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override {
        analytics.RunFinishAnalytics(run, false);
    }
};

} // namespace

std::string RunnerAnalytics::CharacterId() const {
    return CharacterManager->GetSelectedCharacterId();
}

// Only the endless run is registered here. Any other mode stays silent in the three entry points
// below until `AddKind` is called for it.
RunnerAnalytics::RunnerAnalytics() {
    AddKind(RunnerMode::InfiniteRun, std::make_unique<EndlessRunAnalytics>());
}

// Defined here because destroying the kinds through their unique_ptr needs the complete type
// `RunKindAnalytics`.
RunnerAnalytics::~RunnerAnalytics() = default;

// Takes ownership of the kind. Adding one for a mode that already has one destroys the old, so a
// pointer obtained earlier from `KindOf` must not be kept across this call.
void RunnerAnalytics::AddKind(RunnerMode mode, std::unique_ptr<const RunKindAnalytics> kind) {
    std::erase_if(_kinds, [mode](const Kind& known) { return known.Mode == mode; });
    _kinds.push_back({mode, std::move(kind)});
}

// The result still belongs to `_kinds`, and is null for a mode that has no kind, which callers
// have to check.
const RunKindAnalytics* RunnerAnalytics::KindOf(RunnerMode mode) const {
    const auto kind = std::ranges::find(_kinds, mode, &Kind::Mode);
    return kind == _kinds.end() ? nullptr : kind->Lines.get();
}

void RunnerAnalytics::OnEnterAnalytics(const RunnerStateData& run) {
    if (const RunKindAnalytics* kind = KindOf(run.Mode)) kind->OnEnter(*this, run);
}

void RunnerAnalytics::OnPauseAnalytics(RunnerStateData& run) {
    if (const RunKindAnalytics* kind = KindOf(run.Mode)) kind->OnPause(*this, run);
    // Comes after the kind's report, which still reads the run's events, and happens even when the
    // mode has no kind.
    run.ClearEvents();
}

void RunnerAnalytics::OnExitAnalytics(RunnerStateData& run) {
    if (const RunKindAnalytics* kind = KindOf(run.Mode)) kind->OnExit(*this, run);
    run.ClearEvents();
}

void RunnerAnalytics::RunStartedAnalytics(const RunnerStateData& run) {
    JSONClass data;
    data["RunSeqNum"] = PersistenceManager->UserEntity()->NumberOfAllRuns;
    data["RunFinNum"] = PersistenceManager->UserEntity()->NumberOfFinishedRuns;
    data["appleGc"] = run.GameCenterActivityId.empty() ? "null" : run.GameCenterActivityId;
    // The key is left out, not set to 0, when no head start can be shown.
    if (run.CanShowHeadStart) data["FastStart"] = 1;
    data["vehicleId"] = run.SelectedTransportId;
    ForcedEvent("run", "started")
        .SetElapsedTime(0)
        .SetP1(CharacterId())
        .SetP2(run.AnalyticsStartWorldName)
        .SetP3(run.Multiplier)
        .SetP4(run.TimeAtStart)
        .SetP5(run.Restart ? "restart" : "start")
        .SetCustomData(data.ToString())
        .Add();
}

// The flag set here adds the list of power-ups offered with the continue, which the summary of a
// finish lacks.
void RunnerAnalytics::AddBqEventRunContinueRun(const RunnerStateData& run, const SaveMeBoostersData* boosters) {
    ProgressEvent("continue-run", run, CharacterId()).SetCustomData(GetRunData(run, boosters, true)).Add();
}

void RunnerAnalytics::RunFinishAnalytics(RunnerStateData& run, bool onPause) {
    RaccoonChaseAnalytics(run);
    SharedRunFinishAnalytics(run);
    ObsoleteRunFinishAnalytics(run, onPause);
}

void RunnerAnalytics::SharedRunFinishAnalytics(const RunnerStateData& run) {
    for (const AnalyticsEvent& event : run.AnalyticsEvents) SharedEventsManager->AddEvent(event);
}

void RunnerAnalytics::ObsoleteRunFinishAnalytics(RunnerStateData& run, bool onPause) {
    // Must precede `ReportCheckpoints`, which turns this entry into a vault event with the source
    // "tutorial". The summary built later takes it off the number of checkpoints again.
    if (run.WasVaultPickupForced)
        run.CheckpointEventsDataList.Add({.CurrencyType = CurrencyType::Vault, .CurrencyChange = 1, .Credited = true});
    ReportCheckpoints(run);
    ReportPaidContinues(run);
    DoContinueRunAnalytics(run, "continue-run");
    ReportDetoursTaken(run);
    AnalyticsHelper->DoHighScoreReachedAnalytics(run);
    // What follows describes the run as a whole, so it waits for the exit. On a pause the passed
    // segments also stay in place for the later summary.
    if (onPause) return;

    EarningsAnalytics(run);
    CompleteFinishAnalytics(run);
    RunDetailsAnalytics(run);
    DetailedPassedSegmentsAnalytics(run);
}

void RunnerAnalytics::EarningsAnalytics(const RunnerStateData& run) {
    // Stays as constructed when there is no token event. Both the gold bar and the token report
    // carry it.
    BqText tokenEvent;
    if (const std::optional<std::string> id = RunEvents->TokenEventId()) {
        JSONClass data;
        data["eventId"] = *id;
        tokenEvent = data.ToString();
    }
    SharedEventsManager->AddEventCurrency("run", CurrencyType::GoldBar, run.GoldBarsCollectedAndCredited(), {}, {},
                                          tokenEvent);
    // Tokens are reported only if some were collected, whereas the gold bars above are reported
    // even at zero.
    if (run.TokensCollected > 0) {
        const BqText bonus = run.TokenEventDoubleUp ? BqText("double") : BqText();
        SharedEventsManager->AddEventCurrency("run", CurrencyType::Token, run.TokensCollected, {}, bonus, tokenEvent);
    }
    // The price is negated because the event records a change of the balance: a price of 500 is
    // sent as -500.
    if (run.HeadStartUsed) {
        ForcedEvent("gc", "fast-start")
            .SetElapsedTime(run.HeadStartTriggeredTimestampMs)
            .SetP1(BrskCurrencyManager::GoldBarCurrencyId)
            .SetP2(run.AnalyticsStartWorldName)
            .SetP3(-run.HeadStartPrice)
            .SetP4(run.HeadStartEndBalance)
            .Add();
    }
}

void RunnerAnalytics::CompleteFinishAnalytics(RunnerStateData& run) {
    ProgressEvent("finish", run, CharacterId()).SetCustomData(GetRunData(run)).Add();
    // `GetRunData` has to read the segments first; clearing them earlier would leave that list
    // empty in the summary. `DetailedPassedSegmentsAnalytics` runs later but uses a separate list.
    run.PassedSegments.clear();
}

// Sends one event for each recorded step of a continue offer. `offerType` goes to P2 and tells the
// modes apart, for example "continue-run-lava", while the step's own type goes to P1.
void RunnerAnalytics::DoContinueRunAnalytics(const RunnerStateData& run, const std::string& offerType) {
    for (const OfferEventData& step : run.ContinueRunOfferEvents) {
        JSONClass data;
        // The provider and the reason of a failure are optional, and their keys are absent when
        // the step has none.
        if (step.ProviderId) data["providerId"] = *step.ProviderId;
        if (!step.FailReason.empty()) data["failReason"] = step.FailReason;
        data["worldId"] = step.LastWorldName;
        data["crashedSegmentId"] = step.CrashedSegmentId;
        data["crashedObstacleId"] = step.CrashedObstacleId;
        data["speedAtCrash"] = Math::RoundToInt(step.SpeedAtCrash);
        // The step itself holds the group, the event and the third argument of `Create`, so one
        // loop can send different kinds of event.
        BigQueryEventBuilder::Create(step.GroupId, step.EventId, step.NotOnDemandEvent)
            .SetElapsedTime(step.RunDurationMs)
            .SetP1(step.OfferType)
            .SetP2(offerType)
            .SetP3(step.OfferSequenceNumber)
            .SetP4(step.GotReward)
            .SetCustomData(data.ToString())
            .Add();
    }
}

} // namespace Korvalen::Brisklane
