#pragma once

#include <string>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Playtest {

/// The lines of a label that wraps right-to-left text, each as its reader reads it and " / " between them, where they
/// do not read from the top as the same text reads on one line; empty where they do, or where it holds no such text.
std::string Misread(Engine::Text& text);

} // namespace Korvalen::Playtest
