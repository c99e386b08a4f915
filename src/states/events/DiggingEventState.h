#pragma once

#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "ui/events/digging/DiggingEventUiController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterManager;
class DiggingEventConfig;
class DiggingEventManager;
class DoublerRouletteEventManager;
class GenericSfxController;
class LevelData;
class PremiumRouletteEventManager;
class PurchaseHelper;
class VaultManager;
struct DiggingEventRewardData;

/// The digging event's board. Each tap on a tile spends tokens and hits it; bombs break the rest of their row or
/// column; uncovered artifacts open the locks of the level's chest, and a finished level pays the chest and moves
/// on. The first level is dug on free tokens, as the tutorial. A chest is paid and saved before anything shows it.
class DiggingEventState : public BaseDynamicState<DiggingEventUiController>,
                          public IMasterPopupState,
                          public IDeepLinkState {
public:
    using BaseDynamicState::BaseDynamicState;

    static constexpr int TutorialFreeCurrencyAmount = 4;
    static constexpr const char* TrackingEventId = "digging-event";

    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::PremiumRouletteEventManager> PremiumRouletteEventManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;

    /// Seconds between the pairs of tiles that a bomb breaks.
    float BombDelay = 0.12f;
    /// Tiles broken in the current level, bombs included.
    int NumberOfDigsInThisLevel = 0;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void Exit();

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

    /// For the developer menu.
    void RefreshUi();
    void ClearBoard();

    void BreakTile(int row, int column, bool bombed, float delay);
    bool CanInteract() const { return _canInteract; }
    int TokenAmount() const { return _tokenAmount; }
    int TutorialFreeTokens() const { return _tutorialFreeCurrencyAmount; }

    /// Passes over the lists in turn, taking each one's i-th element on pass i, where it has one.
    template <class T>
    static std::vector<T> BraidArrays(const std::vector<std::vector<T>>& lists) {
        size_t longest = 0;
        for (const auto& list : lists) longest = std::max(longest, list.size());
        std::vector<T> braided;
        for (size_t i = 0; i < longest; ++i)
            for (const auto& list : lists)
                if (i < list.size() && list[i] != T{}) braided.push_back(list[i]);
        return braided;
    }
    /// The seconds that tile `index` of a bomb's line waits: the tiles break in pairs, `delay` apart.
    static float BombTileDelay(int index, float delay) { return static_cast<float>(index / 2) * delay; }

protected:
    std::string TemplateName() const override { return "DiggingEvent"; }

private:
    void InitLevel();
    void InitUIElements();
    void SetScreenLevels();
    int GetTokenAmount();
    bool HasEnoughCurrency();
    bool IsTutorialDone() const;
    /// The tutorial's first level, while its free digs last.
    bool OnFreeDigs() const;
    void TryStartTutorial();
    void TryCompleteTutorial();
    /// The chest and the way on of a finished level; an `owed` chest opens at once, the level having been finished
    /// before a relaunch.
    void PlayLevelEnd(const LevelData& level, bool artifactClaimed, bool owed);
    void TryPayOwedChest();
    /// A bomb's two lines, braided as they break.
    std::vector<std::shared_ptr<Tile>> BlastLines(const Tile& bomb) const;
    /// Every hit that the bomb's blast will deal, the blasts of the bombs that it reaches included.
    std::vector<std::shared_ptr<Tile>> PlanBlast(const Tile& bomb) const;
    void TryExplodeBomb(std::shared_ptr<Tile> bomb);
    std::shared_ptr<Tile> FindLastTileWithDurability(std::vector<std::shared_ptr<Tile>>& tiles) const;
    void BreakTiles(const std::vector<std::shared_ptr<Tile>>& tiles);
    void GiveChestReward();
    /// Opens what the chest that the manager paid leads to.
    void ShowChestReward(const DiggingEventRewardData& reward);
    void TryToOpenVault();
    void OpenLuckyCards();
    void OpenRewardDialogState(const DiggingEventRewardData& reward);
    void TryGivingMiniReward(Tile& tile);
    void CompleteCurrentLevel();
    void CompleteLastLevel();
    void EnableInteract();
    void EnableInteractIfLevelIsFinished();
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    void ActionWatchVideo();
    void OpenRoulette();
    void SetNextMaxInactivityTime();
    void TryShowTutorial();
    void TryShowReminder();
    void DisableIsShowingReminder();
    void TryHideReminder();
    void ShowTokens();
    void SubscribeOnce(Event<>& event, void (DiggingEventState::*handler)());

    std::pair<BaseGameState*, Payload> _backStateAndData;
    std::shared_ptr<DiggingEventConfig> _config;
    bool _canInteract = true;
    std::string _currentTakenCurrencyId;
    int _tokenAmount = 0;
    int _tutorialFreeCurrencyAmount = 0;
    std::shared_ptr<Tile> _latestBombTileDestroyed;
    float _nextMaxInactivityTime = 0;
    bool _isShowingReminder = false;
    bool _showsEnd = false;
    bool _shouldMoveLevelAhead = false;
    std::string _videoAnalyticsEntryPoint;
};

} // namespace Korvalen::Brisklane
