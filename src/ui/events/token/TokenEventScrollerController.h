#pragma once

#include "ui/events/token/TokenEventRowData.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <map>

namespace Korvalen::Engine {
class Image;
class RectMask;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BaseTokenEventProgressionRowView;
class BrskScrollerCellView;
class TokenEventReskinnableWorldProgressionRowView;
struct Reward;

/// The rows of the token-event screen: the screen appends them in order with the generators, then `RefreshList`
/// shows them. Only rows in sight have views, so what it asks of the rows reaches those on screen; where a row's
/// record keeps the change too, a row that scrolls back in shows it.
class TokenEventScrollerController : public Engine::Component, public IRecyclingListSource {
public:
    Ref<RecyclingList> ScrollList;
    /// The template of each kind of row that the events use.
    std::map<RowType, Ref<BrskScrollerCellView>> CellViewTemplates;
    Ref<Engine::RectMask> Mask;
    Ref<Engine::Image> MaskImage;

    /// When the player starts to drag the list.
    Event<> OnUserBeginDrag;

    RecyclingList& GetScrollList() const { return *ScrollList; }
    const std::vector<std::shared_ptr<BrskScrollerCellData>>& Rows() const { return _data; }
    const std::shared_ptr<TokenEventConfig>& Config() const { return _config; }

    /// Starts a new build for this event, with no rows.
    void Init(std::shared_ptr<TokenEventConfig> config);
    /// Shows the rows, at a position between 0 (top) and 1 (bottom).
    void RefreshList(float scrollPositionFactor);

    void GenerateNotchOffsetRow(float notchHeight);
    void GenerateHeaderRow(const TokenEventConfig& config);
    void GenerateTimerRow(EventTime time);
    /// Two deals to a row.
    void GenerateDealsSegment(const std::vector<std::shared_ptr<TokenEventDealCellData>>& cellsData,
                              bool userIsLootHater, bool useTint);
    void GenerateGetMoreRow(bool useTint);
    /// With the picture of the theme given.
    void GenerateVideoRow(bool videoAvailable, ProgressionTokenEventType pictureType, bool useTint);
    void GenerateDoubleUpRow(bool useTint);
    void GeneratePartnershipRow(bool useTint);
    void GenerateProgressionSegment(const ProgressionTokenEventTimerInitializationData& timerInitializationData,
                                    const ProgressionTokenEventRungInitializationData& rungInitializationData,
                                    const ProgressionTokenEventProgressBarInitializationData& progressBarData,
                                    bool playWateringAnimation, std::function<void()> onWateringAnimationComplete,
                                    bool userIsLootHater, bool maxRungReached, bool isTutorial, bool useTint,
                                    bool videoAvailable, bool regeneratedBySafeAreaCallback,
                                    Character3DManager* character3DManager, SharedEventsManager* sharedEventsManager,
                                    std::shared_ptr<TokenDeal> videoDeal,
                                    RewardReadyToClaimCallback rewardReadyToClaimCallback,
                                    bool isReskinnableWorldTokenEvent);

    /// Throws for a type that has no progression row.
    static RowType GetProgressionTokenEventRowType(ProgressionTokenEventType type);
    static bool IsProgressionType(RowType type);
    static float HeightOf(RowType type);
    /// A progression row taller than the room that the rows above it leave in view is drawn smaller, so that its
    /// buttons show without scrolling on a wide screen: what its height is multiplied by.
    float ScaleOf(RecyclingList& list, int rowIndex);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int rowIndex) override;
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

    void SetMaskActive(bool isActive);

    void DisplayCharacterOfferCheckmark(const std::string& characterId);
    void UpdateVideoRow(bool videoAvailable);
    void ActivateWobbleOnGetMoreOffers();
    void ShowHandHelperOnProgressionButton(bool showHand);
    void ClimbBeforeRewardDialog(int stage, std::function<void()> onClimbEnd, bool maxRungReached, bool flowersColored,
                                 int materialSet, const std::shared_ptr<Reward>& reward);
    void ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount,
                                bool useFallbackReward, std::function<void()> onSliderAnimationComplete);
    void ShowPaidRung(const std::shared_ptr<Reward>& reward);
    void TapTree();
    void SetMaxRungReached(bool maxRungReached);

    /// The progression row on screen, or none.
    Ref<BaseTokenEventProgressionRowView> GetProgressionRowView() const;
    Ref<TokenEventReskinnableWorldProgressionRowView> GetReskinnableWorldProgressionRowView() const;
    /// -1 while none is on screen.
    int GetProgressionRowViewIndex() const;
    /// The first progression row of the build, on screen or not; -1 for none.
    int GetProgressionRowDataIndex() const;
    /// The row that tells how to get more tokens, on screen or not; -1 for none.
    int GetMoreRowDataIndex() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnBeginDrag() { OnUserBeginDrag.Raise(); }
    template <class View, class Visit>
    void ForEachView(Visit visit) const;

    std::vector<std::shared_ptr<BrskScrollerCellData>> _data;
    std::shared_ptr<TokenEventConfig> _config;
};

} // namespace Korvalen::Brisklane
