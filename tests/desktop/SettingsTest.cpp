/*
 * Checks how settings are read from a file, assigned as a typed line and set by key, and what
 * becomes of input that cannot be used. The tests write their own files into the test's data
 * folder, pass them to the static Settings functions and read the results back by key. Loading
 * forgives a bad line and records it, while Assign and Set throw on bad input.
 */
#include "desktop/Settings.h"
#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using Desktop::Settings;

class SettingsTest : public EngineTest {};

TEST_F(SettingsTest, AFileThatBeginsWithAByteOrderMarkReads) {
    // The first setting follows the mark directly, so a reader that kept the three bytes would see
    // another key than "language". The \xBF escape ends there only because "l" is no hex digit; a
    // key starting with a to f would be swallowed by it.
    Engine::Files::WriteText(DataFolder() / "settings.conf", "\xEF\xBB\xBFlanguage=ja\n# a comment\nnetwork=off\n");
    Settings::Load(DataFolder() / "settings.conf");
    EXPECT_EQ(Settings::Get("language"), "ja");
    EXPECT_EQ(Settings::Get("network"), "off");
}

// A player who starts the game from an icon never sees standard error: a line of their own file that the game cannot
// use is passed over and its setting keeps its value, while the same typed with --set still refuses.
TEST_F(SettingsTest, ALineOfThePlayersFileThatCannotBeUsedIsPassedOver) {
    const struct {
        std::string Line;
        std::string Key;
    } cases[] = {
        {"colour=blue", ""},
        {"network", ""},
        {"language=\xC3\x28", "language"},
        {"size=0x0", "size"},
        {"size=99999x99999", "size"},
        {"network=maybe", "network"},
        {"zone=Not/AZone", "zone"},
        {"scene=Nowhere", "scene"},
    };
    for (const auto& [line, key] : cases) {
        SCOPED_TRACE(line);
        // An empty key marks a case whose line gives no setting and value to compare, so only the
        // skipping is checked.
        const std::string before = key.empty() ? "" : Settings::Get(key);
        const auto file = DataFolder() / "settings.conf";
        // The bad line stands between two good ones: dpi shows that the lines before it count,
        // notch that reading goes on after it.
        Engine::Files::WriteText(file, "dpi=120\n" + line + "\nnotch=40\n");
        Settings::Load(file);
        EXPECT_EQ(Settings::Get("dpi"), "120");
        EXPECT_EQ(Settings::Get("notch"), "40");
        if (!key.empty()) EXPECT_EQ(Settings::Get(key), before);
        ASSERT_FALSE(Settings::Skipped().empty());
        // The record is compared after a trip through UTF-32, which leaves the plain ASCII lines
        // unchanged. The bytes C3 28 are not valid UTF-8, so that line cannot be expected back
        // byte for byte.
        EXPECT_EQ(Settings::Skipped().back(), Engine::ToUtf8(Engine::ToUtf32(line)));
        EXPECT_THROW(Settings::Assign(line), Engine::ArgumentError);
    }
    // The list grows across loads, one entry for each case, and the refused Assign calls add
    // nothing to it.
    EXPECT_EQ(Settings::Skipped().size(), std::size(cases));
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
