/*
 * Runs the engine for one test on a temporary data folder of its own, with frames stepped by hand.
 * Construction and `Restart` both go through `StartEngine`, and a restart keeps the folder and the
 * errors gathered so far. Logged errors collect in `_errors` until `TakeErrors` empties it; an
 * exception still there at destruction fails the test.
 */
#include "support/EngineTest.h"

#include "engine/core/Loop.h"
#include "engine/core/math/Random.h"
#include "engine/io/Files.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Korvalen {

using namespace Engine;

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "brisklane-test-XXXXXX";
    _dataFolder = mkdtemp(pattern.data());
    Loop::Shutdown();
    StartEngine();
}

EngineTest::~EngineTest() {
    Loop::Shutdown();
    std::filesystem::remove_all(_dataFolder);
    for (const LogEntry& entry : _errors) {
        // Entries at `LogLevel::Error` are kept for `TakeErrors` but do not fail the test by
        // themselves.
        if (entry.Level == LogLevel::Exception)
            ADD_FAILURE() << "Logged: " << entry.Message << '\n' << entry.StackTrace;
    }
}

void EngineTest::StartEngine() {
    Files::SetDataFolder(_dataFolder);
    Random::Seed(1);
    Workers::SetLockstep(true);
    Log::SetEcho(false);
    Log::AddListener([this](const LogEntry& entry) {
        const std::lock_guard lock(_errorsMutex);
        if (entry.Level >= LogLevel::Error) _errors.push_back(entry);
    });
}

void EngineTest::Restart() {
    Loop::Shutdown();
    StartEngine();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Loop::Step();
}

void EngineTest::InOneFrame(const std::function<void()>& step) {
    const Engine::Trackable owner;
    bool done = false;
    // The flag is set before `step` runs, so a step that itself runs frames is not entered again.
    Loop::On(Phase::Update).Add(&owner, [&] {
        if (!std::exchange(done, true)) step();
    });
    Frames();
}

void EngineTest::RunFor(float seconds) {
    // Counts sixty frames to the second: 0.5 gives 30, and 0.005 rounds to none.
    Frames(Math::RoundToInt(seconds * 60));
}

bool EngineTest::RunUntil(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    // The condition is tested before the first frame, so one already met runs none. The ten-second
    // limit is real time, not the game's.
    while (!done()) {
        if (steady_clock::now() > deadline) return false;
        Frames();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

void EngineTest::AddContent(const std::string& path, std::string yaml) {
    Assets::AddFile(path + ".yaml", std::move(yaml));
}

Ref<SceneObject> EngineTest::Spawn(std::string yaml, const Ref<Transform>& parent) {
    const std::string path = fmt::format("Spawned{}", ++_spawnCount);
    AddContent(path, std::move(yaml));
    return Instantiate(&Assets::Require<SceneObject>(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(_errorsMutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : std::exchange(_errors, {})) messages.push_back(entry.Message);
    return messages;
}

std::filesystem::path EngineTest::TestsFolder() {
    return BRISKLANE_TESTS_DIR;
}

} // namespace Korvalen
