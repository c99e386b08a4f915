#pragma once

#include "data/common/TextStyle.h"
#include "data/rewards/Reward.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

enum class DiggingRewardType { Currency, DiamondVault, Roulette, PremiumRoulette, Character, LuckyCards, FreeVault };

/// What the chest of one level holds.
struct DiggingEventRewardData : Reward {
    DiggingEventRewardData() = default;
    DiggingEventRewardData(Brisklane::DiggingRewardType diggingType, int levelIndex, RewardType type, int amount,
                           std::string currencyId)
        : Reward(std::move(currencyId), amount, type), DiggingRewardType(diggingType), LevelIndex(levelIndex) {}

    Brisklane::DiggingRewardType DiggingRewardType{};
    int LevelIndex = 0;
};

/// A kind of artifact. Its size is in tiles.
struct DiggingEventArtifactData {
    /// The one character by which level cells name it.
    std::string Id;
    int Width = 0;
    int Height = 0;
    Color ColorLock;
    AssetReference ImageSprite;
    AssetReference ImageLockSprite;
};

/// The look and rewards of one digging event; the backend only schedules it.
struct DiggingEventData : Engine::Asset {
    std::string Id;
    /// By level.
    std::vector<DiggingEventRewardData> RewardConfig;
    /// Each names its level.
    std::vector<DiggingEventRewardData> RewardFallbackConfig;
    std::vector<DiggingEventArtifactData> ArtifactsConfig;
    int GoldAmount = 0;
    int GemMinAmount = 0;
    int GemMaxAmount = 0;
    AssetReference TileCreativeSprite;
    std::vector<AssetReference> RockCreativeSprites;
    AssetReference AccessPointIconSprite;
    AssetReference BackgroundSprite;
    /// The theme's props on the beach's front below the board, in its places from the left; none leaves it bare.
    std::vector<AssetReference> ShorePropSprites;
    AssetReference TokenCreativeSprite;
    std::optional<TextStyleData> HeaderTextStyleData;
    AssetReference ChestNormalSprite;
    AssetReference ChestNormalLidSprite;
    AssetReference ChestNormalLidOpenSprite;
    AssetReference ChestSilverSprite;
    AssetReference ChestSilverLidSprite;
    AssetReference ChestSilverLidOpenSprite;
    AssetReference ChestGoldSprite;
    AssetReference ChestGoldLidSprite;
    AssetReference ChestGoldLidOpenSprite;
    AssetReference GachaBackgroundSprite;
    AssetReference GachaCardBackIconSprite;
    AssetReference GachaBigIconSprite;
    AssetReference GachaCardBackSprite;
    Color RouletteDoubleRewardTileColor;
    Color LuckyCardsTitleColor;
    Color LuckyCardsTitleOutlineColor;
    AssetReference PlaceableMesh;
    Color PropGlowColorValue;
};

struct DiggingEventDataConfig {
    std::vector<DiggingEventData*> DiggingEvents;

    DiggingEventData* GetDiggingEventData(std::string_view eventId) const;
};

/// The fixed tuning of digging events.
struct GlobalDiggingEventConfig : Engine::Asset {
    float SpawnProbability = 0;
    /// How long the player may idle before the hand appears, and how long it stays.
    int MaxScreenInactivitySeconds = 0;
    int MaxTutorialScreenInactivitySeconds = 0;
    float HandDurationTime = 0;
    /// Tokens per dig.
    int DiggingPrice = 0;
    /// The level index at which each kind of chest ends.
    int NormalChestThreshold = 0;
    int SilverChestThreshold = 0;
    int GoldChestThreshold = 0;
    int MaxLevelCount = 0;
};

} // namespace Korvalen::Brisklane
