#pragma once

#include <string>
#include <vector>

namespace Korvalen::Engine {

/// Loads every file of every content root and runs all checks. Returns the mistakes, each with its file and line.
std::vector<std::string> CheckContent();

/// Adds a check of the content as a whole, from its own .cpp: `const ContentRule rule(&CheckTextTables);`
/// A check of one class belongs in its description instead (`type.Check`).
struct ContentRule {
    explicit ContentRule(void (*check)(std::vector<std::string>& mistakes));
};

} // namespace Korvalen::Engine
