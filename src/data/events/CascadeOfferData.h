#pragma once

#include "data/rewards/GachaCardConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

struct Reward;

/// The fixed tuning of cascade offers. Runs are counted from the vault tutorial.
struct GlobalCascadeOfferConfig : Engine::Asset {
    int DisplayedOffers = 0;
    int MaxScreenInactivitySeconds = 0;
    int MaxRewardsPerOffer = 0;
    int PopUpAutoOpenIntervalDays = 0;
    int NumberOfRunsToShow = 0;
    int NumberOfRunsToShowPopUp = 0;
    /// Given in place of a character that the player owns.
    std::shared_ptr<Reward> CharacterFallbackReward;
};

/// The look of one cascade offer; the backend gives its deals.
struct BaseCascadeOfferData : Engine::Asset {
    std::string Id;
    AssetReference MainScreenIconSprite;
    AssetReference BackgroundSprite;
    AssetReference HeaderBackgroundSprite;
    AssetReference HeaderBorderPatternSprite;
    AssetReference HeaderTitleBackgroundSprite;
    std::string HeaderTitleTextLocKey;
    Color HeaderTitleTextTopColor;
    Color HeaderTitleTextBottomColor;
    Color HeaderTitleTextOutlineColor;
    Color HeaderTitleTextShadowColor;
    Vector2 HeaderTitleTextOutlineDistance;
    Vector2 HeaderTitleTextShadowDistance;
    Color OfferExpiredTextColor;
    Color OfferExpiredTextOutlineColor;
    AssetReference RoadStartSprite;
    AssetReference RoadStraightSprite;
    AssetReference RoadCornerSprite;
    AssetReference RoadEndSprite;
    Color RewardBackgroundColor;
    AssetReference GachaRewardIconSprite;
    AssetReference GachaBackgroundSprite;
    std::optional<GachaCardConfig> GachaConfig;
    int ClaimParticleEffectIndex = 0;
    /// -1 for none.
    int BackgroundParticleEffectIndex = -1;
};

struct CascadeOffersDataConfig {
    std::vector<BaseCascadeOfferData*> CascadeOffers;

    BaseCascadeOfferData* GetCascadeOfferData(std::string_view id) const;
};

} // namespace Korvalen::Brisklane
