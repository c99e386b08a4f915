#pragma once

#include <string>

namespace Korvalen::Brisklane {

class BaseDialogState;
class BaseGameState;

/// Changes to a state that opens by itself, handing it the names of the change that set it off. False when the change
/// was refused or has led elsewhere.
bool OpenAsPopup(BaseGameState& state, const std::string& previousStateName, const std::string& currentStateName);
bool OpenAsPopup(BaseDialogState& dialog, const std::string& previousStateName, const std::string& currentStateName);

} // namespace Korvalen::Brisklane
