#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Korvalen::Engine {

/// Gives the heap's free pages back to the system, on a worker thread: what a load frees on its way would otherwise
/// stay with the process. Nothing while an earlier one is still under way. Main thread only.
void ReturnFreeMemory();

/// Gives back the pages of the loaded programs and libraries that only their loading reads: the tables of addresses
/// that the loader fixes up, and the program's code that builds its static objects. A library that the software
/// renderer brings holds megabytes of them, which would otherwise stay with the process for as long as it runs; should
/// one be read again, the system reads it back from its file. Returns the bytes given back.
size_t LetLoadingPagesGo();

/// Gives back the pages of every loaded program's and library's code and constants, which nothing writes. What runs
/// all the time maps its few pages back at once, from the system's file cache; what ran once or runs now and then
/// (loading, building a scene, a software renderer's compiler) would otherwise stay with the process ever after.
/// Returns the bytes given back, whether or not they were in memory. With `library` ("libexample"), only those of the
/// libraries whose file's name starts with it.
size_t LetLoadedCodeGo(std::string_view library = {});

} // namespace Korvalen::Engine
