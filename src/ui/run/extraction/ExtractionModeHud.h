#pragma once

#include "data/run/IExtractionModeHud.h"
#include "engine/core/Dep.h"
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Engine {
class Transform;
}

namespace Korvalen::Brisklane {

/// Extraction's part of the run's HUD: the panel of the loot gathered and the extraction bar, to which the character's
/// parts fly as the runner picks them up.
class ExtractionModeHud : public RunnerHudPart, public IExtractionModeHud {
public:
    // The HUD's objects, found under the HUD's keys as a run starts
    Ref<Engine::Transform> ExtractionCharacterPartType0RewardEndPosition;
    Ref<Engine::Transform> ExtractionCharacterPartType1RewardEndPosition;
    Ref<Brisklane::ExtractionModeRunnerPanel> ExtractionModeRunnerPanel;

    void OnHudJoined(RunnerUiController& hud) override;
    void OnRunStart(RunnerUiController& hud, RunnerStateData& run) override;
    void ShowPanels(const RunHud& panels) override;
    Brisklane::ExtractionModeRunnerPanel& ExtractionPanel() const override { return *ExtractionModeRunnerPanel; }
    void CreateExtractionCharacterPartFly(ExtractionCharacterPartType partType, bool doubleUp) override;
    void TryInitExtractionModePanel(const ExtractionModeThemeAssets* theme) override;

private:
    Ref<RunnerUiController> _hud;
    Dep<RunnerStateData> _run;
};

} // namespace Korvalen::Brisklane
