/*
 * Binds items to the cells of a list and starts a cell's intro. Binding stores the item and links
 * it back to the cell, which lets the item ask for a redraw later.
 */
#include "ui/toolkit/lists/AbstractCellController.h"

#include "engine/core/time/Time.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/tween/TweenEvent.h"

namespace Korvalen::Brisklane {

DESCRIBE(AbstractCellController, Engine::UiBehaviour) {}

DESCRIBE(BrskCellController, AbstractCellController) {
    OwnUnlessSet(type, "ScaleEvent", &BrskCellController::ScaleEvent);
}

void AbstractCellController::UpdateCell(const CellData& data) {
    Data = data;
    // An item bound earlier keeps its link, but a redraw through it shows the item bound now.
    Need(Data).CellControllerRef = this;
}

void AbstractCellController::UpdateCell() {
    // Passes a copy, because the call assigns to Data itself.
    if (const CellData data = Data) UpdateCell(data);
}

void BrskCellController::UpdateCell(const CellData& data) {
    AbstractCellController::UpdateCell(data);
    if (const auto cellData = DataAs<BrskCellData>(); cellData && ScaleEvent) InitAnimation(*cellData);
}

void BrskCellController::InitAnimation(const BrskCellData& cellData) {
    // The flag is set even if no intro plays, so the first item decides for the cell's whole life.
    if (std::exchange(_initDone, true) || !cellData.PlayIntroAnimation || !ScaleEvent) return;
    // With an IntroDelay of 0.5 and a list awake for 0.2 s, 0.3 s remain. Once the delay has
    // passed, only InnerIntroDelay is waited for.
    const float remaining = cellData.IntroDelay - (Engine::Time::Now() - cellData.ListAwakeTime);
    TryPlayIntro(cellData.InnerIntroDelay + std::max(0.0f, remaining));
}

void BrskCellController::TryPlayIntro(float delay) {
    if (ScaleEvent->UseUniform)
        ScaleEvent->Delay = delay;
    else
        ScaleEvent->NonUniformDelay = Vector2(delay);
    ScaleEvent->Play(false);
}

} // namespace Korvalen::Brisklane
