/*
 * Declares a controller whose settings live in the arena manager, while it keeps only the label
 * texts, the character ids and links to its managers. InitDebug() fills the labels for the first
 * time; after that, each setter and the enable and disable actions refresh them.
 */
#pragma once

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

namespace Config {
// Incomplete types are enough for these declarations, but a caller of the static builders needs
// the full definitions.
struct ObstacleArenaBackendConfig;
struct ObstacleArenaRewardBackendConfig;
struct ObstacleArenaStageRewardsBackendConfig;
} // namespace Config

class BrskGameStateManager;
class CharacterManager;
class ObstacleArenaManager;
class RunnerManager;

/// Forces the arena tournament on or off from the developer menu and overrides how a tournament starts.
class ObstacleArenaDebugController {
public:
    ObstacleArenaDebugController(Brisklane::ObstacleArenaManager& obstacleArenaManager,
                                 Brisklane::CharacterManager& characterManager,
                                 std::vector<std::string> characterIdList,
                                 Brisklane::BrskGameStateManager* gameStateManager,
                                 Brisklane::RunnerManager* runnerManager);

    // Held by reference like the character manager, so both must outlive the controller. The
    // member names repeat the class names, which is why the types are qualified.
    Brisklane::ObstacleArenaManager& ObstacleArenaManager;
    Brisklane::CharacterManager& CharacterManager;
    // The controller's own copy of the ids, fixed at construction unless someone edits this public
    // field.
    std::vector<std::string> characterIdList;
    std::string StartWorldOverrideLabel;
    std::string StartingStageLabel;
    std::string StartingStatusLabel;
    std::string HashLabel;
    std::string EnabledLabel;
    std::string BotsEnabledLabel;
    std::string CurrentStageLabel;
    std::string NextStageLabel;
    std::string CurrentStatusLabel;

    int StartingStageSlider() const;
    void SetStartingStageSlider(int value);
    int StartingStatusSlider() const;
    void SetStartingStatusSlider(int value);
    bool OverrideStartingStage() const;
    void SetOverrideStartingStage(bool value);
    bool OverrideStartingStatus() const;
    void SetOverrideStartingStatus(bool value);
    bool EnableBots() const;
    void SetEnableBots(bool value);
    /// The value is ignored: every character of `characterIdList` is unlocked.
    void SetUnlockAllSkins(bool);

    void CycleStartWorldOverride();
    std::string GetStartWorldOverrideName() const;
    void EnableDefault();
    void Disable();
    void ShowQualifiedVFX();
    // The constructor leaves the labels empty, so this has to run before they are first displayed.
    void InitDebug() { UpdateDebugLabels(); }
    void UpdateDebugLabels();

    static Config::ObstacleArenaBackendConfig CreateDefaultBackendConfig();
    static Config::ObstacleArenaRewardBackendConfig Reward(std::string type, std::string value, int amount,
                                                           float weight);
    static Config::ObstacleArenaStageRewardsBackendConfig
    Stage(int stage, int givenRewardsAmount, std::vector<Config::ObstacleArenaRewardBackendConfig> rewards);

private:
    void Apply(Config::ObstacleArenaBackendConfig section);

    // Both pointers may be null and are never deleted here.
    Brisklane::BrskGameStateManager* _gameStateManager;
    Brisklane::RunnerManager* _runnerManager;
};

} // namespace Korvalen::Brisklane
