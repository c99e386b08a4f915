#include "engine/io/SetAside.h"

#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

namespace fs = std::filesystem;

class SetAsideTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every launch of a playtest starts on the same moment, as two launches within one millisecond do.
        Clock::Set(DateTime::FromUnixMilliseconds(1'800'000'000'000));
    }

    std::vector<std::string> Beside() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    void Write(const fs::path& file, std::string_view text) const { Files::WriteText(DataFolder() / file, text); }
    std::string Read(const fs::path& file) const {
        return Files::ReadText(DataFolder() / file, Files::AnySize).value_or("<none>");
    }
};

// Each copy keeps what it held, and the newest few are kept: older ones go, each with all its files, a link without
// what it leads to.
TEST_F(SetAsideTest, CopiesOfOneMomentTakeNoOthersPlaceAndOnlyTheNewestAreKept) {
    const fs::path reserve = DataFolder() / "stores.reserve";
    const fs::path target = DataFolder() / "elsewhere.txt";
    Write("elsewhere.txt", "not the game's");
    fs::create_symlink(target, reserve);
    EXPECT_EQ(SetAside::Move(reserve), reserve.string() + ".damaged-1800000000000");
    for (int copy = 2; copy <= 5; ++copy) {
        fs::create_directory(reserve);
        Write(fmt::format("stores.reserve/{}", copy), std::to_string(copy));
        EXPECT_EQ(SetAside::Move(reserve), fmt::format("{}.damaged-1800000000000-{}", reserve.string(), copy));
    }
    EXPECT_EQ(Beside(), (std::vector<std::string>{"elsewhere.txt", "stores.reserve.damaged-1800000000000-3",
                                                  "stores.reserve.damaged-1800000000000-4",
                                                  "stores.reserve.damaged-1800000000000-5"}));
    EXPECT_EQ(Read("elsewhere.txt"), "not the game's");
    EXPECT_EQ(Read("stores.reserve.damaged-1800000000000-4/4"), "4");

    // A later moment is newer than any count of an earlier one.
    Clock::Advance(TimeSpan::FromMilliseconds(1));
    fs::create_directory(reserve);
    EXPECT_EQ(SetAside::Move(reserve), reserve.string() + ".damaged-1800000000001");
    EXPECT_EQ(Beside(), (std::vector<std::string>{"elsewhere.txt", "stores.reserve.damaged-1800000000000-4",
                                                  "stores.reserve.damaged-1800000000000-5",
                                                  "stores.reserve.damaged-1800000000001"}));

    // Nor is a copy lost for a name that a clock turned back makes look older than the rest.
    Clock::Set(DateTime::FromUnixMilliseconds(1'700'000'000'000));
    fs::create_directory(reserve);
    EXPECT_EQ(SetAside::Move(reserve), reserve.string() + ".damaged-1700000000000");
    EXPECT_EQ(Beside(), (std::vector<std::string>{"elsewhere.txt", "stores.reserve.damaged-1700000000000",
                                                  "stores.reserve.damaged-1800000000000-5",
                                                  "stores.reserve.damaged-1800000000001"}));
}

// A database goes aside with its side files under one name; a name that any of them would take is passed over, and
// the names of other files, or not the game's, are left alone.
TEST_F(SetAsideTest, ADatabaseAndItsSideFilesGoUnderOneFreeName) {
    const fs::path database = DataFolder() / "stores.db";
    Write("stores.db.damaged-1800000000000-wal", "kept before");
    Write("stores.db.damaged-notes", "the player's");
    Write("stores.reserve.damaged-1", "another's");
    for (int copy = 0; copy < 4; ++copy) {
        Write("stores.db", fmt::format("database {}", copy));
        Write("stores.db-wal", fmt::format("log {}", copy));
        SetAside::Move(database, {"", "-wal", "-shm"});
    }
    EXPECT_EQ(Beside(),
              (std::vector<std::string>{"stores.db.damaged-1800000000000-3", "stores.db.damaged-1800000000000-3-wal",
                                        "stores.db.damaged-1800000000000-4", "stores.db.damaged-1800000000000-4-wal",
                                        "stores.db.damaged-1800000000000-5", "stores.db.damaged-1800000000000-5-wal",
                                        "stores.db.damaged-notes", "stores.reserve.damaged-1"}));
    EXPECT_EQ(Read("stores.db.damaged-1800000000000-5"), "database 3");
    EXPECT_EQ(Read("stores.db.damaged-1800000000000-5-wal"), "log 3");
}

} // namespace
} // namespace Korvalen::Engine
