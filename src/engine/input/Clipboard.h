#pragma once

#include <string>

namespace Korvalen::Engine::Clipboard {

/// Does nothing without a window.
void Copy(const std::string& text);

} // namespace Korvalen::Engine::Clipboard
