/*
 * Keeps the token-event screen's rows as a vector of records and serves them to a recycling list,
 * which asks back for their count, sizes and views. A build runs in order: `Init` empties the
 * vector and sets the list's source, the generators append records, and `RefreshList` has the list
 * load them. Generators that read `_config` need `Init` first. Later calls reach the views in
 * place through `ForEachView`, and some of them change the records as well. A row's kind decides
 * its template, its height and whether it is scaled to the view.
 */
#include "ui/events/token/TokenEventScrollerController.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "ui/events/token/ProgressionRows.h"

namespace Korvalen::Brisklane {

// A kind that a build produces needs an entry in `CellViewTemplates`, or `GetCellView` throws. A
// new progression kind also has to be taken up in `GetProgressionTokenEventRowType`,
// `IsProgressionType` and `HeightOf`; left out of the last, it would get the default height of
// 100.
DESCRIBE_ENUM(RowType, Header, Timer, DoubleColumn, Text, Video, Offset, DoubleUp, EarthDayProgressionRow, Partnership,
              FestiveFunProgressionRow, GreenGameJamProgressionRow, GreenGameJamPartnership, DinoWorldProgressionRow,
              SummerSportsProgressionRow, RestoreThePlanetProgressionRow, RestoreThePlanetPartnership,
              SnakeOffProgressionRow, SnakeOffPartnership, ReskinnableWorldProgressionRow);

// The two masks may be absent, which `SetMaskActive` allows for; the list is used untested
// everywhere but in `OnDestroyed`.
DESCRIBE(TokenEventScrollerController, Engine::Component) {
    REQUIRED(ScrollList);
    REQUIRED(CellViewTemplates);
    FIELD(Mask);
    FIELD(MaskImage);
}

void TokenEventScrollerController::OnCreated() {
    ScrollList->UserBeganDrag.Add(this, &TokenEventScrollerController::OnBeginDrag);
}

void TokenEventScrollerController::OnDestroyed() {
    // Cleared so that the list doesn't ask a destroyed object for rows. The comparison leaves
    // alone a source that someone else has set since.
    if (ScrollList && ScrollList->Source() == this) ScrollList->SetSource(nullptr);
}

// The old rows go before the source is set, so that a list asking at once would find no rows
// rather than those of the previous event.
void TokenEventScrollerController::Init(std::shared_ptr<TokenEventConfig> config) {
    _config = std::move(config);
    _data.clear();
    ScrollList->SetSource(this);
}

void TokenEventScrollerController::RefreshList(float scrollPositionFactor) {
    // A progression row's size depends on the room in view, which the screen's layout may not have given it yet.
    if (Engine::RectTransform* screen = ScrollList->RectTransform().ParentRect()) Engine::Layout::ForceRebuild(*screen);
    ScrollList->ReloadData(scrollPositionFactor);
}

// The one kind of row with a height of its own: `GetCellViewSize` returns it as it is, without
// `HeightOf` or scaling.
void TokenEventScrollerController::GenerateNotchOffsetRow(float notchHeight) {
    auto row = std::make_shared<TokenEventOffsetRowData>();
    row->Type = RowType::Offset;
    row->Height = notchHeight;
    _data.push_back(std::move(row));
}

// Reads the config it is given and not `_config`. The icon goes in as the creative itself, whereas
// the timer row stores what `SpriteOrNone` makes of it.
void TokenEventScrollerController::GenerateHeaderRow(const TokenEventConfig& config) {
    auto row = std::make_shared<TokenEventHeaderRowData>();
    row->Type = RowType::Header;
    row->HeaderTitleBackgroundCreative = config.HeaderTitleBackgroundCreative;
    row->HeaderTitleData = config.HeaderTitleTextConfig;
    row->HeaderSubtitleData = config.HeaderSubtitleTextConfig;
    row->TokenIcon = config.TokenIconCreative;
    _data.push_back(std::move(row));
}

void TokenEventScrollerController::GenerateTimerRow(EventTime time) {
    auto row = std::make_shared<TokenEventTimerRowData>();
    row->Type = RowType::Timer;
    row->Time = time;
    // `Need` stands at the first use of `_config`, and the two lines after it read the pointer
    // directly, so this one stays ahead of them.
    row->Icon = SpriteOrNone(Need(_config).TokenIconCreative);
    row->TextColor = _config->EventFinishedTextColor;
    row->TextOutlineColor = _config->EventFinishedTextOutlineColor;
    _data.push_back(std::move(row));
}

// Steps through the deals two at a time: five of them give the rows (0, 1), (2, 3) and (4). No
// deals, no rows.
void TokenEventScrollerController::GenerateDealsSegment(
    const std::vector<std::shared_ptr<TokenEventDealCellData>>& cellsData, bool userIsLootHater, bool useTint) {
    for (size_t index = 0; index < cellsData.size(); index += 2) {
        auto row = std::make_shared<TokenEventDoubleRowData>();
        row->Type = RowType::DoubleColumn;
        row->UseTint = useTint;
        row->TokenIcon = Need(_config).TokenIconCreative;
        row->UserIsLootHater = userIsLootHater;
        row->CellsDealData.push_back(cellsData[index]);
        // With an odd number of deals the last row holds a single cell, so whatever reads
        // `CellsDealData` can't count on two.
        if (index + 1 < cellsData.size()) row->CellsDealData.push_back(cellsData[index + 1]);
        _data.push_back(std::move(row));
    }
}

// `GetMoreRowDataIndex` finds this row by its `Text` kind; another row of that kind placed before
// it would be taken for it.
void TokenEventScrollerController::GenerateGetMoreRow(bool useTint) {
    auto row = std::make_shared<TokenEventTextRowData>();
    row->Type = RowType::Text;
    row->UseTint = useTint;
    row->TokenSprite = Need(_config).TokenIconCreative;
    row->TextColor = _config->MoreTextColor;
    row->TextOutlineColor = _config->MoreTextOutlineColor;
    _data.push_back(std::move(row));
}

// The picture comes from the caller, not from `_config`: the ordinary list asks for `None`, the
// progression list for its event's type. `UpdateVideoRow` can change the availability after the
// build.
void TokenEventScrollerController::GenerateVideoRow(bool videoAvailable, ProgressionTokenEventType pictureType,
                                                    bool useTint) {
    auto row = std::make_shared<TokenEventVideoRowData>();
    row->Type = RowType::Video;
    row->UseTint = useTint;
    row->VideoAvailable = videoAvailable;
    row->TokenSprite = Need(_config).TokenIconCreative;
    row->ProgressionTokenEventType = pictureType;
    _data.push_back(std::move(row));
}

void TokenEventScrollerController::GenerateDoubleUpRow(bool useTint) {
    const TokenEventConfig& config = Need(_config);
    // This event gets no such row even where the caller has found both times set. Nothing is
    // appended then, so the rows that follow come one index earlier.
    if (config.Type == ProgressionTokenEventType::GreenGameJam) return;
    auto row = std::make_shared<TokenEventDoubleUpData>();
    row->Type = RowType::DoubleUp;
    row->UseTint = useTint;
    row->DoubleUpStartTime = config.DoubleUpStartTime;
    row->DoubleUpEndTime = config.DoubleUpEndTime;
    row->TokenSprite = config.TokenIconCreative;
    row->TitleTextColor = config.DoubleUpTitleTextColor;
    row->TitleTextOutlineColor = config.DoubleUpTitleTextOutlineColor;
    row->DescriptionTextColor = config.DoubleUpDescriptionTextColor;
    row->DescriptionTextOutlineColor = config.DoubleUpDescriptionTextOutlineColor;
    row->MultiplierIconColor = config.DoubleUpMultiplierIconColor;
    row->MultiplierIconOutlineColor = config.DoubleUpMultiplierIconOutlineColor;
    _data.push_back(std::move(row));
}

void TokenEventScrollerController::GeneratePartnershipRow(bool useTint) {
    const TokenEventConfig& config = Need(_config);
    // An event without the icon has no partnership row, whatever its logo flag says.
    if (!config.PartnershipIcon) return;
    auto row = std::make_shared<TokenEventPartnershipRowData>();
    using enum ProgressionTokenEventType;
    // The kind selects both template and height, so three themes have kinds of their own, with
    // heights of 600, 1000 and 850 against 415 for the shared one.
    switch (config.Type) {
    case GreenGameJam: row->Type = RowType::GreenGameJamPartnership; break;
    case RestoreThePlanet: row->Type = RowType::RestoreThePlanetPartnership; break;
    case SnakeOff: row->Type = RowType::SnakeOffPartnership; break;
    default: row->Type = RowType::Partnership; break;
    }
    row->UseTint = useTint;
    row->PartnershipIcon = config.PartnershipIcon;
    _data.push_back(std::move(row));
}

// Packs the whole progression part of the screen into one row record: the timer, the rungs, the
// bar, the sprites and the callbacks that its view will need.
void TokenEventScrollerController::GenerateProgressionSegment(
    const ProgressionTokenEventTimerInitializationData& timerInitializationData,
    const ProgressionTokenEventRungInitializationData& rungInitializationData,
    const ProgressionTokenEventProgressBarInitializationData& progressBarData, bool playWateringAnimation,
    std::function<void()> onWateringAnimationComplete, bool userIsLootHater, bool maxRungReached, bool isTutorial,
    bool useTint, bool videoAvailable, bool regeneratedBySafeAreaCallback, Character3DManager* character3DManager,
    SharedEventsManager* sharedEventsManager, std::shared_ptr<TokenDeal> videoDeal,
    RewardReadyToClaimCallback rewardReadyToClaimCallback, bool isReskinnableWorldTokenEvent) {
    const TokenEventConfig& config = Need(_config);
    auto row = std::make_shared<TokenEventProgressionRowData>();
    // Throws for an event type without a progression row, before anything is appended, so `_data`
    // stays as it was.
    row->Type = GetProgressionTokenEventRowType(config.Type);
    row->IsTutorial = isTutorial;
    row->HeaderTitleData = config.HeaderTitleTextConfig;
    row->TimerInitializationData = timerInitializationData;
    row->RungInitializationData = rungInitializationData;
    row->ProgressBarInitializationData = progressBarData;
    row->TokenIcon = SpriteOrNone(config.TokenIconCreative);
    row->TokenMainScreenIcon = SpriteOrNone(config.MainScreenIcon);
    row->TokenFillImage = SpriteOrNone(config.TokenFillImage);
    row->TokenGradientTexture = SpriteOrNone(config.TokenGradientTexture);
    row->HeaderTitleBackgroundSprite = SpriteOrNone(config.HeaderTitleBackgroundCreative);
    row->ProgressBarTextColor = config.ProgressBarTextColor;
    row->ProgressBarTextOutlineColor = config.ProgressBarTextOutlineColor;
    row->OnAdMeshActionAnimationComplete = std::move(onWateringAnimationComplete);
    row->PlayAdMeshActionAnimation = playWateringAnimation;
    // Kept as a raw pointer, like `SharedEventsManager` below: the record doesn't own them, and
    // both have to live as long as its views use them.
    row->Character3DManager = character3DManager;
    row->UserIsLootHater = userIsLootHater;
    row->MaxRungReached = maxRungReached;
    row->UseTint = useTint;
    row->VideoAvailable = videoAvailable;
    // Holds for the first view made of this row; `GetCellView` clears it afterwards.
    row->RegeneratedBySafeAreaCallback = regeneratedBySafeAreaCallback;
    row->SharedEventsManager = sharedEventsManager;
    row->VideoDeal = std::move(videoDeal);
    row->EventType = config.Type;
    row->RewardReadyToClaimCallback = std::move(rewardReadyToClaimCallback);
    row->IsReskinnableWorldTokenEvent = isReskinnableWorldTokenEvent;
    _data.push_back(std::move(row));
}

RowType TokenEventScrollerController::GetProgressionTokenEventRowType(ProgressionTokenEventType type) {
    using enum ProgressionTokenEventType;
    switch (type) {
    case EarthDay: return RowType::EarthDayProgressionRow;
    case FestiveFun: return RowType::FestiveFunProgressionRow;
    case GreenGameJam: return RowType::GreenGameJamProgressionRow;
    case DinoWorld: return RowType::DinoWorldProgressionRow;
    case SummerSports: return RowType::SummerSportsProgressionRow;
    case RestoreThePlanet: return RowType::RestoreThePlanetProgressionRow;
    case SnakeOff: return RowType::SnakeOffProgressionRow;
    // Here the row's name doesn't follow the event's: `Carnival` is shown by the reskinnable-world
    // row.
    case Carnival: return RowType::ReskinnableWorldProgressionRow;
    default: throw Engine::OutOfRangeError("type: {} has no progression row", static_cast<int>(type));
    }
}

// Has to name each kind that `GetProgressionTokenEventRowType` can return. One missing here would
// not be scaled, would not be found by the index lookups, and would be passed over by the climb
// and hand calls. Partnership kinds don't count, though some share a theme's name.
bool TokenEventScrollerController::IsProgressionType(RowType type) {
    using enum RowType;
    return type == EarthDayProgressionRow || type == FestiveFunProgressionRow || type == GreenGameJamProgressionRow ||
           type == DinoWorldProgressionRow || type == SummerSportsProgressionRow ||
           type == RestoreThePlanetProgressionRow || type == SnakeOffProgressionRow ||
           type == ReskinnableWorldProgressionRow;
}

// Heights before scaling; `GetCellViewSize` multiplies them by `ScaleOf`, which is 1 for all but
// progression rows.
float TokenEventScrollerController::HeightOf(RowType type) {
    using enum RowType;
    switch (type) {
    case Header: return 550;
    case Timer: return 160;
    case DoubleColumn: return 600;
    case Text: return 160;
    case Video: return 330;
    case DoubleUp: return 400;
    case EarthDayProgressionRow:
    case FestiveFunProgressionRow:
    case GreenGameJamProgressionRow:
    case SummerSportsProgressionRow:
    case SnakeOffProgressionRow: return 1540;
    case Partnership: return 415;
    case GreenGameJamPartnership: return 600;
    case DinoWorldProgressionRow: return 1900;
    case RestoreThePlanetProgressionRow: return 1590;
    case RestoreThePlanetPartnership: return 1000;
    case SnakeOffPartnership: return 850;
    case ReskinnableWorldProgressionRow: return 1455;
    // `Offset` would end up here, but its height is read from its record before this is asked.
    default: return 100;
    }
}

int TokenEventScrollerController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_data.size());
}

// Calls `ScaleOf`, which calls back here for the rows above. That ends because each round looks at
// smaller indices only, and because other kinds of row return 1 before the loop.
float TokenEventScrollerController::GetCellViewSize(RecyclingList& list, int rowIndex) {
    const BrskScrollerCellData& row = *_data.at(rowIndex);
    if (const auto* offset = Engine::CastTo<const TokenEventOffsetRowData>(&row)) return offset->Height;
    return HeightOf(row.Type) * ScaleOf(list, rowIndex);
}

// Divides the room left in view by the row's full height. For a first row of 1540 with no padding,
// a view of 1400 gives 0.91 and the row just fits; a view of 800 would give 0.52, which is raised
// to 0.6, so the row is 924 tall and still has to be scrolled.
float TokenEventScrollerController::ScaleOf(RecyclingList& list, int rowIndex) {
    constexpr float SmallestScale = 0.6f;
    const RowType type = _data.at(rowIndex)->Type;
    if (!IsProgressionType(type)) return 1;
    float above = list.PaddingTop;
    // Uses the sizes as the list sees them, with a spacing after each row: padding 30, one row of
    // 100 and spacing 20 put the next row's top at 150.
    for (int index = 0; index < rowIndex; ++index) above += GetCellViewSize(list, index) + list.Spacing;
    const float room = list.ViewSize() - above;
    // A row that starts below the view can't be made to fit by shrinking, so it keeps its full
    // size. The test also keeps a negative room out of the division.
    return room > 0 ? std::clamp(room / HeightOf(type), SmallestScale, 1.0f) : 1;
}

Ref<RecyclingCellView> TokenEventScrollerController::GetCellView(RecyclingList& list, int dataIndex, int) {
    const std::shared_ptr<BrskScrollerCellData>& row = _data.at(dataIndex);
    // `find` rather than `[]`, which would add an empty template for the missing kind and hide the
    // error.
    const auto found = CellViewTemplates.find(row->Type);
    if (found == CellViewTemplates.end())
        throw Engine::ContentError("The token-event list has no template for rows of kind {}",
                                   Engine::EnumName(row->Type));
    const Ref<BrskScrollerCellView>& cellTemplate = found->second;
    const Ref<BrskScrollerCellView> view = list.GetCellView(cellTemplate).As<BrskScrollerCellView>();
    // About the row's top edge, where the list holds it.
    const float scale = ScaleOf(list, dataIndex);
    // Set at scale 1 too, because a recycled view may still carry the scale of the row it showed
    // before. The depth scale is left as it is.
    view->RectTransform().SetLocalScale({Vector2(scale), view->RectTransform().LocalScale().z});
    view->SetData(row);
    // Comes after `SetData`, which has to see the flag as built. When the row scrolls out and in
    // again, its next view is set up with false.
    if (auto* progression = Engine::CastTo<TokenEventProgressionRowData>(row.get()))
        progression->RegeneratedBySafeAreaCallback = false;
    return view;
}

void TokenEventScrollerController::SetMaskActive(bool isActive) {
    if (Mask) Mask->SetEnabled(isActive);
    if (MaskImage) MaskImage->SetEnabled(isActive);
}

// Asks the list for the view at each data index and passes on those of class `View`, together with
// their records. Rows that have no view at the moment fail the cast and are skipped, as are rows
// with views of another class.
template <class View, class Visit>
void TokenEventScrollerController::ForEachView(Visit visit) const {
    for (int index = 0; index < static_cast<int>(_data.size()); ++index) {
        const Ref<RecyclingCellView> view = ScrollList->GetCellViewAtDataIndex(index);
        if (auto* typed = Engine::CastTo<View>(view.Get())) visit(*typed, *_data[index]);
    }
}

// Marks the records first and then tells the views in place. The views get the id and not the
// result, so each looks for the offer itself.
void TokenEventScrollerController::DisplayCharacterOfferCheckmark(const std::string& characterId) {
    for (const auto& row : _data) {
        auto* deals = Engine::CastTo<TokenEventDoubleRowData>(row.get());
        if (!deals) continue;
        for (const auto& cell : deals->CellsDealData) {
            // Cells, deals and rewards may each be null, hence the chain of tests. Every deal
            // whose reward carries this id is marked, not just the first.
            if (cell && cell->Deal && cell->Deal->Reward && cell->Deal->Reward->CurrencyId == characterId)
                cell->CheckmarkActive = true;
        }
    }
    ForEachView<TokenEventDoubleRowView>([&](TokenEventDoubleRowView& view, const BrskScrollerCellData&) {
        view.CheckAndEnableCharacterOfferCheckmark(characterId);
    });
}

// Changes the record before the view, so that both agree whichever is read next. A build without a
// video row is left untouched.
void TokenEventScrollerController::UpdateVideoRow(bool videoAvailable) {
    for (const auto& row : _data) {
        if (auto* video = Engine::CastTo<TokenEventVideoRowData>(row.get())) video->VideoAvailable = videoAvailable;
    }
    ForEachView<TokenEventVideoRowView>(
        [&](TokenEventVideoRowView& view, const BrskScrollerCellData&) { view.ToggleVideoButton(videoAvailable); });
}

// Plays on the views in place and leaves no trace in the records, so a row that is out of sight
// now doesn't wobble later.
void TokenEventScrollerController::ActivateWobbleOnGetMoreOffers() {
    ForEachView<TokenEventTextView>(
        [](TokenEventTextView& view, const BrskScrollerCellData&) { view.ActivateWobble(); });
    ForEachView<TokenEventVideoRowView>(
        [](TokenEventVideoRowView& view, const BrskScrollerCellData&) { view.ActivateWobble(); });
    ForEachView<TokenEventDoubleRowView>([](TokenEventDoubleRowView& view, const BrskScrollerCellData&) {
        // A row of deals joins in only when its first deal gives tokens, since the wobble points
        // to ways of getting more.
        if (view.FirstDealRewardsTokens()) view.ActivateWobble();
    });
}

void TokenEventScrollerController::ShowHandHelperOnProgressionButton(bool showHand) {
    ForEachView<BaseTokenEventProgressionRowView>(
        [&](BaseTokenEventProgressionRowView& view, const BrskScrollerCellData& row) {
            // The row's kind is tested besides the view's class, so a view of this class under
            // another kind of row is left alone.
            if (IsProgressionType(row.Type)) view.ShowHandHelperOnProgressionButton(showHand);
        });
}

// `onClimbEnd` is handed on without a move, so that a second matching view would get it too. With
// no progression row in view nothing is called, and the callback doesn't run.
void TokenEventScrollerController::ClimbBeforeRewardDialog(int stage, std::function<void()> onClimbEnd,
                                                           bool maxRungReached, bool flowersColored, int materialSet,
                                                           const std::shared_ptr<Reward>& reward) {
    ForEachView<BaseTokenEventProgressionRowView>(
        [&](BaseTokenEventProgressionRowView& view, const BrskScrollerCellData& row) {
            if (IsProgressionType(row.Type))
                view.ClimbBeforeRewardDialog(stage, onClimbEnd, maxRungReached, flowersColored, materialSet, reward);
        });
}

void TokenEventScrollerController::ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung,
                                                          int currentTokensAmount, bool useFallbackReward,
                                                          std::function<void()> onSliderAnimationComplete) {
    ForEachView<BaseTokenEventProgressionRowView>([&](BaseTokenEventProgressionRowView& view,
                                                      const BrskScrollerCellData& row) {
        if (IsProgressionType(row.Type))
            view.ClimbAfterRewardDialog(nextRung, currentTokensAmount, useFallbackReward, onSliderAnimationComplete);
    });
}

void TokenEventScrollerController::ShowPaidRung(const std::shared_ptr<Reward>& reward) {
    ForEachView<BaseTokenEventProgressionRowView>(
        [&](BaseTokenEventProgressionRowView& view, const BrskScrollerCellData& row) {
            if (IsProgressionType(row.Type)) view.ShowPaidRung(reward);
        });
}

void TokenEventScrollerController::TapTree() {
    ForEachView<BaseTokenEventProgressionRowView>(
        [](BaseTokenEventProgressionRowView& view, const BrskScrollerCellData& row) {
            // Other progression rows share the base class, but only this theme's row is tapped.
            if (row.Type == RowType::FestiveFunProgressionRow) view.TapTree();
        });
}

// Narrower than the calls above: it reaches the 2D progression views alone.
void TokenEventScrollerController::SetMaxRungReached(bool maxRungReached) {
    ForEachView<TokenEventProgression2DRowView>(
        [&](TokenEventProgression2DRowView& view, const BrskScrollerCellData& row) {
            if (IsProgressionType(row.Type)) view.SetMaxRungReached(maxRungReached);
        });
}

// The index lookup has already checked the view's class, so the conversion here can't meet another
// one.
Ref<BaseTokenEventProgressionRowView> TokenEventScrollerController::GetProgressionRowView() const {
    const int index = GetProgressionRowViewIndex();
    return index < 0 ? nullptr : ScrollList->GetCellViewAtDataIndex(index).As<BaseTokenEventProgressionRowView>();
}

// Gives an empty reference for any other class of progression view as well as for none, so callers
// test it before use.
Ref<TokenEventReskinnableWorldProgressionRowView>
TokenEventScrollerController::GetReskinnableWorldProgressionRowView() const {
    const Ref<BaseTokenEventProgressionRowView> view = GetProgressionRowView();
    return Ref<TokenEventReskinnableWorldProgressionRowView>(
        Engine::CastTo<TokenEventReskinnableWorldProgressionRowView>(view.Get()));
}

// Passes over a progression row that has no view and goes on looking, unlike
// `GetProgressionRowDataIndex`, which reads the records alone.
int TokenEventScrollerController::GetProgressionRowViewIndex() const {
    for (int index = 0; index < static_cast<int>(_data.size()); ++index) {
        if (!IsProgressionType(_data[index]->Type)) continue;
        const Ref<RecyclingCellView> view = ScrollList->GetCellViewAtDataIndex(index);
        if (Engine::CastTo<BaseTokenEventProgressionRowView>(view.Get())) return index;
    }
    return -1;
}

} // namespace Korvalen::Brisklane

namespace Korvalen::Brisklane {

// The progression list puts this row first, so there the answer is 0; the ordinary list has none
// and gives -1.
int TokenEventScrollerController::GetProgressionRowDataIndex() const {
    const auto found = std::ranges::find_if(_data, [](const auto& row) { return IsProgressionType(row->Type); });
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

// In an ordinary list with four top deals, the offset, header and timer rows take 0 to 2 and the
// deals 3 and 4, which makes this 5.
int TokenEventScrollerController::GetMoreRowDataIndex() const {
    const auto found = std::ranges::find_if(_data, [](const auto& row) { return row->Type == RowType::Text; });
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

} // namespace Korvalen::Brisklane
