#pragma once

namespace Korvalen::Brisklane {

class ExtractionModeRunnerPanel;
struct ExtractionModeThemeAssets;
enum class ExtractionCharacterPartType;

/// Extraction's part of the run's HUD, as its rules, its track and its pick-ups see it (`IRunnerHud::FindPart`).
class IExtractionModeHud {
public:
    virtual Brisklane::ExtractionModeRunnerPanel& ExtractionPanel() const = 0;
    virtual void CreateExtractionCharacterPartFly(ExtractionCharacterPartType partType, bool doubleUp) = 0;
    /// Gives the extraction panel, which its kind of run shows, the theme's two pictures of loot (none: no pictures).
    virtual void TryInitExtractionModePanel(const ExtractionModeThemeAssets* theme) = 0;

protected:
    ~IExtractionModeHud() = default;
};

} // namespace Korvalen::Brisklane
