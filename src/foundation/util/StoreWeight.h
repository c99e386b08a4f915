#pragma once

#include <cstddef>

namespace Korvalen::Enterprise::Outside {

/// The most that the document holding every value of the save's preferences may weigh, which the host hands over
/// whole at launch: it holds the game's own caches of documents from outside (each up to `MaxDocumentBytes`, and more
/// once escaped inside it) beside the player's progress, so that one heavy value within it must not have all of them
/// refused. Its text is in memory already when it is weighed; one of this weight costs a launch some tenths of a
/// second.
inline constexpr std::size_t MaxStoreBytes = std::size_t{64} << 20;

/// While one lives on this thread, a document may weigh up to `MaxStoreBytes` in place of `MaxDocumentBytes`: for the
/// store's document alone, whose texts are the game's own and read as they were written.
class StoreWeight {
public:
    StoreWeight();
    ~StoreWeight();
    StoreWeight(const StoreWeight&) = delete;
    StoreWeight& operator=(const StoreWeight&) = delete;

    /// Whether one lives on this thread.
    static bool IsReadingTheStore();

private:
    std::size_t _outer;
};

} // namespace Korvalen::Enterprise::Outside
