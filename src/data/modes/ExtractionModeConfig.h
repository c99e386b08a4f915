/*
 * Holds the look of each extraction event as references to its sprites and meshes, with one sprite
 * and mesh pair for each of two character part types, and lets callers pick an event's look by id.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "foundation/util/AssetReference.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

struct CharacterPartConfig {
    AssetReference CharacterPartSprite;
    AssetReference CharacterPartMesh;
};

/// The look of one extraction event.
struct ExtractionModeEventConfig : Engine::Asset {
    std::string Id;
    AssetReference BackgroundSprite;
    AssetReference DefaultHeaderSprite;
    CharacterPartConfig CharacterPartType0;
    CharacterPartConfig CharacterPartType1;
};

struct ExtractionModeConfig {
    std::vector<ExtractionModeEventConfig*> EventConfigs;

    ExtractionModeEventConfig* GetEventConfig(std::string_view eventId) const;
};

} // namespace Korvalen::Brisklane
