#pragma once

#include "engine/scene/Component.h"
#include "foundation/threading/Executor.h"

namespace Korvalen::Enterprise {

/// Owns the main thread's looper and runs it once a frame, so that any thread can hand work to the main thread.
class MainExecutor : public Engine::Component, public Executor {
public:
    MainExecutor() : Executor(false) {}

    bool IsMainThread() const { return Engine::MainThread::IsCurrent(); }
    /// At once when called on the main thread; otherwise in its next pass.
    void RunOnMainThread(LooperAction action);
    int RemoveAllSchedules(const LooperAction& action) { return Need(Looper).RemoveAllSchedules(action); }

private:
    void OnCreated() override { Looper = Looper::ThreadInstance(); }
    void OnFrame() override { Looper->LoopOnce(); }
};

} // namespace Korvalen::Enterprise
