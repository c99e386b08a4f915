#pragma once

#include "data/common/TextStyle.h"
#include "data/rewards/GachaCardConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Brisklane {

enum class ProgressionTokenEventType {
    None,
    EarthDay,
    FestiveFun,
    GreenGameJam,
    DinoWorld,
    SummerSports,
    RestoreThePlanet,
    SnakeOff,
    Carnival
};

struct TokenEventDealRewardData {
    /// "CURRENCY" or "ADDON".
    std::string RewardType;
    std::string RewardValue;
};

/// A default deal; its name finds its amount and price among the deal defaults.
struct TokenDealData {
    std::string DealName;
    /// A text key, or empty.
    std::string Title;
    bool ExclamationMark = false;
    TokenEventDealRewardData RewardData;
};

struct EventRewardData {
    /// "CURRENCY" or "ADDON".
    std::string Type;
    std::string Value;
    int Amount = 0;
};

struct TokenRungData {
    int Index = 0;
    int PriceAmount = 0;
    EventRewardData Reward;
    EventRewardData FallbackReward;
};

/// The look, token and deals of one token event; the backend only schedules it.
struct BaseTokenEventData : Engine::Asset {
    std::string Id;
    std::string TokenId;
    float SpawnProbability = 0;
    GachaCardConfig GachaConfig;
    std::vector<TokenDealData> Deals;
    Color DoubleUpTitleTextColor;
    Color DoubleUpTitleTextOutlineColor;
    Color DoubleUpDescriptionTextColor;
    Color DoubleUpDescriptionTextOutlineColor;
    Color DoubleUpMultiplierIconColor;
    Color DoubleUpMultiplierIconOutlineColor;
    Color MoreTextColor;
    Color MoreTextOutlineColor;
    Color EventButtonGlowColor;
    Color EventFinishedTextColor;
    Color EventFinishedTextOutlineColor;
    Color HeaderColor;
    /// The roulette's tile that doubles a reward.
    Color TileColorHex;
    Engine::Material* CustomPlaceableMeshMaterial = nullptr;
    Engine::Material* CustomChestPlaceableMaterial = nullptr;
    Color PropGlowColor;
    TextStyleData HeaderTitleTextData;
    TextStyleData HeaderSubtitleTextData;
    bool ShowEntryPointAdLabel = false;
    AssetReference TokenSprite;
    AssetReference TokenIconSprite;
    AssetReference BackgroundSprite;
    AssetReference PlaceableMesh;
    AssetReference ChestPropMesh;
    AssetReference HeaderTitleBackgroundSprite;
    AssetReference TokenDealIconSprite;
};

/// A token event with a ladder of rungs.
struct ProgressionTokenEventData : BaseTokenEventData {
    ProgressionTokenEventType Type = ProgressionTokenEventType::None;
    std::vector<TokenRungData> Rungs;
    /// The ladder of the long variant, for the event types that have one.
    std::vector<TokenRungData> RungsVariation2;
    Color ProgressBarTextColor;
    Color ProgressBarTextOutlineColor;
    Color HeaderBackgroundColor;
    /// Where the ladder goes on after its last rung.
    int LastUniqueRungIndex = 7;
    AssetReference MainScreenIcon;
    AssetReference TokenFillImage;
    AssetReference TokenGradientTexture;
    AssetReference PartnershipIcon;
    /// The event is refused without it.
    bool Loaded = false;
};

/// A token event that reskins the run's world and adds obstacles that pay tokens.
struct ReskinnableWorldTokenEventData : ProgressionTokenEventData {
    int NumberOfTokensPerJumpInteractiveObstacle = 0;
    int NumberOfTokensPerRunBelowInteractiveObstacle = 0;
    int NumberOfTokensPerBumpIntoInteractiveObstacle = 0;
    AssetReference VideoDealIconSprite;
};

struct TokenEventsDataConfig {
    std::vector<BaseTokenEventData*> TokenEvents;

    BaseTokenEventData* GetTokenEventData(std::string_view eventId) const;
};

/// Header pictures by language.
struct GlobalReskinnableWorldTokenEventConfig : Engine::Asset {
    static constexpr std::array HeaderUrlKeys{"ar", "de", "en", "es", "fr",      "it", "ja",
                                              "ko", "pt", "ru", "tr", "zh-hant", "zh", "vi"};

    AssetReference MainMenuIcon;
    std::vector<std::string> HeaderUrlValues;
};

} // namespace Korvalen::Brisklane
