/*
 * Shows the race rankings for one filter at a time and pins the player's own row beside them.
 * Filter is the shared state: entering picks its first value, the filter buttons change it, and
 * Display redraws the whole screen from the lists that RaceRankingsManager holds. Entering also
 * asks the manager for rankings, whose completion event leads back to Display, while OnUpdate
 * keeps the loading spinner in step with the manager.
 */
#include "states/modes/race/RankingsState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/DialogStates.h"
#include "flow/dialogs/LoadingSpinnerDialogState.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/BrskBackendHelper.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"

namespace Korvalen::Brisklane {

void RankingsState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    Character3DManager->DeactivateCharacter(CharacterManager->SelectedCharacter);
    DialogStateManager->CloseDialogOnMainStateExit();
    MuteVoices(true);
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::LeaderboardTutorial);
    // Filter has to be settled before Display below, which uses it to pick the list, the player's
    // points and the pressed button.
    if (WeeklyRacingManager->IsEnabled()) {
        UiController()->SetWeeklyVisible();
        Filter = PlayerRankingType::Weekly;
    } else {
        UiController()->SetLocalVisible();
        Filter = PlayerRankingType::Local;
    }
    Display();
    // Clearing first keeps a single subscription however often the screen is entered. The handler
    // is in place before GetRankings is called, so a completion raised during that call is not
    // missed.
    RaceRankingsManager->OnComplete.RemoveAll(this);
    RaceRankingsManager->OnComplete.Add(this, &RankingsState::OnRankingsComplete);
    // Display has just raised the error view if the held list was empty, which is no failure
    // before the request has gone out. Hiding it must come before GetRankings, or it could wipe
    // out an error that the request's own completion shows.
    UiController()->SetErrorVisible(false);
    RaceRankingsManager->GetRankings(false);
}

PlayerRanking RankingsState::LocalPlayerRanking(const std::vector<PlayerRanking>& rankings) const {
    const auto user = PersistenceManager->UserEntity();
    const Brisklane::RaceRankingsManager& manager = *RaceRankingsManager;
    // The list's points win over the saved ones: if the list gives the player 340 and the record
    // says 355, the row shows 340. A player who is not listed gets the saved points, which are
    // WeeklyRacePoints under the weekly filter and RacePoints under the other two.
    const auto listed = std::ranges::find_if(rankings, &PlayerRanking::IsLocalPlayer);
    const std::int64_t saved = Filter == PlayerRankingType::Weekly ? user->WeeklyRacePoints : user->RacePoints;
    return {.Name = user->MultiplayerNickname,
            .CountryCode = BackendHelper->ClientCountryCode.value_or(""),
            .Points = listed != rankings.end() ? listed->Points : saved,
            .PercentageRank = Filter == PlayerRankingType::Weekly   ? manager.WeeklyPercentage
                              : Filter == PlayerRankingType::Global ? manager.GlobalPercentage
                                                                    : manager.LocalPercentage,
            .RankingType = Filter,
            .IsLocalPlayer = true};
}

void RankingsState::Display() {
    RankingsUiController& screen = *UiController();
    const std::vector<PlayerRanking> rankings = RaceRankingsManager->GetRankings(Filter);
    if (rankings.empty()) {
        // No row of the filter shown before may stay under the message.
        screen.SetErrorVisible(true, RaceRankingsManager->Answered());
        screen.SetRankings({});
        screen.HideFixedRanking();
    } else {
        screen.SetErrorVisible(false);
        screen.SetRankings(rankings);
        screen.DisplayFixedRankingIfNeeded(LocalPlayerRanking(rankings));
    }
    // Set after both branches, so the pressed button follows the filter even when its list is
    // empty.
    screen.SetGlobalButtonPressed(Filter == PlayerRankingType::Global);
    screen.SetLocalButtonPressed(Filter == PlayerRankingType::Local);
    screen.SetWeeklyButtonPressed(Filter == PlayerRankingType::Weekly);
}

void RankingsState::OnUpdate() {
    BaseUiState::OnUpdate();
    const auto& spinner = DialogStateManager->LoadingSpinnerDialogState;
    // The spinner is closed only when it is the current dialog, so the end of loading does not
    // close a different one. The same check stops it from being opened again on each update while
    // loading lasts.
    const bool spinnerOpen = DialogStateManager->CurrentState() == spinner.Get();
    if (RaceRankingsManager->IsLoading()) {
        if (!spinnerOpen) DialogStateManager->OpenDialog(spinner);
    } else if (spinnerOpen) {
        DialogStateManager->CloseCurrentDialogIfPresent();
    }
}

void RankingsState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return void(ChangeState(GameStateManager->HomeState));
    // Changing the filter redraws from the lists already held and sends no new request.
    case GameAction::Global: Filter = PlayerRankingType::Global; return Display();
    case GameAction::Local: Filter = PlayerRankingType::Local; return Display();
    case GameAction::Weekly: Filter = PlayerRankingType::Weekly; return Display();
    default: return;
    }
}

void RankingsState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    MuteVoices(false);
    // Without this, an answer arriving after the screen was left would still call Display.
    RaceRankingsManager->OnComplete.RemoveAll(this);
}

void RankingsState::MuteVoices(bool mute) {
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(mute);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(mute);
}

} // namespace Korvalen::Brisklane
