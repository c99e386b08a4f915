#include "engine/core/Memory.h"

#include "engine/core/Static.h"
#include "engine/core/Task.h"

#include <malloc.h>

namespace Korvalen::Engine {
namespace {

struct Returning {
    Task<> Work;
};

} // namespace

void ReturnFreeMemory() {
    Task<>& work = Static<Returning>().Work;
    if (work.IsDone()) work = RunOnWorker([] { malloc_trim(0); });
}

} // namespace Korvalen::Engine
