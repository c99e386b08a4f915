/*
 * Runs the difficulty meter as a chain of two timelines. TryIncreaseDifficulty shows the meter and
 * flies a level's icon towards its slot; when that timeline completes, OnIconArrived lights the
 * slot and starts the hiding timeline, whose completion switches the whole object off. Init must
 * run before the first flight, because it connects the completions that carry the chain, and
 * DeInit disconnects them.
 */
#include "ui/events/lava/RunnerDifficultyUiController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/canvas/graphics/Image.h"
#include "media/timeline/TimelineDirector.h"

namespace Korvalen::Brisklane {

DESCRIBE(RunnerDifficultyUiIconSlotController, Engine::Component) {
    REQUIRED(InactiveIcon);
    REQUIRED(ActiveIcon);
}

DESCRIBE(RunnerDifficultyUiController, Engine::Component) {
    FIELD(DifficultyIconsSlots);
    FIELD(DifficultyIcons);
    FIELD(DifficultyGlowImages);
    REQUIRED(IncreaseDifficultyTimeline);
    REQUIRED(HideTimeline);
    REQUIRED(IncreaseDifficultyTimelineMoveNewDifficultyKey);
    REQUIRED(IncreaseDifficultyTimelineDifficultyIconEndPosition);
}

void RunnerDifficultyUiIconSlotController::SetReached(bool reached) {
    ActiveIcon->Owner().SetActive(reached);
    InactiveIcon->Owner().SetActive(!reached);
}

void RunnerDifficultyUiController::Init() {
    IncreaseDifficultyTimeline->Player().Completed.Add(this, [this](auto*) { OnIconArrived(); });
    HideTimeline->Player().Completed.Add(this, [this](auto*) { Owner().SetActive(false); });
}

void RunnerDifficultyUiController::DeInit() {
    // The handlers are removed before the players stop, so that nothing a stop may raise can light
    // a slot or start the hiding timeline.
    for (const auto& timeline : {IncreaseDifficultyTimeline, HideTimeline}) {
        timeline->Player().Completed.RemoveAll(this);
        timeline->Player().Stop();
    }
    for (const auto& icon : DifficultyIcons) icon->Owner().SetActive(false);
    SetDifficulty(0);
    Owner().SetActive(false);
}

void RunnerDifficultyUiController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (!theme) return;
    const std::array inactive{theme->RunnerDifficulty1InactiveSprite, theme->RunnerDifficulty2InactiveSprite,
                              theme->RunnerDifficulty3InactiveSprite};
    const std::array active{theme->RunnerDifficulty1ActiveSprite, theme->RunnerDifficulty2ActiveSprite,
                            theme->RunnerDifficulty3ActiveSprite};
    // Slots and icons must each hold at least three entries, since at() throws on a shorter list.
    // The flying icon and its slot's active icon share a sprite, so the swap on arrival shows the
    // same picture.
    for (size_t level = 0; level < active.size(); ++level) {
        DifficultyIconsSlots.at(level)->InactiveIcon->SetSprite(inactive[level]);
        DifficultyIconsSlots.at(level)->ActiveIcon->SetSprite(active[level]);
        DifficultyIcons.at(level)->SetSprite(active[level]);
    }
    for (const auto& glow : DifficultyGlowImages) glow->SetSprite(theme->RunnerDifficultyGlowSprite);
}

void RunnerDifficultyUiController::SetDifficulty(int difficulty) {
    _difficulty = difficulty;
    // Difficulty 2 lights the slots at index 0 and 1 and leaves index 2 inactive; 0 clears the
    // meter.
    for (int level = 0; level < std::ssize(DifficultyIconsSlots); ++level)
        DifficultyIconsSlots[level]->SetReached(level < difficulty);
}

void RunnerDifficultyUiController::TryIncreaseDifficulty(int difficulty) {
    Owner().SetActive(true);
    if (difficulty > std::ssize(DifficultyIconsSlots)) return;
    // Kept for OnIconArrived, which gets no level from the timeline.
    _difficulty = difficulty;

    Engine::SceneObject& icon = DifficultyIcons.at(difficulty - 1)->Owner();
    icon.SetActive(true);
    Vector3 end = IncreaseDifficultyTimelineDifficultyIconEndPosition->Position();
    // Only the height comes from the slot: level 2 takes the y of slot 1, while x and z stay those
    // of the end marker.
    end.y = DifficultyIconsSlots[difficulty - 1]->GetTransform().Position().y;
    IncreaseDifficultyTimelineDifficultyIconEndPosition->SetPosition(end);

    // Each level has its own icon, so the moving track is bound anew before every flight.
    IncreaseDifficultyTimeline->SetTrackBinding(IncreaseDifficultyTimelineMoveNewDifficultyKey, &icon.GetTransform());
    IncreaseDifficultyTimeline->RefreshBindings();
    IncreaseDifficultyTimeline->PlayFromStart();
}

void RunnerDifficultyUiController::OnIconArrived() {
    DifficultyIcons.at(_difficulty - 1)->Owner().SetActive(false);
    DifficultyIconsSlots.at(_difficulty - 1)->SetReached(true);
    HideTimeline->PlayFromStart();
}

} // namespace Korvalen::Brisklane
