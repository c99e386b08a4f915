/*
 * Reads memory figures of the process and the system from text files under /proc and keeps the
 * latest ones in shared state. Each reading fetches a whole file as text and picks its numbers by
 * field name or by position. The plain getters return what the last reading stored and touch no
 * file, so they are as old as that reading.
 */
#include "platform/performance/MemoryUtils.h"

#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "engine/core/text/Unicode.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Korvalen::Enterprise {
namespace {

// Counted from 0, so the process id is entry 0 and the bracketed command name entry 1.
constexpr int MajorFaultsEntry = 11;

struct LastReadings {
    ProcessMemoryInfo Process;
    SystemMemoryInfo System;
};

LastReadings& Last() {
    return Engine::Static<LastReadings>();
}

/// Proc files report a size of 0, so they are read as a stream.
std::string ReadProcFile(const char* path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::optional<int64_t> ParseFirstWord(std::string_view text) {
    text = Engine::Trim(text);
    return Engine::TryParseLong(text.substr(0, text.find_first_of(" \t\r\n")));
}

// The files count in units of 1024 bytes: 4 becomes 4096, and a missing field becomes -1.
int64_t KibToBytes(std::optional<int64_t> kib) {
    return kib ? *kib * 1024 : -1;
}

} // namespace

int64_t ProcessMemoryInfo::SwapInSize() const {
    return SwapInCounter == -1 ? -1 : SwapInCounter * MemoryUtils::PageSize();
}

ProcessMemoryInfo MemoryUtils::GetProcessMemoryInfo(bool includeSwapIn) {
    const std::string status = ReadProcFile("/proc/self/status");
    const auto resident = ParseField(status, "VmRSS:");
    const auto swapped = ParseField(status, "VmSwap:");

    ProcessMemoryInfo& last = Last().Process;
    last.VirtualMemorySize = KibToBytes(ParseField(status, "VmSize:"));
    // Both parts are required, since a sum without one of them would pass for a smaller but valid
    // size.
    last.RealMemorySize = resident && swapped ? KibToBytes(*resident + *swapped) : -1;
    // The result then has a counter of -1, while the stored reading keeps the counter of an
    // earlier call.
    if (!includeSwapIn) return {last.VirtualMemorySize, last.RealMemorySize};

    last.SwapInCounter = ParseStatEntry(ReadProcFile("/proc/self/stat"), MajorFaultsEntry).value_or(-1);
    return last;
}

SystemMemoryInfo MemoryUtils::GetSystemMemoryInfo() {
    return Last().System = {KibToBytes(ParseField(ReadProcFile("/proc/meminfo"), "MemAvailable:"))};
}

int64_t MemoryUtils::PageSize() {
    static const int64_t size = sysconf(_SC_PAGESIZE);
    return size;
}

int64_t MemoryUtils::GetProcessVirtualMemory() {
    return Last().Process.VirtualMemorySize;
}

int64_t MemoryUtils::GetProcessRealMemory() {
    return Last().Process.RealMemorySize;
}

int64_t MemoryUtils::GetProcessSwapInCounter() {
    return Last().Process.SwapInCounter;
}

int64_t MemoryUtils::GetFreeResidentSystemMemory() {
    return Last().System.FreeResidentMemorySize;
}

std::optional<int64_t> MemoryUtils::ParseField(std::string_view text, std::string_view name) {
    // A match inside a line is skipped: looking for "Free:" in "MemFree: 5\nFree: 7" gives 7.
    for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') return ParseFirstWord(text.substr(at + name.size()));
    }
    return std::nullopt;
}

std::optional<int64_t> MemoryUtils::ParseStatEntry(std::string_view line, int entry) {
    if (entry == 0) return ParseFirstWord(line);

    // Entry 1 is the command name, which may itself hold spaces and brackets.
    size_t separator = entry == 1 ? line.npos : line.rfind(')');
    // Starts at the name's closing bracket and moves one space on per entry. For entry 3 of "1 (a
    // b) S 7", two steps lead to the space before 7.
    for (int reached = 1; reached < entry && separator != line.npos; ++reached)
        separator = line.find(' ', separator + 1);
    return separator == line.npos ? std::nullopt : ParseFirstWord(line.substr(separator));
}

} // namespace Korvalen::Enterprise
