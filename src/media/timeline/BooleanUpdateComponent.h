#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Timeline {

/// Lets an enable-component track switch something that is no component.
class BooleanUpdateComponent : public Engine::Component {
public:
    Event<bool> OnChange;
    /// Content's way to listen: a described method that takes the flag, on `Target` or else on this object.
    std::string Method;
    Ref<Engine::SceneObject> Target;

    void UpdateStatus(bool isEnabled);
};

} // namespace Korvalen::Timeline
