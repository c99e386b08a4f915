/*
 * Picks between a direct call and a post by asking which thread is calling.
 */
#include "foundation/threading/MainExecutor.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Enterprise {

DESCRIBE(MainExecutor, Engine::Component) {}

void MainExecutor::RunOnMainThread(LooperAction action) {
    IsMainThread() ? action() : Post(std::move(action));
}

} // namespace Korvalen::Enterprise
