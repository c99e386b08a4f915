#pragma once

#include "data/common/TextStyle.h"
#include "data/events/EventTime.h"
#include "data/events/TokenEventConfig.h"
#include "data/events/TokenEventData.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

class Character3DManager;
class SharedEventsManager;

/// The kinds of rows of the token-event list, which pick their templates; each has a fixed height.
enum class RowType {
    Header,
    Timer,
    DoubleColumn,
    Text,
    Video,
    Offset,
    DoubleUp,
    EarthDayProgressionRow,
    Partnership,
    FestiveFunProgressionRow,
    GreenGameJamProgressionRow,
    GreenGameJamPartnership,
    DinoWorldProgressionRow,
    SummerSportsProgressionRow,
    RestoreThePlanetProgressionRow,
    RestoreThePlanetPartnership,
    SnakeOffProgressionRow,
    SnakeOffPartnership,
    ReskinnableWorldProgressionRow,
};

/// Raised by a reskinnable world's row when the tokens pay for the next rung, which is then claimed for the
/// player.
using RewardReadyToClaimCallback = std::function<void()>;

/// A row of the token-event list. The list owns it and makes it anew for every build.
struct BrskScrollerCellData {
    virtual ~BrskScrollerCellData() = default;

    RowType Type = RowType::Header;
    bool PlayIntroAnimation = false;
    float ListAwakeTime = 0;
    float IntroDelay = 0;
    float InnerIntroDelay = 0;
    /// The row shows its tutorial tint.
    bool UseTint = false;
};

/// Empty room, such as the notch's.
struct TokenEventOffsetRowData : BrskScrollerCellData {
    float Height = 0;
};

struct TokenEventHeaderRowData : BrskScrollerCellData {
    std::shared_ptr<CachedSprite> HeaderTitleBackgroundCreative;
    std::optional<TextStyleConfig> HeaderTitleData;
    std::optional<TextStyleConfig> HeaderSubtitleData;
    std::shared_ptr<CachedSprite> TokenIcon;
};

struct TokenEventTimerRowData : BrskScrollerCellData {
    EventTime Time;
    Engine::Sprite* Icon = nullptr;
    std::optional<Color> TextColor;
    std::optional<Color> TextOutlineColor;
};

/// One or two offers side by side.
struct TokenEventDoubleRowData : BrskScrollerCellData {
    std::shared_ptr<CachedSprite> TokenIcon;
    std::vector<std::shared_ptr<TokenEventDealCellData>> CellsDealData;
    bool UserIsLootHater = false;
};

/// The invitation to earn more tokens.
struct TokenEventTextRowData : BrskScrollerCellData {
    std::shared_ptr<CachedSprite> TokenSprite;
    Color TextColor;
    Color TextOutlineColor;
};

struct TokenEventVideoRowData : BrskScrollerCellData {
    bool VideoAvailable = false;
    std::shared_ptr<CachedSprite> TokenSprite;
    Brisklane::ProgressionTokenEventType ProgressionTokenEventType = ProgressionTokenEventType::None;
};

struct TokenEventDoubleUpData : BrskScrollerCellData {
    std::shared_ptr<CachedSprite> TokenSprite;
    Color TitleTextColor;
    Color TitleTextOutlineColor;
    Color DescriptionTextColor;
    Color DescriptionTextOutlineColor;
    Color MultiplierIconColor;
    Color MultiplierIconOutlineColor;
    /// Times of day.
    std::optional<TimeSpan> DoubleUpStartTime;
    std::optional<TimeSpan> DoubleUpEndTime;
};

struct TokenEventPartnershipRowData : BrskScrollerCellData {
    std::shared_ptr<CachedSprite> PartnershipIcon;
};

struct ProgressionTokenEventTimerInitializationData {
    Color TimerTextColor;
    Color TimerTextOutlineColor;
    /// The event's end.
    EventTime Time;
};

struct ProgressionTokenEventProgressBarInitializationData {
    int TokenAmount = 0;
    /// The current rung's price.
    int ProgressBarGoal = 0;
    std::shared_ptr<TokenRung> NextRung;
    bool UseFallbackReward = false;
};

struct ProgressionTokenEventRungInitializationData {
    /// One for each rung, in the event's order.
    std::vector<std::shared_ptr<TokenEventRungCellData>> RungCells;
    int CurrentRungIndex = 0;
};

/// The one row of a progression event: its title, time, bar, rungs and scene. Its rows read it and never write it.
struct TokenEventProgressionRowData : BrskScrollerCellData {
    bool IsTutorial = false;
    std::optional<TextStyleConfig> HeaderTitleData;
    Engine::Sprite* TokenIcon = nullptr;
    Engine::Sprite* TokenMainScreenIcon = nullptr;
    Engine::Sprite* TokenFillImage = nullptr;
    Engine::Sprite* TokenGradientTexture = nullptr;
    Engine::Sprite* HeaderTitleBackgroundSprite = nullptr;
    Color ProgressBarTextColor;
    Color ProgressBarTextOutlineColor;
    Brisklane::Character3DManager* Character3DManager = nullptr;
    ProgressionTokenEventTimerInitializationData TimerInitializationData;
    ProgressionTokenEventRungInitializationData RungInitializationData;
    ProgressionTokenEventProgressBarInitializationData ProgressBarInitializationData;
    Brisklane::SharedEventsManager* SharedEventsManager = nullptr;
    bool PlayAdMeshActionAnimation = false;
    std::function<void()> OnAdMeshActionAnimationComplete;
    bool UserIsLootHater = false;
    bool MaxRungReached = false;
    bool VideoAvailable = false;
    /// Set only until a row has been bound to it once after a rebuild.
    bool RegeneratedBySafeAreaCallback = false;
    std::shared_ptr<TokenDeal> VideoDeal;
    ProgressionTokenEventType EventType = ProgressionTokenEventType::None;
    Brisklane::RewardReadyToClaimCallback RewardReadyToClaimCallback;
    bool IsReskinnableWorldTokenEvent = false;
};

/// The picture of a cached sprite, or none.
Engine::Sprite* SpriteOrNone(const std::shared_ptr<CachedSprite>& picture);

} // namespace Korvalen::Brisklane
