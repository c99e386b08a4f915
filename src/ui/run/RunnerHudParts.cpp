/*
 * Notes each added part's raw pointer first, since the move empties the owner.
 */
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Brisklane {

void RunnerHudParts::Add(std::unique_ptr<RunnerHudPart> part) {
    _all.push_back(part.get());
    PartList::Add(std::move(part));
}

} // namespace Korvalen::Brisklane
