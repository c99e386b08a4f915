#include "states/home/BaseHomeState.h"

#include "data/run/RunnerEntryData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/util/BuildConfig.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/RunMode.h"
#include "runner/session/RunnerManager.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int LastGoTutorialRun = 2;

} // namespace

void BaseHomeState::OnPlayGame(const Payload& data) {
    TransportMetaCollectionManager->HasSelectedNewTransport = false;
    LogicController()->SetTransportActive(false);

    RunnerMode mode = RunnerMode::InfiniteRun;
    if (const std::optional<RunnerMode> paid = HomeParts().First(&HomePart::OnPlayData, *this, data)) {
        mode = *paid;
    } else if (!data.IsNone()) {
        mode = data.As<RunnerMode>();
    }
    TrySendGoTutorialEvent();
    PlayGame(mode);
}

void BaseHomeState::TrySendGoTutorialEvent() {
    if (PersistenceManager->UserEntity()->NumberOfAllRuns <= LastGoTutorialRun)
        RunnerManager->TryAddGoTutorialEventStep(TutorialState::Complete);
}

void BaseHomeState::PlayGame(RunnerMode mode) {
    SetUiInteractable(false);
    if (LogicController()->PostponeGoAction)
        LogicController()->AutoFireGoAction = true;
    else
        PlayGame(mode, false);
}

void BaseHomeState::PlayGame(RunnerMode mode, bool restart) {
    SetUiInteractable(false);
    RunMode::Of(mode).Play(*this, restart);
}

void BaseHomeState::StartInfiniteRun(bool restart) {
    // An endless run is run in the world of one of the player's own yards. The token event's screen, which offers one,
    // can open over the race's or the arena's yard, whose worlds are not made for it.
    LeaveSpecialModeYard();
    // A yard that is still to be downloaded has no world laid out to run in, and home offers no Go there but the way
    // to get it. Go on another screen, such as the token event's, comes back to that.
    if (!YardManager->IsCurrentYardUnlockedAndDownloaded()) {
        if (RunnerManager->RunnerStateData) RunnerManager->RunnerStateData->IsRunStartedFromTokenEventScreen = false;
        if (this == GameStateManager->HomeState.Get())
            SetUiInteractable(true);
        else
            ChangeState(GameStateManager->HomeState);
        return;
    }
    UiController()->SetUiVisible(false);
    UiController()->DismissTutorialHands();
    YardManager->CurrentYardController->SetTransitionElementsVisiblity(false);
    // The run starts in the yard, and switches it off once it has left it behind.
    DeactivateOnExit = false;

    const auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = RunnerMode::InfiniteRun;
    entry->BuilderCamera = UiController()->GetBuilderCamera();
    entry->Restart = restart;
    if (BuildConfig::IsProdOrDevel) PerformanceChecker::StopTimer("Time to fun");
    ChangeState(GameStateManager->RunnerState, entry);
}

void BaseHomeState::DismissTutorialHands() {
    UiController()->DismissTutorialHands();
}

void BaseHomeState::LeaveSpecialModeYard() {
    if (!YardManager->IsOnSpecialModeYard()) return;
    const int own = HomeParts().First(&HomePart::WayBackFromYard, *this).value_or(YardManager->CurrentSelectedIndex);
    LogicController()->GoToYard(own, true);
    // The camera is put there at once, so there is no move for the run to wait for.
    LogicController()->PostponeGoAction = false;
    UpdateUi(false, false);
    // Home comes back to this yard after the run, to the screen that it leaves now: its Go must start this yard's run,
    // not the race or the arena's tournament of the yard left behind, whose outro cannot play here.
    UpdateArrowsVisibility();
    UpdateGoButtonImage();
    UiController()->SetGoButtonMode(RunnerMode::InfiniteRun);
    GameAudioEventMng->SetCrowdState(CrowdState::Silent);
}

// Races and contests

void BaseHomeState::OpenConsumableSelectionUi(RunnerMode mode, bool restart) {
    HomeParts().Each(&HomePart::OnOpenLobby, *this);
    DeactivateOnExit = false;
    if (_consumableSelectionData) _consumableSelectionData->Restart = restart;
    ChangeState(GetConsumableSelectionState(mode),
                _consumableSelectionData ? Payload(_consumableSelectionData) : Payload(restart));
}

bool BaseHomeState::CheckCanRace() {
    if (!AppPlugin::IsNetworkAvailable()) {
        SetUiInteractable(true);
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        ChangeState(GameStateManager->HomeState);
        return false;
    }
    if (CharacterManager->GetMultiplayerNickname()) return true;
    SetUiInteractable(true);
    DialogStateManager->OpenDialog(DialogStateManager->ChooseNicknameDialogState);
    return false;
}

BaseGameState* BaseHomeState::GetConsumableSelectionState(RunnerMode mode) const {
    return RunMode::Of(mode).Lobby(*GameStateManager);
}

void BaseHomeState::PlayYardOutro() {
    HomeParts().Each(&HomePart::OnPlayYardOutro, *this);
}

bool BaseHomeState::TryToUnlockCurrentYardWithDynamites() {
    if (YardManager->IsCurrentYardUnlocked()) return false;
    if (YardManager->TryUnlockYardWithDynamites(YardManager->CurrentSelectedIndex)) return true;
    ChangeState(GameStateManager->ShopState, false);
    return false;
}

} // namespace Korvalen::Brisklane
