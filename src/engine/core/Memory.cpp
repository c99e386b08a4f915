#include "engine/core/Memory.h"

#include "engine/core/Static.h"
#include "engine/core/Task.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
namespace {

struct Returning {
    Task<> Work;
};

/// Gives back the whole pages that lie inside [start, start + size). Only for pages that nothing has written to: the
/// system forgets them, and reads them from the file again if they are touched.
size_t GiveBack(uintptr_t start, size_t size) {
    const auto page = static_cast<uintptr_t>(getpagesize());
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + size) & ~(page - 1);
    if (end <= first || madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) != 0) return 0;
    return end - first;
}

/// Whether a debugger follows the process, by the system's status of it; read without allocating, for a frame's sake.
bool IsTraced() {
    const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char status[4096];
    const ssize_t size = read(file, status, sizeof status - 1);
    close(file);
    if (size <= 0) return false;
    status[size] = '\0';
    const char* tracer = std::strstr(status, "TracerPid:");
    return tracer && std::strtol(tracer + std::strlen("TracerPid:"), nullptr, 10) != 0;
}

/// Whether the file's name, without its folder, starts with `name`.
bool IsNamed(std::string_view file, std::string_view name) {
    return file.substr(file.rfind('/') + 1).starts_with(name);
}

/// A loaded program or library, as the loader maps it.
struct LoadedObject {
    std::string File;
    uintptr_t Bias = 0;
    /// The address ranges that it maps without letting them be written.
    std::vector<std::pair<uintptr_t, uintptr_t>> ReadOnly;
};

bool PatchesCode(const ElfW(Dyn) * entry) {
    for (; entry->d_tag != DT_NULL; ++entry)
        if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL))) return true;
    return false;
}

/// Whether the loader patches the object's code, and so may have written to pages that are read-only now.
bool PatchesCode(const dl_phdr_info& info) {
    for (int index = 0; index < info.dlpi_phnum; ++index)
        if (info.dlpi_phdr[index].p_type == PT_DYNAMIC)
            return PatchesCode(reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[index].p_vaddr));
    return false;
}

/// Calls `use(start, end)` for each address range that a loaded object maps without letting it be written; none for
/// one whose code the loader patches.
template <typename Use>
void ForEachReadOnlyRange(const dl_phdr_info& info, Use&& use) {
    if (PatchesCode(info)) return;
    for (int index = 0; index < info.dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[index];
        const uintptr_t start = info.dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W)) use(start, start + segment.p_memsz);
    }
}

/// Every loaded object, the program first.
std::vector<LoadedObject> LoadedObjects() {
    std::vector<LoadedObject> objects;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& objects = *static_cast<std::vector<LoadedObject>*>(data);
            LoadedObject& object =
                objects.emplace_back(objects.empty() ? "/proc/self/exe" : info->dlpi_name, info->dlpi_addr);
            ForEachReadOnlyRange(*info,
                                 [&](uintptr_t start, uintptr_t end) { object.ReadOnly.emplace_back(start, end); });
            return 0;
        },
        &objects);
    return objects;
}

/// What the loader alone reads of an object: the tables of addresses that it fixes up, and the symbols that it looks
/// them up by. The lazily bound calls' table stays, for it is read whenever one is first called; a symbol that is
/// looked up later comes back from the file.
bool IsReadOnlyByLoading(std::string_view section, bool isProgram) {
    constexpr std::string_view loading[] = {".rela.dyn",      ".rel.dyn",      ".relr.dyn", ".dynsym",
                                            ".dynstr",        ".gnu.hash",     ".hash",     ".gnu.version",
                                            ".gnu.version_d", ".gnu.version_r"};
    // The program's code that builds its static objects, before `main`: the link keeps it in a section of its own.
    return std::ranges::find(loading, section) != std::end(loading) || (isProgram && section == ".text.startup");
}

size_t LetLoadingPagesGo(const LoadedObject& object, bool isProgram) {
    std::ifstream file(object.File, std::ios::binary);
    ElfW(Ehdr) header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return 0;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_shentsize != sizeof(ElfW(Shdr)) ||
        header.e_shstrndx >= header.e_shnum)
        return 0;
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    file.seekg(static_cast<std::streamoff>(header.e_shoff));
    if (!file.read(reinterpret_cast<char*>(sections.data()),
                   static_cast<std::streamsize>(sections.size() * sizeof(ElfW(Shdr)))))
        return 0;
    const ElfW(Shdr)& namesSection = sections[header.e_shstrndx];
    std::vector<char> names(namesSection.sh_size + 1);
    file.seekg(static_cast<std::streamoff>(namesSection.sh_offset));
    if (!file.read(names.data(), static_cast<std::streamsize>(namesSection.sh_size))) return 0;
    size_t given = 0;
    for (const ElfW(Shdr) & section : sections) {
        if (!(section.sh_flags & SHF_ALLOC) || (section.sh_flags & SHF_WRITE) ||
            section.sh_name >= namesSection.sh_size || !IsReadOnlyByLoading(names.data() + section.sh_name, isProgram))
            continue;
        // Only where the loaded object maps it read-only, whatever the file on the disk says now: a library that was
        // replaced since it was loaded cannot have a written page given back.
        const uintptr_t start = object.Bias + section.sh_addr, end = start + section.sh_size;
        const bool isReadOnly = std::ranges::any_of(
            object.ReadOnly, [&](const auto& range) { return range.first <= start && end <= range.second; });
        if (isReadOnly) given += GiveBack(start, section.sh_size);
    }
    return given;
}

} // namespace

size_t LetLoadingPagesGo() {
    const std::vector<LoadedObject> objects = LoadedObjects();
    size_t given = 0;
    for (size_t index = 0; index < objects.size(); ++index) given += LetLoadingPagesGo(objects[index], index == 0);
    return given;
}

size_t LetLoadedCodeGo(std::string_view library) {
    // A debugger writes its breakpoints into the pages of the code: giving those back would lose them.
    if (IsTraced()) return 0;
    struct Walk {
        std::string_view Library;
        bool IsProgram = true;
        size_t Given = 0;
    } walk{library};
    // Given back while the loader's list is walked, which holds off any library's unloading: a range that a library
    // has left could already hold something else.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& walk = *static_cast<Walk*>(data);
            // The program comes first; the system's own virtual objects have no file to read their pages back from.
            const bool isProgram = std::exchange(walk.IsProgram, false);
            const bool hasFile = isProgram || (info->dlpi_name && info->dlpi_name[0] == '/');
            if (!hasFile || (!walk.Library.empty() && (isProgram || !IsNamed(info->dlpi_name, walk.Library)))) return 0;
            ForEachReadOnlyRange(*info,
                                 [&](uintptr_t start, uintptr_t end) { walk.Given += GiveBack(start, end - start); });
            return 0;
        },
        &walk);
    return walk.Given;
}

void ReturnFreeMemory() {
    Task<>& work = Static<Returning>().Work;
    if (work.IsDone()) work = RunOnWorker([] { malloc_trim(0); });
}

} // namespace Korvalen::Engine
