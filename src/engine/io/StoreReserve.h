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
/// launch. Its two halves take turns, so that a kill while one is written leaves the other whole. Each half carries a
/// number that only grows; each commit to the database carries the number of the half that it supersedes (`Sequence`),
/// so that what the room holds stays until the database holds something newer, and a commit that the disk refuses
/// leaves it as it was. Each write of a half counts as a commit of the stores (`StoreCommits`). The stores' lock guards
/// it.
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

    /// The writes that it holds, as the last `Keep` put them aside, unless the database has taken them already: its
    /// last commit carried `taken`, the `Sequence` of that moment. First makes the room where there is none and the
    /// disk has it. A half that is damaged, as by a kill while it was written, holds nothing. Where something stands
    /// in its place that is no file of its own that the game may read and write (a folder, a pipe, a link), that is set
    /// aside as a damaged save is, and the room is made afresh.
    std::vector<Write> Open(uint64_t taken);
    /// Puts aside what `stores` holds for these keys, in place of what it held; writes nothing where it holds them
    /// already. False where there is no room, or too little for them: it then holds what it held.
    bool Keep(const StoreDatabase::Stores& stores, const StoreDatabase::Keys& keys);
    /// Holds nothing from now on: for once the database has all that it held. Where its room cannot be written, the
    /// room is given up, so that it holds nothing all the same; false only where even that fails.
    bool Clear();
    /// Where the room that `Open` made no longer stands (emptied, cut, removed, or something else in its place, as
    /// another program may leave it while the game runs), sets aside what stands there and makes the room again, so
    /// that it is there when the disk fills. For while the disk takes writes and the room holds nothing.
    void KeepRoom();
    bool Holds() const { return _holds; }
    /// Of the half written last: a commit that carries it supersedes all that the room has held, and a later `Open`
    /// given it holds nothing. 0 before the room ever held anything.
    uint64_t Sequence() const { return _sequence; }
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
