/*
 * Runs the screen where the player picks the free or the premium character and starts a lava run.
 * OnEnter builds the scene, fills a sliding window of characters around the selected index and
 * locks the buttons; OnUpdate eases the characters into their slots and unlocks them. RefreshUi
 * derives every button from the event, the centred character and the attempts left. All ways into
 * a run end in StartRun, which needs a leave from the manager and swaps the selected character for
 * the run; the next OnEnter after the run swaps it back. OnExit undoes the subscriptions,
 * characters and scene.
 */
#include "states/events/FloorIsLavaCharacterSelectionState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/collection/CharacterData.h"
#include "data/common/CurrencyConversionData.h"
#include "data/common/DialogEnterData.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/run/RunnerEntryData.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/BuildConfig.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/collection/yard/YardController.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/device/ResolutionDetectionSystem.h"
#include "states/events/FloorIsLavaPassState.h"
#include "states/events/FloorIsLavaProgressionState.h"
#include "states/events/FloorIsLavaStates.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* SceneTemplate = "TemplatedScenes/FloorIsLavaCharacterSelection";
constexpr const char* TrackingEventId = "limited-time-event";
using SelectionAction = MainCharacterAnimationController::SelectionAction;

} // namespace

void FloorIsLavaCharacterSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The scene outlives scene loads, so nothing but the Destroy in OnExit removes it.
    _instantiatedScene =
        Engine::Instantiate(Ref<Engine::SceneObject>(&Engine::Assets::Require<Engine::SceneObject>(SceneTemplate)));
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
    CommonGameState::OnEnter(previousState, data);
    const auto stateData = data.Shared<FloorIsLavaStateData>();
    const bool manual = stateData && stateData->OpenedManually;
    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    const auto config = lava.FloorIsLavaConfig();

    if (previousState == GameStateManager->RunnerState.Get()) {
        // StartRun stored the player's own choice in ActualSelectedCharacterId before selecting
        // the runner, and this puts it back. It has to happen before SelectedCharacter is used
        // below.
        CharacterManager->SelectCharacter(lava.ActualSelectedCharacterId, false);
        CharacterManager->TryResetSelectedCharacter();
        if (const auto environment = ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>())
            environment->ApplyDefaultEnvironmentConfig();
    } else if (previousState == GameStateManager->HomeState.Get() && config) {
        FloorIsLavaBqEvents::AddBqEventEventEnter(*config, manual);
    }
    lava.TrySendStartEvent();
    if (lava.IntroEnabled()) lava.SetIntroEnabled(false);
    _checkAttemptsTimer = _inactivityTimer = 0;
    // Attempts are brought up to date before RefreshUi reads them to choose between the run, video
    // and paid buttons.
    lava.TrySetFreeCharacterAttempts();
    ShowYard();
    // Hides the player's own character so that it does not stand beside the carousel. LoadCarousel
    // activates those it shows, and OnExit activates the selected one again.
    Character3DManager->DeactivateCharacter(CharacterManager->SelectedCharacter);

    // The order matters: index 0 is the free character and index 1 the premium one, which
    // IsPremiumCentred relies on.
    _allowedCharacterIds = {lava.FreeCharacterId(), lava.PremiumCharacterId()};
    if (_allowedCharacterIds[0].empty() || _allowedCharacterIds[1].empty())
        throw Engine::InvalidOperationError(
            "No free or premium characters found in the current Floor is Lava configuration");
    _selectedCharacterIndex = 0;
    // The pass screen and the purchase are handed this data so that the player can return to the
    // same character. An id that is not offered leaves the free one centred.
    if (const auto selection = data.Shared<CharacterSelectionData>()) {
        const auto found = std::find(_allowedCharacterIds.begin(), _allowedCharacterIds.end(), selection->CharacterId);
        if (found != _allowedCharacterIds.end())
            _selectedCharacterIndex = static_cast<int>(found - _allowedCharacterIds.begin());
    }
    LoadCarousel();

    FloorIsLavaCharacterSelectionController& logic = *LogicController();
    const float yardZ = YardManager->CurrentYardController->GetTransform().LocalPosition().z;
    // Init sets the centre that SlotTarget adds to each offset, so it comes before any character
    // is placed.
    logic.Init(CharacterSelectionManager->BuilderCamera->TargetCameraPosition, yardZ);
    logic.ApplyTheme(lava.FloorIsLavaThemeConfig());
    for (int slot = 0; slot < static_cast<int>(_loadedCharacters.size()); ++slot)
        logic.TrySetCharacterPosition(_loadedCharacters[slot], slot);
    // Everyone is first put in their slot for scale and angle, then the side characters are pushed
    // to the outer slots and glide in. With three slots they already stand there, so the first
    // update finds nothing to move and unlocks the buttons.
    logic.MoveSideCharactersOffScreen(_loadedCharacters);
    SetMoving();
    SetAnimations(false);
    RefreshUi();

    FloorIsLavaCharacterSelectionUiController& screen = *UiController();
    if (config) screen.SetHeaderTimerEndTime(config->EndTime);
    screen.UpdateHeaderTimer();
    screen.LocalizeGoButton();
    logic.TrySetLightActive(true);

    // These handlers use the loaded characters and the allowed ids, so they are added once both
    // are filled and removed in OnExit before both are cleared.
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &FloorIsLavaCharacterSelectionState::OnResolutionChanged);
    lava.OnLavaPassPurchasePackChange.Add(this, &FloorIsLavaCharacterSelectionState::OnLavaPassPurchasePackChange);
    lava.OnLavaPassBought.Add(this, &FloorIsLavaCharacterSelectionState::OnLavaPassBought);
}

void FloorIsLavaCharacterSelectionState::ShowYard() {
    // The carousel stands in front of the yard, without home's buttons or its parked transport.
    HomeController& home = *CharacterSelectionManager->HomeController;
    home.Owner().SetActive(true);
    home.SetTransportActive(false);
    home.UiController->SetHomeCanvasActive(false);
    if (home.DeliveryPackageController) home.DeliveryPackageController->Hide();
}

Ref<CharacterInstance> FloorIsLavaCharacterSelectionState::LoadCharacter(const std::string& id) {
    const auto character = Character3DManager->LoadOrRepositionCharacter(id);
    Character3DManager->ActivateCharacter(character);
    return character;
}

void FloorIsLavaCharacterSelectionState::LoadCarousel() {
    const int count = LogicController()->CharactersPositionsCount();
    _loadedCharacters.clear();
    for (int slot = 0; slot < count; ++slot) {
        // Centres the window on the selection: with three slots and index 0 the indices are -1, 0
        // and 1, giving an empty slot, the free character and the premium one. Empty slots stay in
        // the list as null so that list position and slot number keep matching.
        const int index = _selectedCharacterIndex - count / 2 + slot;
        const bool inside = index >= 0 && index < static_cast<int>(_allowedCharacterIds.size());
        _loadedCharacters.push_back(inside ? LoadCharacter(_allowedCharacterIds[index]) : nullptr);
    }
}

// The player's selected character is used outside this screen too, so it is only hidden; the
// others were loaded for the carousel and are destroyed.
void FloorIsLavaCharacterSelectionState::UnloadCharacter(const Ref<CharacterInstance>& character) {
    if (!character) return;
    if (character == CharacterManager->SelectedCharacter)
        Character3DManager->DeactivateCharacter(character);
    else
        Character3DManager->DestroyCharacter(character);
}

// The lock is lifted by OnUpdate once all characters are in place, so a further button press
// cannot land in the middle of a slide.
void FloorIsLavaCharacterSelectionState::SetMoving() {
    _isMovingCharacters = true;
    UiController()->TrySetUiInteractable(false);
}

void FloorIsLavaCharacterSelectionState::Move(bool next) {
    const int last = static_cast<int>(_allowedCharacterIds.size()) - 1;
    // Clamped at both ends: moving left from the free character or right from the premium one
    // leaves the index unchanged, and the next line returns.
    const int index = next ? std::min(last, _selectedCharacterIndex + 1) : std::max(0, _selectedCharacterIndex - 1);
    if (index == _selectedCharacterIndex || _loadedCharacters.empty()) return;
    FloorIsLavaCharacterSelectionController& logic = *LogicController();
    // Finishes any slide still under way, so the new one starts from exact slots. Shifting the
    // list afterwards gives each character a neighbouring slot as its target, and OnUpdate eases
    // it there.
    for (int slot = 0; slot < static_cast<int>(_loadedCharacters.size()); ++slot)
        logic.TrySetCharacterPosition(_loadedCharacters[slot], slot);
    _selectedCharacterIndex = index;
    SetMoving();
    // One end is unloaded and the other filled, so the list keeps its length. Going right with
    // three slots, [none, free, premium] loses its front; n is 2, the incoming index is 1 + 1 = 2,
    // past the last, and the result is [free, premium, none].
    if (!next) {
        UnloadCharacter(_loadedCharacters.back());
        _loadedCharacters.pop_back();
        const int n = static_cast<int>(_loadedCharacters.size());
        const int incoming = _selectedCharacterIndex - n / 2;
        Ref<CharacterInstance> character = incoming < 0 ? nullptr : LoadCharacter(_allowedCharacterIds[incoming]);
        _loadedCharacters.insert(_loadedCharacters.begin(), character);
        // The newcomer is placed in the outer slot at once instead of sliding in from wherever it
        // was loaded.
        logic.TrySetCharacterPosition(character, 0);
    } else {
        UnloadCharacter(_loadedCharacters.front());
        _loadedCharacters.erase(_loadedCharacters.begin());
        const int n = static_cast<int>(_loadedCharacters.size());
        const int incoming = _selectedCharacterIndex + n / 2;
        Ref<CharacterInstance> character = incoming <= last ? LoadCharacter(_allowedCharacterIds[incoming]) : nullptr;
        _loadedCharacters.push_back(character);
        logic.TrySetCharacterPosition(character, static_cast<int>(_loadedCharacters.size()) - 1);
    }
    SetAnimations(true);
    RefreshUi();
}

void FloorIsLavaCharacterSelectionState::SetAnimations(bool playSelection) {
    const int centre = LogicController()->CentralCharacterPositionIndex();
    for (int slot = 0; slot < static_cast<int>(_loadedCharacters.size()); ++slot) {
        const auto& character = _loadedCharacters[slot];
        if (!character || !character->MainCharacterAnimationController) continue;
        auto& animation = *character->MainCharacterAnimationController;
        const bool centred = slot == centre;
        animation.SetAnimationPlaySelectionAction(centred);
        // On entry the centred character is marked as current straight away; after a move it is
        // not, and the Changed action set below goes with the move instead.
        animation.SetAnimationSelectionCurrent(centred && !playSelection);
        animation.SetAnimationSelectionAction(centred ? SelectionAction::Changed : SelectionAction::Switch);
    }
}

bool FloorIsLavaCharacterSelectionState::IsPremiumCentred() const {
    return _selectedCharacterIndex == 1;
}

std::string FloorIsLavaCharacterSelectionState::CentredId() const {
    // Throws once OnExit has emptied the ids, so it may only be called while the screen is
    // entered.
    return _allowedCharacterIds.at(_selectedCharacterIndex);
}

void FloorIsLavaCharacterSelectionState::RefreshUi() {
    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    FloorIsLavaCharacterSelectionUiController& screen = *UiController();
    const std::string id = CentredId();
    screen.ApplyTheme(lava.FloorIsLavaThemeConfig());
    if (const auto config = lava.FloorIsLavaConfig(); config && config->HeaderTextStyleConfig)
        screen.SetHeaderText(*config->HeaderTextStyleConfig);
    // The centred runner's own line, in every branch below: the event's end included.
    screen.SetCharacterName(id);
    screen.SetupFreeCharacterAdditionalLocalizer(id);
    screen.SetButtonsActive(_selectedCharacterIndex > 0,
                            _selectedCharacterIndex < static_cast<int>(_allowedCharacterIds.size()) - 1);
    // Remembered so that OnUpdate can notice the moment the event ends and refresh once, rather
    // than on every frame after it.
    _eventOver = !lava.RunsNow();
    if (_eventOver) {
        screen.ShowEventOver();
        _watchVideoShown = false;
        return;
    }
    if (IsPremiumCentred()) {
        // The premium character needs no attempts: owning it shows the run button, and not owning
        // it shows the pass offer. Attempts, cooldown, video and paid run are all cleared here
        // because the free branch may have shown them before.
        const bool owned = CharacterManager->IsCharacterUnlocked(id);
        screen.SetGoButtonActive(owned);
        screen.SetWatchVideoButtonActive(false);
        screen.SetGetFreeRunButtonActive(false);
        screen.SetLavaPassUi(!owned, lava.LavaPassPurchasePack(), lava.CanBuyLavaPassForHardCurrency(),
                             lava.HardCurrencyLavaPassPrice());
        screen.SetAttempts(0, 0, false);
        screen.TrySetCooldownTimer(DateTime());
        _watchVideoShown = false;
        const auto pack = lava.LavaPassPurchasePack();
        if (!owned && pack && pack->StorePack)
            FloorIsLavaBqEvents::AddBqEventItemShown(*SharedEventsManager, ScreenId, pack);
        return;
    }
    const bool attempts = lava.CheckCanRunWithFreeCharacter();
    const bool ads = lava.CanShowAds();
    screen.SetGoButtonActive(attempts);
    // One of three buttons shows for the free character: run while attempts remain, else the video
    // if ads are available, else the paid run. With no attempts and ads available, video is true
    // and the other two are off.
    const bool video = !attempts && ads;
    screen.SetWatchVideoButtonActive(video);
    screen.SetGetFreeRunButtonActive(!attempts && !ads);
    screen.SetFreeRunPrice(lava.FreeCharacterAttemptNoAdsPrice());
    screen.SetLavaPassUi(false, lava.LavaPassPurchasePack(), lava.CanBuyLavaPassForHardCurrency(),
                         lava.HardCurrencyLavaPassPrice());
    const auto config = lava.FloorIsLavaConfig();
    screen.SetAttempts(lava.RemainingFreeCharacterAttempts(), config ? config->MaxFreeCharacterAttempts : 0, attempts);
    screen.TrySetCooldownTimer(attempts ? DateTime() : lava.NextFreeCharacterAttemptsCooldownTime());
    // Refreshes are frequent, so the offer is reported only when the button appears. The flag is
    // cleared whenever the button goes, and its next appearance is reported again.
    if (video && !std::exchange(_watchVideoShown, true)) {
        FloorIsLavaBqEvents::AddBqEventVideoOffers(config ? config->Id : std::string(), "object-show", 1, "run");
    }
    if (!video) _watchVideoShown = false;
}

void FloorIsLavaCharacterSelectionState::OnUpdate() {
    CommonGameState::OnUpdate();
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    FloorIsLavaCharacterSelectionController& logic = *LogicController();
    // Short-circuiting means the characters are moved only while a slide is on. The call both
    // moves them and reports whether any still had to move.
    if (_isMovingCharacters && !logic.TryUpdateAllCharacterPositions(_loadedCharacters, true)) {
        _isMovingCharacters = false;
        UiController()->TrySetUiInteractable(true);
    }
    const int centre = logic.CentralCharacterPositionIndex();
    // Runs every frame, since the centred character's joint moves with slides and animation.
    if (centre < static_cast<int>(_loadedCharacters.size())) logic.SetLightPosition(_loadedCharacters[centre]);
    // Attempts can come back while the player waits here, so they are checked again at intervals,
    // but only when the free character is centred and has none left.
    if (!IsPremiumCentred() && !FloorIsLavaManager->CheckCanRunWithFreeCharacter()) {
        _checkAttemptsTimer += Engine::Time::Delta();
        if (_checkAttemptsTimer > CheckAttemptsInterval) {
            _checkAttemptsTimer = 0;
            FloorIsLavaManager->TrySetFreeCharacterAttempts();
            RefreshUi();
        }
    }
    UiController()->UpdateHeaderTimer();
    if (!_eventOver && !FloorIsLavaManager->RunsNow()) RefreshUi();
    // The hand is a hint for players who have not finished the tutorial, and appears after
    // MaxInactivityInterval without any action; OnAction restarts the count.
    if (_eventOver || FloorIsLavaManager->IsTutorialDone()) return;
    _inactivityTimer += Engine::Time::Delta();
    if (_inactivityTimer < MaxInactivityInterval) return;
    _inactivityTimer = 0;
    UiController()->TryShowTutorialHand();
}

void FloorIsLavaCharacterSelectionState::OnLateUpdate() {
    CommonGameState::OnLateUpdate();
    // The run that a video paid for starts only while the event runs: one after its end would earn nothing there.
    if (!std::exchange(_hasPendingFreeRun, false)) return;
    if (const auto leave = FloorIsLavaManager->Allows("run")) StartRun(*leave, false, false);
}

void FloorIsLavaCharacterSelectionState::OnAction(GameAction action, const Payload& data) {
    UiController()->HideTutorialHand();
    _inactivityTimer = 0;
    switch (action) {
    case GameAction::None: return;
    case GameAction::Close:
    case GameAction::BackButton:
        LogicController()->OnExit();
        ChangeState(GameStateManager->Joined<FloorIsLavaProgressionState>());
        return;
    case GameAction::Left:
    case GameAction::LeftArrowKey: return Move(false);
    case GameAction::Right:
    case GameAction::RightArrowKey: return Move(true);
    case GameAction::WatchVideo:
        if (FloorIsLavaManager->Allows("video")) HandleWatchVideoAction();
        return;
    // Only noted here; OnLateUpdate starts the run, outside the handling of this action.
    case GameAction::VideoReward: _hasPendingFreeRun = true; return;
    case GameAction::PlayGame:
    case GameAction::SpaceKey:
        // The leave that Allows returns is what TryStartRun and StartRun pass on to the manager;
        // without one the action does nothing.
        if (const auto leave = FloorIsLavaManager->Allows("run")) TryStartRun(*leave);
        return;
    case GameAction::Vault: ChangeState(GameStateManager->ShopState, true); return;
    case GameAction::Buy: {
        auto back = std::make_shared<CharacterSelectionData>();
        back->CharacterId = CentredId();
        return FloorIsLavaPassState::BuyLavaPass(*this, *FloorIsLavaManager, *PurchaseHelper, ScreenId, back);
    }
    case GameAction::Get:
        if (const auto leave = FloorIsLavaManager->Allows("attempt")) HandleGetAction(*leave);
        return;
    case GameAction::OpenLavaPass: {
        if (!FloorIsLavaManager->Allows("pass")) return;
        auto back = std::make_shared<CharacterSelectionData>();
        back->CharacterId = CentredId();
        ChangeState(GameStateManager->Joined<FloorIsLavaPassState>(), back);
        return;
    }
    default: return CommonGameState::OnAction(action, data);
    }
}

// A premium run needs the character unlocked and uses no attempt. A free run is recorded with the
// manager before it starts, unless the debug setting skips both the check and the record.
void FloorIsLavaCharacterSelectionState::TryStartRun(const Brisklane::FloorIsLavaManager::Leave& leave) {
    if (IsPremiumCentred()) {
        if (CharacterManager->IsCharacterUnlocked(CentredId())) StartRun(leave, false, true);
        return;
    }
    if (!FloorIsLavaManager->InfiniteFreeCharacterAttemptsDebug) {
        if (!FloorIsLavaManager->CheckCanRunWithFreeCharacter()) return;
        FloorIsLavaManager->OnRunWithFreeCharacter(leave);
    }
    StartRun(leave, true, false);
}

// The flags tell the manager what kind of run this is: free alone for an attempt, passCharacter
// alone for the premium character, and neither for a run earned by video or bought with diamonds.
void FloorIsLavaCharacterSelectionState::StartRun(const Brisklane::FloorIsLavaManager::Leave& leave, bool free,
                                                  bool passCharacter) {
    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    if (const auto config = lava.FloorIsLavaConfig(); config && lava.LastUnlockedMilestone()) {
        const bool claimedFree = std::any_of(
            config->FloorIsLavaMilestones.begin(), config->FloorIsLavaMilestones.end(), [](const auto& milestone) {
                return milestone->FirstReward && milestone->FirstReward->RewardState == FloorIsLavaRewardState::Claimed;
            });
        // The tutorial counts as finished once a milestone is unlocked and the first reward of at
        // least one milestone has been claimed.
        if (claimedFree) lava.TryCompleteTutorial();
    }
    // Must come before SelectCharacter, which replaces the selection; the other way round the
    // runner would be stored and the player's own choice lost.
    lava.ActualSelectedCharacterId = CharacterManager->GetSelectedCharacterId();
    CharacterManager->SelectCharacter(CentredId(), false);
    const auto entry = lava.EnterRun(leave, free, passCharacter);
    if (BuildConfig::IsProdOrDevel) PerformanceChecker::StopTimer("Time to fun");
    ChangeState(GameStateManager->RunnerState, entry);
}

void FloorIsLavaCharacterSelectionState::SendVideoOffer(const std::string& eventId) {
    const auto config = FloorIsLavaManager->FloorIsLavaConfig();
    FloorIsLavaBqEvents::AddBqEventVideoOffers(config ? config->Id : std::string(), eventId, 1, "run");
}

// Only makes the offer. The run follows later, when OnAction receives VideoReward.
void FloorIsLavaCharacterSelectionState::HandleWatchVideoAction() {
    auto video = std::make_shared<WatchVideoDialogData>();
    video->AnalyticsEntryPoint = "run";
    video->AnalyticsSeqNumOrVideo = 1;
    FloorIsLavaStates::OfferVideo(*DialogStateManager, *VideoClipManager, video,
                                  [this](const std::string& eventId) { SendVideoOffer(eventId); });
}

void FloorIsLavaCharacterSelectionState::HandleGetAction(const Brisklane::FloorIsLavaManager::Leave& leave) {
    const int price = FloorIsLavaManager->FreeCharacterAttemptNoAdsPrice();
    const int balance = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::DiamondCurrencyId);
    // A balance equal to the price is enough. With 30 diamonds and a price of 50, the dialog is
    // told that 20 are missing and nothing is taken.
    if (balance < price) {
        DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState,
                                       std::make_shared<CurrencyConversionData>(BrskCurrencyManager::DiamondCurrencyId,
                                                                                price - balance, "additional-run", 0, 0,
                                                                                CurrencyView::None, nullptr));
        return;
    }
    const auto config = FloorIsLavaManager->FloorIsLavaConfig();
    // Payment and run share one leave, and payment comes first. The free attempt count is not
    // touched on this path.
    CurrencyManager->TakeCurrency(leave, BrskCurrencyManager::DiamondCurrencyId, price, TrackingEventId,
                                  config ? config->Id : std::string(), "additional-run");
    StartRun(leave, false, false);
}

void FloorIsLavaCharacterSelectionState::OnLavaPassPurchasePackChange() {
    RefreshUi();
}

// Ends any slide by putting everyone in their slot, then refreshes so that the premium character,
// if now unlocked, gets its run button. The dialog opens only over this screen or home, not over
// another state.
void FloorIsLavaCharacterSelectionState::OnLavaPassBought() {
    for (int slot = 0; slot < static_cast<int>(_loadedCharacters.size()); ++slot)
        LogicController()->TrySetCharacterPosition(_loadedCharacters[slot], slot);
    RefreshUi();
    const BaseGameState* current = GameStateManager->CurrentState();
    if (current == this || current == GameStateManager->HomeState.Get())
        DialogStateManager->OpenDialog(DialogStateManager->Joined<FloorIsLavaPassUnlockedDialogState>(), false);
}

void FloorIsLavaCharacterSelectionState::OnResolutionChanged(const Rect&) {
    LogicController()->ResolutionChanged();
    // Set directly and not through SetMoving, so the characters settle into their slots again
    // while the buttons stay usable.
    _isMovingCharacters = true;
}

void FloorIsLavaCharacterSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    // Unsubscribing comes first, because a handler that refreshed the screen after the ids are
    // cleared would throw in CentredId.
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    FloorIsLavaManager->OnLavaPassPurchasePackChange.RemoveAll(this);
    FloorIsLavaManager->OnLavaPassBought.RemoveAll(this);
    if (const auto logic = LogicController()) logic->TrySetLightActive(false);
    UiController()->TrySetUiInteractable(false);
    for (const auto& character : _loadedCharacters) UnloadCharacter(character);
    _loadedCharacters.clear();
    _allowedCharacterIds.clear();
    // Has to follow the unloading, which deactivates the selected character if it stood in the
    // carousel; in the opposite order it would stay hidden.
    Character3DManager->ActivateCharacter(CharacterManager->SelectedCharacter);
    // A run earned but not yet started must not begin by itself the next time the screen opens.
    _hasPendingFreeRun = false;
    CommonGameState::OnExit(nextState, data);
    // Destroyed last, since the light and the base class's exit come before it; the exchange
    // leaves no pointer to the destroyed scene.
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("FloorIsLavaPopup"));
}

std::string FloorIsLavaCharacterSelectionState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                                   Enterprise::MasterPopupResolution& resolution) {
    return FloorIsLavaStates::PopupRefusal(*FloorIsLavaManager, resolution);
}

// A deep link may open this screen only when it is the state the manager would show first;
// otherwise another state of the event has precedence.
bool FloorIsLavaCharacterSelectionState::CanOpenDeepLink(const std::string&, const std::string&) {
    return FloorIsLavaManager->CanShowEntryButton() && FloorIsLavaManager->EnoughRunsCompleted() &&
           FloorIsLavaManager->GetFirstFloorIsLavaState(0) == this;
}

} // namespace Korvalen::Brisklane
