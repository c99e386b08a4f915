#pragma once

#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// The names of the functions that hold these code addresses, demangled, in the same order; empty for an address that
/// no symbol covers. The program's own functions are looked up in its file's symbol table, since it exports none, and
/// a library's in what the library exports. An address is looked up once: the program's file is read only for those
/// that no earlier call named. For reports only. Any thread.
std::vector<std::string> FunctionNames(std::span<void* const> addresses);

} // namespace Korvalen::Engine
