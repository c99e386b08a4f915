#include "desktop/Settings.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using Desktop::Settings;

class SettingsTest : public EngineTest {};

TEST_F(SettingsTest, AFileThatBeginsWithAByteOrderMarkReads) {
    Engine::Files::WriteText(DataFolder() / "settings.conf", "\xEF\xBB\xBFlanguage=ja\n# a comment\nnetwork=off\n");
    Settings::Load(DataFolder() / "settings.conf");
    EXPECT_EQ(Settings::Get("language"), "ja");
    EXPECT_EQ(Settings::Get("network"), "off");
}

TEST_F(SettingsTest, AConfigurationMustBeAFile) {
    Engine::Files::CreateFolder(DataFolder() / "folder");
    EXPECT_THROW(Settings::Set("configuration", (DataFolder() / "folder").string()), Engine::ArgumentError);
    EXPECT_THROW(Settings::Set("configuration", (DataFolder() / "none.json").string()), Engine::ArgumentError);
    Engine::Files::WriteText(DataFolder() / "grid.json", "{}");
    Settings::Set("configuration", (DataFolder() / "grid.json").string());
    EXPECT_EQ(Settings::Get("configuration"), (DataFolder() / "grid.json").string());
}

} // namespace
} // namespace Korvalen
