/*
 * Keeps one flag that both methods reach through `Static<DiskState>`; being atomic, it needs no
 * lock between threads.
 */
#include "engine/io/Disk.h"

#include "engine/core/Static.h"

#include <atomic>

namespace Korvalen::Engine {
namespace {

struct DiskState {
    std::atomic<bool> IsFull = false;
};

} // namespace

bool Disk::IsFull() {
    return Static<DiskState>().IsFull;
}

void Disk::SetFull(bool full) {
    Static<DiskState>().IsFull = full;
}

} // namespace Korvalen::Engine
