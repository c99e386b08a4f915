/*
 * Describes the probe's fields and Mark to the engine; marks a and b are kept as "a b".
 */
#include "support/AnimationProbe.h"

#include "engine/assets/Describe.h"

namespace Korvalen {

DESCRIBE(AnimationProbe, Engine::Component) {
    FIELD(Level);
    FIELD(Count);
    FIELD(Flag);
    FIELD(Label);
    METHOD(Mark);
}

void AnimationProbe::Mark(const std::string& name) {
    Marks += Marks.empty() ? name : " " + name;
    if (OnMark) OnMark(name);
}

} // namespace Korvalen
