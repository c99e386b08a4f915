#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "ui/toolkit/lists/AbstractCellData.h"

namespace Korvalen::Brisklane {

class ScaleTweenEvent;

/// One cell of a list. Cells are recycled, so what one draws must depend only on the item that was bound last.
class AbstractCellController : public Engine::UiBehaviour {
public:
    CellData Data;

    /// Binds the item. An override calls this first, and then draws.
    virtual void UpdateCell(const CellData& data);
    /// Redraws the bound item.
    void UpdateCell();

    /// Null when the bound item is no `T`.
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(Data);
    }
};

/// A cell that pops in with its first item.
class BrskCellController : public AbstractCellController {
public:
    Ref<ScaleTweenEvent> ScaleEvent;

    using AbstractCellController::UpdateCell;
    void UpdateCell(const CellData& data) override;
    /// Only the first call does anything.
    void InitAnimation(const BrskCellData& cellData);

private:
    void TryPlayIntro(float delay);

    bool _initDone = false;
};

} // namespace Korvalen::Brisklane
