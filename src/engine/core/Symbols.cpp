#include "engine/core/Symbols.h"

#include "engine/core/ClassName.h"
#include "engine/core/Static.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace Korvalen::Engine {

namespace {

/// Where the program itself was loaded: its symbols' values are counted from here.
uintptr_t ProgramBias() {
    uintptr_t bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            *static_cast<uintptr_t*>(data) = info->dlpi_addr;
            return 1; // the program comes first
        },
        &bias);
    return bias;
}

/// The program's file, mapped only while its symbol table is searched, so that it never stays in memory.
class ProgramFile {
public:
    ProgramFile() {
        const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat facts{};
        if (fstat(file, &facts) == 0 && facts.st_size > static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            void* bytes = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (bytes != MAP_FAILED) {
                _bytes = static_cast<const unsigned char*>(bytes);
                _size = static_cast<size_t>(facts.st_size);
            }
        }
        close(file);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;
    ~ProgramFile() {
        if (_bytes) munmap(const_cast<unsigned char*>(_bytes), _size);
    }

    /// The section of this index, or null for one that the file does not hold whole.
    const Elf64_Shdr* Section(size_t index) const {
        const auto* header = At<Elf64_Ehdr>(0);
        if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64 ||
            header->e_shentsize != sizeof(Elf64_Shdr) || index >= header->e_shnum)
            return nullptr;
        const auto* section = At<Elf64_Shdr>(header->e_shoff + index * sizeof(Elf64_Shdr));
        return section && Holds(section->sh_offset, section->sh_size) ? section : nullptr;
    }

    size_t SectionCount() const {
        const auto* header = At<Elf64_Ehdr>(0);
        return header ? header->e_shnum : 0;
    }

    template <class T>
    const T* At(uint64_t offset) const {
        return Holds(offset, sizeof(T)) ? reinterpret_cast<const T*>(_bytes + offset) : nullptr;
    }

    /// A name from a string table of `size` bytes at `offset`, or null when it does not end inside it.
    const char* Name(uint64_t offset, uint64_t size, uint64_t index) const {
        if (index >= size) return nullptr;
        const auto* name = reinterpret_cast<const char*>(_bytes + offset + index);
        return std::memchr(name, '\0', size - index) ? name : nullptr;
    }

private:
    bool Holds(uint64_t offset, uint64_t size) const { return _bytes && offset <= _size && size <= _size - offset; }

    const unsigned char* _bytes = nullptr;
    size_t _size = 0;
};

/// Fills in, for the addresses still unnamed, the program's function that covers each, in one pass over its symbols.
void NameFromProgram(std::span<void* const> addresses, std::vector<std::string>& names) {
    const ProgramFile file;
    const uintptr_t bias = ProgramBias();
    for (size_t index = 0; index < file.SectionCount(); ++index) {
        const Elf64_Shdr* symbols = file.Section(index);
        if (!symbols || symbols->sh_type != SHT_SYMTAB || symbols->sh_entsize != sizeof(Elf64_Sym)) continue;
        const Elf64_Shdr* strings = file.Section(symbols->sh_link);
        if (!strings) continue;
        for (uint64_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols->sh_size; offset += sizeof(Elf64_Sym)) {
            const auto* symbol = file.At<Elf64_Sym>(symbols->sh_offset + offset);
            if (ELF64_ST_TYPE(symbol->st_info) != STT_FUNC || symbol->st_size == 0) continue;
            const uintptr_t start = bias + symbol->st_value;
            for (size_t frame = 0; frame < addresses.size(); ++frame) {
                const auto address = reinterpret_cast<uintptr_t>(addresses[frame]);
                if (!names[frame].empty() || address < start || address - start >= symbol->st_size) continue;
                if (const char* name = file.Name(strings->sh_offset, strings->sh_size, symbol->st_name))
                    names[frame] = Demangle(name);
            }
        }
    }
}

/// The names given so far. A failure that comes again names the same frames, and reading the program's symbol
/// table each time is what a report costs most; the names alone take little room.
struct KnownNames {
    std::mutex Mutex;
    std::unordered_map<const void*, std::string> ByAddress;
};

} // namespace

std::vector<std::string> FunctionNames(std::span<void* const> addresses) {
    std::vector<std::string> names(addresses.size());
    std::vector<size_t> unknownFrames;
    std::vector<void*> unknown;
    KnownNames& known = Static<KnownNames>();
    {
        const std::lock_guard lock(known.Mutex);
        for (size_t frame = 0; frame < addresses.size(); ++frame) {
            if (const auto found = known.ByAddress.find(addresses[frame]); found != known.ByAddress.end()) {
                names[frame] = found->second;
            } else {
                unknownFrames.push_back(frame);
                unknown.push_back(addresses[frame]);
            }
        }
    }
    if (unknown.empty()) return names;

    std::vector<std::string> found(unknown.size());
    bool inProgram = false;
    for (size_t index = 0; index < unknown.size(); ++index) {
        Dl_info symbol{};
        if (dladdr(unknown[index], &symbol) && symbol.dli_sname)
            found[index] = Demangle(symbol.dli_sname);
        else
            inProgram = true;
    }
    if (inProgram) NameFromProgram(unknown, found);

    const std::lock_guard lock(known.Mutex);
    for (size_t index = 0; index < unknown.size(); ++index) {
        known.ByAddress.emplace(unknown[index], found[index]);
        names[unknownFrames[index]] = std::move(found[index]);
    }
    return names;
}

} // namespace Korvalen::Engine
