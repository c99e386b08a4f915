/*
 * Applies the rules of a run over lava, adding no fields of its own: its methods work on the run's
 * record, the event's manager and the HUD part. Tokens picked up gather in `LavaTokensCollected`,
 * which the bar adds to the event's own amount, until a payment moves them to
 * `LavaTokensCredited`. Giving up only fires an action, which `TakeAction` answers by ending the
 * run.
 */
#include "events/lava/FloorIsLavaRun.h"

#include "data/run/IRunnerHud.h"
#include "data/run/RunnerEntryData.h"
#include "data/run/RunnerStateData.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/lava/IFloorIsLavaHud.h"
#include "flow/BrskGameStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "runner/GameController.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "services/audio/GameAudioEventManager.h"

#include <utility>

namespace Korvalen::Brisklane {

WorldConfig* FloorIsLavaRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->FloorIsLavaWorld;
}

void FloorIsLavaRun::PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData& entry) const {
    run.IsFreeFloorIsLavaRun = entry.IsFreeFloorIsLavaRun;
    run.IsUsingFloorIsLavaPassCharacter = entry.IsUsingFloorIsLavaPassCharacter;
    FloorIsLavaManager& lava = *screen.Runs().FloorIsLavaManager;
    // Counted as the run is prepared, while `OnSettle` counts finished runs, so a run never
    // settled raises this total alone.
    lava.SetTotalRuns(lava.TotalRuns() + 1);
}

void FloorIsLavaRun::PlayMusic(GameAudioEventManager& audio) const {
    audio.SetAndPlayMusicState(MusicState::Play);
}

void FloorIsLavaRun::OnCheckpoint(GameController& game) const {
    // The record is raised before the HUD is told: from 2, both get 3.
    Need(game.UiController->FindPart<IFloorIsLavaHud>()).TryIncreaseDifficulty(++game.RunnerStateData->Difficulty);
    for (const auto& placeable : game.PlaceablesForUpdate) placeable->OnCheckpointTriggerEnter();
}

void FloorIsLavaRun::OnUpdate(RunScreen& screen, RunnerStateData& run) const {
    // Tokens not yet paid count on the bar: 120 held by the event and 15 collected in the run give
    // 135.
    Need(screen.Hud().FindPart<IFloorIsLavaHud>())
        .TryUpdateFloorIsLavaProgressBar(screen.Runs().FloorIsLavaManager->GetCurrentTokensAmount() +
                                         run.LavaTokensCollected);
}

void FloorIsLavaRun::GiveUp(BrskGameStateManager& states, RunnerManager&) const {
    states.FireAction(GameAction::OpenLavaProgression);
}

void FloorIsLavaRun::StartHud(RunScreen& screen, IRunnerHud& hud) const {
    const FloorIsLavaManager& lava = *screen.Runs().FloorIsLavaManager;
    Need(hud.FindPart<IFloorIsLavaHud>())
        .TryInitFloorIsLavaUi(lava.FirstMilestone().get(), lava.LastUnlockedMilestone().get(),
                              lava.GetCurrentTokensAmount(), lava.IsLavaPassBought(), lava.FloorIsLavaThemeConfig());
}

void FloorIsLavaRun::EndHud(IRunnerHud& hud) const {
    Need(hud.FindPart<IFloorIsLavaHud>()).TryDeInitFloorIsLavaUi();
}

BaseGameState* FloorIsLavaRun::NextState(const RunScreen& screen, const RunnerStateData& run) const {
    return screen.Runs().FloorIsLavaManager->GetFirstFloorIsLavaState(run.LavaTokensCollected);
}

void FloorIsLavaRun::OnSettle(RunScreen& screen, RunnerStateData&) const {
    FloorIsLavaManager& lava = *screen.Runs().FloorIsLavaManager;
    lava.SetTotalFinishedRuns(lava.TotalFinishedRuns() + 1);
}

// `isSettling` decides only whether the run is reported; the payments are made either way.
void FloorIsLavaRun::PayCollected(RunnerManager& runs, bool isSettling) const {
    runs.GiveEarnedGoldBars();
    TryGiveLavaTokens(runs, isSettling);
}

void FloorIsLavaRun::TryGiveLavaTokens(RunnerManager& runs, bool sendBqEvent) {
    RunnerStateData& run = *runs.RunnerStateData;
    if (!run.RunMode->IsOverLava()) return;

    FloorIsLavaManager& lava = *runs.FloorIsLavaManager;
    runs.PurchaseHelper->GiveLavaTokens(run.LavaTokensCollected);
    lava.UpdateRewardsState(true);
    // Must follow the payment, which reads the collected count. With 40 credited and 15 collected
    // this leaves 55 and 0, so a repeated call gives 0 more, and the report carries the run's
    // whole credited sum.
    run.LavaTokensCredited += std::exchange(run.LavaTokensCollected, 0);
    if (sendBqEvent)
        FloorIsLavaBqEvents::AddBqAnalyticsEventGcRun(lava, run, run.LavaTokensCredited, lava.GetCurrentTokensAmount());
}

bool FloorIsLavaRun::TakeAction(RunScreen& screen, GameAction action, const Engine::Payload&) const {
    if (action != GameAction::OpenLavaProgression) return false;
    // The next state is worked out before the run's end begins, from the tokens still uncredited
    // at that moment.
    screen.EndRunAndChangeState(NextState(screen, *screen.Runs().RunnerStateData));
    return true;
}

} // namespace Korvalen::Brisklane
