#include "events/lava/FloorIsLavaManager.h"

#include "data/common/CachedSprite.h"
#include "data/common/TextureNames.h"
#include "data/rewards/Reward.h"
#include "engine/core/Enum.h"
#include "ui/toolkit/images/AtlasImage.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Korvalen::Brisklane {

// The pictures of the rewards on the event's screens, its dialogs and the run's bar, which all show them on atlas
// images; it stands with them for that.

void FloorIsLavaManager::SetRewardImage(const Reward& reward, AtlasImage& image, Engine::Material* material) {
    switch (reward.Type) {
    case RewardType::Currency:
        image.SetSpriteAndMaterialWithName(
            TextureNames::GetSpriteNameForCurrencyRewardAndAmount(reward.CurrencyId, reward.Amount).value_or(""));
        return;
    case RewardType::DiamondVault:
    case RewardType::LuckyCards:
    case RewardType::FreeVault:
        image.SetSpriteAndMaterialWithName(*TextureNames::GetSpriteNameForRewardType(reward.Type));
        return;
    // A portrait that did not come draws nothing, rather than the picture that the image last showed.
    case RewardType::Character:
        image.SetSpriteAndMaterial(reward.CachedSprite ? reward.CachedSprite->Sprite() : nullptr, material);
        return;
    default: throw std::logic_error(fmt::format("Unknown reward type {0}", Engine::EnumName(reward.Type)));
    }
}

} // namespace Korvalen::Brisklane
