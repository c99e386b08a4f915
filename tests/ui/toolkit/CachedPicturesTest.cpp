#include "data/common/CachedSprite.h"
#include "data/common/WebImageHelper.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/events/TokenEventConfig.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/rewards/RouletteProgression.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/util/io/CryptoUtils.h"
#include "support/HostilePictures.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace Korvalen::Brisklane {

namespace {

/// Pictures that an event's document names, served by a stand-in for the network that counts what is asked of it.
class CachedPictures : public ToolkitFixture {
protected:
    CachedPictures() {
        WebImageHelper::SetLocalSource([this](std::string_view url) -> std::optional<Engine::Bytes> {
            ++Requests;
            const auto served = Served.find(std::string(url));
            return served != Served.end() ? std::optional(served->second) : std::nullopt;
        });
    }
    ~CachedPictures() override { WebImageHelper::SetLocalSource(nullptr); }

    std::string Folder() const { return DataFolder().string() + "/"; }
    std::string FileOf(std::string_view url) const { return Folder() + CryptoUtils::Sha1(std::string(url)); }

    std::map<std::string, Engine::Bytes> Served;
    int Requests = 0;
};

TEST_F(CachedPictures, ACachedPictureIsReadAwayFromTheFrameAndMadeAgainAfterItsTextureGoes) {
    Engine::Bitmap(3, 2).SavePng(FileOf("good"));
    CachedSprite good("good", Folder(), nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return good.Ready(); }));
    EXPECT_EQ(Need(good.Sprite()).Size(), Vector2(3, 2));
    // The file was there: nothing was downloaded while it was being read.
    EXPECT_EQ(Requests, 0);

    good.TryUnload();
    ASSERT_TRUE(RunUntil([&] { return good.Sprite() != nullptr; }));
    EXPECT_EQ(good.Sprite()->Size(), Vector2(3, 2));
}

TEST_F(CachedPictures, APictureThatDoesNotDecodeWithinItsPlaceCountsAsNotDownloaded) {
    std::vector<std::string> warnings;
    const int listener = Engine::Log::AddListener([&warnings](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Warning) warnings.push_back(entry.Message);
    });
    for (auto& [name, bytes] : HostilePictures()) {
        const std::string url = "https://content.brisklane.example/" + std::string(name);
        Served[url] = bytes;
        CachedSprite picture(url, Folder(), nullptr, true);
        RunFor(0.5f);
        EXPECT_FALSE(picture.Ready()) << name;
        EXPECT_EQ(picture.Sprite(), nullptr) << name;
        // Deleted, so that a picture mended on the server comes at the next try.
        EXPECT_FALSE(Engine::Files::Exists(FileOf(url))) << name;
        ASSERT_FALSE(warnings.empty()) << name;
        EXPECT_THAT(warnings.back(), testing::HasSubstr(url + " is refused")) << name;
    }
    Engine::Log::RemoveListener(listener);
    EXPECT_EQ(warnings.size(), HostilePictures().size());

    // One left in the cache by an earlier version is refused as well, and then fetched again.
    Engine::Files::WriteBytes(FileOf("large"), BlackPng(16000, 16000));
    Served["large"] = OneColourWebP(40, 20, {255, 255, 255, 255});
    Requests = 0;
    CachedSprite mended("large", Folder(), nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return mended.Ready(); }));
    EXPECT_EQ(Requests, 1);
    EXPECT_EQ(Need(mended.Sprite()).Size(), Vector2(40, 20));
}

TEST_F(CachedPictures, AnSvgPictureIsDrawnOnlyWhenItIsTheGamesOwn) {
    // What drawing an SVG document costs, its size does not bound. One that the game's own files do not answer came
    // from a server, and is refused; the same document that they serve shows.
    const Engine::Bytes document = SizedSvg(R"(width="30" height="20")");
    Engine::Files::WriteBytes(FileOf("sent"), document);
    CachedSprite sent("sent", Folder(), nullptr, false);
    RunFor(0.5f);
    EXPECT_FALSE(sent.Ready());
    EXPECT_FALSE(Engine::Files::Exists(FileOf("sent")));

    Served["own"] = document;
    CachedSprite own("own", Folder(), nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return own.Ready(); }));
    EXPECT_EQ(Need(own.Sprite()).Size(), Vector2(30, 20));
}

// Each event that waits for a downloaded picture before home offers it: a portrait that comes to nothing (no answer, a
// web page, an empty file, pixels that do not decode) held the lava's rungs, the wheel's bar, extraction's track, the
// calendar's gifts and the token event's deals and rungs back for as long as the game ran. Once its download has come
// to nothing each goes on without it, and the failure is told once.
TEST_F(CachedPictures, AnEventWaitsNoLongerForAPictureWhoseDownloadCameToNothing) {
    Engine::Bitmap(3, 2).SavePng(FileOf("good"));
    Served["page"] = Engine::ToBytes("<!DOCTYPE html><html><body>Not found</body></html>");
    Served["empty"] = Engine::Bytes();
    Served["broken"] = Engine::ToBytes("\x89PNG\r\n\x1a\n broken");
    std::vector<std::string> warnings;
    const int listener = Engine::Log::AddListener([&warnings](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Warning) warnings.push_back(entry.Message);
    });
    for (const char* url : {"page", "empty", "broken", "http://127.0.0.1:9/never.png"}) {
        SCOPED_TRACE(url);
        warnings.clear();
        const auto picture = std::make_shared<CachedSprite>(url, Folder(), nullptr, true);
        const auto good = std::make_shared<CachedSprite>("good", Folder(), nullptr, true);
        const auto character = [&]<class Kind>(std::type_identity<Kind>, auto... more) {
            auto reward = std::make_shared<Kind>("orrin", 1, RewardType::Character, more...);
            reward->CachedSprite = picture;
            return reward;
        };

        FloorIsLavaConfig lava;
        lava.FloorIsLavaMilestones.push_back(std::make_shared<FloorIsLavaMilestone>());
        lava.FloorIsLavaMilestones.back()->SecondReward = character(std::type_identity<FloorIsLavaReward>(), true);
        RouletteProgressionConfiguration wheel;
        wheel.Sections.push_back(std::make_shared<RouletteProgressionSection>(
            1, RouletteProgressionSectionType::Final,
            character(std::type_identity<RouletteProgressionReward>(), RouletteProgressionRewardState::Locked),
            nullptr));
        ExtractionModeLiveOpsConfig extraction;
        extraction.Rewards.push_back({.CharacterReward = character(std::type_identity<ExtractionModeReward>())});
        SevenDaysSignInConfig calendar;
        calendar.HeaderCreative = calendar.BackgroundImage = good;
        calendar.Rewards.push_back(character(std::type_identity<Reward>()));
        TokenEventConfig tokens;
        tokens.Deals.emplace().push_back(std::make_shared<TokenDeal>());
        tokens.Deals->back()->Icon = picture;
        tokens.Rungs.push_back(std::make_shared<TokenRung>());
        tokens.Rungs.back()->Icon = picture;
        const auto waiting = [&] {
            return std::vector<bool>{
                !lava.CreativesReady(),     !wheel.SectionCreativesReady(), !extraction.RewardsCreativesReady(),
                !calendar.CreativesReady(), !tokens.DealsCreativesReady(),  !tokens.RungCreativesReady()};
        };
        ASSERT_TRUE(RunUntil([&] { return good->Ready(); }));
        if (!picture->Failed()) EXPECT_EQ(waiting(), std::vector<bool>(6, true)) << "they wait while it may come";

        ASSERT_TRUE(RunUntil([&] { return picture->Failed(); }));
        EXPECT_EQ(waiting(), std::vector<bool>(6, false)) << "lava, wheel, extraction, calendar, deals, rungs";
        EXPECT_EQ(picture->Sprite(), nullptr);
        RunFor(0.2f);
        EXPECT_EQ(std::ranges::count_if(
                      warnings, [&](const std::string& warning) { return warning.find(url) != std::string::npos; }),
                  1);
    }
    Engine::Log::RemoveListener(listener);
}

} // namespace

} // namespace Korvalen::Brisklane
