/*
 * Sets the rules of a race: how it starts, how fast the runner goes, what a crash does and what
 * the result pays. RaceLikeRun holds the part that race-type modes share, and RaceRun adds the
 * bots, the race world, the recording of moves and the prizes. Bind has to mark the multiplayer
 * manager as racing before moves can be recorded, because the manager counts as recording only
 * while that mark is set. The payout both grants the prizes and writes them into the run's race
 * data.
 */
#include "modes/race/RaceRun.h"

#include "data/modes/RaceRewardConfig.h"
#include "data/run/RunnerStateData.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RaceRunState.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/GameController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldStreamingController.h"

#include <algorithm>
#include <array>
#include <string>

namespace Korvalen::Brisklane {

namespace {

/// Pads alone never make a race faster than this; only the overdrive does.
constexpr float MaximumBoostedRaceSpeed = 28;

} // namespace

void RaceLikeRun::Play(RunHome& home, bool restart) const {
    home.OpenConsumableSelectionUi(Kind(), restart);
}

void RaceLikeRun::StartRecording(GameController& game) const {
    game.RunnerStateData->RaceData.Ranking = RaceRunState::GetAverageRanking();
}

// Completes the tutorial only from its last waiting step, so using the overdrive at an earlier
// step leaves the tutorial where it was.
void RaceLikeRun::OnOverdrive(RunnerManager& runs) const {
    RunMode::OnOverdrive(runs);
    MultiplayerManager& races = *runs.MultiplayerManager;
    if (races.MultiplayerTutorialState() == MultiplayerTutorialState::OverdriveButton)
        races.SetTutorialState(MultiplayerTutorialState::Completed);
}

void RaceLikeRun::GiveUp(BrskGameStateManager& states, RunnerManager&) const {
    states.FireAction(GameAction::Home);
}

// A hit does not end the run here: the obstacle is cleared, the white dip fades, and the result is
// true for any object.
bool RaceLikeRun::CheckRaceCrash(GameController& game, CollidableObject* hitObject) {
    game.ClearObstacle(hitObject);
    game.CameraFollowPlayer->DipToWhiteController->Fade();
    return true;
}

float RaceLikeRun::RunnerSpeed(const CharacterPathKinematics& runner) const {
    using Kinematics = CharacterPathKinematics;
    // The order sets the priority: an active crash effect holds the runner at the minimum speed
    // even during an overdrive.
    if (runner.RaceCrashController->IsCrashEffectActive()) return Kinematics::MinimumRaceSpeed;
    if (runner.OverdriveController->IsOverdriveEffectActive()) return Kinematics::MaximumRaceSpeed;
    // With a running speed of 25 and a pad correction of 6, the sum of 31 is cut to 28.
    return Math::Clamp(runner.RunningSpeed + runner.SpeedBoosterController->SpeedCorrection(),
                       Kinematics::MinimumRaceSpeed, MaximumBoostedRaceSpeed);
}

void RaceRun::Play(RunHome& home, bool restart) const {
    if (home.CheckCanRace()) RaceLikeRun::Play(home, restart);
}

WorldConfig* RaceRun::StartWorld(const RunnerManager& runs) const {
    return runs.UniverseConfig->RaceWorld;
}

void RaceRun::Prepare(RunnerManager& runs, RunnerStateData& run) const {
    // The bots are put into the run data first, so they are already there when the shared
    // preparation runs.
    run.RaceData.BotCharacters = runs.Character3DManager->GetLoadedBotInstances();
    RaceLikeRun::Prepare(runs, run);
}

std::unique_ptr<RunModeState> RaceRun::CreateState(GameController& game) const {
    return std::make_unique<RaceRunState>(game);
}

void RaceRun::Bind(GameController& game) const {
    const Dep<MultiplayerManager>& races = RaceRunState::Of(game).MultiplayerManager;
    races->IsMultiplayer = true;
    // Kinematics that already have a manager keep it; only an empty dependency is filled.
    if (!game.CharacterPathKinematics->MultiplayerManager) game.CharacterPathKinematics->MultiplayerManager = races;
}

void RaceRun::StartStreaming(GameController& game) const {
    game.WorldStreamingController->SetRandomRaceTrackIndex();
}

void RaceRun::StartRecording(GameController& game) const {
    RaceLikeRun::StartRecording(game);
    // The track is read once, so the recording and the race data name the same one.
    const int track = game.WorldStreamingController->CurrentStageIndex;
    RaceRunState::Of(game).MultiplayerManager->StartRun(track);
    game.RunnerStateData->RaceData.TrackIndex = track;
}

void RaceRun::EndRun(GameController& game) const {
    // The race state may be absent when a run ends, so it is looked up with Find and tested;
    // without it no recording is closed.
    const RaceRunState* race = RaceRunState::Find(game);
    if (race && race->MultiplayerManager) race->MultiplayerManager->EndRun();
}

void RaceRun::OnLeave(RunScreen& screen) const {
    screen.Runs().MultiplayerManager->CanSend = false;
}

void RaceRun::SettleTutorials(RunnerManager& runs) const {
    // Completed is the last state, so this jump from any other one moves forward, as
    // SetTutorialState requires.
    if (runs.MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::Completed)
        runs.MultiplayerManager->SetTutorialState(MultiplayerTutorialState::Completed);
}

void RaceRun::PayResult(RunnerManager& runs) const {
    RaceLikeRun::PayResult(runs);
    GiveRaceRewards(runs);
}

void RaceRun::GiveRaceRewards(RunnerManager& runs) {
    RunnerStateData& run = *runs.RunnerStateData;
    RaceData& race = run.RaceData;
    // An unfinished race pays nothing: no tokens, currency or points, and the earlier reward list
    // stays untouched.
    if (!race.IsFinished()) return;

    const int place = race.CurrentPlayer->Place;
    if (runs.RunEvents->IsSummerSportsActive()) {
        run.TokensCollected = GetNumberOfTokenReward(place);
        runs.MultiplayerManager->GiveTokenRaceReward(run.TokensCollected, place);
    }

    const RaceReward& prize = runs.Configuration().RaceRewardConfig->GetRewardForPlace(place);
    race.EarnedRaceRewards.clear();
    for (const auto& reward : prize.CurrencyRewards) {
        const bool isVault = reward->CurrencyId == BrskCurrencyManager::VaultCurrencyId;
        // Only vaults are subject to a holding limit; other currencies are paid in full. When no
        // room is left the amount becomes 0, and the check below drops the reward from both the
        // payout and the result list.
        const int amount = isVault ? CutVaultReward(runs, reward->Amount, place) : reward->Amount;
        if (amount <= 0) continue;

        race.EarnedRaceRewards.push_back(std::make_shared<Reward>(reward->CurrencyId, amount));
        runs.MultiplayerManager->GiveRaceEarnedReward(reward->CurrencyId, amount, place);
        // Counts the vaults left after the cut; CutVaultReward adds the rest to the missed ones.
        if (isVault) runs.PersistenceManager->UserEntity()->UserPersonalizationData.VaultsPicked += amount;
    }
    runs.MultiplayerManager->GiveRaceEarnedPoints(prize.RacePoints, place);
    race.EarnedRacePoints = prize.RacePoints;
}

int RaceRun::GetNumberOfTokenReward(int place) {
    constexpr std::array TokenRewardByPlace{40, 20, 5};
    // Places count from 1 and the array from 0, so place 2 reads index 1 and gives 20. The range
    // check keeps place 0 or 4 from reading outside the array and gives 0.
    return place >= 1 && place <= std::ssize(TokenRewardByPlace) ? TokenRewardByPlace[place - 1] : 0;
}

int RaceRun::CutVaultReward(RunnerManager& runs, int amount, int place) {
    constexpr int MaxVaults = 4;
    const int held = runs.CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::VaultCurrencyId);
    // Holding 3 vaults leaves room for 1, so a prize of 2 pays 1 and records 1 as missed. A
    // balance already above the limit would give a negative room, which is raised to 0.
    const int room = std::max(MaxVaults - held, 0);
    if (amount <= room) return amount;

    // Reached only when something is cut; the event carries the full prize, not the reduced
    // amount.
    Enterprise::BigQueryEventBuilder::Create("gc-info", "race", true)
        .SetP1(BrskCurrencyManager::VaultCurrencyId)
        .SetP2(std::to_string(place))
        .SetP3(amount)
        .Add();
    runs.PersistenceManager->UserEntity()->UserPersonalizationData.VaultsMissed += amount - room;
    return room;
}

} // namespace Korvalen::Brisklane
