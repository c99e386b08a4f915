/*
 * Lists the fields of the digging events' looks, rewards, artifacts and tuning for the asset
 * system, and looks up one event by its id. A DiggingEventData nests its rewards and artifacts, so
 * their descriptions are part of reading it.
 */
#include "data/events/DiggingEventData.h"

#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DiggingRewardType, Currency, DiamondVault, Roulette, PremiumRoulette, Character, LuckyCards, FreeVault);

// Built on Reward, so only the two members that it adds are listed.
DESCRIBE(DiggingEventRewardData, Reward) {
    // The member shares its name with the enum, which is why the struct writes the type as
    // Brisklane::DiggingRewardType.
    FIELD(DiggingRewardType);
    FIELD(LevelIndex);
}

DESCRIBE(DiggingEventArtifactData) {
    FIELD(Id);
    FIELD(Width);
    FIELD(Height);
    FIELD(ColorLock);
    FIELD(ImageSprite);
    FIELD(ImageLockSprite);
}

DESCRIBE(DiggingEventData, Engine::Asset) {
    FIELD(Id);
    // Ordered by level, unlike the fallbacks, which name theirs in LevelIndex.
    FIELD(RewardConfig);
    FIELD(RewardFallbackConfig);
    FIELD(ArtifactsConfig);
    FIELD(GoldAmount);
    FIELD(GemMinAmount);
    FIELD(GemMaxAmount);
    FIELD(TileCreativeSprite);
    FIELD(RockCreativeSprites);
    FIELD(AccessPointIconSprite);
    FIELD(BackgroundSprite);
    FIELD(ShorePropSprites);
    FIELD(TokenCreativeSprite);
    FIELD(HeaderTextStyleData);
    FIELD(ChestNormalSprite);
    FIELD(ChestNormalLidSprite);
    FIELD(ChestNormalLidOpenSprite);
    FIELD(ChestSilverSprite);
    FIELD(ChestSilverLidSprite);
    FIELD(ChestSilverLidOpenSprite);
    FIELD(ChestGoldSprite);
    FIELD(ChestGoldLidSprite);
    FIELD(ChestGoldLidOpenSprite);
    FIELD(GachaBackgroundSprite);
    FIELD(GachaCardBackIconSprite);
    FIELD(GachaBigIconSprite);
    FIELD(GachaCardBackSprite);
    FIELD(RouletteDoubleRewardTileColor);
    FIELD(LuckyCardsTitleColor);
    FIELD(LuckyCardsTitleOutlineColor);
    // Only a reference; the running DiggingEventConfig holds the mesh itself under the same name.
    FIELD(PlaceableMesh);
    FIELD(PropGlowColorValue);
}

DESCRIBE(DiggingEventDataConfig) {
    FIELD(DiggingEvents);
}

DESCRIBE(GlobalDiggingEventConfig, Engine::Asset) {
    FIELD(SpawnProbability);
    FIELD(MaxScreenInactivitySeconds);
    FIELD(MaxTutorialScreenInactivitySeconds);
    FIELD(HandDurationTime);
    FIELD(DiggingPrice);
    // The three thresholds share the scale of level indices, so moving one also changes how many
    // levels the next kind of chest covers.
    FIELD(NormalChestThreshold);
    FIELD(SilverChestThreshold);
    FIELD(GoldChestThreshold);
    FIELD(MaxLevelCount);
}

DiggingEventData* DiggingEventDataConfig::GetDiggingEventData(std::string_view eventId) const {
    return FindAsset(DiggingEvents, eventId, &DiggingEventData::Id);
}

} // namespace Korvalen::Brisklane
