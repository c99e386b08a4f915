#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/tween/TweenFactory.h"
#include "ui/toolkit/tween/TweenScaleFunctions.h"
#include "ui/toolkit/tween/TweenSettings.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// Shared by the bodies of the tween components and the tween assets.

template <class T>
void DescribeTweenSettings(Engine::TypeBuilder<T>& type) {
    type.Field("Ease", &T::TweenScaleIndex);
    FIELD(Delay);
    FIELD(Duration);
    FIELD(PlayMode);
    FIELD(LoopCount);
    FIELD(Beginning);
    FIELD(Change);
    FIELD(Param1);
    FIELD(Param2);
    FIELD(PlayReversed);
    type.Check([](T& tween) {
        TweenBase::Validate({.Duration = tween.GetDuration()}, TweenScaleFunctions::Of(tween.TweenScaleIndex));
    });
}

template <class Target>
std::string TweenKey(std::string_view prefix, const Ref<Target>& target) {
    return fmt::format("{}{}", prefix, target ? target->InstanceId() : 0);
}

/// A progress callback that calls `write(target, value, progress)`, and completes the tween once the target is gone.
template <class T, class Target, class Writer>
typename Tween<T>::Progress WriteWhileAlive(const Ref<Target>& target, Writer write) {
    return [target, write](Tween<T>& tween) {
        if (target)
            write(*target, tween.CurrentValue(), tween.CurrentProgress());
        else
            tween.Stop(TweenStopBehavior::Complete);
    };
}

inline void WriteUniformScale(Engine::Transform& target, Vector2 scale, float) {
    target.SetLocalScale({scale.x, scale.y, scale.y});
}

} // namespace Korvalen::Brisklane
