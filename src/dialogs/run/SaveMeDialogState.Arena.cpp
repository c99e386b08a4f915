/*
 * Adapts the save-me dialog to the obstacle arena, where a player continues for free, with a
 * ticket or by watching a video. Filling the offer works out which of these are open and what
 * final reward is still to be won. The countdown then runs on the arena's own duration and ends
 * the run when it reaches zero. Continuing uses up the free continue or a ticket, and without
 * either it opens the no-tickets dialog, which gets this state to return to.
 */
#include "dialogs/run/SaveMeDialogState.h"

#include "data/common/Pictures.h"
#include "data/rewards/Reward.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "dialogs/run/SaveMeWatchVideoDialogState.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "platform/native/AppPlugin.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/run/saveme/SaveMeDialogController.h"

namespace Korvalen::Brisklane {

// The click is recorded and the segments are grouped before the switch is tried. If the switch is
// refused, the run's status and the tutorial stay as they were, and the caller learns of it from
// the false result. The boosters passed on are a default set, not the dialog's own.
bool SaveMeDialogState::TryContinueObstacleArenaSaveMeWithWatchVideoFromNoTickets() {
    if (!_dialogData.IsObstacleArenaSaveMe) return false;
    AddContinueRunOfferEvent(OfferStep::PopupClick, true);
    Run().GroupRunSegmentData();
    if (!ChangeState(DialogStateManager->SaveMeWatchVideoDialogState, std::make_shared<SaveMeBoostersData>()))
        return false;
    Run().CurrentStatus = Outcome::SavedByVideo;
    UserClickedOnSaveMe();
    return true;
}

bool SaveMeDialogState::CanShowObstacleArenaWatchAdButton() const {
    return AppPlugin::IsNetworkAvailable() && IsVideoAvailable();
}

void SaveMeDialogState::FillArenaOffer() {
    const Dep<ObstacleArenaTicketManager> tickets = ObstacleArenaManager->TicketManager;
    const bool isFree = ObstacleArenaManager->CanUseFreeSaveMeContinue();
    const bool hasTickets = tickets && tickets->HasEnoughTicketsForContinueTournament();
    const bool hasVideo = CanShowObstacleArenaWatchAdButton();

    SaveMeDialogData& data = _dialogData;
    data.IsObstacleArenaSaveMe = true;
    // Replaces the whole option, so the price and other values from the save-me config fall back
    // to their defaults and only the video remains.
    data.SaveMeOption = {.ShowWatchVideo = hasVideo};
    // CountDownInArena divides by this same constant. Both must change together, or the bar won't
    // start full.
    data.Timer = ObstacleArenaSaveMeTimerDuration;
    data.CanContinueRunByWatchingVideo = hasVideo;
    data.CanContinueObstacleArenaForFree = isFree;
    data.CanContinueObstacleArenaWithTicket = hasTickets;
    // The fallback button appears only when all three ways are closed. With no free continue and
    // no tickets but a video ready, it stays hidden.
    data.ShowObstacleArenaTicketFallbackButton = !isFree && !hasTickets && !hasVideo;
    data.PlayObstacleArenaInstantOpen = OpenObstacleArenaFromInstantBookmarkOnNextEnter;
    data.ObstacleArenaAlivePlayers = Run().ObstacleArenaData.AlivePlayersCount();
    data.ObstacleArenaInitialAlivePlayers = Run().ObstacleArenaData.InitialAlivePlayersCount;
    data.ObstacleArenaTicketBalance = tickets ? tickets->Balance() : 0;
    _initialInfiniteSaveMeOfferShown = false;
    FillArenaFinalReward();
}

// Fills name and picture for a diamond vault, a transport or a character. Other reward types leave
// both fields untouched.
void SaveMeDialogState::FillArenaFinalReward() {
    const std::shared_ptr<Reward> reward = ObstacleArenaManager->TryGetUncollectedFinalReward();
    if (!reward) return;

    SaveMeDialogData& data = _dialogData;
    const std::string& id = reward->CurrencyId;
    // The name goes into the "keep going and win" sentence, which is shaped for right-to-left as a whole: shaped
    // first by itself as well, an Arabic name would come out backwards.
    if (reward->Type == RewardType::DiamondVault) {
        data.ObstacleArenaFinalRewardName = L10n::GetText("vault.premium_vault", false);
        data.ObstacleArenaFinalRewardSpriteName = "VaultDiamond_UI_TEX";
    } else if (reward->Type == RewardType::Transport) {
        const std::string key = TransportMetaCollectionManager->GetTransportLocalizationKey(id);
        // Without a localization key the raw id serves as the name, so the sentence isn't left
        // with a gap.
        data.ObstacleArenaFinalRewardName = key.empty() ? id : L10n::GetText(key, false);
        data.ObstacleArenaFinalRewardSprite = TransportMetaCollectionManager->GetSpriteForTransport(id);
    } else if (reward->Type == RewardType::Character) {
        data.ObstacleArenaFinalRewardName = L10n::GetText("customization." + id, false);
        data.ObstacleArenaFinalRewardSprite = CharacterManager->GetSpriteForCharacter(id);
    }
}

void SaveMeDialogState::DisposeArenaFinalReward() {
    // The field is emptied in the same step, so the dialog data doesn't keep a pointer to a
    // disposed sprite.
    DisposePicture(std::exchange(_dialogData.ObstacleArenaFinalRewardSprite, nullptr));
}

void SaveMeDialogState::CountDownInArena() {
    if (!_dialogData.IsObstacleArenaTimerActive) return;
    // Clamping at zero makes the exact comparison below reliable: 0.01 seconds left and a frame of
    // 0.016 give 0, an empty bar and the end of the run.
    _timer = std::max(_timer - Engine::Time::Delta(), 0.0f);
    _dialogData.Progress = _timer / ObstacleArenaSaveMeTimerDuration;
    DialogController()->UpdateProgressBar();
    if (_timer == 0) QuitObstacleArenaRun();
}

void SaveMeDialogState::OnObstacleArenaSaveMeShown() {
    // While the tutorial is up, a stray tap on the background must not count as an answer.
    if (!_isTutorialCurrentlyShown) DialogController()->EnableClickOnBackground();
}

// The free continue is used before any ticket. TrySpendContinueRunTicket both checks and pays, so
// a failed attempt leads to the no-tickets dialog with the run neither extended nor marked.
void SaveMeDialogState::ContinueInArena() {
    const Dep<ObstacleArenaTicketManager> tickets = ObstacleArenaManager->TicketManager;
    if (_dialogData.CanContinueObstacleArenaForFree) {
        ObstacleArenaManager->MarkFreeSaveMeContinueUsed();
    } else if (!tickets || !tickets->TrySpendContinueRunTicket()) {
        const auto data = std::make_shared<ObstacleArenaNoTicketsDialogData>();
        data->ReturnState = this;
        data->OpenedFromSaveMe = true;
        DialogStateManager->OpenDialog(DialogStateManager->Joined<ObstacleArenaNoTicketsDialogState>(), data);
        return;
    }
    AddContinueRunOfferEvent(OfferStep::PopupClick, false);
    AddContinueRunOfferEvent(OfferStep::Complete, false);
    ExtendGame();
    CloseAsContinued(Outcome::SavedFree);
}

void SaveMeDialogState::QuitObstacleArenaRun() {
    // Set before the game-over action, so that whatever handles the action finds the run marked as
    // crashed.
    Run().CurrentStatus = Outcome::Crashed;
    DialogStateManager->CloseCurrentDialogIfPresent();
    GameStateManager->FireAction(GameAction::GameOver);
}

} // namespace Korvalen::Brisklane
