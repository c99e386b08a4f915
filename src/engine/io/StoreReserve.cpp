/*
 * Serializes store writes into one fixed-size file made of two halves and reads back the newer
 * half that is whole. Open runs first: it clears the place, makes or reads the file and picks the
 * half; until it succeeds, Put refuses and Keep fails. Keep and Clear both end in Put, which
 * numbers a half, hashes it and writes it at the offset that its parity gives. The sequence and
 * the hash held in memory change only once a write has succeeded, so a refused one leaves the
 * state as it was.
 */
#include "engine/io/StoreReserve.h"

#include "engine/core/Log.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "engine/io/StoreCommits.h"

#include <unistd.h>

#include <cstring>

namespace Korvalen::Engine {
namespace {

constexpr std::string_view Magic = "KVRESRV1";

/// A half: the magic, its sequence number, the length of its writes and their hash, then the writes.
struct Header {
    char Magic[8];
    uint64_t Sequence;
    uint64_t Length;
    uint64_t Hash[2];
};
// The header takes 8 + 8 + 8 + 16 = 40 bytes, which leaves 524288 - 40 = 524248 for the writes.
constexpr size_t MostWriteBytes = StoreReserve::HalfBytes - sizeof(Header);

// Always eight bytes, in the machine's own byte order, which Reader::Number copies back the same
// way.
void PutNumber(std::string& out, uint64_t number) {
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// The length goes first, so text may hold any byte, zeros included: "ab" takes 8 + 2 = 10 bytes.
void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

/// Reads what `PutNumber` and `PutText` wrote; throws FormatError past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    uint64_t Number() {
        uint64_t number = 0;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    std::string Text() { return std::string(Take(Number())); }

private:
    // Compares the count with what is left before cutting, so a damaged length, however large,
    // throws instead of reading past the end. The view points into the caller's bytes, which must
    // outlive the reader.
    std::string_view Take(uint64_t count) {
        if (count > _bytes.size()) throw FormatError("The reserve ends within a write");
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    std::string_view _bytes;
};

// The sequence is hashed along with the writes, so a half whose number alone was damaged fails the
// check too.
Hash128 HashOf(uint64_t sequence, std::string_view writes) {
    std::string hashed;
    PutNumber(hashed, sequence);
    hashed += writes;
    return Hash128::Compute(hashed);
}

/// The half's sequence and writes, or none where it holds no whole writes.
std::optional<std::pair<uint64_t, std::string_view>> ReadHalf(std::string_view half) {
    Header header{};
    if (half.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, half.data(), sizeof header);
    // A room freshly filled with zeros fails on the magic and so reads as empty. The length is
    // checked here because it decides how much is hashed next.
    if (std::string_view(header.Magic, sizeof header.Magic) != Magic || header.Length > MostWriteBytes)
        return std::nullopt;
    const std::string_view writes = half.substr(sizeof header, header.Length);
    const Hash128 hash = HashOf(header.Sequence, writes);
    if (hash.First != header.Hash[0] || hash.Second != header.Hash[1]) return std::nullopt;
    return std::pair(header.Sequence, writes);
}

std::vector<StoreReserve::Write> ReadWrites(std::string_view bytes) {
    std::vector<StoreReserve::Write> writes;
    Reader reader(bytes);
    // Each write is store, key and a number, followed by a value only where that number is not 0.
    // A removal leaves Value empty, which differs from a value that is empty text.
    while (!reader.AtEnd()) {
        StoreReserve::Write& write = writes.emplace_back();
        write.Store = reader.Text();
        write.Key = reader.Text();
        if (reader.Number() != 0) write.Value = reader.Text();
    }
    return writes;
}

} // namespace

std::vector<StoreReserve::Write> StoreReserve::Open(uint64_t taken) {
    _isOpen = false;
    _holds = false;
    // A room made afresh numbers on from what the database took, so that it is never read as taken already.
    _sequence = taken;
    _setAside.reset();
    if (!SetAsideMisshapen()) return {};
    std::optional<std::string> content;
    try {
        content = Files::ReadText(_file, 2 * HalfBytes);
        if ((!content || content->size() != 2 * HalfBytes) && !Disk::IsFull()) {
            Files::WriteText(_file, std::string(2 * HalfBytes, '\0'));
            content = std::string(2 * HalfBytes, '\0');
        }
    } catch (const IoError& error) {
        // Without room for it, refused writes wait in memory alone, as they would without it.
        Log::Info(fmt::format("No room is set aside for the save: {}", error.what()));
        return {};
    }
    if (!content || content->size() != 2 * HalfBytes) return {};
    _isOpen = true;

    std::optional<std::pair<uint64_t, std::string_view>> latest;
    for (const size_t half : {size_t{0}, size_t{1}}) {
        const auto read = ReadHalf(std::string_view(*content).substr(half * HalfBytes, HalfBytes));
        if (read && (!latest || read->first > latest->first)) latest = read;
    }
    // With halves 6 and 7 in the file, taken = 6 returns the writes of 7. Taken = 7 returns none,
    // and the next half written is 8, which goes over 6.
    if (!latest || latest->first <= taken) return {};
    // Set before the writes are parsed, so that even if they do not read, the next half gets a
    // higher number and goes to the other place.
    _sequence = latest->first;
    try {
        std::vector<Write> writes = ReadWrites(latest->second);
        // A half that Clear wrote is whole but has no writes, so it counts as holding nothing.
        _holds = !writes.empty();
        _held = Hash128::Compute(latest->second);
        return writes;
    } catch (const FormatError& error) {
        Log::Warning(fmt::format("The writes set aside for the save do not read: {}", error.what()));
        return {};
    }
}

bool StoreReserve::Keep(const StoreDatabase::Stores& stores, const StoreDatabase::Keys& keys) {
    std::string writes;
    // The keys come in the set's sorted order, so the same keys with the same values give the same
    // bytes, which the hash comparison below relies on.
    for (const auto& [store, key] : keys) {
        PutText(writes, store);
        PutText(writes, key);
        const auto entries = stores.find(store);
        const auto entry =
            entries == stores.end() ? KeyValueStore::Entries::const_iterator() : entries->second.find(key);
        // Both tests are needed: where the store is absent, entry is only a default iterator and
        // must not be compared or read. A key that is absent either way is put aside as a removal.
        const bool isSet = entries != stores.end() && entry != entries->second.end();
        PutNumber(writes, isSet ? 1 : 0);
        if (isSet) PutText(writes, entry->second);
        // Put does not check the size itself, so this limit is what keeps a half from running into
        // the one after it.
        if (writes.size() > MostWriteBytes) return false;
    }
    if (_isOpen && _holds && Hash128::Compute(writes) == _held) return true;
    if (!Put(writes)) return false;
    _holds = !writes.empty();
    return true;
}

bool StoreReserve::Clear() {
    if (!_holds) return true;
    // An empty half with a higher number outranks the one that holds writes, so the next Open
    // finds nothing to return.
    if (Put("")) {
        _holds = false;
        return true;
    }
    // Removing a file takes no room, even on a full disk; the next launch makes the room again where it can.
    std::error_code error;
    // A file that is already gone is no error here, and counts as dropped.
    std::filesystem::remove(_file, error);
    if (error) {
        Log::Warning(fmt::format("The writes set aside for the save cannot be dropped: {}", error.message()));
        return false;
    }
    // From here Put refuses until Open makes the room again.
    _isOpen = false;
    _holds = false;
    return true;
}

void StoreReserve::KeepRoom() {
    if (!_isOpen || _holds) return;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(_file, error);
    // The size is asked only of a regular file, and error is read after that call, so a failed
    // size query also leads to making the room again.
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(_file, error) == 2 * HalfBytes &&
        !error && ::access(_file.c_str(), R_OK | W_OK) == 0)
        return;
    // It holds nothing that a later half needs: the next one written is numbered on from the last.
    Log::Warning(fmt::format("The room set aside for the save is gone from {}, and is made again", _file.string()));
    Open(_sequence);
}

// True when the place is free or holds a usable file, so that Open may go on; false when what
// stands there could not be moved.
bool StoreReserve::SetAsideMisshapen() {
    std::error_code error;
    // Looks at a link itself and not at its target, so a link counts as misshapen even where it
    // leads to a good file.
    const std::filesystem::file_status status = std::filesystem::symlink_status(_file, error);
    if (!std::filesystem::exists(status)) return true;
    if (std::filesystem::is_regular_file(status) && ::access(_file.c_str(), R_OK | W_OK) == 0) return true;
    // It holds nothing that the save needs: what a full disk refused was only ever written into a file of its own.
    std::string aside;
    try {
        aside = SetAside::MoveBesideSave(_file);
    } catch (const IoError& moving) {
        Log::Warning(
            fmt::format("No room is set aside for the save: {} is no file, and {}", _file.string(), moving.what()));
        return false;
    }
    Log::Warning(fmt::format("The room set aside for the save was no file that the game may read and write, and was "
                             "set aside as {}",
                             aside));
    _setAside = aside;
    return true;
}

bool StoreReserve::Put(std::string_view writes) {
    if (!_isOpen) return false;
    // The parity picks the half: after 4 comes 5, written at offset 524288, while 4 stays whole at
    // offset 0. If the write fails, _sequence is still 4, so the next try goes to the same half
    // and spares the other again.
    const uint64_t sequence = _sequence + 1;
    Header header{};
    std::memcpy(header.Magic, Magic.data(), sizeof header.Magic);
    header.Sequence = sequence;
    header.Length = writes.size();
    const Hash128 hash = HashOf(sequence, writes);
    header.Hash[0] = hash.First;
    header.Hash[1] = hash.Second;
    std::string half(reinterpret_cast<const char*>(&header), sizeof header);
    // Only the header and the writes are written, not the whole half. Older bytes may remain
    // behind them, and Length tells ReadHalf where to stop.
    half += writes;
    StoreCommits::BeforeCommit();
    try {
        Files::WriteInPlace(_file, (sequence % 2) * HalfBytes, ToBytes(half));
    } catch (const IoError& error) {
        Log::Warning(fmt::format("The writes that the disk refuses cannot be set aside: {}", error.what()));
        return false;
    }
    _sequence = sequence;
    _held = Hash128::Compute(writes);
    return true;
}

} // namespace Korvalen::Engine
