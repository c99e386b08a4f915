/*
 * Runs the event screen: it lines up one character per reward group, lets the player step through
 * them and claim rewards, and starts runs with the selected character or, after a video, the trial
 * one. _selectedCharacterIndex ties this together, as it indexes both the event's Rewards and
 * _allowedCharacterIds, and the middle slot of _loadedCharacters shows that group. Entering loads
 * and places the characters, and OnUpdate moves them and turns the screen's input back on at
 * arrival. Claims, runs and videos first ask ExtractionModeManager for leave and go home when it
 * is refused.
 */
#include "states/modes/extraction/ExtractionModeState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/common/CachedSprite.h"
#include "data/common/DialogEnterData.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/RewardData.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "data/run/RunnerEntryData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/ExtractionDialogStates.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/AssetReference.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/collection/yard/YardController.h"
#include "meta/shop/VaultManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/device/ResolutionDetectionSystem.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/modes/extraction/ExtractionGameOverState.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeUiController.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

namespace {

using SelectionAction = MainCharacterAnimationController::SelectionAction;
using PartType = ExtractionCharacterPartType;

constexpr Vector3 RunStartOffset{0, 0, 3};

Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& sprite) {
    return sprite ? sprite->Sprite() : nullptr;
}

} // namespace

// Entry and exit

void ExtractionModeState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The scene is created before the base class enters and destroyed after it exits, so it exists
    // throughout both.
    _instantiatedScene =
        Engine::Instantiate(Ref<Engine::SceneObject>(&Engine::Assets::Require<Engine::SceneObject>(SceneTemplate)));
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
    CommonGameState::OnEnter(previousState, data);

    // The payload's type tells how the screen was opened: master popup data means it opened by
    // itself. Marking that here is what makes CanOpenMasterPopup refuse a second automatic
    // opening.
    const bool isAuto = data.Shared<BrskMasterPopupStateEnterData>() != nullptr;
    if (isAuto) ExtractionModeManager->SetIsAutoOpened(true);
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    BigQueryEventBuilder::Create("extraction", "event-enter")
        .SetP1(isAuto ? "auto" : "manual")
        .SetP5(ExtractionModeManager->LiveOpsEventId())
        .Add();
    // Coming back from a run, the character selection and the environment shading are reset. This
    // has to happen before the selected character is deactivated below, since that reads
    // SelectedCharacter.
    if (Engine::CastTo<const ExtractionGameOverState>(previousState)) {
        CharacterManager->TryResetSelectedCharacter();
        if (const auto shading = ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>())
            shading->ApplyDefaultEnvironmentConfig();
    }
    ShowHomeScene();
    // The selected character may be standing in the yard already; it is hidden here, and OnExit
    // activates it again. If it belongs to the line-up, LoadCharacterOf brings it back in its
    // slot.
    Character3DManager->DeactivateCharacter(CharacterManager->SelectedCharacter);

    // The ids are stored in the order of Rewards, so one index serves both lists. Without an event
    // the list stays empty and the slots are filled with nulls.
    _allowedCharacterIds.clear();
    if (event)
        for (const ExtractionModeRewards& group : event->Rewards)
            _allowedCharacterIds.push_back(group.CharacterReward->CurrencyId);
    // OpenVault hands the index over so that the player returns to the same character. A missing
    // or out-of-range index falls back to 0: with four groups, both 4 and -1 open the first one.
    const std::optional<int64_t> index = data.TryAs<int64_t>();
    _selectedCharacterIndex =
        index && *index >= 0 && *index < std::ssize(_allowedCharacterIds) ? static_cast<int>(*index) : 0;
    LoadCharacters();

    ExtractionModeController& showcase = *LogicController();
    const auto camera = CharacterSelectionManager->BuilderCamera;
    // The yard's camera frames the line-up as it frames the character carousel.
    camera->SetCharacterSelection(true, true);
    const float yardZ = YardManager->CurrentYardController->GetTransform().LocalPosition().z;
    // The order matters: Init sets the origin that slot positions are built on,
    // SetCharacterPositions puts the characters in their slots, and then the side ones are moved
    // outwards, so that StartMoving lets them glide in around a centre that is already in place.
    showcase.Init(camera->Camera->GetTransform().Position(), yardZ);
    SetCharacterPositions();
    showcase.MoveSideCharactersOffScreen(_loadedCharacters);
    StartMoving();
    SetCharactersAnimations(false);
    SetCenterGear(true);

    ExtractionModeUiController& screen = *UiController();
    screen.SetThemeAssets(event ? event->ThemeAssets.get() : nullptr);
    screen.SetHeaderTimerEndTime(ExtractionModeManager->EndTime());
    SetTrialCharacterImage();
    // The cache must be filled before RefreshUi, which takes the claim button and the notification
    // marks from it.
    RefreshClaimCache();
    RefreshUi();
    screen.UpdateHeaderTimer();
    showcase.TrySetLightActive(true);
    // Removing first keeps a single handler registered, even if one is left from an earlier entry.
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &ExtractionModeState::OnResolutionChanged);

    // The rules dialog is just scheduled here; OnUpdate opens it after RulesDialogDelay, and
    // leaving before then keeps the tutorial undone for the next visit.
    _shouldOpenRulesDialog = !TutorialManager->IsExtractionRulesDialogTutorialDone();
    _openRulesDialogTimer = 0;
    _hasPendingTrialRun = false;
}

void ExtractionModeState::OnExit(BaseGameState* nextState, const Payload& data) {
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    CharacterSelectionManager->BuilderCamera->SetCharacterSelection(false, true);
    // This is set when SetTrialCharacterImage had to fetch a sprite of its own. A sprite taken
    // from a reward group is not stored here and so is not disposed.
    if (_trialCharacterCachedSprite) std::exchange(_trialCharacterCachedSprite, nullptr)->Dispose();
    if (const auto showcase = LogicController()) {
        showcase->TrySetLightActive(false);
        showcase->OnExit();
    }
    if (const auto screen = UiController()) screen->TrySetUiInteractable(false);
    _currVideoBtnVisibility = false;
    // The characters go while the showcase still exists, because UnloadCharacter asks it to put
    // the gear back. The selected character is merely deactivated there, so it can be activated
    // again below.
    UnloadCharacters();
    _allowedCharacterIds.clear();
    Character3DManager->ActivateCharacter(CharacterManager->SelectedCharacter);
    CommonGameState::OnExit(nextState, data);
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
    Enterprise::ResourceManager::UnloadUnusedResources();
    // The popup is asked to close after manual visits too, not just after automatic ones.
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("ExtractionModePopup"));
}

void ExtractionModeState::ShowHomeScene() {
    // The line-up stands in the yard, which home leaves to whoever comes after it.
    HomeController& home = *CharacterSelectionManager->HomeController;
    home.Owner().SetActive(true);
    home.SetTransportActive(false);
    home.UiController->SetHomeCanvasActive(false);
    if (home.DeliveryPackageController) home.DeliveryPackageController->Hide();
}

void ExtractionModeState::ExitState() {
    ChangeState(GameStateManager->HomeState);
}

// Actions and frames

void ExtractionModeState::OnAction(GameAction action, const Payload& data) {
    // Play passes no character id, which makes StartRun use the selected character. Actions not
    // listed here go on to the base class.
    switch (action) {
    case GameAction::None: return;
    case GameAction::Close:
    case GameAction::BackButton: return ExitState();
    case GameAction::Left:
    case GameAction::LeftArrowKey: return TryGoToPreviousCharacter();
    case GameAction::Right:
    case GameAction::RightArrowKey: return TryGoToNextCharacter();
    case GameAction::WatchVideo: return HandleWatchVideoAction();
    case GameAction::VideoReward:
        // The watched video is just noted here. OnLateUpdate starts the run, since it may first
        // have to wait for an enabled event, and the patience counter starts from zero for each
        // video.
        _hasPendingTrialRun = true;
        _owedTrialSeconds = 0;
        return;
    case GameAction::PlayGame:
    case GameAction::SpaceKey: return StartRun(std::nullopt);
    case GameAction::Get: return TryGetReward();
    case GameAction::ExtractionRules:
        DialogStateManager->OpenDialog(DialogStateManager->Joined<ExtractionRulesDialogState>());
        return;
    default: return CommonGameState::OnAction(action, data);
    }
}

void ExtractionModeState::OnUpdate() {
    CommonGameState::OnUpdate();
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    if (_shouldOpenRulesDialog) {
        _openRulesDialogTimer += Engine::Time::Delta();
        if (_openRulesDialogTimer >= RulesDialogDelay) {
            // The flag is cleared and the tutorial marked done before the dialog opens, so later
            // frames and later visits do not open it again.
            _shouldOpenRulesDialog = false;
            TutorialManager->SetTutorialDone(TutorialSecondaryStage::ExtractionRulesDialogTutorial);
            DialogStateManager->OpenDialog(DialogStateManager->Joined<ExtractionRulesDialogState>());
        }
    }
    ExtractionModeController& showcase = *LogicController();
    if (_isMovingCharacters) {
        showcase.TryUpdateAllCharacterPositions(_loadedCharacters, true);
        // The test comes after the step, so input returns in the same frame in which the last
        // character arrives. Until then StartMoving has it switched off.
        if (showcase.AreAllCharactersInPlace(_loadedCharacters)) {
            _isMovingCharacters = false;
            UiController()->TrySetUiInteractable(true);
        }
    }
    CharacterSelectionManager->BuilderCamera->OnUpdate();
    // CenterCharacter may be null, for instance with an empty line-up; both calls accept that and
    // do nothing.
    showcase.TryRotateAirplaneAndHelmet(CenterCharacter());
    showcase.SetLightPosition(CenterCharacter());
    UiController()->UpdateHeaderTimer();
    UiController()->UpdateCurrencyBar(*CurrencyManager->CurrencyState());
}

void ExtractionModeState::OnLateUpdate() {
    CommonGameState::OnLateUpdate();
    if (!_hasPendingTrialRun) return;
    // A video watched for a trial owes it, even when the week ended while it played: the trial is then a run of the
    // event that takes the ended one's place, which home would otherwise have swapped in. Its document is sent afresh
    // once the game is in front again, so it may take a few frames to come.
    if (!ExtractionModeManager->Enabled()) ExtractionModeManager->TryParseAndApplyConfiguration();
    // The configuration is fetched after the attempt to apply a new one, so the trial character
    // comes from the event that is now in force.
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    if (event && ExtractionModeManager->Enabled()) {
        _hasPendingTrialRun = false;
        return StartRun(event->TrialCharacterId);
    }
    // Unscaled time is counted, so a paused or slowed game clock does not stretch the wait. Just
    // the frames without an enabled event add to it; once OwedTrialPatienceSeconds is reached the
    // trial is dropped and the screen leads home.
    _owedTrialSeconds += Engine::Time::UnscaledDelta();
    if (_owedTrialSeconds < OwedTrialPatienceSeconds) return;
    _hasPendingTrialRun = false;
    ExitState();
}

// The line-up

Ref<CharacterInstance> ExtractionModeState::LoadCharacterOf(int group) {
    // Groups beyond either end give null, which leaves a slot empty next to the first or last
    // character.
    if (group < 0 || group >= std::ssize(_allowedCharacterIds)) return nullptr;
    const Ref<CharacterInstance> character = Character3DManager->LoadOrRepositionCharacter(_allowedCharacterIds[group]);
    Character3DManager->ActivateCharacter(character);
    return character;
}

// Fills one entry per slot, nulls included, so that a list position is also a slot number. With
// five slots and group 0 selected, first is 0 - 2 = -2 and the slots hold null, null, 0, 1, 2,
// which puts the selected group in the middle.
void ExtractionModeState::LoadCharacters() {
    UnloadCharacters();
    const int slots = LogicController()->CharactersPositionsCount();
    if (slots < 1) return;
    const int first = _selectedCharacterIndex - slots / 2;
    for (int slot = 0; slot < slots; ++slot) _loadedCharacters.push_back(LoadCharacterOf(first + slot));
}

// The gear is put back before the character goes, which also removes its entries from the
// showcase's map, where they are keyed by transform address. The selected character is kept alive
// because OnExit activates it again; the others are destroyed.
void ExtractionModeState::UnloadCharacter(const Ref<CharacterInstance>& character) {
    if (!character) return;
    LogicController()->TrySetAirplaneAndHelmetVisible(character, false);
    if (character == CharacterManager->SelectedCharacter)
        Character3DManager->DeactivateCharacter(character);
    else
        Character3DManager->DestroyCharacter(character);
}

// std::exchange empties the member before the first character is unloaded, so _loadedCharacters
// does not hold characters that are already gone.
void ExtractionModeState::UnloadCharacters() {
    for (const auto& character : std::exchange(_loadedCharacters, {})) UnloadCharacter(character);
}

void ExtractionModeState::SetCharacterPositions() {
    for (int slot = 0; slot < std::ssize(_loadedCharacters); ++slot)
        LogicController()->TrySetCharacterPosition(_loadedCharacters[slot], slot);
}

// Null when there is no showcase, when the line-up is empty or when the middle slot holds no
// character.
Ref<CharacterInstance> ExtractionModeState::CenterCharacter() const {
    const int center = LogicController() ? LogicController()->CentralCharacterPositionIndex() : 0;
    return center < std::ssize(_loadedCharacters) ? _loadedCharacters[center] : nullptr;
}

// With playSelection the centre character plays its selection animation; without it, it is set
// straight to the selected state. The others get both flags cleared and the Switch action.
void ExtractionModeState::SetCharactersAnimations(bool playSelection) {
    const Ref<CharacterInstance> center = CenterCharacter();
    for (const auto& character : _loadedCharacters) {
        if (!character) continue;
        MainCharacterAnimationController& animation = *character->MainCharacterAnimationController;
        const bool isCenter = character == center;
        animation.SetAnimationPlaySelectionAction(isCenter && playSelection);
        animation.SetAnimationSelectionCurrent(isCenter && !playSelection);
        animation.SetAnimationSelectionAction(isCenter ? SelectionAction::Changed : SelectionAction::Switch);
    }
}

// Passing true also hides the gear of the side characters, so at most the centre one has it on
// show; passing false hides it for the whole line-up.
void ExtractionModeState::SetCenterGear(bool visible) {
    const Ref<CharacterInstance> center = CenterCharacter();
    for (const auto& character : _loadedCharacters)
        if (character) LogicController()->TrySetAirplaneAndHelmetVisible(character, visible && character == center);
}

// Switches input off until OnUpdate finds the whole line-up in place.
void ExtractionModeState::StartMoving() {
    _isMovingCharacters = true;
    UiController()->TrySetUiInteractable(false);
}

void ExtractionModeState::TryGoToNextCharacter() {
    // The size is cast to int before the subtraction, so an empty list gives -1 and returns below
    // instead of wrapping round. On the last character next equals the current index and nothing
    // moves.
    const int next = std::min(static_cast<int>(_allowedCharacterIds.size()) - 1, _selectedCharacterIndex + 1);
    if (next == _selectedCharacterIndex || next < 0) return;
    // The gear is hidden while the old centre is still in the middle of the list.
    // SetCharacterPositions then finishes a move that may still be under way, so the shift starts
    // from exact slots.
    SetCenterGear(false);
    SetCharacterPositions();
    _selectedCharacterIndex = next;
    StartMoving();
    // Dropping the front entry moves the others one index down while they still stand in their old
    // slots, and that difference is what OnUpdate then animates.
    UnloadCharacter(_loadedCharacters.front());
    _loadedCharacters.erase(_loadedCharacters.begin());
    const int remaining = static_cast<int>(_loadedCharacters.size());
    // The newcomer fills the last slot. With five slots four characters remain, so going from
    // group 2 to 3 loads group 3 + (4 + 1) / 2 = 5, or null if there is no such group.
    _loadedCharacters.push_back(LoadCharacterOf(next + (remaining + 1) / 2));
    LogicController()->TrySetCharacterPosition(_loadedCharacters.back(), remaining);
    SetCharactersAnimations(true);
    SetCenterGear(true);
    RefreshUi();
}

// Mirrors TryGoToNextCharacter: the back entry goes and the newcomer enters at slot 0. With five
// slots, going from group 3 to 2 loads group 2 - (4 + 1) / 2 = 0. On the first character max()
// returns the current index and nothing happens.
void ExtractionModeState::TryGoToPreviousCharacter() {
    const int previous = std::max(0, _selectedCharacterIndex - 1);
    if (previous == _selectedCharacterIndex) return;
    SetCenterGear(false);
    SetCharacterPositions();
    _selectedCharacterIndex = previous;
    StartMoving();
    UnloadCharacter(_loadedCharacters.back());
    _loadedCharacters.pop_back();
    const int remaining = static_cast<int>(_loadedCharacters.size());
    _loadedCharacters.insert(_loadedCharacters.begin(), LoadCharacterOf(previous - (remaining + 1) / 2));
    LogicController()->TrySetCharacterPosition(_loadedCharacters.front(), 0);
    SetCharactersAnimations(true);
    SetCenterGear(true);
    RefreshUi();
}

// The screen

void ExtractionModeState::RefreshUi() {
    ExtractionModeUiController& screen = *UiController();
    const int count = static_cast<int>(_allowedCharacterIds.size());
    screen.SetButtonsActive(_selectedCharacterIndex > 0, _selectedCharacterIndex < count - 1);
    RefreshRewardProgress();
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    // The trial is offered while an event exists and its trial character is not unlocked yet.
    const bool showVideo = event && !CharacterManager->IsCharacterUnlocked(event->TrialCharacterId);
    screen.SetTrialAdsButtonVisible(showVideo);
    // The show event is sent when the button turns from hidden to visible, not on each refresh.
    // OnExit clears the flag, so a new visit counts again.
    if (showVideo && !_currVideoBtnVisibility) SendVideoOfferEvent("object-show");
    _currVideoBtnVisibility = showVideo;
    // The neighbours of the first and last character lie outside the cache, so the range test
    // answers false for them.
    auto canClaim = [&](int group) {
        return group >= 0 && group < std::ssize(_enoughToClaimRewardStateCache) &&
               _enoughToClaimRewardStateCache[group];
    };
    screen.SetNotificationMarkLeftActive(canClaim(_selectedCharacterIndex - 1));
    screen.SetNotificationMarkRightActive(canClaim(_selectedCharacterIndex + 1));
}

// Draws the selected group's road: the balance of its parts against the price of the next reward,
// with the reward after that beside it.
void ExtractionModeState::RefreshRewardProgress() {
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    if (!event || _selectedCharacterIndex >= std::ssize(event->Rewards)) return;
    const ExtractionModeRewards& group = event->Rewards[_selectedCharacterIndex];
    const CurrencyAccount& parts = ExtractionModeManager->GetCharacterPartAccount(group.CurrencyType);
    Engine::Sprite* partSprite =
        event->ThemeAssets ? SpriteOf(event->ThemeAssets->PartAsset(group.CurrencyType).SpriteAsset) : nullptr;
    const auto next = ExtractionModeManager->GetNextReward(_selectedCharacterIndex, 0);
    const auto after = ExtractionModeManager->GetNextReward(_selectedCharacterIndex, 1);

    ExtractionModeRewardProgress& progress = *UiController()->RewardProgress;
    progress.SetCharacterPartSprite(partSprite);
    progress.SetRewardSprite(*next, *after);
    progress.SetProgress(parts.Balance, next->Price);
    const bool isCharacter = next->Type == RewardType::Character;
    // A character reward has a text key of its own, built from its id; other reward types share
    // one key.
    UiController()->SetRewardInfo(isCharacter ? "extraction.rewardinfo." + next->CurrencyId
                                              : std::string("extraction.rewardinfo.rewards"),
                                  partSprite);
    progress.SetClaimBtnState(_selectedCharacterIndex < std::ssize(_enoughToClaimRewardStateCache) &&
                              _enoughToClaimRewardStateCache[_selectedCharacterIndex]);
}

// The answers are a snapshot that stepping through the characters reuses. It has to be taken again
// after a claim, which changes the balance, and before the screen is redrawn.
void ExtractionModeState::RefreshClaimCache() {
    _enoughToClaimRewardStateCache = ExtractionModeManager->GetIfCharacterPartEnoughToProgress();
}

// The picture of the matching reward group is preferred. If the trial character is in no group, a
// local sprite is fetched and kept in _trialCharacterCachedSprite, which OnExit disposes.
void ExtractionModeState::SetTrialCharacterImage() {
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    if (!event) return UiController()->SetTrialCharacterSprite(nullptr);
    for (const ExtractionModeRewards& group : event->Rewards) {
        if (group.CharacterReward->CurrencyId != event->TrialCharacterId) continue;
        return UiController()->SetTrialCharacterSprite(SpriteOf(group.CharacterReward->CachedSprite));
    }
    _trialCharacterCachedSprite = CharacterManager::GetLocalSpriteForCharacter(event->TrialCharacterId);
    UiController()->SetTrialCharacterSprite(SpriteOf(_trialCharacterCachedSprite));
}

void ExtractionModeState::OnResolutionChanged(const Engine::Rect&) {
    if (const auto showcase = LogicController()) showcase->ResolutionChanged();
}

// Claiming

void ExtractionModeState::TryGetReward() {
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    if (!event || _selectedCharacterIndex >= std::ssize(event->Rewards)) return;
    const PartType type = event->Rewards[_selectedCharacterIndex].CurrencyType;
    const auto next = ExtractionModeManager->GetNextReward(_selectedCharacterIndex, 0);
    // The price is checked before leave is asked for, so a claim that cannot be paid does nothing
    // and does not send the player home.
    if (!next || !ExtractionModeManager->GetCharacterPartAccount(type).CanDebit(next->Price)) return;
    // An ended event's road pays out nothing more: its parts stay in the player's record.
    const auto leave = ExtractionModeManager->Allows("reward");
    if (!leave) return ExitState();
    // CollectReward takes the leave that was just given and may still return null, in which case
    // nothing is shown.
    const auto reward = ExtractionModeManager->CollectReward(*leave, _selectedCharacterIndex);
    if (!reward) return;
    ShowReward(reward);
    RefreshClaimCache();
    // For a vault, ShowReward has already asked for the shop, so this screen is not redrawn;
    // OnEnter refreshes it when the player comes back.
    const bool isVault = reward->Type == RewardType::DiamondVault || reward->Type == RewardType::FreeVault;
    if (!isVault) RefreshUi();
}

// The reward has already been collected at this point, and this just presents it: a dialog for
// currency and characters, the shop for vaults. Other types show nothing.
void ExtractionModeState::ShowReward(const std::shared_ptr<ExtractionModeReward>& paid) {
    switch (paid->Type) {
    case RewardType::Currency: DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(paid)); return;
    case RewardType::DiamondVault:
    case RewardType::FreeVault: return OpenVault();
    case RewardType::Character: return ShowCharacter(*paid);
    default: return;
    }
}

void ExtractionModeState::ShowCharacter(const ExtractionModeReward& reward) {
    CharacterManager->SelectCharacter(reward.CurrencyId, true);
    // Selecting it may have swapped the instances about; every slot's character is shown again in place.
    for (const auto& character : _loadedCharacters)
        if (character) Character3DManager->ActivateCharacter(character);
    SetCharacterPositions();
    SetCharactersAnimations(false);
    SetCenterGear(true);
    // The cached sprite is preferred, and the reward's plain Sprite stands in when there is none.
    Engine::Sprite* picture = reward.CachedSprite ? reward.CachedSprite->Sprite() : reward.Sprite;
    DialogStateManager->AutoOpenRewardDialog(std::make_shared<CharacterRewardData>(picture));
}

// The shop is given this state and the current index, which OnEnter reads to open on the same
// character.
void ExtractionModeState::OpenVault() {
    const auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = this;
    shop->StateDataAfterOpeningVault = Payload(_selectedCharacterIndex);
    ChangeState(GameStateManager->ShopState, shop);
}

// Runs

void ExtractionModeState::StartRun(const std::optional<std::string>& characterId) {
    // An open dialog blocks the start, so Play or the space key does not launch a run from behind
    // it.
    if (DialogStateManager->CurrentState()) return;
    // An event that ended while its screen was open takes no more runs: Go leads home, where the next one opens.
    const auto leave = ExtractionModeManager->Allows("run");
    if (!leave) return ExitState();
    const auto entry = ExtractionModeManager->EnterRun(*leave);
    // A given id, used for trials, wins over the selected character. It is passed on as an
    // override in the entry, so the selection itself is not changed here.
    const std::string played = characterId.value_or(CharacterManager->GetSelectedCharacterId());
    BigQueryEventBuilder::Create("extraction", "run-started")
        .SetP1(played)
        .SetP3(PersistenceManager->UserEntity()->Multiplier)
        .SetP5(ExtractionModeManager->LiveOpsEventId())
        .Add();
    entry->OverrideCharacterStartPosition = true;
    entry->CharacterStartPositionOffset = RunStartOffset;
    if (characterId) entry->OverrideSelectedCharacterId = *characterId;
    // The showcase has set the root scale of the line-up's characters, so the one about to run is
    // switched to its runner scales before the state changes. If the played character is not in
    // the line-up, none is touched.
    for (const auto& character : _loadedCharacters)
        if (character && character->GetCustomization().Id == played)
            character->CharacterData->CharacterRigController->SetRunnerScales(true);
    ChangeState(GameStateManager->RunnerState, entry);
}

// Serves both the show and the click event of the video offer, so the two carry the same offer
// type and trial character id.
void ExtractionModeState::SendVideoOfferEvent(std::string_view eventId) {
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    SharedEventsManager->AddVideoOfferEvent(eventId, "extraction-character", {}, {},
                                            event ? event->TrialCharacterId : std::string());
}

void ExtractionModeState::HandleWatchVideoAction() {
    // The click is recorded before the checks, so it counts even when no video follows.
    SendVideoOfferEvent("object-click");
    // An ended event lends its character no more: rather than a video that would earn nothing, the trial leads home,
    // as Go does, where the next event opens.
    if (!ExtractionModeManager->Allows("video")) return ExitState();
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    if (!VideoClipManager->VideoClipAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    const auto video = std::make_shared<WatchVideoDialogData>();
    // Success comes back through OnAction as VideoReward, which owes the player a trial. Failure
    // arrives as None, which OnAction ignores, so an unfinished video owes nothing.
    video->SuccessAction = GameAction::VideoReward;
    video->FailAction = GameAction::None;
    video->EventCustomData = Enterprise::JSONClass();
    video->AnalyticsOfferType = "extraction-character";
    video->AnalyticsEntryPoint = event ? event->TrialCharacterId : std::string();
    video->AnalyticsSeqNumOrVideo = 1;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, video);
}

// Opening by itself

std::string ExtractionModeState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                    Enterprise::MasterPopupResolution& resolution) {
    // The refusing resolution is set first, so both early returns carry it; it is replaced once
    // both tests have passed.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (!ExtractionModeManager->Enabled()) return "ExtractionMode is not enabled";
    if (ExtractionModeManager->IsAutoOpened()) return "This ExtractionMode event is auto opened once already";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

// A link is turned down while a screen animation runs. Unlike the popup, it does not ask whether
// the event has opened by itself before, so it keeps working after that.
bool ExtractionModeState::CanOpenDeepLink(const std::string&, const std::string&) {
    if (DynamicStateAnimator::InAnimation()) return false;
    return ExtractionModeManager->Enabled();
}

} // namespace Korvalen::Brisklane
