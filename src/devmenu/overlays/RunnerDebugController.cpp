/*
 * Fills a run's debug panel and carries out its buttons. The panel is hidden at creation;
 * `StartRun` hands over the game controller and sets the visibility, and from then on `OnUpdate`
 * copies the controller's state into the texts. God mode and the world origin act on that held
 * controller, while the field-of-view buttons find the camera through the menu registry. The time
 * scale belongs to the engine and is not stored here, so the speed buttons are coloured from its
 * current value after each change. Unassigned texts and images are skipped.
 */
#include "devmenu/overlays/RunnerDebugController.h"

#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "ui/toolkit/buttons/EventButton.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace Engine;

namespace {

constexpr Color Lit{0, 1, 0, 0.3f};
constexpr Color Unlit{0, 0, 0, 0.3f};

// Compares first, so that a value written on every update reaches `SetContent` only when it has
// changed.
void Write(const Ref<Text>& text, const std::string& content) {
    if (text && text->Content() != content) text->SetContent(content);
}

/// The camera of the run that the game is in now, or none.
CameraFollowPlayer* RunCamera() {
    GameController* game = BrskDeveloperMenuRegistry::GetGameController();
    return game ? game->CameraFollowPlayer.Get() : nullptr;
}

RunnerPersonalizationManager* Personalization() {
    BrskDeveloperMenuTargets* game = BrskDeveloperMenuRegistry::GetTargets();
    return game ? game->RunnerPersonalizationManager.Get() : nullptr;
}

// Gives the shortest decimal that reads back as the same float, so 0.1f is shown as 0.1 without
// trailing digits.
std::string General(float value) {
    return fmt::format("{}", value);
}

} // namespace

DESCRIBE(RunnerDebugButtonController, Component) {
    FIELD(Text);
    FIELD(Image);
    FIELD(EventButton);
}

DESCRIBE(RunnerDebugController, Component) {
    FIELD(CurrentLevelBlockText);
    FIELD(PreviousLevelBlockText);
    FIELD(CurrentSpeedText);
    FIELD(SkillDescriptionText);
    FIELD(GodModeImage);
    FIELD(SpeedUpImage);
    FIELD(SpeedNormalImage);
    FIELD(SpeedDownImage);
    FIELD(FovValue);
    FIELD(SpecialSideWorldButtonPrefab);
    FIELD(SpecialSideWorldButtonWrapper);
    FIELD(AdvancedSettingsPanel);
    METHOD(ToggleGodMode);
    METHOD(OffsetTo000);
    METHOD(SpeedUp);
    METHOD(SlowDown);
    METHOD(SpeedNormal);
    METHOD(FovUp);
    METHOD(FovDown);
    METHOD(FovNormal);
}

void RunnerDebugController::OnCreated() {
    ApplyLeftAlignedInfoLayout();
    EndRun();
}

void RunnerDebugController::ApplyLeftAlignedInfoLayout() {
    if (!Engine::CastTo<RectTransform>(&GetTransform())) return;
    // Heights run downwards from the top edge and are therefore negative. With a first panel 40
    // high the first two positions are -200 and -200 - (40 + 10) = -250. A missing panel still
    // takes up 35 + 10, so the ones below it keep their places.
    float height = -InfoPanelTopOffset;
    for (const Ref<Text>* text :
         {&CurrentLevelBlockText, &PreviousLevelBlockText, &SkillDescriptionText, &CurrentSpeedText}) {
        RectTransform* panel = GetInfoPanelRect(*text);
        PositionInfoPanel(panel, InfoPanelLeftInset, height);
        height -= GetInfoPanelHeight(panel) + InfoPanelVerticalSpacing;
    }
}

// The text's parent is the panel that gets moved. The result is null when the text is unassigned,
// has no parent, or the parent is not a `RectTransform`; the two helpers that take the result
// accept null.
RectTransform* RunnerDebugController::GetInfoPanelRect(const Ref<Text>& text) {
    if (!text) return nullptr;
    const Ref<Transform> parent = text->GetTransform().Parent();
    return parent ? Engine::CastTo<RectTransform>(parent.Get()) : nullptr;
}

void RunnerDebugController::PositionInfoPanel(RectTransform* panel, float leftInset, float anchoredHeight) {
    if (!panel) return;
    // With both anchors in the top left corner the position is an offset from that corner. The
    // pivot is at the middle of the left side, so the inset places the left edge but the height
    // places the vertical centre. Anchors and pivot are set before the position because the
    // position is measured between them.
    panel->SetAnchors({0, 1}, {0, 1});
    panel->SetPivot({0, 0.5f});
    panel->SetAnchoredPosition({leftInset, anchoredHeight});
}

float RunnerDebugController::GetInfoPanelHeight(const RectTransform* panel) {
    return panel ? panel->Height() : MissingInfoPanelHeight;
}

void RunnerDebugController::StartRun(const Ref<GameController>& gameController, bool showDebugSettings) {
    _gameController = gameController;
    Owner().SetActive(showDebugSettings);
    // The scale is global and may have changed since the buttons were last coloured.
    ChangeColorOfSpeedButtons();
}

// Only hides the panel; the controller given to `StartRun` is kept, so `OnUpdate` still has one to
// read.
void RunnerDebugController::EndRun() {
    Owner().SetActive(false);
}

void RunnerDebugController::ToggleRunDebug(bool isVisible) {
    Owner().SetActive(isVisible);
}

void RunnerDebugController::ChangeColorOfSpeedButtons() {
    const float scale = Time::Scale();
    // A scale within 0.01 of 1 counts as normal and is snapped to exactly 1, so 0.995 becomes 1.
    // The three conditions exclude each other: 2 lights the up button, 0.5 the down button, and 1
    // the normal one.
    const bool isNormal = std::abs(scale - 1) < 0.01f;
    if (isNormal) Time::SetScale(1);
    if (SpeedNormalImage) SpeedNormalImage->SetColor(isNormal ? Lit : Unlit);
    if (SpeedUpImage) SpeedUpImage->SetColor(!isNormal && scale > 1 ? Lit : Unlit);
    if (SpeedDownImage) SpeedDownImage->SetColor(!isNormal && scale <= 1 ? Lit : Unlit);
}

// Presses compound: from 1 they give 2, then 4. One `SlowDown` from 4 goes back to 2, which still
// lights the up button.
void RunnerDebugController::SpeedUp() {
    Time::SetScale(Time::Scale() * 2);
    ChangeColorOfSpeedButtons();
}

void RunnerDebugController::SlowDown() {
    Time::SetScale(Time::Scale() / 2);
    ChangeColorOfSpeedButtons();
}

void RunnerDebugController::SpeedNormal() {
    Time::SetScale(1);
    ChangeColorOfSpeedButtons();
}

void RunnerDebugController::ToggleGodMode() {
    if (!_gameController || !_gameController->CharacterPathKinematics) return;
    // A reference, so that the flip lands in the kinematics, which own the flag; the panel keeps
    // no copy.
    bool& godMode = _gameController->CharacterPathKinematics->GodMode;
    godMode = !godMode;
    if (GodModeImage) GodModeImage->SetColor(godMode ? Color{1, 0, 0, 1} : Unlit);
}

void RunnerDebugController::OffsetTo000() {
    if (_gameController) _gameController->OffsetTo000();
}

void RunnerDebugController::DebugAdjustFov(int difference) {
    if (CameraFollowPlayer* camera = RunCamera()) camera->DebugAdjustFov(difference);
}

void RunnerDebugController::DebugSetCameraToNormal() {
    if (CameraFollowPlayer* camera = RunCamera()) camera->DebugSetCameraToNormal();
}

// A block meant for unskilled users shows the run's own fail rate, even when that is zero. Another
// block shows its analytics rate only above zero: a block named A with 0.25 gives "A (0.25)", and
// with 0 just "A". Without a block the line is empty.
std::string RunnerDebugController::LevelBlockLine(const GameController& game) {
    const LevelBlockBehaviour* behaviour = game.ActiveLevelBlockBehaviour.Get();
    const LevelBlockWithLane* block = behaviour ? behaviour->LevelBlock : nullptr;
    if (!block) return "";
    std::string line = block->Name;
    if (block->OnlyEnableForUnskilledUsers)
        line += " (" + General(game.RunnerStateData->ArtificialOptionalLevelBlocksFailRate) + ")";
    else if (block->AnalyticsFailRate > 0)
        line += " (" + General(block->AnalyticsFailRate) + ")";
    return line;
}

void RunnerDebugController::OnUpdate() {
    if (!_gameController) return;
    const GameController& game = *_gameController;
    const LevelBlockBehaviour* behaviour = game.ActiveLevelBlockBehaviour.Get();
    const LevelBlockWithLane* block = behaviour ? behaviour->LevelBlock : nullptr;
    // Both pointers are compared, because a pooled object can stay the same while the block it
    // lays changes.
    if (behaviour != _shownBehaviour || block != _shownBlock) {
        _shownBehaviour = behaviour;
        _shownBlock = block;
        const std::string line = LevelBlockLine(game);
        if (CurrentLevelBlockText && CurrentLevelBlockText->Content() != line) {
            // The old line has to be copied before the next call overwrites it. If the new block's
            // line reads the same, neither text changes, so the previous line is not replaced by a
            // repeat of the current one.
            Write(PreviousLevelBlockText, CurrentLevelBlockText->Content());
            Write(CurrentLevelBlockText, line);
        }
    }
    if (CameraFollowPlayer* camera = game.CameraFollowPlayer.Get())
        Write(FovValue, General(camera->DebugGetCurrentFov()));
    if (game.CharacterPathKinematics) Write(CurrentSpeedText, General(game.CharacterPathKinematics->CurrentSpeed));

    const RunnerStateData& run = *game.RunnerStateData;
    std::string skill;
    // A negative skill leaves the line empty. With an average of 42.3, a maximum of 60 and a skill
    // of 0.5 the line is "42.3s (M:60.0s)-> 0.500"; without the maximum it is "42.3s -> 0.500".
    // Without a personalization manager the average reads 0.0.
    if (run.RunSkill >= 0) {
        RunnerPersonalizationManager* personalization = Personalization();
        const float average = personalization ? personalization->DebugGetAverageRunDurationForLastNRunsCached() : 0;
        skill = fmt::format("{:.1f}s ", average);
        if (run.CalculateSkillBasedOnMaxAverage && personalization)
            skill += fmt::format("(M:{:.1f}s)", personalization->MaxAverageRunDuration);
        skill += fmt::format("-> {:.3f}", run.RunSkill);
    }
    Write(SkillDescriptionText, skill);
    if (AdvancedSettingsPanel) {
        // Read on every update so that the switch works in the middle of a run, but the panel is
        // set only when its state differs.
        const bool advanced = GameController::Switches().ViewAdvancedSettings;
        if (AdvancedSettingsPanel->IsActiveSelf() != advanced) AdvancedSettingsPanel->SetActive(advanced);
    }
}

} // namespace Korvalen::Brisklane
