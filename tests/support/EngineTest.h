#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

namespace Korvalen {

/// The fixture of every test that touches the engine: fresh statics, an empty scene, a temporary data folder and
/// workers in lockstep. An exception that was logged and not taken fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames of 1/60 s.
    static void Frames(int count = 1);
    static void RunFor(float seconds);
    /// Runs one frame and `step` within its updates, as a tap or a message is handled there.
    static void InOneFrame(const std::function<void()>& step);
    /// Runs frames, giving other threads real time, until `done` holds; false when it still does not after 10 s.
    static bool RunUntil(const std::function<bool()>& done);

    /// Adds YAML under a resource path.
    static void AddContent(const std::string& path, std::string yaml);
    /// Instantiates a template that is given as text.
    Ref<Engine::SceneObject> Spawn(std::string yaml, const Ref<Engine::Transform>& parent = nullptr);

    /// The messages of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    /// Shuts the engine down and starts it again on the same data folder.
    void Restart();

    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    /// The repository's tests/ folder.
    static std::filesystem::path TestsFolder();

private:
    void StartEngine();

    std::filesystem::path _dataFolder;
    std::mutex _errorsMutex;
    std::vector<Engine::LogEntry> _errors;
    int _spawnCount = 0;
};

} // namespace Korvalen
