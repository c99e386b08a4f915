#pragma once

#include "flow/states/DynamicStateData.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

/// Describes the shared assets through which the common frame and its screens talk.
template <class T>
void DescribeFrameAssets(Engine::TypeBuilder<T>& type) {
    AssetUnlessSet(type, "HolderData", &T::HolderData, "UI/DynamicFrame/HolderData");
    AssetUnlessSet(type, "StateEvent", &T::StateEvent, "UI/DynamicFrame/StateEvent");
    AssetUnlessSet(type, "AnimationEvent", &T::AnimationEvent, "UI/DynamicFrame/AnimationEvent");
}

} // namespace Korvalen::Brisklane
