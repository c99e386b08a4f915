#pragma once

#include <functional>

namespace Korvalen::Engine {

/// Counts the commits that the key-value stores make to the disk (the database's, and each write of the room that it
/// sets aside for what a full disk refuses), and can end the process with SIGKILL just before one of them, as a
/// phone's system ends an app it needs the memory of: for the tests that break the game in the middle of saving.
/// Usable from any thread.
class StoreCommits {
public:
    /// Counts from now on: the count starts again from 0, and so does the one that a stop waits for.
    static void Mark();
    /// The commits since the mark, or since the process started.
    static int Counted();
    /// Ends the process just before the N-th commit after the mark, with the database as a kill at that moment would
    /// leave it (the commit's rows written, the commit not); 0 ends it before none.
    static void StopBefore(int commit);
    /// Holds a stop back until the next `Mark`, for a launch whose start-up commits are not to be counted.
    static void WaitForMark();
    /// Runs just before such a stop, once the standard streams are flushed: what the device would keep through a kill,
    /// such as its clock. It must not use the stores.
    static void SetLastWords(std::function<void()> lastWords);

    /// The database calls this just before each commit, and the set-aside room before each write.
    static void BeforeCommit();
};

} // namespace Korvalen::Engine
