#include "engine/io/Files.h"

#include "support/EngineTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Korvalen::Engine {
namespace {

namespace fs = std::filesystem;

using DraftsTest = EngineTest;

// A draft is known by whether a write holds it, not by the process number in its name: in a sandbox every launch may
// be process 2, and that of an ended writer may be another's by now. Only what no write holds goes, and only drafts.
TEST_F(DraftsTest, ALaunchRemovesEveryDraftThatNoWriteHoldsWhateverNumberItCarries) {
    const fs::path folder = DataFolder() / "save";
    const std::string own = std::to_string(getpid());
    const std::vector<std::string> stale = {
        "store-account.json." + own + "-9.tmp", // a killed launch that had the same number as this one
        "store-account.json.2-9.tmp",
        "stores.reserve.1-3.tmp", // the number of a process that runs for as long as the system does
        "cache/configuration.json.4194303-1.tmp",
    };
    const std::vector<std::string> kept = {"notes.tmp", "notes.12.tmp", "notes.1-x.tmp", "held.json." + own + "-1.tmp"};
    for (const auto& name : stale) Files::WriteText(folder / name, std::string(1 << 20, 'd'));
    for (const auto& name : kept) Files::WriteText(folder / name, "kept");
    // Another launch part way through a write holds its draft.
    const int held = open((folder / kept.back()).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    // A link with a draft's name is no draft, and what it leads to is not the folder's.
    Files::WriteText(DataFolder() / "elsewhere.json", "not the game's");
    fs::create_symlink(DataFolder() / "elsewhere.json", folder / "linked.json.5-1.tmp");

    Files::RemoveStaleDrafts(folder);
    close(held);

    for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(Files::ReadText(folder / name, Files::AnySize), "kept") << name;
    EXPECT_TRUE(fs::is_symlink(folder / "linked.json.5-1.tmp"));
    EXPECT_EQ(Files::ReadText(DataFolder() / "elsewhere.json", Files::AnySize), "not the game's");
    // Once its write ends, nothing holds it.
    Files::RemoveStaleDrafts(folder);
    EXPECT_FALSE(fs::exists(folder / kept.back()));
}

} // namespace
} // namespace Korvalen::Engine
