#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The HUD of an extraction run: the loot so far, and the way to the next extraction point.
class ExtractionModeRunnerPanel : public Engine::Component {
public:
    void SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1);
    void SetCharacterPartType0Amount(int amount);
    void SetCharacterPartType1Amount(int amount);
    void SetGoldBrickAmount(int amount);
    void SetDiamondAmount(int amount);
    /// From 0 to 1.
    void SetExtractionProgress(float progress);
};

} // namespace Korvalen::Brisklane
