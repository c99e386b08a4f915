#pragma once

namespace Korvalen::Brisklane {

/// What has become of a tutorial step, as analytics report it.
enum class TutorialState { Show, Complete, Precompleted, Finished };

} // namespace Korvalen::Brisklane
