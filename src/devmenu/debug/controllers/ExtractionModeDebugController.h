/*
 * Declares the controller behind the menu's extraction page: public values that the sliders read
 * and write, labels to display, and the call that starts the mock event. The values are only a
 * draft until ActivateSelectedExtractionMode copies them into a record, so moving a slider does
 * not alter a running event.
 */
#pragma once

#include "data/modes/ExtractionModeLiveOps.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

namespace Config {
// Declared only, so code that calls CreateBackendConfig must include the record's header itself.
struct ExtractionModeBackendConfig;
}

class ExtractionModeManager;
struct ExtractionModeConfig;

/// Starts a mock extraction event from the developer menu, with the chosen event, game mode and stage sizes.
class ExtractionModeDebugController {
public:
    static constexpr const char* Tag = "ExtractionModeDebugController";
    // Stands in the third stage's record where the other stages have an adjustable number of
    // rounds.
    static constexpr int Stage3Rounds = -1;
    static constexpr int MaxEventSelectionIndex = 99;
    static constexpr const char* GreenHexColor = "#3df525";
    static constexpr const char* GreyHexColor = "#808080";

    // Either pointer may be null: the labels still work, and activation does nothing.
    ExtractionModeDebugController(Brisklane::ExtractionModeManager* extractionModeManager,
                                  const Brisklane::ExtractionModeConfig* extractionModeConfig);

    // Not owned. The member bears its type's name, so the type needs the Brisklane:: prefix inside
    // this class.
    Brisklane::ExtractionModeManager* const ExtractionModeManager;
    const Brisklane::ExtractionModeConfig* const ExtractionModeConfig;
    // A position in the config's EventConfigs, tested when it is used rather than when it is set.
    int SelectedEventIndex = 0;
    ExtractionGameMode SelectedGameMode = ExtractionGameMode::HybridMode;
    int Stage1BlocksValue = 9;
    int Stage1RoundsValue = 1;
    int Stage2BlocksValue = 24;
    int Stage2RoundsValue = 2;
    int Stage3BlocksValue = 36;
    /// The menu's switch; nothing in the game reads it.
    static bool& ForceSpawnJackpotBlocks();
    std::string EventLabel;
    std::string GameModeLabel;
    std::string StatusLabel;

    // The constructor leaves the labels empty, so this fills them for the first display.
    void InitDebug() { UpdateDebugLabels(); }
    int EventSlider() const { return SelectedEventIndex; }
    void SetEventSlider(int value);
    int GameModeSlider() const { return static_cast<int>(SelectedGameMode); }
    void SetGameModeSlider(int value);
    int Stage1Blocks() const { return Stage1BlocksValue; }
    void SetStage1Blocks(int value);
    int Stage1Rounds() const { return Stage1RoundsValue; }
    void SetStage1Rounds(int value);
    int Stage2Blocks() const { return Stage2BlocksValue; }
    void SetStage2Blocks(int value);
    int Stage2Rounds() const { return Stage2RoundsValue; }
    void SetStage2Rounds(int value);
    int Stage3Blocks() const { return Stage3BlocksValue; }
    void SetStage3Blocks(int value);

    void ActivateSelectedExtractionMode();
    bool IsValidEventSelection() const;
    std::optional<std::string> GetSelectedEventId() const;
    std::string GetSelectedGameMode() const;
    Config::ExtractionModeBackendConfig CreateBackendConfig() const;
    void UpdateDebugLabels();
};

} // namespace Korvalen::Brisklane
