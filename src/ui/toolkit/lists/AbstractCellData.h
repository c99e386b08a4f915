#pragma once

#include "engine/core/Payload.h"

#include <functional>

namespace Korvalen::Engine {
class TypeInfo;
}

namespace Korvalen::Brisklane {

class AbstractCellController;

/// One item of a list. `ShopCellData` is shown by the described class `ShopCellController`, and so on.
class AbstractCellData : public Engine::Record {
public:
    /// The cell that shows it just now.
    Ref<AbstractCellController> CellControllerRef;
    /// Called after a cell was bound to it, and before that cell is taken back.
    std::function<void(AbstractCellData&)> OnSpawn;
    std::function<void(AbstractCellData&)> OnDespawn;

    /// Throws when no class has the name that its own suggests, and none was set.
    const Engine::TypeInfo& CellControllerType() const;
    void SetCellControllerType(const std::type_info& type);
    /// Redraws its cell, if it has one.
    void UpdateCellController() const;

private:
    mutable const Engine::TypeInfo* _cellControllerType = nullptr;
};

using CellData = std::shared_ptr<AbstractCellData>;

/// An item whose cell may pop in when the list appears. Times are those of `Time::Now`.
class BrskCellData : public AbstractCellData {
public:
    bool PlayIntroAnimation = false;
    float ListAwakeTime = 0;
    /// From `ListAwakeTime`.
    float IntroDelay = 0;
    /// Added to what is left of that, for the parts of a cell.
    float InnerIntroDelay = 0;
};

} // namespace Korvalen::Brisklane
