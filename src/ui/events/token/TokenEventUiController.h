#pragma once

#include "ui/events/token/TokenEventRowData.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Engine {
class Image;
class LayoutElement;
class VerticalLayoutGroup;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BuilderGoController;
class CurrencyBarController;
class CurrencyState;
class ProgressionTokenEventBackgroundController;
class ProgressionTokenEventHeaderShadowController;
class TokenEventScrollerController;
struct Reward;

/// The running token event's screen: its balances, its backdrop and pattern, and one list of its offers and, for a
/// progression event, of its rungs. It decides nothing: the token-event state builds its list, starts its
/// claims and tutorials, and hears back through `ScrollToProgressionRowFinished` and `RewardReadyToClaim`.
///
/// Two scales of scroll position meet here: the list's own, from 0 at the top to 1 at the bottom, and the scroll
/// view's, from 1 at the top to 0 at the bottom.
class TokenEventUiController : public DynamicStateControllerUiBehaviour {
public:
    static constexpr float ScrollTime = 0.3f;
    static constexpr float ScrollEndMargin = 65;
    static constexpr float WobbleDelay = 0.3f;
    static constexpr float NoScrollPosition = 0.94f;
    static constexpr float ScrollToProgressionRowDelay = 0.6f;
    static constexpr float ScrollToProgressionRowSeconds = 1.2f;
    static constexpr float OrdinaryTopPanelHeight = 170;

    Ref<CurrencyBarController> CurrencyBar;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::Image> HeaderGradientImage;
    Ref<Engine::Image> HeaderSolidImage;
    Ref<TokenEventScrollerController> Scroller;
    /// The row that `ScrollToElement` brings into view, and how far short of its far edge it stops.
    int IndexToScrollTo = 0;
    float ScrollToOffset = 0;
    float ProgressionEventDelayDuration = 0.6f;
    float ProgressionEventScrollSpeed = 1500;
    Ref<Engine::SceneObject> LeafPattern;
    Ref<Engine::SceneObject> SnowPattern;
    Ref<Engine::SceneObject> DinoPattern;
    Ref<Engine::SceneObject> SummerSportsPattern;
    Ref<Engine::SceneObject> RestoreThePlanetPattern;
    Ref<Engine::SceneObject> CarnivalPattern;
    Ref<ProgressionTokenEventHeaderShadowController> ShadowController;
    Ref<ProgressionTokenEventBackgroundController> ProgressionEventBackgroundController;
    Ref<Engine::Image> ProgressionEventHeaderBackgroundImage;
    Ref<Engine::SceneObject> TouchBlocker;
    Ref<Engine::SceneObject> CurrencyTouchBlocker;
    /// In list units from the top: above it the tutorial's hand shows on the progression row.
    float HandHidePosition = 900;
    Ref<Engine::VerticalLayoutGroup> VerticalLayoutGroup;
    Ref<Engine::LayoutElement> PnlTopTokensElement;
    Ref<Engine::LayoutElement> ScrollerElement;
    Ref<Engine::RectTransform> PnlTopTokensRect;
    Ref<Engine::RectTransform> ScrollerRect;
    Ref<Engine::SceneObject> GoButtonPanel;
    /// How much of the top of the progression row may scroll out of sight to bring its buttons into a short view.
    float ProgressionRowHeading = 0;
    Ref<Engine::SceneObject> CarnivalGoButtonPanelBackground;
    Ref<Engine::Transform> GoButtonTransform;
    Vector2 GoButtonTutorialHandOffset{0};
    float GoButtonTutorialHandRotation = 0;
    Ref<BuilderGoController> GoButtonImageController;

    bool ScrollingToElement = false;
    bool CanInterruptScrolling = false;
    float ScrollStep = 0;
    float BaseScrollStep = 0;
    float HeightToScrollTo = 0;
    bool HandWasCorrected = false;
    bool IsProgressionTokenEvent = false;

    Event<> ScrollToProgressionRowFinished;
    Event<> RewardReadyToClaim;

    void Init();
    void DeInit();
    void SetCurrencyBarIcon(Engine::Sprite* sprite);
    void SetCurrencyBarDynamitePlusButton();
    void UpdateCurrencyBar(const CurrencyState& currencyState);
    void SetBackground(Engine::Sprite* sprite, ProgressionTokenEventType eventType);
    void SetGoButton(const TokenEventConfig& config);
    void SetHeaderGradientColor(Color color);
    void SwitchHeaderHierarchy(bool isProgressionEvent, bool showHeaderImage);
    void SetTutorialObjectsStatus(bool enable);
    void SetTouchBlockerActive(bool isActive);

    /// Once the event is over the lists that follow leave out what tells the player to earn or win more tokens: the
    /// rows of how to get more, of double tokens and of the video.
    void ShowEventOver(bool over);
    void GenerateNormalList(std::shared_ptr<TokenEventConfig> config,
                            const std::vector<std::shared_ptr<TokenEventDealCellData>>& topSegmentDeals,
                            const std::vector<std::shared_ptr<TokenEventDealCellData>>& bottomSegmentDeals,
                            std::shared_ptr<TokenDeal> videoDeal, float topOffset, bool userIsLootHater,
                            bool videoAvailable);
    void GenerateProgressionList(std::shared_ptr<TokenEventConfig> config,
                                 std::vector<std::shared_ptr<TokenEventRungCellData>> rungs,
                                 const std::vector<std::shared_ptr<TokenEventDealCellData>>& bottomSegmentDeals,
                                 std::shared_ptr<TokenDeal> videoDeal, bool userIsLootHater, int currentRung,
                                 int progressBarGoal, float topOffset, int tokensAmount, bool playWateringAnimation,
                                 bool maxRungReached, bool nextRungUseFallbackReward, bool isTutorial,
                                 Character3DManager* character3DManager, SharedEventsManager* sharedEventsManager,
                                 bool isReskinnableWorldTokenEvent, std::function<void()> onWateringAnimationComplete,
                                 bool videoAvailable, bool regeneratedBySafeAreaCallback);
    /// At the list's own normalised position.
    void ReloadListData(float scrollPosition);
    float ScrollPosition() const;

    void ClimbBeforeRewardDialog(int stage, std::function<void()> onClimbEnd, bool maxRungReached, bool flowersColored,
                                 int materialSet, const std::shared_ptr<Reward>& reward);
    void ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount,
                                bool useFallbackReward, std::function<void()> onSliderAnimationComplete);
    void ShowPaidRung(const std::shared_ptr<Reward>& reward);
    void DisplayCharacterOfferCheckmark(const std::string& characterId);
    void UpdateVideoAvailability(bool videoAvailable);
    void ActivateWobbleOnGetMoreOffers();
    void TapTree();
    void SetIsMaxRungReached(bool maxRungReached);
    void ShowHandHelperOnProgressionButton(bool showHand);

    void ResetScrollPosition();
    void ResetScrollPositionToBottom();
    /// Towards the offers that earn tokens; a drag stops it only when it may be interrupted.
    void ScrollToElement(bool canInterruptScrolling);
    /// Towards the row that tells how to get more tokens, wherever the event's list puts it.
    void ScrollToGetMoreRow();
    void TryStartScrollToProgressionRow();
    void ResetTutorialHand(bool resetHand);
    void TryShowTutorialHandOnTheGoButton();
    void TryTriggerReskinnableWorldEventTutorial();
    void TryHideReskinnableWorldEventAdButton();
    void HandleRewardReadyToClaim();
    void HandleOnUserBeginDrag();

    void OnUpdate() override;

protected:
    void OnDestroyed() override;

private:
    bool _eventOver = false;
    void ShowHandForProgressionTokenEvent();
    void PutListBack();
    void ScrollToElementStep();
    void ScrollTowards(float position, bool canInterruptScrolling);
    /// How far down into the list's view the screen's bar reaches, in the list's units.
    float HeightUnderHeader() const;
    Engine::Task<> StartWobbleWithDelay(float delay);
    Engine::Task<> ScrollWithDelay();
    Engine::Task<> TryScrollToProgressionRow();
    float GetNormalizedScrollPositionForRow(const Engine::RectTransform& row) const;
    float GetNormalizedScrollPositionForDataIndex(int index) const;
    /// The scroll view's own, 1 at the top.
    float VerticalNormalizedPosition() const;

    Engine::Task<> _wobble;
    Engine::Task<> _autoScroll;
    Engine::Task<> _scrollToProgressionRow;
    bool _userDragged = false;
};

} // namespace Korvalen::Brisklane
