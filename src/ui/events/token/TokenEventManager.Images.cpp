#include "events/token/TokenEventManager.h"
#include "data/common/CachedSprite.h"
#include "data/common/TextureNames.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

// The pictures of the deals on the token-event screen.

namespace {

constexpr const char* WheelIcon = "Icons/Item/Wheel";

} // namespace

void TokenEventManager::SetRewardImage(const TokenDeal& deal, const Reward& reward, AtlasImage& atlasImage,
                                       Engine::Image& pictureImage) {
    if (Engine::Sprite* own = deal.Icon ? deal.Icon->Sprite() : nullptr) {
        atlasImage.Owner().SetActive(false);
        pictureImage.Owner().SetActive(true);
        pictureImage.SetSprite(own);
        return;
    }
    pictureImage.Owner().SetActive(false);
    atlasImage.Owner().SetActive(true);
    switch (reward.Type) {
    case RewardType::Currency:
        return atlasImage.SetSpriteName(
            TextureNames::GetSpriteNameForCurrencyRewardAndAmount(reward.CurrencyId, reward.Amount).value_or(""));
    case RewardType::DiamondVault:
    case RewardType::LuckyCards:
    case RewardType::FreeVault: return atlasImage.SetSpriteName(*TextureNames::GetSpriteNameForRewardType(reward.Type));
    // A wheel has no picture of its own among the rewards; a deal that pays a spin wears the wheel's icon.
    case RewardType::Roulette:
    case RewardType::PremiumRoulette: return atlasImage.SetSpriteName(WheelIcon);
    case RewardType::Character: return;
    default: throw Engine::NotSupportedError("Unknown reward type {0}", Engine::EnumName(reward.Type));
    }
}

} // namespace Korvalen::Brisklane
