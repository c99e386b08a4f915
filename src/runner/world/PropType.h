#pragma once

namespace Korvalen::Brisklane {

/// What the runner rides or wears in a world.
enum class PropType { None, Bicycle, Skate, Cart, Spacesuit, Swimgear, Wingsuit, Snowboard, Surfboard };

} // namespace Korvalen::Brisklane
