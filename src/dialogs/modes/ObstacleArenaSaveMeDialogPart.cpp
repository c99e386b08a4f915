/*
 * Adds the arena's rules to the save-me dialog shown after a crash. Fill works out which ways to
 * continue are open and writes them into the dialog's data, which the countdown, Continue and the
 * offer events read later. Continue takes the free continue or a ticket, and failing both opens
 * the no-tickets dialog, which can come back for a video. Declining and running out of time share
 * one way to end the run. OnEnter and OnExit belong together, as the second undoes the first's
 * muting and releases the prize picture.
 */
#include "dialogs/modes/ObstacleArenaSaveMeDialogPart.h"

#include "data/common/Pictures.h"
#include "data/common/TextureNames.h"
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
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "platform/native/AppPlugin.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/audio/GameAudioEventManager.h"
#include "ui/events/arena/ObstacleArenaSaveMePanelController.h"
#include "ui/run/saveme/SaveMeDialogController.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

bool ObstacleArenaSaveMeDialogPart::TryContinueObstacleArenaSaveMeWithWatchVideoFromNoTickets() {
    if (!Data().IsObstacleArenaSaveMe) return false;
    Dialog.AddContinueRunOfferEvent(OfferStep::PopupClick, true);
    Run().GroupRunSegmentData();
    // The run is marked as saved only after the change to the video dialog was accepted. A refused
    // change returns false and leaves the run's status as it was.
    if (!ChangeState(Dialog.DialogStateManager->SaveMeWatchVideoDialogState, std::make_shared<SaveMeBoostersData>()))
        return false;
    Run().CurrentStatus = Outcome::SavedByVideo;
    Dialog.OnSaveMe();
    return true;
}

bool ObstacleArenaSaveMeDialogPart::CanShowObstacleArenaWatchAdButton() const {
    return AppPlugin::IsNetworkAvailable() && IsVideoAvailable();
}

void ObstacleArenaSaveMeDialogPart::Fill(SaveMeDialogData& data) {
    // There may be no ticket manager; the player then counts as having no tickets, and the balance
    // reads 0.
    const Dep<ObstacleArenaTicketManager> tickets = ObstacleArenaManager->TicketManager;
    const bool isFree = ObstacleArenaManager->CanUseFreeSaveMeContinue();
    const bool hasTickets = tickets && tickets->HasEnoughTicketsForContinueTournament();
    const bool hasVideo = CanShowObstacleArenaWatchAdButton();

    data.IsObstacleArenaSaveMe = true;
    data.SaveMeOption = {.ShowWatchVideo = hasVideo};
    data.Timer = ObstacleArenaSaveMeTimerDuration;
    data.CanContinueRunByWatchingVideo = hasVideo;
    data.CanContinueObstacleArenaForFree = isFree;
    data.CanContinueObstacleArenaWithTicket = hasTickets;
    // The last resort, shown when no other way is open. With the free continue used, no ticket and
    // no network it is true; with a video ready in the same situation it is false.
    data.ShowObstacleArenaTicketFallbackButton = !isFree && !hasTickets && !hasVideo;
    // Read here and cleared in OnEnter, so it lasts for one opening. Fill has to come first, or
    // the flag would already be gone.
    data.PlayObstacleArenaInstantOpen = OpenObstacleArenaFromInstantBookmarkOnNextEnter;
    data.ObstacleArenaAlivePlayers = Run().ObstacleArenaData.AlivePlayersCount();
    data.ObstacleArenaInitialAlivePlayers = Run().ObstacleArenaData.InitialAlivePlayersCount;
    data.ObstacleArenaTicketBalance = tickets ? tickets->Balance() : 0;
    ForgetInitialInfiniteSaveMeOfferShown();
    FillArenaFinalReward();
}

void ObstacleArenaSaveMeDialogPart::FillArenaFinalReward() {
    const std::shared_ptr<Reward> reward = ObstacleArenaManager->TryGetUncollectedFinalReward();
    if (!reward) return;

    // Each branch sets a name and one kind of picture: a sprite name for vaults and currency, or a
    // sprite object for transports and characters. Only the object needs disposing on exit. Other
    // reward types, like a missing reward, leave these fields alone.
    SaveMeDialogData& data = Data();
    const std::string& id = reward->CurrencyId;
    // The name goes into the "keep going and win" sentence, which is shaped for right-to-left as a whole: shaped
    // first by itself as well, an Arabic name would come out backwards.
    if (reward->Type == RewardType::DiamondVault) {
        data.ObstacleArenaFinalRewardName = L10n::GetText("vault.premium_vault", false);
        data.ObstacleArenaFinalRewardSpriteName = "VaultDiamond_UI_TEX";
    } else if (reward->Type == RewardType::Transport) {
        const std::string key = TransportMetaCollectionManager->GetTransportLocalizationKey(id);
        // A transport without a localization key is shown by its raw id rather than with no name.
        data.ObstacleArenaFinalRewardName = key.empty() ? id : L10n::GetText(key, false);
        data.ObstacleArenaFinalRewardSprite = TransportMetaCollectionManager->GetSpriteForTransport(id);
    } else if (reward->Type == RewardType::Character) {
        data.ObstacleArenaFinalRewardName = L10n::GetText("customization." + id, false);
        data.ObstacleArenaFinalRewardSprite = CharacterManager->GetSpriteForCharacter(id);
    } else if (reward->Type == RewardType::FreeVault) {
        // A fallback prize is paid as won, so the line names it as well: a free vault by its name, a currency by its
        // amount beside the picture of its pile.
        data.ObstacleArenaFinalRewardName = L10n::GetText("vault.free", false);
        data.ObstacleArenaFinalRewardSpriteName = TextureNames::GetSpriteNameForReward(*reward).value_or("");
    } else if (reward->Type == RewardType::Currency) {
        data.ObstacleArenaFinalRewardName = StringFormatHelper::FormatCurrencyAmountLong(reward->Amount);
        data.ObstacleArenaFinalRewardSpriteName =
            TextureNames::GetSpriteNameForCurrencyRewardAndAmount(id, reward->Amount).value_or("");
    }
}

void ObstacleArenaSaveMeDialogPart::OnEnter() {
    OpenObstacleArenaFromInstantBookmarkOnNextEnter = false;
    // OnExit lifts this again; leaving without it would keep the game's effects muted.
    GameAudioEventManager->SetGameMuteSfxGame(true);
}

void ObstacleArenaSaveMeDialogPart::OnExit() {
    DisposeArenaFinalReward();
    GameAudioEventManager->SetGameMuteSfxGame(false);
}

void ObstacleArenaSaveMeDialogPart::DisposeArenaFinalReward() {
    // The field is emptied before the picture is disposed, so the dialog's data does not hold on
    // to a disposed sprite, and a second call does not pass the same one again.
    DisposePicture(std::exchange(Data().ObstacleArenaFinalRewardSprite, nullptr));
}

// A view may have no arena panel, and then there is nothing to listen to. StopListening removes
// the handler by this part's pointer, so the two calls must be paired on the same view.
void ObstacleArenaSaveMeDialogPart::Listen(SaveMeDialogController& view) {
    if (ObstacleArenaSaveMePanelController* panel = ObstacleArenaSaveMePanelController::Of(view))
        panel->ObstacleArenaSaveMeShown.Add(this, &ObstacleArenaSaveMeDialogPart::OnObstacleArenaSaveMeShown);
}

void ObstacleArenaSaveMeDialogPart::StopListening(SaveMeDialogController& view) {
    if (ObstacleArenaSaveMePanelController* panel = ObstacleArenaSaveMePanelController::Of(view))
        panel->ObstacleArenaSaveMeShown.RemoveAll(this);
}

void ObstacleArenaSaveMeDialogPart::CountDown() {
    SaveMeDialogData& data = Data();
    // Time stands still until the panel has started its countdown, the same flag that CanClose
    // waits for.
    if (!data.IsObstacleArenaTimerActive) return;
    float& timer = Timer();
    // The clamp makes the comparison with 0 below reliable: with 0.01 s left and a frame of 0.016
    // s the timer becomes exactly 0, not -0.006. Progress runs from 1 down to 0, so 2 s left of 5
    // gives 0.4.
    timer = std::max(timer - Engine::Time::Delta(), 0.0f);
    data.Progress = timer / ObstacleArenaSaveMeTimerDuration;
    Dialog.DialogController()->UpdateProgressBar();
    if (timer == 0) QuitObstacleArenaRun();
}

// Runs once the panel reports that it is shown. While a tutorial is up, background clicks are not
// enabled from here.
void ObstacleArenaSaveMeDialogPart::OnObstacleArenaSaveMeShown() {
    if (!IsTutorialCurrentlyShown()) Dialog.DialogController()->EnableClickOnBackground();
}

void ObstacleArenaSaveMeDialogPart::Continue() {
    const Dep<ObstacleArenaTicketManager> tickets = ObstacleArenaManager->TicketManager;
    // The free continue goes first, so a player who also holds tickets keeps them. Otherwise the
    // attempt to spend decides, not the flag from Fill, which may be out of date by the time of
    // the click.
    if (Data().CanContinueObstacleArenaForFree) {
        ObstacleArenaManager->MarkFreeSaveMeContinueUsed();
    } else if (!tickets || !tickets->TrySpendContinueRunTicket()) {
        // Nothing has been continued or reported yet at this point. The no-tickets dialog gets
        // this dialog as its return state, so closing it brings the player back to the same offer.
        BrskDialogStateManager& dialogs = *Dialog.DialogStateManager;
        const auto data = std::make_shared<ObstacleArenaNoTicketsDialogData>();
        data->ReturnState = &Dialog;
        data->OpenedFromSaveMe = true;
        dialogs.OpenDialog(dialogs.Joined<ObstacleArenaNoTicketsDialogState>(), data);
        return;
    }
    // No video stands between the click and the continue, so both steps are reported at once, with
    // false where the video path passes true.
    Dialog.AddContinueRunOfferEvent(OfferStep::PopupClick, false);
    Dialog.AddContinueRunOfferEvent(OfferStep::Complete, false);
    Dialog.ExtendGame();
    // A continue paid with a ticket also ends as SavedFree; the video path sets SavedByVideo
    // instead.
    CloseAsContinued(Outcome::SavedFree);
}

// The outcome is written first, so that whatever handles GameOver already finds the run marked as
// crashed.
void ObstacleArenaSaveMeDialogPart::QuitObstacleArenaRun() {
    Run().CurrentStatus = Outcome::Crashed;
    Dialog.DialogStateManager->CloseCurrentDialogIfPresent();
    Dialog.GameStateManager->FireAction(GameAction::GameOver);
}

// Follows the order of Continue, free before ticket. It gives no value in just the case where
// AddOfferEvent reports.
std::optional<std::string> ObstacleArenaSaveMeDialogPart::OfferType(const SaveMeDialogData& data) const {
    if (data.CanContinueObstacleArenaForFree) return "free";
    if (data.CanContinueObstacleArenaWithTicket) return "obstacle-arena-ticket";
    return std::nullopt;
}

void ObstacleArenaSaveMeDialogPart::AddOfferEvent(const OfferEventData& event) {
    const SaveMeDialogData& dialogData = Data();
    // These events describe a video offer, so they are dropped when the player can continue for
    // free or with a ticket.
    if (dialogData.CanContinueObstacleArenaForFree || dialogData.CanContinueObstacleArenaWithTicket) return;

    JSONClass data;
    if (!event.FailReason.empty()) data["failReason"] = event.FailReason;
    data["providerId"] = event.ProviderId;
    // Crash details go with these three steps only. Any other event carries the provider and, when
    // there is one, the fail reason.
    if (event.EventId == "popup-show" || event.EventId == "popup-click" || event.EventId == "complete") {
        data["worldId"] = event.LastWorldName;
        data["crashedSegmentId"] = event.CrashedSegmentId;
        data["crashedObstacleId"] = event.CrashedObstacleId;
        // Sent as a whole number: a speed of 17.6 is reported as 18.
        data["speedAtCrash"] = Math::RoundToInt(event.SpeedAtCrash);
    }
    ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent(event.GroupId, event.EventId,
                                                           "obstacle-arena-tournament-save", data);
}

} // namespace Korvalen::Brisklane
