/*
 * Declares the transport types; collections sort by their order here.
 */
#pragma once

namespace Korvalen::Brisklane {

enum class TransportType { None, Bicycle, Skate };

} // namespace Korvalen::Brisklane
