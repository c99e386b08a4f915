#include "data/modes/ExtractionModeLiveOps.h"

#include "data/common/CachedSprite.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "engine/assets/Describe.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ExtractionModeStage, StageStart, Stage1, Stage2, Stage3, Invalid);
DESCRIBE_ENUM(ExtractionGameMode, HybridMode, HardcoreMode, Invalid);
DESCRIBE_ENUM(ExtractionPointRewardType, Diamonds, GoldBricks, Magnet, Helmet, DoubleBricks);

namespace {

bool IsReady(const std::shared_ptr<CachedSprite>& sprite) {
    return sprite && sprite->Ready();
}

void Dispose(const std::shared_ptr<CachedSprite>& sprite) {
    if (sprite) sprite->Dispose();
}

} // namespace

bool ExtractionModeCharacterPartAsset::Ready() const {
    return IsReady(SpriteAsset) && PlaceableMesh && PlaceableMesh->Ready && PlaceableMesh->Mesh;
}

void ExtractionModeCharacterPartAsset::Dispose() {
    Brisklane::Dispose(SpriteAsset);
    if (PlaceableMesh) PlaceableMesh->Dispose();
}

bool ExtractionModeThemeAssets::Ready() const {
    return IsReady(Background) && IsReady(DefaultHeader) && CharacterPartType0Asset.Ready() &&
           CharacterPartType1Asset.Ready();
}

void ExtractionModeThemeAssets::Dispose() {
    Brisklane::Dispose(Background);
    Brisklane::Dispose(DefaultHeader);
    CharacterPartType0Asset.Dispose();
    CharacterPartType1Asset.Dispose();
}

const ExtractionModeCharacterPartAsset& ExtractionModeThemeAssets::PartAsset(ExtractionCharacterPartType type) const {
    switch (type) {
    case ExtractionCharacterPartType::Type0: return CharacterPartType0Asset;
    case ExtractionCharacterPartType::Type1: return CharacterPartType1Asset;
    }
    throw Engine::NotSupportedError("No character part of type {}", static_cast<int>(type));
}

bool ExtractionModeLiveOpsConfig::CreativesReady() const {
    return ThemeAssets && ThemeAssets->Ready() && RewardsCreativesReady();
}

bool ExtractionModeLiveOpsConfig::RewardsCreativesReady() const {
    auto ready = [](const std::shared_ptr<ExtractionModeReward>& reward) {
        return !reward || !reward->CachedSprite || reward->CachedSprite->Ready();
    };
    for (const ExtractionModeRewards& group : Rewards) {
        if (!ready(group.CharacterReward)) return false;
        for (const auto& looping : group.LoopingRewards)
            if (!ready(looping)) return false;
    }
    return true;
}

void ExtractionModeLiveOpsConfig::DisposeCreatives() {
    if (ThemeAssets) ThemeAssets->Dispose();
    auto dispose = [](const std::shared_ptr<ExtractionModeReward>& reward) {
        if (reward && reward->CachedSprite) reward->CachedSprite->Dispose();
    };
    for (const ExtractionModeRewards& group : Rewards) {
        dispose(group.CharacterReward);
        for (const auto& looping : group.LoopingRewards) dispose(looping);
    }
}

Enterprise::JSONNode ExtractionModeRewardState::ToJson() const {
    Enterprise::JSONClass node;
    node["cT"] = Engine::EnumName(CurrencyType);
    node["cRC"] = IsCharacterRewardCollected ? "True" : "False";
    node["lRC"] = std::to_string(LoopingRewardCount);
    return node;
}

ExtractionModeRewardState ExtractionModeRewardState::FromJson(const Enterprise::JSONNode& node) {
    const auto type = Engine::ParseEnum<ExtractionCharacterPartType>(node["cT"].Value());
    if (!type) throw Engine::FormatError("No character part type '{}'", node["cT"].Value());
    return {.CurrencyType = *type,
            .IsCharacterRewardCollected = node["cRC"].Value() == "True",
            // A count of rewards collected: one past the cap would wrap as the next ones are counted on from it.
            .LoopingRewardCount = Enterprise::Outside::Amount(node["lRC"].AsLong(), "The looping rewards collected")};
}

} // namespace Korvalen::Brisklane
