#pragma once

namespace Korvalen::Brisklane {

/// The seasonal looks of a run.
enum class RunnerReskins { SummerSports, MiniWorld, Carnival, RelicRush, None };

} // namespace Korvalen::Brisklane
