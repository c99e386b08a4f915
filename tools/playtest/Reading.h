#pragma once

#include <string>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Playtest {

/// The lines of a label that wraps right-to-left text, each as its reader reads it and " / " between them, where they
/// do not read from the top as the same text reads on one line; empty where they do, or where it holds no such text.
std::string Misread(Engine::Text& text);

/// Each paragraph of a label that ends in one word alone under a line of several, as "\"WORD\" alone under \"LINE\"",
/// the paragraphs apart by ", "; empty where none does. A word holds a letter or a figure: a sign that a no-break
/// space holds to its word, as French writes "maintenant !", is none.
std::string LeftAlone(Engine::Text& text);

} // namespace Korvalen::Playtest
