/*
 * Holds what result screens after a run share: reporting the visit, posing the character, offering
 * to double the earned gold bars and leaving for home. OfferDoubling decides on entry whether the
 * offer is a video or a payment in dynamite, TryDouble acts on the press, and both kinds end in
 * GiveDoubledGoldBarsAndUpdateUI. A payment that falls short leads to the shop, with a flag that
 * makes the next entry try once more. The character is posed at the origin first and moved to its
 * place for the result later.
 */
#include "states/gameover/BaseGameOverState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/collection/TransportType.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/session/RunnerManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/modes/LeaderboardsMenuState.h"
#include "states/shop/ShopState.h"
#include "ui/run/gameover/GameOverUiControllerBase.h"

namespace Korvalen::Brisklane {

namespace {

/// In front of the result's camera, well away from the street.
constexpr Vector3 GameOverCharacterPosition{50, 0.85f, 0};

} // namespace

BaseGameOverState::BaseGameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                                     const std::type_info& screenType)
    : ControllerPairState(gameStateManager, dialogStateManager, typeid(DummyController), screenType) {}

void BaseGameOverState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ControllerPairState::OnEnter(previousState, data);
    // The flag lives with the run's data, not with this state, so coming back from the shop during
    // the same run is no first visit. The exchange returns the old value: false on the first
    // entry, true afterwards.
    const bool isFirstVisit = !std::exchange(Run().GameOverEnterAnalyticsDone, true);
    if (isFirstVisit) DoEnterAnalytics();
    GameAudioEventMng->SetMusicState(MusicState::StopAll);

    // Removing first keeps a repeated entry from leaving two subscriptions.
    Screen().OnFadeOutEnd.RemoveAll(this);
    Screen().OnFadeOutEnd.Add(this, &BaseGameOverState::OnFadeOutEnd);
    Screen().ResetForEnter();
    // Follows ResetForEnter, because it sets the price text and reads which buttons are visible.
    OfferDoubling(isFirstVisit);
}

void BaseGameOverState::OnExit(BaseGameState* nextState, const Payload& data) {
    ControllerPairState::OnExit(nextState, data);
    DoExitAnalytics(nextState);
    // Saved last, after the base exit and the exit analytics.
    PersistenceManager->Save(PersistenceType::Disk);
}

void BaseGameOverState::OnAction(GameAction action, const Payload&) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: CloseToHome(); break;
    case GameAction::PlayGame: CloseGameOverAndRestartRun(); break;
    case GameAction::TryDouble: TryDouble(); break;
    case GameAction::DoubleGoldBarsForVideo: GiveDoubledGoldBarsAndUpdateUI("video"); break;
    case GameAction::LeaderBoardMenu: ChangeState(GameStateManager->LeaderboardMenuState); break;
    default: RejectAction(action);
    }
}

// Rounds up, so a part of a unit costs a whole one: 25 bars at a ratio of 10 give 2.5 and cost 3.
// A ratio below 1 counts as 1, which avoids a division by zero and makes the price equal to the
// bars.
int BaseGameOverState::DoublingPrice(int goldBars, int ratio) {
    return Math::CeilToInt(static_cast<float>(goldBars) / static_cast<float>(std::max(ratio, 1)));
}

RunnerStateData& BaseGameOverState::Run() const {
    return Need(RunnerManager->RunnerStateData);
}

bool BaseGameOverState::AreOpeningTutorialsDone() const {
    return TutorialManager->IsBuilderTutorialDone() && TutorialManager->IsVaultTutorialDone();
}

void BaseGameOverState::FadeOut() {
    // Keeps the screen active when the state exits, so that the fade can still be seen.
    DeactivateOnExit = false;
    Screen().FadeOut();
}

void BaseGameOverState::PoseCharacterForGameOver(TransportType transport, bool isRecord) {
    MainCharacterAnimationController& animation = *CharacterManager->SelectedCharacterAnimationController();
    CharacterPropsController& props = *animation.CharacterPropsController;
    // Whatever was attached during the run comes off before the result's ride goes on.
    props.Reset(TransportType::None);
    animation.SetHasSelectedTransport(transport != TransportType::None);
    animation.SetSelectedTransport(transport);

    switch (transport) {
    case TransportType::None: break;
    case TransportType::Bicycle: props.AttachBicycle(); break;
    case TransportType::Skate:
        // The other attach transform is chosen before AttachBoard puts the board in place.
        props.SkateboardController->UseAlternativeAttachTransform();
        props.StartSkateboarding();
        props.AttachBoard();
        break;
    default: throw Engine::OutOfRangeError("Unknown transport type {}", static_cast<int>(transport));
    }
    animation.SetAnimationGameOverRecord(isRecord);
    animation.SetAnimationAction(MainCharacterAnimationController::Action::GameOverPrepare);
    // Only prepared here; ShowCharacterForGameOver moves the character to the result's place.
    Character3DManager->SetSelectedCharacterPosition(Math::Zero);
}

void BaseGameOverState::ShowCharacterForGameOver() {
    Character3DManager->SetSelectedCharacterPosition(GameOverCharacterPosition);
    MainCharacterAnimationController& animation = *CharacterManager->SelectedCharacterAnimationController();
    animation.SetAnimationAction(MainCharacterAnimationController::Action::GameOver);
    // An update with no time passed takes up the new action now, not at the next regular update.
    animation.OnUpdate(0);
}

// Turns an unused video offer into a dynamite offer. Nothing changes when the offer is already for
// dynamite, was used, or there are no bars to double. Once the flag is off, TryDouble takes the
// payment path.
void BaseGameOverState::ToggleDoubleItToDynamiteIfPossible() {
    if (!OfferingVideoForDoubleBars || DoubleItAlreadyUsed || NumberOfEarnedGoldBars() == 0) return;
    OfferingVideoForDoubleBars = false;
    Screen().ChangeDoubleItToDynamite();
}

GameOverUiControllerBase& BaseGameOverState::Screen() const {
    return *RegisteredUiController.As<GameOverUiControllerBase>();
}

int BaseGameOverState::DoubleItPrice() const {
    return DoublingPrice(NumberOfEarnedGoldBars(), PurchaseHelper->DoubleItRatio());
}

void BaseGameOverState::OfferDoubling(bool isFirstVisit) {
    // Set before the offer is reported, because ReportDoubleOffer picks its event by this flag.
    OfferingVideoForDoubleBars = VideoClipManager->CanShowVideoForDoubleBricks(NumberOfEarnedGoldBars());
    DoubleItAlreadyUsed = false;
    Screen().SetDoubleItPriceText(std::to_string(DoubleItPrice()));
    if (Screen().DoubleItButtonVisible() || Screen().DoubleItVideoButtonVisible()) ReportDoubleOffer("object-show");
    Screen().NumberOfEarnedGoldBars = NumberOfEarnedGoldBars();

    // The exchange clears the flag as it reads it, so a trip to the shop gives one retry. On the
    // first visit of a run the flag is cleared but not acted on, so one left from an earlier run
    // spends nothing.
    const bool wasLeftForShop = std::exchange(_tryToDoubleEarnedGoldBarsOnEnter, false);
    if (wasLeftForShop && !isFirstVisit) DoubleGoldBarsIfUserHasEnoughDynamites();
}

void BaseGameOverState::TryDouble() {
    // Bars doubled past the cap would be watched or paid for and then taken back: the offer stays, and says why.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, BrskCurrencyManager::GoldBarCurrencyId, NumberOfEarnedGoldBars()))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    // Hidden only after the check for a full balance, which leaves the offer standing.
    Screen().HideDoubleItButtons();
    if (DialogStateManager->OfflineBannerPressed) return;
    ReportDoubleOffer("object-click");

    if (!OfferingVideoForDoubleBars) {
        if (DoubleGoldBarsIfUserHasEnoughDynamites()) return;
        // Set before the change of state, so that the next entry finds it and tries the payment
        // again.
        _tryToDoubleEarnedGoldBarsOnEnter = true;
        ChangeState(GameStateManager->ShopState, false);
    } else if (VideoClipManager->CanShowVideoForDoubleBricks(NumberOfEarnedGoldBars())) {
        // Whether a video can be shown is asked again at the press, since the answer from entry
        // may no longer hold.
        DialogStateManager->OpenDialog(DialogStateManager->DoubleBricksWatchVideoDialogState, AnalyticsScreenId());
        DoubleItAlreadyUsed = true;
        if (OpeningWatchVideoDialog) OpeningWatchVideoDialog();
    } else {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    }
}

// False means only that dynamite is short, which sends TryDouble to the shop. True means the
// attempt is settled, also when the balance is full and nothing was taken or given.
bool BaseGameOverState::DoubleGoldBarsIfUserHasEnoughDynamites() {
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(DoubleItPrice())) return false;
    // Checked here as well, because OfferDoubling calls this on return from the shop without
    // passing through TryDouble.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, BrskCurrencyManager::GoldBarCurrencyId, NumberOfEarnedGoldBars())) {
        ToastDialogState::SayBalanceFull(*DialogStateManager);
        return true;
    }
    PurchaseHelper->TakeDynamiteToDoubleGoldBars(DoubleItPrice(), DoubleGoldBarsAnalyticsItemId());
    GiveDoubledGoldBarsAndUpdateUI(std::nullopt);
    SharedEventsManager->AddDoubleBarsNoVideoOffersEvent("complete", AnalyticsScreenId());
    return true;
}

// Adds the earned amount once more: 40 earned bars bring 40 extra, 80 in all. A paid doubling
// passes no offer type, while the video reward passes its own.
void BaseGameOverState::GiveDoubledGoldBarsAndUpdateUI(const std::optional<std::string>& offerType) {
    CurrencyManager->GotFreeCurrency(BrskCurrencyManager::GoldBarCurrencyId, NumberOfEarnedGoldBars(), "double-bars",
                                     DoubleGoldBarsAnalyticsItemId(), offerType);
    Screen().StartDoubleEarnedGoldBarsAnimation();
    DoubleItAlreadyUsed = true;
}

void BaseGameOverState::ReportDoubleOffer(std::string_view eventId) {
    if (OfferingVideoForDoubleBars) {
        SharedEventsManager->AddDoubleBarsVideoOfferEvent(eventId, AnalyticsScreenId());
    } else {
        SharedEventsManager->AddDoubleBarsNoVideoOffersEvent(eventId, AnalyticsScreenId());
    }
}

// Does nothing until both the builder and the vault tutorial are done. The fade starts before the
// change of state, since its flag must be set by the time the state exits.
void BaseGameOverState::CloseToHome() {
    if (!AreOpeningTutorialsDone()) return;
    FadeOut();
    TutorialHandHelper::HideHand();
    // A start screen taken from the run's events goes before home.
    if (const std::optional<GameAction> screen = RunEvents->TakeStartScreen(Run())) {
        ChangeState(GameStateManager->JoinedScreen(*screen));
    } else {
        ChangeState(GameStateManager->HomeState);
    }
}

} // namespace Korvalen::Brisklane
