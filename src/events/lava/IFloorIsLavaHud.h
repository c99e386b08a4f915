#pragma once

namespace Korvalen::Brisklane {

struct FloorIsLavaMilestone;
struct FloorIsLavaThemeConfig;

/// Floor is lava's part of the run's HUD, as its rules see it (`IRunnerHud::FindPart`): the bar of the tokens
/// towards the next milestone and the meter of the lava's difficulty, which the kinds that show the lava bar show.
class IFloorIsLavaHud {
public:
    virtual void TryInitFloorIsLavaUi(const FloorIsLavaMilestone* firstMilestone,
                                      const FloorIsLavaMilestone* lastUnlockedMilestone, int currentTokensAmount,
                                      bool isLavaPassBought, const FloorIsLavaThemeConfig* theme) = 0;
    virtual void TryDeInitFloorIsLavaUi() = 0;
    virtual void TryUpdateFloorIsLavaProgressBar(int tokens) = 0;
    virtual void TryIncreaseDifficulty(int newDifficulty) = 0;

protected:
    ~IFloorIsLavaHud() = default;
};

} // namespace Korvalen::Brisklane
