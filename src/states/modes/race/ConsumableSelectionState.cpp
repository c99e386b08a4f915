/*
 * Runs the lobby before a race or a daily contest on top of the home screen, whose animator,
 * cameras and delivery package it hands to the race controller. Entering wires the screen and
 * clears the choices; the buttons then take dynamite for a power-up or lead to the shop. Each
 * frame polls the controller's CanStartRun and, once it is set, packs the choices into a
 * RunnerEntryData and changes to the run. What was paid is held both in the fields, for leaving to
 * home, and in LobbyPayments, for a closed game, so the two must change together.
 */
#include "states/modes/race/ConsumableSelectionState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "config/GameBackendConfiguration.h"
#include "data/run/RunnerEntryData.h"
#include "engine/canvas/RectTransform.h"
#include "flow/BrskGameStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/race/MultiplayerManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/modes/race/LobbyPayments.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Brisklane {

void ConsumableSelectionState::Init() {
    // A lobby that the game left by closing gives back what its power-ups took, as leaving it for home does.
    LobbyPayments::GiveBack(*CurrencyManager);
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &ConsumableSelectionState::OnGridUpdate);
}

// Emptied first, so that a configuration without race prices drops the earlier ones; OnEnter then
// hands the controller a null Prices.
void ConsumableSelectionState::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    _raceConsumablePrices.reset();
    if (configuration.Ext && configuration.Ext->RaceConsumablePrices)
        _raceConsumablePrices = *configuration.Ext->RaceConsumablePrices;
}

// Entering and leaving

Engine::Transform* ConsumableSelectionState::HeadOf(const Ref<CharacterInstance>& character) {
    // A figure whose data or rig is not there yet gives null instead of failing, so callers may
    // ask before loading has ended.
    if (!character || !character->CharacterData || !character->CharacterData->CharacterRigController) return nullptr;
    return character->CharacterData->CharacterRigController->HeadJoint.Get();
}

void ConsumableSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnEnter(previousState, data);

    // Home's own controllers come first; when the home state holds none, the active components of
    // the same type stand in for them.
    const HomeState& home = *GameStateManager->HomeState;
    _homeScreen = home.UiController() ? home.UiController()
                                      : Enterprise::ActiveComponentFactory::GetActiveComponent<HomeUiController>();
    _homeController = home.LogicController()
                          ? home.LogicController()
                          : Enterprise::ActiveComponentFactory::GetActiveComponent<Brisklane::HomeController>();
    // The lobby's own screen takes the place of home's buttons.
    _homeScreen->SetUiVisible(false);
    RaceUiController& screen = *UiController();
    // The dialog root now hangs under home's UI and no longer under this screen's own object,
    // which is why EndRunDelegate destroys the two separately.
    screen.DialogRoot->SetParent(_homeScreen->UiParent, Engine::Keep::Local);
    screen.DialogRoot->Owner().Name = "Canvas_Race";
    screen.CurrencyState = CurrencyManager->CurrencyState();
    // The countdown keeps clear of whoever stands in the lobby: the player alone in a contest, a race adds its rivals.
    screen.PlayerHeadJoint = HeadOf(CharacterManager->SelectedCharacter);
    // No rivals by default, so joints from an earlier race do not linger; the race lobby sets its
    // own after this method returns.
    screen.Bot1HeadJoint = nullptr;
    screen.Bot2HeadJoint = nullptr;

    PreventRefund = false;
    // The lobby's buttons answer at once, before its screen has been seen to arrive.
    StateManagerBase::Flags().IsActionBlocked = false;

    const bool tutorial =
        MultiplayerManager->MultiplayerTutorialState() == MultiplayerTutorialState::OverdriveSelectButton;
    LogicController()->Init({.CharacterManager = CharacterManager,
                             .Character3DManager = Character3DManager,
                             .Screen = UiController(),
                             .BackendConfigurationManager = BackendConfigurationManager,
                             .GameAudioEventMng = GameAudioEventMng,
                             .Tutorial = tutorial,
                             .Prices = _raceConsumablePrices ? &*_raceConsumablePrices : nullptr,
                             .AnimationController = _homeScreen->BuilderAnimationController,
                             .DeliveryPackageController = _homeController->DeliveryPackageController,
                             .Animator = _homeScreen->Animator,
                             .UiCamera = _homeScreen->UiCamera(),
                             .BuilderCamera = _homeScreen->BuilderCamera});
    // The controller reports back through these two delegates. Neither changes the state: that is
    // left to the check in OnUpdate.
    LogicController()->StartRunDelegate = [this] { StartRace(); };
    LogicController()->EndRunDelegate = [this] { EndRunDelegate(); };

    // Every visit starts with nothing taken and nothing paid, even on the way back from the shop.
    // The choices made before that trip are put back later by ToggleConsumables, so it has to run
    // after this method.
    HelmetPowerupSelected = OverdrivePowerupSelected = false;
    HelmetPaid = OverdrivePaid = 0;
    if (tutorial) {
        MultiplayerManager->DoTutorialShowAnalytics();
        HandUpdated = false;
    }
    CharacterManager->SelectedCharacterAnimationController()->SetAnimationMultiplayerSearch(true);
    PreventStateChange = false;
    DeactivateOnExit = false;
    ReadEnterData(data);
}

// The payload is either the selection carried through the shop or a plain bool for a restart; with
// neither, Restart becomes false. Only Restart is read here, not the power-ups in the selection.
void ConsumableSelectionState::ReadEnterData(const Payload& data) {
    if (const auto selection = data.Shared<ConsumableSelectionData>()) {
        Restart = selection->Restart;
        return;
    }
    Restart = data.TryAs<bool>().value_or(false);
}

void ConsumableSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    CommonGameState::OnExit(nextState, data);
    LogicController()->UnsubscribeFromEvents();
    // Only home triggers the refund. On the way to the shop the payments travel in the payload,
    // and on the way to the run they have been spent.
    if (nextState == GameStateManager->HomeState.Get()) RevertPurchasesOfPowerUps();
    // The lobby may be left before the camera has finished resizing; a callback still attached
    // would then change the state to home from somewhere else.
    if (_homeScreen && _homeScreen->BuilderCamera)
        _homeScreen->BuilderCamera->OnSizeSettingEnded.Remove(this, &ConsumableSelectionState::CloseSceeneCallback);
    if (nextState == GameStateManager->RunnerState.Get() && UiController()) UiController()->Leave();
    // As from home: the run's camera takes over, and the yard behind it is not drawn for nothing.
    if (_homeScreen && nextState == GameStateManager->RunnerState.Get()) _homeScreen->EnableCamera(false);
}

// Every frame

void ConsumableSelectionState::OnUpdate() {
    CommonGameState::OnUpdate();
    // The flag is raised before the hand is shown, so it appears once and not on each frame while
    // the tutorial stays on this step.
    if (!HandUpdated &&
        MultiplayerManager->MultiplayerTutorialState() == MultiplayerTutorialState::OverdriveSelectButton) {
        HandUpdated = true;
        UiController()->ShowTutorialHandOnConsumableButton(PowerupType::Overdrive);
    }
    TryToCloseSceeneAndStartRun();
}

void ConsumableSelectionState::TryToCloseSceeneAndStartRun() {
    RaceController& lobby = *LogicController();
    // While PreventStateChange is set, CanStartRun is left standing, so a countdown that ends
    // behind a video dialog is not lost: the run starts on the first update after the hold is
    // lifted. Clearing CanStartRun straight afterwards keeps a later frame from starting a second
    // run.
    if (!lobby.CanStartRun || PreventStateChange) return;
    lobby.CanStartRun = false;
    YardManager->CurrentYardController->SetTransitionElementsVisiblity(false);

    const auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = Mode();
    entry->BuilderCamera = UiController()->BuilderCamera->Camera;
    entry->HelmetPowerupSelected = HelmetPowerupSelected;
    entry->OverdrivePowerupSelected = OverdrivePowerupSelected;
    entry->Restart = Restart;
    // The power-ups paid for go into the run: from here on a game closed has had them.
    LobbyPayments::Keep(0);
    ChangeState(GameStateManager->RunnerState, entry);
}

// Buttons

void ConsumableSelectionState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return CloseScreen();
    case GameAction::SelectOverdrive: return ActionSelectOverdrive(data);
    case GameAction::SelectHelmet: return ActionSelectHelmet(data);
    default: return RejectAction(action);
    }
}

// Does nothing outside a race, so the callers need not check the mode before reporting a click or
// a purchase.
void ConsumableSelectionState::SendDynamiteOffer(std::string_view eventId, std::string_view powerUp) const {
    if (IsRace())
        SharedEventsManager->AddNoVideoOfferEvent(eventId, "dynamite", "power-up", 1, {}, std::string(powerUp));
}

// Charges first and marks the choice afterwards. A second press returns at once, so the helmet is
// not charged twice, and a balance that is too low leads to the shop with nothing taken.
void ConsumableSelectionState::ActionSelectHelmet(const Payload&) {
    if (HelmetPowerupSelected) return;
    SendDynamiteOffer("object-click", HelmetId);
    const int price = LogicController()->HelmetPrice;
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(price)) return OpenIapState();

    UiController()->PowerupSelected(PowerupType::Helmet, false);
    const std::string mode = GetPremiumMode();
    PurchaseHelper->TakeDynamiteToBuyPowerup(price, HelmetId,
                                             mode.empty() ? PurchaseHelper::Text{} : PurchaseHelper::Text{mode});
    HelmetPaid = price;
    SendDynamiteOffer("complete", HelmetId);
    LogicController()->ToggleHelmetBeforeStart(true);
    HelmetPowerupSelected = true;
    // Has to follow both assignments, because KeepPaid counts a price only when its power-up is
    // marked as selected. With a helmet at 3 it saves 3; an overdrive at 2 bought next makes it 5.
    KeepPaid();
}

// Follows the same order as the helmet, with the glow on the character in place of the helmet
// toggle.
void ConsumableSelectionState::ActionSelectOverdrive(const Payload&) {
    if (OverdrivePowerupSelected) return;
    SendDynamiteOffer("object-click", OverdriveId);
    const int price = LogicController()->SprintPrice;
    if (PurchaseHelper->HasEnoughDynamitesToSpend(price)) {
        LogicController()->SelectedCharacterInstance()->CharacterData->PlayOverdriveGlowPS();
        UiController()->PowerupSelected(PowerupType::Overdrive, false);
        const std::string mode = GetPremiumMode();
        PurchaseHelper->TakeDynamiteToBuyPowerup(price, OverdriveId,
                                                 mode.empty() ? PurchaseHelper::Text{} : PurchaseHelper::Text{mode});
        OverdrivePaid = price;
        SendDynamiteOffer("complete", OverdriveId);
        OverdrivePowerupSelected = true;
        KeepPaid();
    } else {
        OpenIapState();
    }
    // Runs after both branches, so the tutorial moves on from this step whether the overdrive was
    // bought or the shop was opened.
    if (MultiplayerManager->MultiplayerTutorialState() == MultiplayerTutorialState::OverdriveSelectButton) {
        TutorialHandHelper::HideHand();
        MultiplayerManager->SetTutorialState(MultiplayerTutorialState::OverdriveButton);
    }
}

void ConsumableSelectionState::OpenIapState() {
    UiController()->CloseSceene(true);
    // The amounts go along with the choices, because OnEnter zeroes the fields on return; without
    // them a later exit to home would refund nothing for power-ups bought before the trip.
    auto selection =
        std::make_shared<ConsumableSelectionData>(Restart, HelmetPowerupSelected, OverdrivePowerupSelected);
    selection->HelmetPaid = HelmetPaid;
    selection->OverdrivePaid = OverdrivePaid;
    ChangeState(GameStateManager->ShopState, selection);
}

// Touches neither the balance nor the saved amount: the one written by KeepPaid at the purchase
// still covers these power-ups. A choice that was not made is left as OnEnter set it.
void ConsumableSelectionState::ToggleConsumables(const ConsumableSelectionData& data) {
    RaceController& lobby = *LogicController();
    if (data.HelmetPowerupAvailable) {
        UiController()->PowerupSelectedGeneral(PowerupType::Helmet);
        lobby.ToggleHelmetBeforeStart(true);
        HelmetPowerupSelected = true;
        HelmetPaid = data.HelmetPaid;
    }
    if (data.OverdrivePowerupAvailable) {
        UiController()->PowerupSelectedGeneral(PowerupType::Overdrive);
        lobby.SelectedCharacterInstance()->CharacterData->PlayOverdriveGlowPS();
        OverdrivePowerupSelected = true;
        OverdrivePaid = data.OverdrivePaid;
    }
}

// Leaving takes two steps: the screen closes now, and the change to home waits until the camera
// reports that its resizing has ended.
void ConsumableSelectionState::CloseScreen() {
    DisablePowerUpVisualEffects();
    Event<>& sizeSet = UiController()->BuilderCamera->OnSizeSettingEnded;
    // Removing before adding leaves a single subscription when close is pressed again during the
    // closing. It is in place before CloseSceene, so an end raised from within that call is not
    // missed.
    sizeSet.Remove(this, &ConsumableSelectionState::CloseSceeneCallback);
    sizeSet.Add(this, &ConsumableSelectionState::CloseSceeneCallback);
    UiController()->CloseSceene(false);
}

void ConsumableSelectionState::CloseSceeneCallback() {
    // Serves one closing only; later size changes of the home camera must not ask for home again.
    _homeScreen->BuilderCamera->OnSizeSettingEnded.Remove(this, &ConsumableSelectionState::CloseSceeneCallback);
    ChangeState(GameStateManager->HomeState);
}

// Changes looks only. The choices and the amounts paid stay, since CloseScreen calls this before
// OnExit works out the refund from them.
void ConsumableSelectionState::DisablePowerUpVisualEffects() {
    RaceController& lobby = *LogicController();
    lobby.ToggleHelmetBeforeStart(false);
    if (const auto& character = lobby.SelectedCharacterInstance(); character && character->CharacterData)
        character->CharacterData->StopOverdriveGlowPS();
}

// Adds up the refund before the fields are cleared. A helmet bought for 3 and an overdrive won by
// a video, whose paid amount stays 0, give back 3.
void ConsumableSelectionState::RevertPurchasesOfPowerUps() {
    DisablePowerUpVisualEffects();
    // Only what was paid in dynamite goes back: a power-up that a video paid for gives nothing.
    const int refund = (HelmetPowerupSelected ? HelmetPaid : 0) + (OverdrivePowerupSelected ? OverdrivePaid : 0);
    if (refund > 0) CurrencyManager->GotFreeCurrencyWithoutAnalytics(BrskCurrencyManager::DynamiteCurrencyId, refund);
    HelmetPowerupSelected = OverdrivePowerupSelected = false;
    HelmetPaid = OverdrivePaid = 0;
    // Without this the next launch would find the amount still saved, and Init would pay it a
    // second time.
    LobbyPayments::Keep(0);
}

// The same sum as the refund in RevertPurchasesOfPowerUps; keep the two alike, or closing the game
// and leaving for home would give back different amounts. A sum of 0 removes the saved entry.
void ConsumableSelectionState::KeepPaid() const {
    LobbyPayments::Keep((HelmetPowerupSelected ? HelmetPaid : 0) + (OverdrivePowerupSelected ? OverdrivePaid : 0));
}

// What the race controller calls

void ConsumableSelectionState::StartRace() {
    if (const Ref<RaceUiController> screen = UiController()) screen->StartRace();
}

// Looks both components up among the active ones and not through this state's accessors. The
// controller is cleaned up even when no screen is left, and the screen is shut down before its
// objects are destroyed.
void ConsumableSelectionState::EndRunDelegate() {
    const Ref<RaceController> lobby = Enterprise::ActiveComponentFactory::GetActiveComponent<RaceController>();
    const Ref<RaceUiController> screen = Enterprise::ActiveComponentFactory::GetActiveComponent<RaceUiController>();
    if (lobby) lobby->Cleanup();
    if (!screen) return;
    screen->DeInit();
    Engine::Destroy(&screen->DialogRoot->Owner());
    Engine::Destroy(&screen->Owner());
}

} // namespace Korvalen::Brisklane
