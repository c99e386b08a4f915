#pragma once

#include "engine/core/Ref.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Brisklane {

class PlaceableObject;

/// Spawned placeables that the run keeps track of.
using PlaceableList = NonReallocatingList<Ref<PlaceableObject>>;

} // namespace Korvalen::Brisklane
