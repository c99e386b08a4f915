#include "states/events/DiggingEventState.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/model/CharacterInstance.h"
#include "data/common/DialogEnterData.h"
#include "data/events/DiggingEventConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/events/digging/ChestData.h"
#include "data/events/digging/LevelData.h"
#include "data/events/digging/Tile.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/GachaConfig.h"
#include "data/rewards/RewardData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/io/KeyValueStore.h"
#include "events/digging/DiggingEventBqEvents.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/collections/Pair.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "services/ads/BrskVideoClipManager.h"
#include "states/home/HomeState.h"
#include "states/shop/GachaState.h"
#include "states/shop/RouletteState.h"
#include "states/shop/ShopState.h"
#include "ui/events/digging/DiggingBoard.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

#include <algorithm>
#include <map>

namespace Korvalen::Brisklane {

namespace {

using TilePosition = Enterprise::Pair<int, int>;

void SetCharacterSounds(Character3DManager& characters, bool enabled) {
    const auto character = characters.GetSelectedCharacter();
    if (character && character->CharacterAnimationEvents) character->CharacterAnimationEvents->AudioEnabled = enabled;
}

} // namespace

void DiggingEventState::SubscribeOnce(Event<>& event, void (DiggingEventState::*handler)()) {
    event.Remove(this, handler);
    event.Add(this, handler);
}

// Entering and leaving.

void DiggingEventState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    _showsEnd = false;
    _backStateAndData = {GameStateManager->HomeState.Get(), Payload()};
    SetCharacterSounds(*Character3DManager, false);
    GameStateManager->HomeState->DisableGrayOutParameter();
    if (const auto config = DiggingEventManager->DiggingEventConfig()) _config = config;

    DiggingEventManager->SetLevelsDataFromSavePrefs();
    DiggingEventManager->SetCurrentTilesDataFromSavePrefs();
    DiggingEventManager->SetIntroEnabled(false);

    const bool detour = previousState && (previousState == GameStateManager->GachaState.Get() ||
                                          previousState == GameStateManager->ShopState.Get());
    const auto level = DiggingEventManager->GetCurrentLevelData();
    // The chest was paid before the detour and the level moved on; step back so that its end can be shown.
    if (detour && level && !(level->IsLastLevel && level->IsCompleted)) {
        DiggingEventManager->SetPreviousLevel();
        if (const auto chest = DiggingEventManager->GetCurrentChestsData()) chest->IsClaimed = false;
    }
    TryCompleteTutorial();
    TryStartTutorial();
    InitLevel();

    if (detour) {
        _canInteract = false;
        DiggingEventUiController& screen = *UiController();
        if (DiggingEventManager->GetCurrentLevelData()->IsLastLevel) {
            screen.PlayLastLevelTransitionRoutine();
            SubscribeOnce(screen.OnLevelChangeTimelineComplete, &DiggingEventState::CompleteLastLevel);
        } else {
            screen.PlayLevelTransitionRoutine();
            SubscribeOnce(screen.OnLevelChangeTimelineComplete, &DiggingEventState::CompleteCurrentLevel);
        }
        _shouldMoveLevelAhead = true;
    } else {
        TryPayOwedChest();
    }
    TryHideReminder();
    DiggingEventBqEvents::AddBqEventScreenOpen(!data.Shared<BrskMasterPopupStateEnterData>());
    DialogStateManager->OnStateExit.Add(this, &DiggingEventState::OnDialogStateExit);
}

void DiggingEventState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    DialogStateManager->OnStateExit.RemoveAll(this);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("DiggingEventPopup"));
}

void DiggingEventState::Exit() {
    if (const auto screen = UiController()) {
        screen->StopExitDiggingWindowTutorial();
        screen->HideTutorialHand();
        screen->OnLevelChangeTimelineComplete.Remove(this, &DiggingEventState::CompleteCurrentLevel);
        screen->OnChestClaimTimelineComplete.Remove(this, &DiggingEventState::GiveChestReward);
    }
    TryCompleteTutorial();
    DiggingEventManager->SaveUserState();
    SetCharacterSounds(*Character3DManager, true);
    ChangeState(_backStateAndData.first, _backStateAndData.second);
}

void DiggingEventState::OnAction(GameAction action, const Payload& data) {
    if (!_canInteract) return;
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: return Exit();
    case GameAction::WatchVideo:
        if (DiggingEventManager->Allows("video")) ActionWatchVideo();
        return;
    case GameAction::VideoReward: return OpenRoulette();
    case GameAction::Break:
        if (const auto position = data.Shared<TilePosition>(); position)
            BreakTile(position->First, position->Second, false, 0);
        return;
    default: return BaseDynamicState::OnAction(action, data);
    }
}

void DiggingEventState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    // A board left open across the end shows it, and offers no more digs.
    if (!_showsEnd && !DiggingEventManager->Enabled()) {
        _showsEnd = true;
        TryHideReminder();
        UiController()->ShowTimeUp();
    }
    if (_showsEnd) return;
    TryShowTutorial();
    TryShowReminder();
}

std::string DiggingEventState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                  Enterprise::MasterPopupResolution& resolution) {
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    if (!TutorialManager->CanShowDiggingIntro()) return "CanShowDiggingIntro = false";
    if (!DiggingEventManager->Enabled()) return "Digging Event is not enabled!";
    if (!DiggingEventManager->IntroEnabled())
        return "Digging event's intro is not enabled. Probably It was already shown?";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

bool DiggingEventState::CanOpenDeepLink(const std::string&, const std::string&) {
    return !DynamicStateAnimator::InAnimation() && TutorialManager->CanShowDiggingIntro() &&
           DiggingEventManager->Enabled();
}

// The level on the screen.

void DiggingEventState::SetScreenLevels() {
    DiggingEventUiController& screen = *UiController();
    screen.CurrentLevelData = DiggingEventManager->GetCurrentLevelData();
    screen.NextLevelData = DiggingEventManager->GetNextLevelData();
    screen.CurrentChestData = DiggingEventManager->GetCurrentChestsData();
    screen.NextChestData = DiggingEventManager->GetNextChestsData();
    _currentTakenCurrencyId = BrskCurrencyManager::TokenCurrencyId;
    _tokenAmount = GetTokenAmount();
    DiggingEventManager->ProgressBarData().CurrentCellIndex = DiggingEventManager->CurrentLevelIndex();
}

void DiggingEventState::InitLevel() {
    SetScreenLevels();
    UiController()->Init(_tokenAmount, _config, DiggingEventManager->ProgressBarData(), *CharacterManager,
                         HasEnoughCurrency());
    _canInteract = true;
    InitUIElements();
}

void DiggingEventState::InitUIElements() {
    DiggingEventUiController& screen = *UiController();
    screen.SetBackground();
    screen.SetTitleHeader();
    if (_config) screen.SetTimerEndDate(_config->EndTime);
    screen.SetLevelCounter(DiggingEventManager->CurrentLevelIndex());
}

void DiggingEventState::RefreshUi() {
    _tokenAmount = GetTokenAmount();
    UiController()->ClearLevel();
    InitLevel();
}

void DiggingEventState::ClearBoard() {
    const auto level = DiggingEventManager->GetCurrentLevelData();
    const auto leave = DiggingEventManager->Allows("dig");
    if (!level || !leave) return;
    // As one blast over the whole board, a hit for each tile still standing until none stands.
    for (;;) {
        std::vector<std::shared_ptr<Tile>> standing;
        std::ranges::copy_if(level->Tiles, std::back_inserter(standing),
                             [](const auto& tile) { return !tile->IsBroken(); });
        if (standing.empty() || level->IsCompleted) return;
        DiggingEventManager->PlanBlast(*leave, standing);
        for (const auto& tile : standing) BreakTile(tile->X, tile->Y, true, 0);
    }
}

// Tokens and the tutorial.

bool DiggingEventState::IsTutorialDone() const {
    return TutorialManager->IsDiggingEventTutorialDone();
}

bool DiggingEventState::OnFreeDigs() const {
    return !IsTutorialDone() &&
           _tutorialFreeCurrencyAmount >= DiggingEventManager->GlobalDiggingEventConfig->DiggingPrice;
}

int DiggingEventState::GetTokenAmount() {
    if (OnFreeDigs()) return _tutorialFreeCurrencyAmount;
    if (_currentTakenCurrencyId.empty()) _currentTakenCurrencyId = BrskCurrencyManager::TokenCurrencyId;
    return CurrencyManager->CurrencyState()->GetBalance(_currentTakenCurrencyId);
}

bool DiggingEventState::HasEnoughCurrency() {
    const int price = DiggingEventManager->GlobalDiggingEventConfig->DiggingPrice;
    return OnFreeDigs() || PurchaseHelper->HasEnoughCurrencyToSpend(BrskCurrencyManager::TokenCurrencyId, price);
}

void DiggingEventState::TryStartTutorial() {
    if (IsTutorialDone()) return;
    // The free digs are given once, and what is left of them is kept with the board; once they are spent, a level
    // that they did not finish is dug on the player's tokens.
    _tutorialFreeCurrencyAmount = DiggingEventManager->TutorialFreeDigs().value_or(TutorialFreeCurrencyAmount);
    UiController()->SetTutorialElements(true);
}

void DiggingEventState::TryCompleteTutorial() {
    if (IsTutorialDone() || DiggingEventManager->CurrentLevelIndex() == 0) return;
    TutorialManager->SetTutorialDone(TutorialManager::Stage::DiggingEventTutorial);
    if (const auto screen = UiController()) {
        screen->SetTokenCounter(std::to_string(GetTokenAmount()), HasEnoughCurrency());
        screen->HideTutorialHand();
        screen->SetTutorialElements(false);
    }
    _isShowingReminder = false;
}

void DiggingEventState::ShowTokens() {
    _tokenAmount = GetTokenAmount();
    UiController()->SetTokenCounter(std::to_string(_tokenAmount), HasEnoughCurrency());
}

// Digging.

void DiggingEventState::BreakTile(int row, int column, bool bombed, float delay) {
    const auto level = DiggingEventManager->GetCurrentLevelData();
    const auto tile = level ? level->TileAt(row, column) : nullptr;
    DiggingEventUiController& screen = *UiController();
    const auto view = screen.GetTileController(row, column);
    // A level whose chest has been paid takes no more digs, though its last tiles are still being cleared away.
    if (!tile || !view || tile->IsBroken() || level->IsCompleted) return;
    if (!bombed && !HasEnoughCurrency()) return screen.PlayTokenCounterWiggleAnimation();
    if (!bombed && !DiggingEventManager->LevelPaysWhole()) return ToastDialogState::SayBalanceFull(*DialogStateManager);
    // A tap digs only while the event runs; a bomb's blast goes on with the dig that set it off.
    const auto leave = bombed ? std::nullopt : DiggingEventManager->Allows("dig");
    if (!bombed && !leave) return;
    if (bombed && !DiggingEventManager->BlastPlans(*tile)) return;

    // The token, the dig, a bomb's whole blast and what the tile held reach the save together.
    const Engine::KeyValueStore::Step step;
    ++NumberOfDigsInThisLevel;
    const int price = DiggingEventManager->GlobalDiggingEventConfig->DiggingPrice;
    if (!bombed) {
        if (OnFreeDigs()) {
            _tutorialFreeCurrencyAmount -= price;
            DiggingEventManager->SetTutorialFreeDigs(_tutorialFreeCurrencyAmount);
        } else {
            PurchaseHelper->TakeTokenToDig(*leave, price);
        }
    }
    DiggingEventBqEvents::AddBqEventDig(level->IndexForAnalytics(), tile->HasRock(), row, column);

    if (!tile->IsBomb()) {
        if (bombed)
            view->TryExplode(delay);
        else
            view->PlayTileBreak();
    } else {
        _canInteract = false;
        _latestBombTileDestroyed = tile;
        view->TryExplodeBomb();
        view->OnBombExploded.Add(&screen, &DiggingEventUiController::PlayClaimArtifactTransitionAnimation);
        view->OnBombExploded.Add(this, [this, tile] { TryExplodeBomb(tile); });
    }

    if (bombed)
        DiggingEventManager->DealBlastHit(*tile);
    else
        DiggingEventManager->HitTile(*leave, *tile);
    if (!bombed && tile->IsBomb()) DiggingEventManager->PlanBlast(*leave, PlanBlast(*tile));
    view->UpdateTileData(tile);
    screen.RecalculateCurrentLevelShadows();

    bool artifactClaimed = false;
    if (const auto artifact = DiggingEventManager->CheckForUnlockedArtifact()) {
        artifact->UnlockArtifact();
        artifactClaimed = true;
        _canInteract = false;
        screen.latestUnlockedArtifact = artifact;
        view->OnTileDestroy.Add(&screen, &DiggingEventUiController::PlayClaimArtifactTransitionAnimation);
        SubscribeOnce(screen.OnArtifactClaimTimelineComplete, &DiggingEventState::EnableInteractIfLevelIsFinished);
        DiggingEventBqEvents::AddBqEventGetArtifact(level->IndexForAnalytics(), NumberOfDigsInThisLevel);
    }

    if (DiggingEventManager->IsLevelFinished()) PlayLevelEnd(*level, artifactClaimed, false);
    // The dig is saved with its token, also the one that finishes the level: a relaunch before the chest has paid
    // finds the level done and pays the chest then.
    DiggingEventManager->SaveUserState();
    TryGivingMiniReward(*tile);
    ShowTokens();
    TryHideReminder();
}

std::vector<std::shared_ptr<Tile>> DiggingEventState::BlastLines(const Tile& bomb) const {
    if (bomb.IsGivenType(Tile::TileType::BombHorizontal))
        return BraidArrays(std::vector{DiggingEventManager->BreakTilesInDirection(bomb, -1, 0),
                                       DiggingEventManager->BreakTilesInDirection(bomb, 1, 0)});
    return BraidArrays(std::vector{DiggingEventManager->BreakTilesInDirection(bomb, 0, -1),
                                   DiggingEventManager->BreakTilesInDirection(bomb, 0, 1)});
}

std::vector<std::shared_ptr<Tile>> DiggingEventState::PlanBlast(const Tile& bomb) const {
    // Each tile of a line that still stands takes a hit, and a bomb that takes one blasts its own lines in turn, as
    // the blast will play out: the hits land the same whatever their order.
    std::map<const Tile*, int> left;
    std::vector<std::shared_ptr<Tile>> hits;
    std::vector<const Tile*> bombs{&bomb};
    while (!bombs.empty()) {
        const Tile* next = bombs.back();
        bombs.pop_back();
        for (const auto& tile : BlastLines(*next)) {
            int& durability = left.try_emplace(tile.get(), tile->Durability).first->second;
            if (durability < 1) continue;
            --durability;
            hits.push_back(tile);
            if (tile->IsBomb()) bombs.push_back(tile.get());
        }
    }
    return hits;
}

void DiggingEventState::PlayLevelEnd(const LevelData& level, bool artifactClaimed, bool owed) {
    _canInteract = false;
    DiggingEventUiController& screen = *UiController();
    if (level.IsLastLevel) {
        SubscribeOnce(screen.OnChestClaimTimelineComplete, &DiggingEventState::CompleteLastLevel);
        screen.OnChestClaimTimelineComplete.Remove(this, &DiggingEventState::GiveChestReward);
        screen.OnChestClaimTimelineComplete.Add(this, &DiggingEventState::GiveChestReward);
        SubscribeOnce(screen.OnLevelChangeTimelineComplete, &DiggingEventState::EnableInteract);
        if (!owed) screen.PlayLastLevelTransitionAnimation(this, artifactClaimed);
    } else {
        SubscribeOnce(screen.OnLevelChangeTimelineComplete, &DiggingEventState::CompleteCurrentLevel);
        SubscribeOnce(screen.OnChestClaimTimelineComplete, &DiggingEventState::GiveChestReward);
        if (!owed) screen.PlayNextLevelTransitionAnimation(this, artifactClaimed);
    }
    if (owed) screen.PlayOwedChestClaimingAnimation(level.IsLastLevel);
}

void DiggingEventState::TryPayOwedChest() {
    const auto level = DiggingEventManager->GetCurrentLevelData();
    // The level was finished and saved, and the game ended before its chest paid: the chest opens now.
    if (level && !level->IsCompleted && DiggingEventManager->IsLevelFinished()) PlayLevelEnd(*level, false, true);
}

void DiggingEventState::TryExplodeBomb(std::shared_ptr<Tile> bomb) {
    auto braided = BlastLines(*bomb);
    if (const auto last = FindLastTileWithDurability(braided)) {
        if (const auto view = UiController()->GetTileController(last->X, last->Y))
            view->OnTileDestroy.Add(this, [this] { EnableInteract(); });
    } else {
        _canInteract = true;
    }
    BreakTiles(braided);
}

std::shared_ptr<Tile> DiggingEventState::FindLastTileWithDurability(std::vector<std::shared_ptr<Tile>>& tiles) const {
    std::ranges::reverse(tiles);
    const auto found = std::ranges::find_if(tiles, [](const auto& tile) { return tile->Durability >= 1; });
    return found == tiles.end() ? nullptr : *found;
}

void DiggingEventState::BreakTiles(const std::vector<std::shared_ptr<Tile>>& tiles) {
    for (int i = 0; i < std::ssize(tiles); ++i) BreakTile(tiles[i]->X, tiles[i]->Y, true, BombTileDelay(i, BombDelay));
}

void DiggingEventState::EnableInteract() {
    _canInteract = true;
}

void DiggingEventState::EnableInteractIfLevelIsFinished() {
    if (!DiggingEventManager->IsLevelFinished()) _canInteract = true;
}

// Rewards.

void DiggingEventState::TryGivingMiniReward(Tile& tile) {
    DiggingEventManager->CollectTileReward(tile);
}

void DiggingEventState::GiveChestReward() {
    const auto level = DiggingEventManager->GetCurrentLevelData();
    if (!level) return;
    const auto reward = DiggingEventManager->ClaimChest();
    DiggingEventBqEvents::AddBqEventGetChestReward(
        level->IndexForAnalytics(), reward->CurrencyId, reward->Amount, NumberOfDigsInThisLevel,
        CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId));
    ShowChestReward(*reward);
    OpenRewardDialogState(*reward);
    NumberOfDigsInThisLevel = 0;
}

void DiggingEventState::ShowChestReward(const DiggingEventRewardData& reward) {
    switch (reward.DiggingRewardType) {
    case DiggingRewardType::DiamondVault:
    case DiggingRewardType::FreeVault: return TryToOpenVault();
    case DiggingRewardType::LuckyCards: return OpenLuckyCards();
    case DiggingRewardType::Character: return CharacterManager->SelectCharacter(reward.CurrencyId, true);
    default: return;
    }
}

void DiggingEventState::TryToOpenVault() {
    DiggingEventManager->SaveUserState();
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = this;
    ChangeState(GameStateManager->ShopState, shop);
}

void DiggingEventState::OpenLuckyCards() {
    auto config = std::make_shared<GachaConfig>();
    if (_config) {
        config->Background = _config->GachaBackground;
        config->TitleTextColor = _config->GachaTitleTextColor;
        config->CardBackIcon = _config->GachaCardBackIcon;
        config->CardBack = _config->GachaCardBack;
    }
    // The chest has paid for the cards: they are owed from the frame in which they open, so that a game closed before
    // a card is picked deals them at the next launch.
    config->StateAfterCardsReveal = this;
    DiggingEventManager->SaveUserState();
    auto data = std::make_shared<GachaStateData>();
    data->Config = std::move(config);
    ChangeState(GameStateManager->GachaState, data);
}

void DiggingEventState::OpenRewardDialogState(const DiggingEventRewardData& reward) {
    std::shared_ptr<RewardData> dialog;
    if (reward.DiggingRewardType == DiggingRewardType::Character)
        dialog = std::make_shared<CharacterRewardData>(reward.Sprite);
    else if (reward.DiggingRewardType == DiggingRewardType::Currency)
        dialog = std::make_shared<RewardData>(std::make_shared<Reward>(reward.CurrencyId, reward.Amount));
    if (!dialog) return;
    DialogStateManager->AutoOpenRewardDialog(Payload(dialog));
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

void DiggingEventState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    const BaseDialogState* leaving = DialogStateManager->CurrentState();
    if (nextDialog || !Engine::CastTo<const RewardDialogState>(leaving)) return;
    DiggingEventUiController& screen = *UiController();
    screen.PlayProgressBarCheckMarkLockAnimation();
    screen.PlayProgressBarBreakNextLockAnimation();
    const auto level = DiggingEventManager->GetCurrentLevelData();
    if (level && level->IsLastLevel && level->IsCompleted) screen.PlayConffetiVFX();
}

// Moving on.

void DiggingEventState::CompleteCurrentLevel() {
    if (std::exchange(_shouldMoveLevelAhead, false)) {
        DiggingEventManager->CompleteCurrentLevel();
        DiggingEventManager->SetNextLevel();
    }
    DiggingEventUiController& screen = *UiController();
    screen.SetLevelCounter(DiggingEventManager->CurrentLevelIndex());
    SetNextMaxInactivityTime();
    DiggingEventManager->SaveUserState();
    screen.ClearLevel();
    TryCompleteTutorial();
    SetScreenLevels();
    screen.InitAfterLevelChange(_tokenAmount, _config, HasEnoughCurrency());
    _canInteract = true;
    screen.OnLevelChangeTimelineComplete.Remove(this, &DiggingEventState::CompleteCurrentLevel);
    screen.PlayTransitionProgressBarAnimation();
}

void DiggingEventState::CompleteLastLevel() {
    TryCompleteTutorial();
    DiggingEventManager->CollectRemainingTileRewards();
    DiggingEventManager->UpdateProgressBar();
    UiController()->TrySetFinalLevelUI();
    _canInteract = true;
    DiggingEventManager->SaveUserState();
}

// The video and its roulette.

void DiggingEventState::ActionWatchVideo() {
    DiggingEventManager->SaveUserState();
    _videoAnalyticsEntryPoint = "token-event-button";
    const bool premium = PremiumRouletteEventManager->IsActive();
    DiggingEventManager->AddWatchVideoEvent("object-click", premium, _videoAnalyticsEntryPoint);
    if (!VideoClipManager->IsEnvironmentReady()) {
        if (VideoClipManager->VideoClipAvailable())
            DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        else
            DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    auto offer = std::make_shared<WatchVideoDialogData>();
    offer->CloseOnMainStateExit = true;
    offer->SuccessAction = GameAction::VideoReward;
    offer->FailAction = GameAction::None;
    JSONClass custom;
    custom["offerType"] = DoublerRouletteEventManager->IsActive() ? "doubler" : premium ? "premium" : "normal";
    custom["tokenEvent"] = DiggingEventManager->GetDiggingEventStringAnalytics();
    offer->EventCustomData = custom;
    offer->AnalyticsEntryPoint = _videoAnalyticsEntryPoint;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, offer);
}

void DiggingEventState::OpenRoulette() {
    auto roulette = std::make_shared<RouletteStateData>();
    roulette->CloseOnReward = false;
    roulette->PremiumOnDemand = false;
    roulette->AnalyticsEntryPoint = _videoAnalyticsEntryPoint;
    ChangeState(GameStateManager->RouletteState, roulette);
}

// Hint hands.

void DiggingEventState::SetNextMaxInactivityTime() {
    const auto& global = *DiggingEventManager->GlobalDiggingEventConfig;
    _nextMaxInactivityTime = IsTutorialDone()
                                 ? Engine::Time::Now() + global.MaxScreenInactivitySeconds + global.HandDurationTime
                                 : Engine::Time::Now() + global.MaxTutorialScreenInactivitySeconds;
}

void DiggingEventState::TryShowTutorial() {
    // The hand would point through the dialog at the board beneath it, or, while the board takes no taps, at a tile of
    // a level that is about to slide away: the manager moves on to the next level before the screen shows it.
    if (IsTutorialDone() || _isShowingReminder || DialogStateManager->IsActive() || !_canInteract) return;
    DiggingEventUiController& screen = *UiController();
    const auto target = screen.GetRandomTileControllerWithSomeDurability(DiggingEventManager->IsLevelFinished());
    if (Engine::Time::Now() <= _nextMaxInactivityTime || !target) return;
    screen.ShowTutorialHand(*target);
    SetNextMaxInactivityTime();
    _isShowingReminder = true;
}

void DiggingEventState::TryShowReminder() {
    if (!IsTutorialDone() || !HasEnoughCurrency() || _isShowingReminder || DialogStateManager->IsActive() ||
        !_canInteract)
        return;
    if (Engine::Time::Now() <= _nextMaxInactivityTime) return;
    DiggingEventUiController& screen = *UiController();
    const auto target = screen.GetRandomTileControllerWithSomeDurability(DiggingEventManager->IsLevelFinished());
    if (!target) return;
    screen.ShowReminderHand(*target);
    SetNextMaxInactivityTime();
    _isShowingReminder = true;
    SubscribeOnce(screen.OnHideHandReminder, &DiggingEventState::DisableIsShowingReminder);
}

void DiggingEventState::DisableIsShowingReminder() {
    _isShowingReminder = false;
}

void DiggingEventState::TryHideReminder() {
    UiController()->HideTutorialHand();
    _isShowingReminder = false;
    SetNextMaxInactivityTime();
}

} // namespace Korvalen::Brisklane
