#pragma once

namespace Korvalen::Brisklane {

/// Where a transition block leads.
enum class TransitionType { NormalSideWorld, CoonChaseWorld, SpecialSideWorld, FinishLine, BossFightWorld };

enum class TransitionSpawnType { Normal, Forced };

} // namespace Korvalen::Brisklane
