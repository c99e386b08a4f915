/*
 * Lists the fields of the token event data for the engine's asset descriptions, and finds one
 * event's data by its id. The descriptions mirror the inheritance of the structs: a derived type
 * names its base and lists only what it adds, so the reskinnable event reaches the base fields
 * through the progression event.
 */
#include "data/events/TokenEventData.h"

#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"
#include "engine/render/Material.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ProgressionTokenEventType, None, EarthDay, FestiveFun, GreenGameJam, DinoWorld, SummerSports,
              RestoreThePlanet, SnakeOff, Carnival);

DESCRIBE(TokenEventDealRewardData) {
    FIELD(RewardType);
    FIELD(RewardValue);
}

DESCRIBE(TokenDealData) {
    FIELD(DealName);
    FIELD(Title);
    FIELD(ExclamationMark);
    FIELD(RewardData);
}

// Unlike a deal's reward, this one carries its own amount and has other field names, so the two
// are described apart.
DESCRIBE(EventRewardData) {
    FIELD(Type);
    FIELD(Value);
    FIELD(Amount);
}

DESCRIBE(TokenRungData) {
    FIELD(Index);
    FIELD(PriceAmount);
    FIELD(Reward);
    FIELD(FallbackReward);
}

DESCRIBE(BaseTokenEventData, Engine::Asset) {
    FIELD(Id);
    FIELD(TokenId);
    FIELD(SpawnProbability);
    FIELD(GachaConfig);
    FIELD(Deals);
    FIELD(DoubleUpTitleTextColor);
    FIELD(DoubleUpTitleTextOutlineColor);
    FIELD(DoubleUpDescriptionTextColor);
    FIELD(DoubleUpDescriptionTextOutlineColor);
    FIELD(DoubleUpMultiplierIconColor);
    FIELD(DoubleUpMultiplierIconOutlineColor);
    FIELD(MoreTextColor);
    FIELD(MoreTextOutlineColor);
    FIELD(EventButtonGlowColor);
    FIELD(EventFinishedTextColor);
    FIELD(EventFinishedTextOutlineColor);
    FIELD(HeaderColor);
    FIELD(TileColorHex);
    FIELD(CustomPlaceableMeshMaterial);
    FIELD(CustomChestPlaceableMaterial);
    FIELD(PropGlowColor);
    FIELD(HeaderTitleTextData);
    FIELD(HeaderSubtitleTextData);
    FIELD(ShowEntryPointAdLabel);
    FIELD(TokenSprite);
    FIELD(TokenIconSprite);
    FIELD(BackgroundSprite);
    FIELD(PlaceableMesh);
    FIELD(ChestPropMesh);
    FIELD(HeaderTitleBackgroundSprite);
    FIELD(TokenDealIconSprite);
}

DESCRIBE(ProgressionTokenEventData, BaseTokenEventData) {
    FIELD(Type);
    FIELD(Rungs);
    FIELD(RungsVariation2);
    FIELD(ProgressBarTextColor);
    FIELD(ProgressBarTextOutlineColor);
    FIELD(HeaderBackgroundColor);
    FIELD(LastUniqueRungIndex);
    FIELD(MainScreenIcon);
    FIELD(TokenFillImage);
    FIELD(TokenGradientTexture);
    FIELD(PartnershipIcon);
    FIELD(Loaded);
}

DESCRIBE(ReskinnableWorldTokenEventData, ProgressionTokenEventData) {
    FIELD(NumberOfTokensPerJumpInteractiveObstacle);
    FIELD(NumberOfTokensPerRunBelowInteractiveObstacle);
    FIELD(NumberOfTokensPerBumpIntoInteractiveObstacle);
    FIELD(VideoDealIconSprite);
}

DESCRIBE(TokenEventsDataConfig) {
    FIELD(TokenEvents);
}

// HeaderUrlKeys is absent because it is a constant of the type, the same for every instance; only
// the values are data.
DESCRIBE(GlobalReskinnableWorldTokenEventConfig, Engine::Asset) {
    FIELD(MainMenuIcon);
    FIELD(HeaderUrlValues);
}

// Matches Id, not the TokenId beside it. The list holds base pointers, so a progression event also
// comes back as its base type, and a caller needs a cast to reach its rungs. The method is const,
// yet the data behind the pointer can be changed.
BaseTokenEventData* TokenEventsDataConfig::GetTokenEventData(std::string_view eventId) const {
    return FindAsset(TokenEvents, eventId, &BaseTokenEventData::Id);
}

} // namespace Korvalen::Brisklane
