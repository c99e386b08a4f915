#include "app/StartUpController.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Korvalen::Brisklane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StartUpControllerTest = EngineTest;

// A full disk or an unreadable save stops the launch before the loading screen's plugin exists; what the player and
// the crash report are told must be that reason, not the missing plugin that the progress bar would trip over next.
TEST_F(StartUpControllerTest, ALaunchThatCannotReadTheSaveStopsWithThatReason) {
    std::filesystem::create_directory(DataFolder() / "stores.db");
    Engine::SceneObject::Create("StartUp")->AddComponent<StartUpController>();
    Frames(5);

    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Could not read " + (DataFolder() / "stores.db").string())));
}

} // namespace
} // namespace Korvalen::Brisklane
