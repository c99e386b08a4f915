/*
 * Builds a mock extraction event from the developer menu's choices and gives it to the mode's
 * manager. The setters store a value and rebuild the labels; activation checks the selected event,
 * turns the stored values into a backend record and sends it in a fresh document. The event's id
 * comes from the mode's config, while the prizes and the trial character are fixed here. Both the
 * manager and the config may be null, and the methods test for that before using them.
 */
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"

#include "config/records/ExtractionModeRecords.h"
#include "data/modes/ExtractionModeConfig.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "engine/core/Static.h"
#include "modes/extraction/ExtractionModeManager.h"

namespace Korvalen::Brisklane {

using namespace DebugControllers;

namespace {

Config::ExtractionModeBackendReward Prize(const char* type, const char* value, int amount, int price) {
    Config::ExtractionModeBackendReward reward;
    reward.Type = type;
    reward.Value = value;
    reward.Amount = amount;
    reward.Price = price;
    return reward;
}

Config::ExtractionModeLevelGenerationConfig Stage(int stage, int blocks, int rounds) {
    Config::ExtractionModeLevelGenerationConfig generation;
    generation.StageId = stage;
    generation.LevelBlocksInRound = blocks;
    generation.TotalRound = rounds;
    return generation;
}

} // namespace

ExtractionModeDebugController::ExtractionModeDebugController(
    Brisklane::ExtractionModeManager* extractionModeManager,
    const Brisklane::ExtractionModeConfig* extractionModeConfig)
    : ExtractionModeManager(extractionModeManager), ExtractionModeConfig(extractionModeConfig) {}

// The local struct gives the switch a type of its own as the key to Engine::Static, so it shares
// storage with no other bool. The reference lets callers write the value as well as read it.
bool& ExtractionModeDebugController::ForceSpawnJackpotBlocks() {
    struct Switch {
        bool Value = false;
    };
    return Engine::Static<Switch>().Value;
}

void ExtractionModeDebugController::SetEventSlider(int value) {
    // The index is stored unchecked; one that points at no event turns the label grey and makes
    // activation do nothing.
    SelectedEventIndex = value;
    UpdateDebugLabels();
}

void ExtractionModeDebugController::SetGameModeSlider(int value) {
    SelectedGameMode = static_cast<ExtractionGameMode>(value);
    UpdateDebugLabels();
}

// Writes one setter for each adjustable stage value: store it, then rebuild the labels. Stage 3
// has a setter for its blocks only, since its rounds are a constant.
#define STAGE_SETTER(Name, Field)                                                                                      \
    void ExtractionModeDebugController::Set##Name(int value) {                                                         \
        Field = value;                                                                                                 \
        UpdateDebugLabels();                                                                                           \
    }
STAGE_SETTER(Stage1Blocks, Stage1BlocksValue)
STAGE_SETTER(Stage1Rounds, Stage1RoundsValue)
STAGE_SETTER(Stage2Blocks, Stage2BlocksValue)
STAGE_SETTER(Stage2Rounds, Stage2RoundsValue)
STAGE_SETTER(Stage3Blocks, Stage3BlocksValue)
#undef STAGE_SETTER

bool ExtractionModeDebugController::IsValidEventSelection() const {
    // The order matters: the config pointer is tested before its list is read, and both bounds
    // before the list is indexed. With three events, 0 to 2 pass if their entry is not null. The
    // signed size keeps a negative index from comparing as a huge one.
    return ExtractionModeConfig && SelectedEventIndex >= 0 &&
           SelectedEventIndex < std::ssize(ExtractionModeConfig->EventConfigs) &&
           ExtractionModeConfig->EventConfigs[SelectedEventIndex];
}

std::optional<std::string> ExtractionModeDebugController::GetSelectedEventId() const {
    if (!IsValidEventSelection()) return std::nullopt;
    return ExtractionModeConfig->EventConfigs[SelectedEventIndex]->Id;
}

std::string ExtractionModeDebugController::GetSelectedGameMode() const {
    // Every value but HardcoreMode reads as "hybrid", including a slider number that matches no
    // mode.
    return SelectedGameMode == ExtractionGameMode::HardcoreMode ? "hardcore" : "hybrid";
}

Config::ExtractionModeBackendConfig ExtractionModeDebugController::CreateBackendConfig() const {
    Config::ExtractionModeBackendConfig config;
    config.StartTime = NowMilliseconds();
    // The window is always fourteen days from now; no slider changes it.
    config.EndTime = DaysFromNowMilliseconds(14);
    // The empty id arises only without a valid selection, which ActivateSelectedExtractionMode has
    // already turned away.
    config.Id = GetSelectedEventId().value_or("");
    config.GamePlay = std::make_shared<Config::ExtractionModeGamePlayConfig>();
    config.GamePlay->Mode = GetSelectedGameMode();
    // With the default values the stages are 9 blocks in 1 round, 24 in 2, and 36 with the fixed
    // round value -1.
    config.GamePlay->LevelGeneration =
        std::vector{Stage(1, Stage1BlocksValue, Stage1RoundsValue), Stage(2, Stage2BlocksValue, Stage2RoundsValue),
                    Stage(3, Stage3BlocksValue, Stage3Rounds)};
    // Two groups of three prizes, each written as type, value, amount and price: the dynamite
    // prize is an amount of 2 at a price of 10.
    config.Rewards = std::vector<std::vector<Config::ExtractionModeBackendReward>>{
        {Prize("ADDON", "space_orrin", 1, 10), Prize("CURRENCY", "dynamite", 2, 10),
         Prize("ADDON", "diamond-vault", 1, 2)},
        {Prize("ADDON", "star_lumi", 1, 10), Prize("CURRENCY", "dynamite", 2, 10),
         Prize("ADDON", "diamond-vault", 1, 2)},
    };
    config.RewardCurrencyTypeDefinition = std::vector{0, 1};
    config.TrialCharacterId = "star_lumi";
    return config;
}

void ExtractionModeDebugController::ActivateSelectedExtractionMode() {
    // Returns without a word or a label change when there is no manager or no valid event, so an
    // event already running is left as it is.
    if (!ExtractionModeManager || !IsValidEventSelection()) return;
    // An empty schedule first, so that a mock with the same id still replaces the one before it.
    ExtractionModeManager->OnGridUpdate(DocumentWithLiveOps());
    // A second, new document, so that it holds this one event and nothing else.
    Config::GameBackendConfiguration document = DocumentWithLiveOps();
    Items(document.ConfigKv->NewLiveOpsEvents->ExtractionModeConfig).push_back(CreateBackendConfig());
    ExtractionModeManager->OnGridUpdate(document);
    UpdateDebugLabels();
}

void ExtractionModeDebugController::UpdateDebugLabels() {
    const auto id = GetSelectedEventId();
    EventLabel = id ? "Event Id: " + *id : Grey("Event Id: invalid selection");
    GameModeLabel = "GameMode: " + GetSelectedGameMode();
    // A missing manager reads the same as one that is not enabled.
    StatusLabel =
        ExtractionModeManager && ExtractionModeManager->Enabled() ? "Status: Active" : Grey("Status: Not active");
}

} // namespace Korvalen::Brisklane
