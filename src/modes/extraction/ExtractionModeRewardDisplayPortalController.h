#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtractionModeManager;
class RunnerStateData;

/// Shows, in a dialog, the loot that an extraction run has at stake.
class ExtractionModeRewardDisplayPortalController : public Engine::Component {
public:
    /// The character parts in the event's look, and in the hardcore mode the gold and the diamonds too. Outside an
    /// extraction run it hides.
    void ShowLootOf(const RunnerStateData& run, ExtractionModeManager& extraction);
    void SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1);
};

} // namespace Korvalen::Brisklane
