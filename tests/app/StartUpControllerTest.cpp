#include "app/StartUpController.h"
#include "backend/persistence/ExtendedEnginePreferences.h"
#include "engine/io/Disk.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/SceneObject.h"
#include "support/DesktopTest.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Korvalen::Brisklane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StartUpControllerTest = EngineTest;

// An unreadable save stops the launch before the loading screen's plugin exists; what the player and
// the crash report are told must be that reason, not the missing plugin that the progress bar would trip over next.
TEST_F(StartUpControllerTest, ALaunchThatCannotReadTheSaveStopsWithThatReason) {
    std::filesystem::create_directory(DataFolder() / "stores.db");
    Engine::SceneObject::Create("StartUp")->AddComponent<StartUpController>();
    Frames(5);

    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Could not read " + (DataFolder() / "stores.db").string())));
}

// On a disk with no space left the launch reads the save and goes on: the language that it clears is gone for this
// launch, and its removal waits for the disk with everything else that is saved.
using StartUpOnDesktopTest = DesktopTest;

TEST_F(StartUpOnDesktopTest, ALaunchOnAFullDiskReadsTheSaveAndGoesOn) {
    constexpr const char* OverriddenLanguage = "LocalizationManager.OverriddenLanguage";
    Enterprise::ExtendedEnginePreferences preferences;
    preferences.Set(OverriddenLanguage, std::string("hi"));
    preferences.Set("Launches", 7);
    preferences.Save();
    Engine::KeyValueStore::Abandon();

    Engine::Disk::SetFull(true);
    Engine::SceneObject::Create("StartUp")->AddComponent<StartUpController>();
    Frames(5);
    Engine::Disk::SetFull(false);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for writing")));
    EXPECT_EQ(preferences.GetInt("Launches", 0), 7);
    EXPECT_FALSE(preferences.HasKey(OverriddenLanguage));
    EXPECT_TRUE(Engine::KeyValueStore::CannotSave());
}

} // namespace
} // namespace Korvalen::Brisklane
