#pragma once

#include "engine/io/StoreDatabase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// Room beside the save, set aside while the disk has some, for the writes that a full disk refuses: it is written in
/// place, which takes no new space, so that a quit or a kill before the disk has room again keeps them for the next
/// launch. Its two halves take turns, so that a kill while one is written leaves the other whole. The stores' lock
/// guards it.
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
    /// disk has it. A half that is damaged, as by a kill while it was written, holds nothing.
    std::vector<Write> Open();
    /// Puts aside what `stores` holds for these keys, in place of what it held. False where there is no room, or too
    /// little for them.
    bool Keep(const StoreDatabase::Stores& stores, const StoreDatabase::Keys& keys);
    /// Holds nothing from now on: for once the database has all that it held.
    void Clear();
    bool Holds() const { return _holds; }

private:
    bool Put(std::string_view writes);

    std::filesystem::path _file;
    bool _isOpen = false;
    bool _holds = false;
    /// Of the half written last; the other is written next.
    uint64_t _sequence = 0;
};

} // namespace Korvalen::Engine
