#include "app/Main.h"
#include "data/run/RunnerEntryData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "playtest/Extensions.h"
#include "playtest/Joined.h"
#include "runner/GameController.h"
#include "states/run/RunnerState.h"
#include "ui/events/lava/FloorIsLavaProgressionScroller.h"

// The floor-is-lava event as the player meets it, and a short way into its run that skips its screens.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

FloorIsLavaManager* Lava() {
    return JoinedManager<FloorIsLavaManager>();
}

/// "lava-event" is the running event's id, "held" while it is not enabled, or none; "lava-event.tokens" the balance,
/// "lava-event.attempts" the free runs left, "lava-event.unlocked" the index of the last rung reached (-1 for none),
/// "lava-event.pass" yes or no, and "lava-event.run-collected" the tokens that this run has picked up.
Reading ReadLavaEvent(std::string_view key) {
    if (key == "run-collected") {
        const auto game = GameController::Instance();
        if (!game || !game->RunnerStateData) return std::nullopt;
        return std::to_string(game->RunnerStateData->LavaTokensCollected);
    }
    FloorIsLavaManager* lava = Lava();
    if (!lava || !lava->FloorIsLavaConfig()) return std::nullopt;
    if (key.empty()) return lava->Enabled() ? lava->FloorIsLavaConfig()->Id : "held";
    if (key == "tokens") return std::to_string(lava->GetCurrentTokensAmount());
    if (key == "attempts") return std::to_string(lava->RemainingFreeCharacterAttempts());
    if (key == "pass") return lava->IsLavaPassBought() ? "yes" : "no";
    if (key == "unlocked") {
        const auto last = lava->LastUnlockedMilestone();
        return std::to_string(last ? last->MilestoneIndex : -1);
    }
    throw Engine::ArgumentError("There is no key lava-event.{}", key);
}

const Value LavaEvent("lava-event", &ReadLavaEvent);
const Value LavaEventDetail("lava-event.", &ReadLavaEvent);

/// A cheat: from home, starts a floor-is-lava run with the event's free character, as its choice of character does.
const Command LavaRun("lava-run", "", [](Session&, Arguments&) {
    FloorIsLavaManager* lava = Lava();
    const auto states = BrskGameStateManager::Instance();
    if (!lava || !lava->Enabled()) throw Failure("There is no floor-is-lava event.");
    // The event's screens give the player's own character back after the run, as its character choice keeps it.
    lava->ActualSelectedCharacterId = Main::Instance()->CharacterManager->GetSelectedCharacterId();
    const auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = RunnerMode::FloorIsLava;
    entry->IsFreeFloorIsLavaRun = true;
    entry->IsUsingFloorIsLavaPassCharacter = false;
    entry->OverrideSelectedCharacterId = lava->FreeCharacterId();
    if (!states->ChangeState(states->RunnerState, entry)) throw Failure("The run did not start.");
});

/// "lava.rung-cut" reads, in percent, how much shows of a rung of the ladder that the last rung's panel cuts across,
/// or none while every rung in sight is whole or wholly under it.
const Value RungCut("lava.rung-cut", [](std::string_view) -> Reading {
    for (const auto& list : Engine::Scenes::FindAll<FloorIsLavaProgressionScrollerController>()) {
        if (!list->Cover) continue;
        const float edge = list->Cover->WorldCorners()[0].y;
        for (int row = std::max(0, list->StartDataIndex()); row <= list->EndDataIndex(); ++row) {
            const auto cell = list->GetCellViewAtDataIndex(row);
            if (!cell) continue;
            const auto corners = cell->GetComponent<Engine::RectTransform>()->WorldCorners();
            const float bottom = corners[0].y, top = corners[1].y;
            if (top > edge && bottom < edge && top > bottom)
                return fmt::format("{:.0f}", 100 * (edge - bottom) / (top - bottom));
        }
    }
    return std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
