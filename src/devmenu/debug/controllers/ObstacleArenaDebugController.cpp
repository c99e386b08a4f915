/*
 * Switches the obstacle arena on or off by sending the arena manager a hand-built backend
 * document, and edits the debug fields that the manager exposes for starting a tournament.
 * EnableDefault() and Disable() set the force flag first and then go through Apply(), which wraps
 * the arena section and calls OnGridUpdate(). The remaining setters write straight into the
 * manager or unlock characters, and then rebuild the labels. ShowQualifiedVFX() stands apart: it
 * reaches into the current run and needs the two optional managers.
 */
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"

#include "config/records/ObstacleArenaRecords.h"
#include "data/run/RunnerStateData.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "modes/arena/IObstacleArenaHud.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "runner/session/RunnerManager.h"
#include "states/run/RunnerState.h"
#include "ui/run/RunnerUiController.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace DebugControllers;

namespace {

using WorldOverride = ObstacleArenaManager::StartWorldDebugOverride;

// The std::string result lets the label code join it to a literal with +.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The two managers taken by reference are required, while the two pointers may be null;
// ShowQualifiedVFX() then does nothing.
ObstacleArenaDebugController::ObstacleArenaDebugController(Brisklane::ObstacleArenaManager& obstacleArenaManager,
                                                           Brisklane::CharacterManager& characterManager,
                                                           std::vector<std::string> characterIds,
                                                           Brisklane::BrskGameStateManager* gameStateManager,
                                                           Brisklane::RunnerManager* runnerManager)
    : ObstacleArenaManager(obstacleArenaManager), CharacterManager(characterManager),
      characterIdList(std::move(characterIds)), _gameStateManager(gameStateManager), _runnerManager(runnerManager) {}

int ObstacleArenaDebugController::StartingStageSlider() const {
    return static_cast<int>(ObstacleArenaManager.StartingStageDebug);
}

// The slider position is the integer value of the enum and is cast directly, so the slider's range
// has to match the enumerators. The same holds for the starting status.
void ObstacleArenaDebugController::SetStartingStageSlider(int value) {
    ObstacleArenaManager.StartingStageDebug = static_cast<ObstacleArenaStage>(value);
    UpdateDebugLabels();
}

int ObstacleArenaDebugController::StartingStatusSlider() const {
    return static_cast<int>(ObstacleArenaManager.StartingStatusDebug);
}

void ObstacleArenaDebugController::SetStartingStatusSlider(int value) {
    ObstacleArenaManager.StartingStatusDebug = static_cast<ObstacleArenaStatus>(value);
    UpdateDebugLabels();
}

bool ObstacleArenaDebugController::OverrideStartingStage() const {
    return ObstacleArenaManager.OverrideStartingStageDebug;
}

// The override flag and the value it goes with are stored separately, so turning the flag off
// keeps the chosen stage for the next time.
void ObstacleArenaDebugController::SetOverrideStartingStage(bool value) {
    ObstacleArenaManager.OverrideStartingStageDebug = value;
    UpdateDebugLabels();
}

bool ObstacleArenaDebugController::OverrideStartingStatus() const {
    return ObstacleArenaManager.OverrideStartingStatusDebug;
}

void ObstacleArenaDebugController::SetOverrideStartingStatus(bool value) {
    ObstacleArenaManager.OverrideStartingStatusDebug = value;
    UpdateDebugLabels();
}

bool ObstacleArenaDebugController::EnableBots() const {
    return ObstacleArenaManager.AreBotsEnabledDebug;
}

void ObstacleArenaDebugController::SetEnableBots(bool value) {
    ObstacleArenaManager.AreBotsEnabledDebug = value;
    UpdateDebugLabels();
}

void ObstacleArenaDebugController::SetUnlockAllSkins(bool) {
    for (const std::string& id : characterIdList) CharacterManager.UnlockCharacterCustomization(id);
    UpdateDebugLabels();
}

// Steps from None to Easy to Regular and back to None, so three calls return to the start. The
// reference makes each assignment land in the manager's own field.
void ObstacleArenaDebugController::CycleStartWorldOverride() {
    WorldOverride& value = ObstacleArenaManager.StartWorldOverrideDebug;
    switch (value) {
    case WorldOverride::None: value = WorldOverride::Easy; break;
    case WorldOverride::Easy: value = WorldOverride::Regular; break;
    // Covers Regular as well as any unexpected value, so the cycle gets back to None from either.
    default: value = WorldOverride::None; break;
    }
    UpdateDebugLabels();
}

std::string ObstacleArenaDebugController::GetStartWorldOverrideName() const {
    switch (ObstacleArenaManager.StartWorldOverrideDebug) {
    case WorldOverride::None: return "NONE";
    case WorldOverride::Easy: return "FORCE EASY";
    case WorldOverride::Regular: return "FORCE REGULAR";
    }
    // Reached only by a value outside the three enumerators; None itself reads NONE.
    return "NORMAL";
}

Config::ObstacleArenaRewardBackendConfig ObstacleArenaDebugController::Reward(std::string type, std::string value,
                                                                              int amount, float weight) {
    Config::ObstacleArenaRewardBackendConfig reward;
    reward.Type = std::move(type);
    reward.Value = std::move(value);
    reward.Amount = amount;
    reward.Weight = weight;
    return reward;
}

Config::ObstacleArenaStageRewardsBackendConfig
ObstacleArenaDebugController::Stage(int stage, int givenRewardsAmount,
                                    std::vector<Config::ObstacleArenaRewardBackendConfig> rewards) {
    Config::ObstacleArenaStageRewardsBackendConfig entry;
    entry.Stage = stage;
    entry.GivenRewardsAmount = givenRewardsAmount;
    entry.Rewards = std::move(rewards);
    return entry;
}

// Builds a full arena configuration in code: three stages with weighted rewards, a list of final
// rewards and a fallback. It is static and touches no manager; only Apply() puts a configuration
// into effect.
Config::ObstacleArenaBackendConfig ObstacleArenaDebugController::CreateDefaultBackendConfig() {
    const auto currency = [](const char* value, int amount, float weight) {
        return Reward("currency", value, amount, weight);
    };
    Config::ObstacleArenaBackendConfig config;
    config.Enabled = true;
    // In each stage the weights add up to 100, which is worth keeping when an entry changes: stage
    // 2 has 35 + 45 + 4 × 2.5 + 10. The second argument of Stage() is the number of rewards given,
    // 1 for the first stage and 2 for the others.
    config.StageRewards = std::vector{
        Stage(1, 1,
              {currency("bar-gold", 750, 90), currency("helmet", 100, 2.5f), currency("plane", 100, 2.5f),
               currency("doubler", 100, 2.5f), currency("magnet", 100, 2.5f)}),
        Stage(2, 2,
              {currency("bar-gold", 2000, 35), currency("diamond", 10, 45), currency("helmet", 200, 2.5f),
               currency("plane", 200, 2.5f), currency("doubler", 200, 2.5f), currency("magnet", 200, 2.5f),
               currency("obstacle-arena-ticket", 5, 10)}),
        Stage(3, 2,
              {currency("bar-gold", 5000, 30), currency("diamond", 20, 30), currency("dynamite", 10, 30),
               currency("helmet", 300, 2.5f), currency("plane", 300, 2.5f), currency("doubler", 300, 2.5f),
               currency("magnet", 300, 2.5f)}),
    };
    // The final rewards share a weight of 1 and an amount of 1, so none is favoured by its
    // numbers. Value holds the id of a character or transport here, not a currency.
    std::vector<Config::ObstacleArenaRewardBackendConfig> finals;
    for (const auto& [type, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"character", "neon_orrin"},
             {"character", "kpop_lumi"},
             {"transport", "capybara_board"},
             {"transport", "neon_bike"},
             {"transport", "girl_board"},
             {"transport", "neon_board"},
             {"transport", "pink_neon_bike"},
             {"transport", "space_board"},
             {"character", "skibidi_pip"},
         })
        finals.push_back(Reward(type, value, 1, 1));
    config.FinalRewards = std::move(finals);
    config.FinalRewardFallbackReward =
        std::make_shared<Config::ObstacleArenaRewardBackendConfig>(Reward("addon", "diamond-vault", 1, 1));
    return config;
}

// Wraps the section in an otherwise default document, so the manager sees an update that carries
// only arena data. The section is taken by value and moved into the document.
void ObstacleArenaDebugController::Apply(Config::ObstacleArenaBackendConfig section) {
    Config::GameBackendConfiguration document;
    document.ConfigKv = std::make_shared<Config::ConfigKv>();
    document.ConfigKv->ObstacleArenaBackendConfig =
        std::make_shared<Config::ObstacleArenaBackendConfig>(std::move(section));
    ObstacleArenaManager.OnGridUpdate(document);
}

void ObstacleArenaDebugController::EnableDefault() {
    // Set before Apply() so that the flag is already in place when OnGridUpdate() handles the new
    // configuration.
    ObstacleArenaManager.ForceEnableDebug = true;
    Apply(CreateDefaultBackendConfig());
    UpdateDebugLabels();
}

// Clears the force flag and then sends a section that says Enabled = false, rather than a document
// with no arena section at all.
void ObstacleArenaDebugController::Disable() {
    ObstacleArenaManager.ForceEnableDebug = false;
    Config::ObstacleArenaBackendConfig disabled;
    disabled.Enabled = false;
    Apply(std::move(disabled));
    UpdateDebugLabels();
}

// Plays the effect on the HUD of the run in progress. It returns quietly when a manager, the
// runner state, its UI or the run data is missing, or when the run is not an obstacle arena run.
void ObstacleArenaDebugController::ShowQualifiedVFX() {
    if (!_gameStateManager || !_runnerManager || !_gameStateManager->RunnerState) return;
    const auto ui = _gameStateManager->RunnerState->UiController();
    const auto& data = _runnerManager->RunnerStateData;
    // The mode is checked before the HUD lookup, because the arena HUD part is only expected in
    // this mode.
    if (!data || !ui || data->Mode != RunnerMode::ObstacleArena) return;
    Need(ui->FindPart<IObstacleArenaHud>()).ShowQualifiedObstacleArenaVFX();
}

// Shows the debug settings next to the manager's live state. The starting stage and status are
// printed even while their override flags are off, so those labels do not prove that an override
// is active.
void ObstacleArenaDebugController::UpdateDebugLabels() {
    const std::optional<ObstacleArenaStage> next = ObstacleArenaManager.NextStage();
    StartWorldOverrideLabel = "World Override Mode: " + GetStartWorldOverrideName();
    StartingStageLabel = "Starting Stage: " + Engine::EnumName(ObstacleArenaManager.StartingStageDebug);
    StartingStatusLabel = "Starting Status: " + Engine::EnumName(ObstacleArenaManager.StartingStatusDebug);
    HashLabel = Grey("Hash: -");
    EnabledLabel = "Enabled: " + TrueOrFalse(ObstacleArenaManager.Enabled());
    // Asks the manager for the effective answer instead of printing the flag that SetEnableBots()
    // writes.
    BotsEnabledLabel = "Bots Enabled: " + TrueOrFalse(ObstacleArenaManager.AreBotsEnabled());
    CurrentStageLabel = "Current Stage: " + Engine::EnumName(ObstacleArenaManager.CurrentStage());
    NextStageLabel = Grey("Next Stage: -");
    CurrentStatusLabel = "Current Status: " + Engine::EnumName(ObstacleArenaManager.CurrentStatus());
    // Hash and next stage keep their grey placeholder when the manager has no configuration or no
    // next stage.
    if (const auto configuration = ObstacleArenaManager.Configuration())
        HashLabel = fmt::format("Hash: {}", configuration->Hash);
    if (next) NextStageLabel = "Next Stage: " + Engine::EnumName(*next);
}

} // namespace Korvalen::Brisklane
