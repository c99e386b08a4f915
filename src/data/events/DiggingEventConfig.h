/*
 * Holds the live side of one digging event: its amounts and level rewards, and the pictures and
 * mesh that its screens draw. The base's Enabled joins the event's time with CreativesReady, which
 * goes through RequiredSprites, the mesh, the artifacts and the rocks. Sprites are plain pointers
 * and start null, so a picture counts as missing until it is set.
 */
#pragma once

#include "data/common/ColorPairData.h"
#include "data/common/TextStyle.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "engine/core/math/Math.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Enterprise {
class CachedMesh;
}

namespace Korvalen::Brisklane {

struct DiggingEventRewardData;

/// A running digging event. Its pictures belong to the content; it owns only the token's mesh.
class DiggingEventConfig : public BaseLiveOpsEventConfig {
public:
    /// The levels have been built.
    bool IsSetup = false;
    // CreativesReady does not read this flag; it tests the pictures and the mesh themselves.
    bool CreativesSet = false;
    int GoldAmount = 0;
    int GemMinAmount = 0;
    int GemMaxAmount = 0;
    // Shared, so a reward that someone still holds outlives the config.
    std::vector<std::shared_ptr<DiggingEventRewardData>> LevelRewards;
    std::vector<std::shared_ptr<DiggingEventRewardData>> LevelFallbackRewards;

    // Can be set before it is Ready, and CreativesReady needs both. Disposing the event disposes
    // the mesh even where others still hold the pointer.
    std::shared_ptr<Enterprise::CachedMesh> PlaceableMesh;
    Engine::Sprite* TokenCreative = nullptr;
    std::optional<Color> PropGlowColor;
    Engine::Sprite* BackgroundImage = nullptr;
    // Left out of CreativesReady, so a missing prop does not hold the event back.
    std::vector<Engine::Sprite*> ShoreProps;
    std::optional<TextStyleConfig> HeaderTextStyleConfig;
    Engine::Sprite* AccessPointIcon = nullptr;
    Engine::Sprite* TileCreative = nullptr;
    // A single null among them keeps CreativesReady false.
    std::vector<Engine::Sprite*> RockCreatives;
    Engine::Sprite* GachaBackground = nullptr;
    std::optional<ColorPairData> GachaTitleTextColor;
    Engine::Sprite* GachaCardBackIcon = nullptr;
    Engine::Sprite* GachaBigIcon = nullptr;
    Engine::Sprite* GachaCardBack = nullptr;
    std::optional<Color> RouletteDoubleRewardTileColor;
    Engine::Sprite* ChestNormal = nullptr;
    Engine::Sprite* ChestNormalLid = nullptr;
    Engine::Sprite* ChestNormalLidOpen = nullptr;
    Engine::Sprite* ChestSilver = nullptr;
    Engine::Sprite* ChestSilverLid = nullptr;
    Engine::Sprite* ChestSilverLidOpen = nullptr;
    Engine::Sprite* ChestGold = nullptr;
    Engine::Sprite* ChestGoldLid = nullptr;
    Engine::Sprite* ChestGoldLidOpen = nullptr;
    /// By the artifact's kind.
    std::map<std::string, Engine::Sprite*> ArtifactSprites;
    // Checked apart from ArtifactSprites and for null values only, so a kind that has no entry
    // here does not make CreativesReady false.
    std::map<std::string, Engine::Sprite*> ArtifactLockSprites;
    std::string NotificationEventStart;
    std::string NotificationEventEnding;

    /// Asked in every frame of the event's screen, so it is made on the stack.
    std::array<Engine::Sprite*, 17> RequiredSprites() const;
    // The list has one element even before the mesh is set, and that element is then null.
    std::vector<std::shared_ptr<Enterprise::CachedMesh>> CachedMeshes() const { return {PlaceableMesh}; }
    bool CreativesReady() const override;

private:
    void DisposeCreatives() override;
};

} // namespace Korvalen::Brisklane
