/*
 * Hands a flag on in two steps: a call by name on the target or owner, skipped when no method is
 * named, then `OnChange`.
 */
#include "media/timeline/BooleanUpdateComponent.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Timeline {

DESCRIBE(BooleanUpdateComponent, Engine::Component) {
    FIELD(Method);
    FIELD(Target);
    METHOD(UpdateStatus);
}

void BooleanUpdateComponent::UpdateStatus(bool isEnabled) {
    const Payload arguments[] = {isEnabled};
    if (!Method.empty()) (Target ? *Target : Owner()).CallMethod(Method, arguments);
    OnChange.Raise(isEnabled);
}

} // namespace Korvalen::Timeline
