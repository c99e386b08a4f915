/*
 * Finds the controller class for an item, by a naming rule unless a type was set, and passes
 * redraws on to the bound cell. The type found is kept, so later calls skip the search.
 */
#include "ui/toolkit/lists/AbstractCellData.h"

#include "engine/assets/TypeInfo.h"
#include "engine/core/ClassName.h"
#include "ui/toolkit/lists/AbstractCellController.h"

namespace Korvalen::Brisklane {

const Engine::TypeInfo& AbstractCellData::CellControllerType() const {
    if (_cellControllerType) return *_cellControllerType;

    constexpr std::string_view Data = "Data";
    std::string name = Engine::ClassNameOf(*this);
    // BrskCellData becomes BrskCellController. The loop ends because the new word does not contain
    // the old one.
    for (size_t place = name.find(Data); place != std::string::npos; place = name.find(Data))
        name.replace(place, Data.size(), "Controller");
    _cellControllerType = Engine::TypeInfo::Find(name);
    // Nothing is kept after a failure, so the next call searches and throws again.
    if (!_cellControllerType)
        throw Engine::InvalidOperationError("There is no described class {} to show a {}", name,
                                            Engine::ClassNameOf(*this));
    return *_cellControllerType;
}

void AbstractCellData::SetCellControllerType(const std::type_info& type) {
    // Also replaces a type already found by name.
    _cellControllerType = &Engine::TypeInfo::Of(type);
}

void AbstractCellData::UpdateCellController() const {
    // An item that has not been bound to a cell has nothing to redraw.
    if (CellControllerRef) CellControllerRef->UpdateCell();
}

} // namespace Korvalen::Brisklane
