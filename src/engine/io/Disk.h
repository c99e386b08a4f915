#pragma once

namespace Korvalen::Engine {

/// Stands in for a disk with no space left, for tests and the desktop's setting: while it is full, every write of
/// `Files` and of the key-value stores fails as it would on a phone with no space, and no new file can be made.
/// Reads, renames, deletions and writes in place into room that a file already has (`Files::WriteInPlace`) go on.
/// Usable from any thread.
struct Disk {
    static bool IsFull();
    static void SetFull(bool full);
};

} // namespace Korvalen::Engine
