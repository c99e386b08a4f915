/*
 * Supplies the Extraction Mode section of the LiveOps chapter. Its part creates the controller
 * once, from the extraction manager and the mode's config in the default grid, and keeps it from
 * then on. The stage, event and mode items go through Extraction to that controller, and the
 * activate action starts the selected mode. The jackpot toggle instead works on a static flag, and
 * the status label has the controller initialise its debug state before reading it.
 */
#include "data/common/DefaultGridConfig.h"
#include "devmenu/debug/controllers/ExtractionModeDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "flow/Services.h"
#include "modes/extraction/ExtractionModeManager.h"

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct ExtractionModeMenuPart : BrskDeveloperMenuPart {
    Dep<ExtractionModeManager> Manager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    // Built lazily and then reused, so values set on the sliders survive a repeated
    // CreateDebugController. The other LiveOps parts replace theirs.
    std::unique_ptr<ExtractionModeDebugController> Controller;

    explicit ExtractionModeMenuPart(const Services& services)
        : Manager(services.Find<ExtractionModeManager>()),
          DefaultGridConfig(services.Find<Brisklane::DefaultGridConfig>()) {}

    void CreateDebugController() override { GetOrCreateExtractionModeDebugController(); }

    /// Makes the controller once, when the game has an extraction mode, and answers it.
    ExtractionModeDebugController* GetOrCreateExtractionModeDebugController() {
        // Without a manager nothing is created and the answer is null, so a later call tries
        // again.
        if (!Manager) return nullptr;
        if (!Controller) {
            const Brisklane::DefaultGridConfig* grid = DefaultGridConfig.Get();
            // The grid config is optional. If the grid or its extraction config is absent, the
            // controller is still made and receives a null config.
            Controller = std::make_unique<ExtractionModeDebugController>(
                Manager.Get(), grid ? grid->ExtractionModeConfig.get() : nullptr);
        }
        return Controller.get();
    }
};

/// The game's manager, or none without a game.
ExtractionModeManager* Manager() {
    ExtractionModeMenuPart* part = LiveOpsItems::Own<ExtractionModeMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

ExtractionModeDebugController* GetExtractionModeDebugController() {
    ExtractionModeMenuPart* part = Own<ExtractionModeMenuPart>();
    // Only looks the controller up and does not create it, so reading a label or a slider never
    // makes one as a side effect.
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnExtractionModeDebug(const std::string& label,
                                      const std::function<void(ExtractionModeDebugController&)>& action) {
    Registry::DebugInvokeOn(GetExtractionModeDebugController(), label, action);
}

const Section<ExtractionModeDebugController> Extraction{"Extraction Mode", &GetExtractionModeDebugController,
                                                        &DebugInvokeOnExtractionModeDebug};

std::string GetExtractionModeStatusLabel() {
    ExtractionModeDebugController* controller = GetExtractionModeDebugController();
    if (!controller) return "Unavailable";
    // Called on every read and before the three labels below, which are plain fields of the
    // controller. Reading the status therefore isn't free of effects on the controller.
    controller->InitDebug();
    return controller->EventLabel + " | " + controller->GameModeLabel + " | " + controller->StatusLabel;
}

bool IsActive() {
    ExtractionModeManager* manager = Manager();
    return manager && manager->Enabled();
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using E = ExtractionModeDebugController;
    // A static flag, so this entry bypasses the controller and can be switched even when none
    // exists.
    items.push_back(Item::Toggle(
        "liveops-extraction-force-jackpot-blocks", "Force Spawn Jackpot Blocks",
        [] { return E::ForceSpawnJackpotBlocks(); }, [](bool value) { E::ForceSpawnJackpotBlocks() = value; },
        Extraction.Name));
    // Shortens the five stage sliders, which differ only in texts, upper limit, fallback and
    // accessors. It captures the item list by reference and so must not outlive this function.
    const auto stage = [&](std::string id, std::string title, int max, int fallback, int (E::*get)() const,
                           void (E::*set)(int)) {
        // The lower limit is fixed at 1, so no stage can be set to zero blocks or rounds from
        // here. The inner lambdas copy the member pointers because the items live on after the
        // helper returns.
        items.push_back(Extraction.Int(
            std::move(id), std::move(title), 1, max, fallback, [get](E& e) { return (e.*get)(); },
            [set](E& e, int value) { (e.*set)(value); }));
    };
    // Starts at 0, unlike the stage sliders, because the value is an index. The upper limit comes
    // from the controller, so the slider follows when the number of events changes.
    items.push_back(Extraction.Int(
        "liveops-extraction-event", "Event", 0, E::MaxEventSelectionIndex, 0, [](E& e) { return e.EventSlider(); },
        [](E& e, int value) { e.SetEventSlider(value); }));
    items.push_back(Extraction.Choice("liveops-extraction-game-mode", "Game Mode",
                                      FromNames({"HybridMode", "HardcoreMode"}), 2, 0, &E::GameModeSlider,
                                      &E::SetGameModeSlider));
    // Reads as a range of 1 to 64 with fallback 9. Stage 3 Blocks has a lower limit of 40 with
    // fallback 36, so the maximum isn't shared between stages.
    stage("liveops-extraction-stage-1-blocks", "Stage 1 Blocks", 64, 9, &E::Stage1Blocks, &E::SetStage1Blocks);
    stage("liveops-extraction-stage-1-rounds", "Stage 1 Rounds", 16, 1, &E::Stage1Rounds, &E::SetStage1Rounds);
    stage("liveops-extraction-stage-2-blocks", "Stage 2 Blocks", 64, 24, &E::Stage2Blocks, &E::SetStage2Blocks);
    stage("liveops-extraction-stage-2-rounds", "Stage 2 Rounds", 16, 2, &E::Stage2Rounds, &E::SetStage2Rounds);
    stage("liveops-extraction-stage-3-blocks", "Stage 3 Blocks", 40, 36, &E::Stage3Blocks, &E::SetStage3Blocks);
    items.push_back(Extraction.Action("liveops-extraction-activate", "Activate", "Activate Extraction Mode",
                                      &E::ActivateSelectedExtractionMode));
    items.push_back(Status(Extraction.Name, "extraction", &GetExtractionModeStatusLabel));
    return items;
}

} // namespace

BrskDeveloperMenuSection ExtractionModeMenuSection() {
    // No Choices function is given, as the mode choice sits among the items. The null must stay,
    // because the fields are filled by position.
    return {BrskDeveloperMenuChapterId::LiveOps,
            50,
            nullptr,
            &Items,
            "Extraction Mode",
            &IsActive,
            &LiveOpsItems::MakePart<ExtractionModeMenuPart>};
}

} // namespace Korvalen::Brisklane
