#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

/// Gives the heap's free pages back to the system, on a worker thread: what a load frees on its way would otherwise
/// stay with the process. Nothing while an earlier one is still under way. Main thread only.
void ReturnFreeMemory();

/// Gives back the pages of the loaded programs and libraries that only their loading reads: the tables of addresses
/// that the loader fixes up, and the program's code that builds its static objects. A library that the software
/// renderer brings holds megabytes of them, which would otherwise stay with the process for as long as it runs; should
/// one be read again, the system reads it back from its file. Returns the bytes given back.
size_t LetLoadingPagesGo();

/// The pages of a loaded library's code and constants, which nothing writes: for a library that runs only now and
/// then, whose pages would otherwise stay with the process from the first time that it ran. Good while the library
/// stays loaded.
class LibraryCode {
public:
    LibraryCode() = default;
    /// The library whose file's name starts with `file` ("libexample"); none when no such library is loaded.
    explicit LibraryCode(std::string_view file);

    /// The bytes of its ranges.
    size_t Size() const;
    /// Gives its pages back. Should it run again, the system maps them back from the file, most often from its cache.
    void LetGo() const;

private:
    std::vector<std::pair<uintptr_t, uintptr_t>> _ranges;
};

} // namespace Korvalen::Engine
