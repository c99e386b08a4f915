/*
 * Lists the fields of the cascade offers' tuning and looks for the asset system, and looks up one
 * look by its id. The member names are used as they stand, so a renamed member has to be renamed
 * here too.
 */
#include "data/events/CascadeOfferData.h"

#include "data/common/FindAsset.h"
#include "data/rewards/Reward.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(GlobalCascadeOfferConfig, Engine::Asset) {
    FIELD(DisplayedOffers);
    FIELD(MaxScreenInactivitySeconds);
    FIELD(MaxRewardsPerOffer);
    FIELD(PopUpAutoOpenIntervalDays);
    FIELD(NumberOfRunsToShow);
    FIELD(NumberOfRunsToShowPopUp);
    REQUIRED(CharacterFallbackReward);
}

DESCRIBE(BaseCascadeOfferData, Engine::Asset) {
    FIELD(Id);
    FIELD(MainScreenIconSprite);
    FIELD(BackgroundSprite);
    FIELD(HeaderBackgroundSprite);
    FIELD(HeaderBorderPatternSprite);
    FIELD(HeaderTitleBackgroundSprite);
    FIELD(HeaderTitleTextLocKey);
    FIELD(HeaderTitleTextTopColor);
    FIELD(HeaderTitleTextBottomColor);
    FIELD(HeaderTitleTextOutlineColor);
    FIELD(HeaderTitleTextShadowColor);
    FIELD(HeaderTitleTextOutlineDistance);
    FIELD(HeaderTitleTextShadowDistance);
    FIELD(OfferExpiredTextColor);
    FIELD(OfferExpiredTextOutlineColor);
    FIELD(RoadStartSprite);
    FIELD(RoadStraightSprite);
    FIELD(RoadCornerSprite);
    FIELD(RoadEndSprite);
    FIELD(RewardBackgroundColor);
    FIELD(GachaRewardIconSprite);
    FIELD(GachaBackgroundSprite);
    FIELD(GachaConfig);
    FIELD(ClaimParticleEffectIndex);
    // The look's default of -1 means none, while the running CascadeOfferConfig starts at 0, so
    // the value has to be carried over even when an offer has no background effect.
    FIELD(BackgroundParticleEffectIndex);
}

DESCRIBE(CascadeOffersDataConfig) {
    FIELD(CascadeOffers);
}

// The list holds plain pointers, so the caller does not own the look it gets.
BaseCascadeOfferData* CascadeOffersDataConfig::GetCascadeOfferData(std::string_view id) const {
    return FindAsset(CascadeOffers, id, &BaseCascadeOfferData::Id);
}

} // namespace Korvalen::Brisklane
