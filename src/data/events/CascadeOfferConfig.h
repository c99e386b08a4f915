#pragma once

#include "data/common/ColorPairData.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

/// How a deal is paid.
enum class CascadeOfferRewardType { Free, Video, Dynamite };

/// One deal on the road. A copy shares its rewards with the original.
struct CascadeOfferDeal {
    CascadeOfferRewardType Type = CascadeOfferRewardType::Free;
    RewardList Rewards;
    bool Locked = false;
    /// Counted from 1.
    int DealPosition = 0;
    int VideosRequired = 0;
    int DynamitesRequired = 0;
};

/// A running cascade offer: a road of deals that are claimed one after another.
class CascadeOfferConfig : public BaseLiveOpsEventConfig {
public:
    std::vector<std::shared_ptr<CascadeOfferDeal>> Deals;
    /// Where the road goes on after the last deal.
    int CycleStartIndex = 0;
    int LastClaimedIndex = 0;
    /// Stored across launches to notice a changed offer.
    int Hash = 0;

    bool CreativesSet = false;
    Engine::Sprite* MainScreenIcon = nullptr;
    Engine::Sprite* BackgroundCreative = nullptr;
    Engine::Sprite* HeaderBackgroundCreative = nullptr;
    Engine::Sprite* HeaderBorderPatternCreative = nullptr;
    Engine::Sprite* HeaderTitleBackgroundCreative = nullptr;
    std::string HeaderTitleTextLocKey;
    Color HeaderTitleTextTopColor;
    Color HeaderTitleTextBottomColor;
    Color HeaderTitleTextOutlineColor;
    Color HeaderTitleTextShadowColor;
    Vector2 HeaderTitleTextOutlineDistance;
    Vector2 HeaderTitleTextShadowDistance;
    Color OfferExpiredTextColor;
    Color OfferExpiredTextOutlineColor;
    Engine::Sprite* RoadStartCreative = nullptr;
    Engine::Sprite* RoadStraightCreative = nullptr;
    Engine::Sprite* RoadCornerCreative = nullptr;
    Engine::Sprite* RoadEndCreative = nullptr;
    Color RewardBackgroundColor;
    Engine::Sprite* GachaRewardIconCreative = nullptr;
    Engine::Sprite* GachaBackgroundCreative = nullptr;
    Engine::Sprite* GachaBackIconCreative = nullptr;
    Engine::Sprite* GachaCardBackCreative = nullptr;
    std::optional<ColorPairData> GachaTitleTextColor;
    int ClaimParticleEffectIndex = 0;
    int BackgroundParticleEffectIndex = 0;

    /// The index of the deal that follows the one at `index`.
    int IndexAfter(int index) const { return index + 1 < std::ssize(Deals) ? index + 1 : CycleStartIndex; }
    int TotalRewards() const;
    bool CreativesReady() const override;
};

/// Enter data of the offer's screen.
struct CascadeOfferStateData : Engine::Record {
    bool ReplayRewardClaimAnimation = false;
};

} // namespace Korvalen::Brisklane
