#pragma once

#include "data/common/ColorPairData.h"
#include "data/common/CurrencyType.h"
#include "data/common/TextStyle.h"
#include "data/events/EventTime.h"
#include "data/events/TokenEventData.h"
#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Enterprise {
class CachedMesh;
}

namespace Korvalen::Brisklane {

class CachedSprite;

enum class TokenDealType { Currency, Free, Video };
enum class RungCellStatus { InProgress, Completed, NotCompleted };

/// Something that a token event sells.
struct TokenDeal : Engine::Record {
    TokenDealType Type = TokenDealType::Currency;
    std::shared_ptr<CachedSprite> Icon;
    std::string DealName;
    /// Already localised; empty for none.
    std::string Title;
    /// Marks the deal whenever the player can afford it.
    bool ExclamationMark = false;
    /// `None` for free and video deals.
    CurrencyType PriceCurrency{};
    int PriceAmount = 0;
    std::shared_ptr<Brisklane::Reward> Reward;
};

/// A rung of a token event's ladder.
struct TokenRung : Engine::Record {
    std::shared_ptr<CachedSprite> Icon;
    /// Tokens to collect.
    int PriceAmount = 0;
    int Index = 0;
    std::shared_ptr<Brisklane::Reward> Reward;
    /// Given when the reward cannot be; may be null.
    std::shared_ptr<Brisklane::Reward> FallbackReward;
};

struct TokenEventDealCellData : Engine::Record {
    std::shared_ptr<TokenDeal> Deal;
    bool CheckmarkActive = false;
    bool ExclamationMarkActive = false;
};

struct TokenEventRungCellData : Engine::Record {
    std::shared_ptr<CachedSprite> RungSprite;
    Brisklane::CurrencyType CurrencyType{};
    RungCellStatus CellStatus = RungCellStatus::InProgress;
    Brisklane::RewardType RewardType{};
    int RewardAmount = 0;
};

/// A running token event: its schedule joined with its data asset. It owns its cached pictures and meshes until
/// `Dispose`. Its times are `EventTime`s, on the device's clock, its window's read there (`EventTime::OnLocalClock`).
class TokenEventConfig {
public:
    std::string Id;
    std::string TokenId;
    ProgressionTokenEventType Type = ProgressionTokenEventType::None;
    bool IsProgressionEvent = false;
    bool Loaded = false;

    /// Missing until the event has started for this player.
    std::optional<EventTime> StartTime;
    EventTime EndTime;
    /// The window as this player holds it (`MetEvent::Hold`).
    EventTime StartWindowTime;
    EventTime EndWindowTime;
    /// The window's start as the schedule gives it, by which the event is known again whatever the zone does.
    EventTime ScheduledStart;
    /// The window's end in Unix milliseconds.
    std::string EndTimeMillis;
    std::optional<TimeSpan> Duration;
    /// Times of day.
    std::optional<TimeSpan> DoubleUpStartTime;
    std::optional<TimeSpan> DoubleUpEndTime;

    float SpawnProbability = 0;
    int NumberOfTokensPerJumpInteractiveObstacle = 0;
    int NumberOfTokensPerRunBelowInteractiveObstacle = 0;
    int NumberOfTokensPerBumpIntoInteractiveObstacle = 0;
    /// The event is not ready while this is missing.
    std::optional<std::vector<std::shared_ptr<TokenDeal>>> Deals;
    std::vector<std::shared_ptr<TokenRung>> Rungs;

    bool PartnershipLogoEnabled = false;
    bool HasAdAnimation = false;
    bool ShowEntryPointAdLabel = false;
    bool CreativesSet = false;
    std::shared_ptr<CachedSprite> TokenCreative;
    std::shared_ptr<CachedSprite> TokenIconCreative;
    std::shared_ptr<CachedSprite> HeaderTitleBackgroundCreative;
    std::shared_ptr<CachedSprite> BackgroundCreative;
    std::shared_ptr<CachedSprite> GachaCardBackCreative;
    std::shared_ptr<CachedSprite> MainScreenIcon;
    std::shared_ptr<CachedSprite> TokenFillImage;
    std::shared_ptr<CachedSprite> TokenGradientTexture;
    std::shared_ptr<CachedSprite> PartnershipIcon;
    std::shared_ptr<Enterprise::CachedMesh> PlaceableMesh;
    std::shared_ptr<Enterprise::CachedMesh> ChestPlaceableMesh;
    Engine::Material* PlaceableMaterial = nullptr;
    Engine::Material* ChestPlaceableMaterial = nullptr;
    std::optional<TextStyleConfig> HeaderTitleTextConfig;
    std::optional<TextStyleConfig> HeaderSubtitleTextConfig;

    std::optional<ColorPairData> GachaTitleTextColor;
    Color MoreTextColor;
    Color MoreTextOutlineColor;
    Color EventButtonGlowColor;
    Color DoubleUpTitleTextColor;
    Color DoubleUpTitleTextOutlineColor;
    Color DoubleUpDescriptionTextColor;
    Color DoubleUpDescriptionTextOutlineColor;
    Color DoubleUpMultiplierIconColor;
    Color DoubleUpMultiplierIconOutlineColor;
    Color HeaderColor;
    Color RouletteDoubleRewardTileColor;
    Color EventFinishedTextColor;
    Color EventFinishedTextOutlineColor;
    Color PropGlowColor;
    Color ProgressBarTextColor;
    Color ProgressBarTextOutlineColor;
    Color HeaderBackgroundColor;

    bool TimeEnabled() const;
    bool WindowEnabled() const;
    bool DoubleUpEnabled() const;
    bool CreativesReady() const;
    bool DealsCreativesReady() const;
    bool ProgressionCreativesReady() const;
    bool RungCreativesReady() const;
    /// Running for this player, with everything that its screens need.
    bool Enabled() const;
    bool IsInteractiveEvent() const { return Type == ProgressionTokenEventType::Carnival; }
    bool EnabledInteractiveObstacles() const { return IsInteractiveEvent(); }

    void Dispose();

private:
    bool _disposed = false;
};

} // namespace Korvalen::Brisklane
