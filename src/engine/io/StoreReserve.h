#pragma once

#include "engine/core/math/Hash128.h"
#include "engine/io/StoreDatabase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// Room beside the save, set aside while the disk has some, for the writes that a full disk refuses: it is written in
/// place, which takes no new space, so that a quit or a kill before the disk has room again keeps them for the next
/// launch. Its two halves take turns, so that a kill while one is written leaves the other whole. It never holds writes
/// older than the database's: each commit to the database is readied through `BeforeCommit`. Each write of a half
/// counts as a commit of the stores (`StoreCommits`). The stores' lock guards it.
class StoreReserve {
public:
    /// One write put aside: a value, or none for a removal.
    struct Write {
        std::string Store;
        std::string Key;
        std::optional<std::string> Value;
    };

    /// What each half takes, whole.
    static constexpr size_t HalfBytes = size_t{512} << 10;

    explicit StoreReserve(std::filesystem::path file) : _file(std::move(file)) {}

    /// The writes that it holds, as the last `Keep` put them aside; first makes the room where there is none and the
    /// disk has it. A half that is damaged, as by a kill while it was written, holds nothing. Where something stands
    /// in its place that is no file of its own that the game may read and write (a folder, a pipe, a link), that is set
    /// aside as a damaged save is, and the room is made afresh.
    std::vector<Write> Open();
    /// Puts aside what `stores` holds for these keys, in place of what it held; writes nothing where it holds them
    /// already. False where there is no room, or too little for them: it then holds what it held.
    bool Keep(const StoreDatabase::Stores& stores, const StoreDatabase::Keys& keys);
    /// Readies it for the database to take a commit of these writes, which supersedes what it holds: it takes them in
    /// place of its own where `keeps` (an erase is never put aside), or else holds none, so that a kill after the
    /// commit cannot lay older writes over it. False where it can do neither: the commit must not be made.
    bool BeforeCommit(const StoreDatabase::Stores& stores, const StoreDatabase::Keys& keys, bool keeps);
    /// Holds nothing from now on: for once the database has all that it held. Where its room cannot be written, the
    /// room is given up, so that it holds nothing all the same; false only where even that fails.
    bool Clear();
    bool Holds() const { return _holds; }
    /// Where `Open` set aside what stood in the room's place; none while the room was sound.
    const std::optional<std::string>& SetAside() const { return _setAside; }

private:
    bool Put(std::string_view writes);
    bool SetAsideMisshapen();

    std::filesystem::path _file;
    bool _isOpen = false;
    bool _holds = false;
    /// Of the writes that it holds.
    Hash128 _held;
    /// Of the half written last; the other is written next.
    uint64_t _sequence = 0;
    std::optional<std::string> _setAside;
};

} // namespace Korvalen::Engine
