/*
 * Decides when a digging event has everything its screens draw, and lets go of the mesh, the one
 * creative that the config owns.
 */
#include "data/events/DiggingEventConfig.h"

#include "foundation/cache/CachedMesh.h"

#include <algorithm>
#include <ranges>

namespace Korvalen::Brisklane {

namespace {

bool AllPresent(const auto& sprites) {
    return std::ranges::count(sprites, nullptr) == 0;
}

} // namespace

// The array's size must match this list: with fewer entries the rest would be null and
// CreativesReady would never give true.
std::array<Engine::Sprite*, 17> DiggingEventConfig::RequiredSprites() const {
    return {TileCreative,   TokenCreative,      BackgroundImage, AccessPointIcon, GachaBackground,    GachaCardBackIcon,
            GachaBigIcon,   GachaCardBack,      ChestNormal,     ChestNormalLid,  ChestNormalLidOpen, ChestSilver,
            ChestSilverLid, ChestSilverLidOpen, ChestGold,       ChestGoldLid,    ChestGoldLidOpen};
}

// The mesh pointer is tested before Ready is read. Empty artifact maps and an empty rock list
// pass.
bool DiggingEventConfig::CreativesReady() const {
    return AllPresent(RequiredSprites()) && PlaceableMesh && PlaceableMesh->Ready &&
           AllPresent(std::views::values(ArtifactSprites)) && AllPresent(std::views::values(ArtifactLockSprites)) &&
           AllPresent(RockCreatives);
}

void DiggingEventConfig::DisposeCreatives() {
    if (PlaceableMesh) PlaceableMesh->Dispose();
}

} // namespace Korvalen::Brisklane
