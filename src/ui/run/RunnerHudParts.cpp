#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Brisklane {

void RunnerHudParts::Add(std::unique_ptr<RunnerHudPart> part) {
    _all.push_back(part.get());
    _parts.push_back(std::move(part));
}

bool RunnerHudParts::ShowTokens(int tokens) const {
    for (const std::unique_ptr<RunnerHudPart>& part : _parts)
        if (part->ShowTokens(tokens)) return true;
    return false;
}

} // namespace Korvalen::Brisklane
