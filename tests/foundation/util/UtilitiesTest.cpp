/*
 * Tests small, mostly independent helpers, from digests and text splitting to timers and object
 * pools, chiefly at their edges: empty input, exact limits, and the point where a value is refused
 * or held at its bound. Each test sets up what it needs and shares no results with the others.
 * They run on the engine's fixture because some of the helpers depend on its clock or on live
 * scene objects.
 */
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/Assert.h"
#include "foundation/util/StaticRandom.h"
#include "foundation/util/StringUtils.h"
#include "foundation/util/VersionUtils.h"
#include "foundation/util/collections/EngineObjectsPool.h"
#include "foundation/util/collections/NonReallocatingList.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/io/Gzip.h"
#include "foundation/util/timers/CountdownTimer.h"
#include "foundation/util/timers/SimpleTimer.h"
#include "foundation/util/timers/TimeUtils.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, DigestsAreTheStandardOnes) {
    struct Case {
        std::string Text, Sha1, Sha256;
    };
    // The 56-byte text is there for its padding: with one marker byte and eight length bytes it
    // comes to 65, so the padding spills into a second block of 64 bytes. The million letters run
    // through many blocks.
    const std::vector<Case> cases{
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Longer than one block of the digest.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& each : cases) {
        // A view of the same bytes without a copy, so that the text and byte overloads must agree
        // on each case, the empty one included.
        const auto bytes = std::span(reinterpret_cast<const uint8_t*>(each.Text.data()), each.Text.size());
        EXPECT_EQ(CryptoUtils::Sha1(each.Text), each.Sha1) << each.Text.size();
        EXPECT_EQ(CryptoUtils::Sha1(bytes), each.Sha1) << each.Text.size();
        EXPECT_EQ(CryptoUtils::ComputeSha256(each.Text), each.Sha256) << each.Text.size();
        EXPECT_EQ(CryptoUtils::ComputeSha256(bytes), each.Sha256) << each.Text.size();
    }
}

TEST_F(UtilitiesTest, GzipRoundTripsAndRefusesBadOrHugeData) {
    const Engine::Bytes plain(100'000, 'x');
    const Engine::Bytes packed = Gzip::CompressBytes(plain);
    // The second argument is the largest size allowed for the result, and a result of exactly that
    // size passes. Beyond it the call throws instead of returning a shortened result.
    EXPECT_EQ(Gzip::DecompressBytes(packed, plain.size()), plain);
    EXPECT_THROW(Gzip::DecompressBytes(packed, 50'000), Engine::TooLargeError);
    // Gzip data ends with a four-byte length. Without it the packed content is still complete, yet
    // the data is refused as cut short.
    EXPECT_THROW(Gzip::DecompressBytes(std::span(packed).first(packed.size() - 4), SIZE_MAX), Engine::FormatError);
    EXPECT_THROW(Gzip::DecompressBytes(plain, SIZE_MAX), Engine::FormatError);
}

TEST_F(UtilitiesTest, SplitRespectsQuotesAndNestedBrackets) {
    // The third argument trims the parts and the fourth drops empty ones. Here only trimming is
    // on, so the blank after the last comma stays as an empty part.
    EXPECT_THAT(StringUtils::Split("a, b ,", ",", true), ElementsAre("a", "b", ""));
    EXPECT_THAT(StringUtils::Split("a,b,,c", ",", false, true), ElementsAre("a", "b", "c"));
    EXPECT_THAT(StringUtils::Split("x,(a,(b,c)),y", ",", false, false, "()"), ElementsAre("x", "(a,(b,c))", "y"));
    // The quotes stay in the parts, and a quote that is never closed runs to the end of the text,
    // commas included.
    EXPECT_THAT(StringUtils::CommaDelimitedListToStringList(R"(a,"b,c","d,e)"),
                ElementsAre("a", R"("b,c")", R"("d,e)"));
    // Brackets are given as a pair, so a lone one is refused even though the text contains none.
    EXPECT_THROW(StringUtils::Split("a", ",", false, false, "("), Engine::ArgumentError);
}

TEST_F(UtilitiesTest, AssertsFormatOnlyWhenTheyFail) {
    // The message is not a valid format, so this passes only if a condition that holds leaves it
    // unformatted.
    EXPECT_NO_THROW(Assert::State(true, "{broken"));
    // A placeholder without an argument, here {1}, comes out empty instead of causing an error of
    // its own.
    EXPECT_THAT([] { Assert::IsTrue(false, "got {0}{1}!", 5); }, ThrowsMessage<Engine::ArgumentError>("got 5!"));
    EXPECT_THAT([] { Assert::HasText("  ", "id"); },
                ThrowsMessage<ArgumentNullError>(HasSubstr("'id' must not be null or")));

    const auto object = Engine::SceneObject::Create("Gone");
    // The reference itself is still set, but its object is destroyed; NotNull tells the two cases
    // apart in its message.
    Engine::DestroyNow(object);
    EXPECT_THAT([&] { Assert::NotNull(object, "it"); },
                ThrowsMessage<ArgumentNullError>("Engine object 'it' must not be destroyed"));
}

TEST_F(UtilitiesTest, AListOutgrowsItsCapacityOnlyInRelease) {
    NonReallocatingList<int> original(2);
    original.Add(1);
    // The copy takes over the room for two items along with the one item, so the insertion below
    // fits.
    NonReallocatingList<int> list = original;
    list.Insert(0, 2);
    // Access is checked against the number of items: with two of them, 0 and 1 are valid.
    EXPECT_THROW(list[2], Engine::OutOfRangeError);

    if (BuildConfig::IsProdOrDevel) {
        // The refused item must leave the list as it was. In the other builds the list grows
        // instead.
        EXPECT_THROW(list.Add(3), ReallocateException);
        EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(2, 1));
    } else {
        EXPECT_NO_THROW(list.Add(3));
    }
}

TEST_F(UtilitiesTest, NowHoldsStillWithinAFrame) {
    Engine::Clock::Set(DateTime(2031, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    Engine::Clock::SetZone(TimeSpan::FromHours(2));
    const DateTime first = TimeUtils::UtcNow();
    Engine::Clock::Advance(TimeSpan::FromSeconds(5));
    // The time is read once per frame and kept, so the five seconds do not show until the frame
    // number is reset.
    EXPECT_EQ(TimeUtils::UtcNow(), first);

    TimeUtils::ResetEngineFrameNumber();
    const DateTime local = TimeUtils::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Midnight UTC plus five seconds is 02:00:05 in a zone two hours ahead.
    EXPECT_EQ(local.Hour(), 2);
    EXPECT_EQ(local.ToUniversalTime(), first.AddSeconds(5));
    // The sum stops at the largest or smallest span instead of overflowing.
    EXPECT_EQ(TimeSpanExtension::AddSafely(TimeSpan::MaxValue(), TimeSpan::FromTicks(1)), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpanExtension::AddSafely(TimeSpan::MinValue(), TimeSpan::FromTicks(-1)), TimeSpan::MinValue());
}

TEST_F(UtilitiesTest, VersionsCompareByNumber) {
    // Parts are compared as numbers, so 10 beats 9, where a comparison of text would put "2.10"
    // first. Absent parts count as zero: "2.10" is 2.10.0.0.
    EXPECT_GT(VersionUtils::ParseMissingToZero("2.10"), VersionUtils::ParseMissingToZero("2.9.7.1"));
    // A version needs two to four parts, each a number that is not negative.
    for (const char* text : {"", "2", "1.x", "1.-2", "1.2.3.4.5"})
        EXPECT_THROW(VersionUtils::ParseMissingToZero(text), Engine::FormatError) << text;
}

TEST_F(UtilitiesTest, RandomHelpersAvoidWhatTheyAreToldTo) {
    int last = 0;
    // The upper bound is exclusive, leaving only 0 and 1. Each draw avoids the last value and
    // stores its own there, so the results must alternate 1, 0, 1, and so on.
    for (int draw = 1; draw <= 300; ++draw) ASSERT_EQ(StaticRandom::NextUnique(last, 0, 2), draw % 2);
    last = 3;
    // With 3 as the only candidate a repeat is allowed, as nothing else could be returned.
    EXPECT_EQ(StaticRandom::NextUnique(last, 3, 4), 3);

    const int taken[] = {0, 1, 3};
    EXPECT_EQ(Randomizer::GetRandomNumberExcept(0, 4, taken), 2);
    // Both candidates, 0 and 1, are taken, so the call throws.
    EXPECT_THROW(Randomizer::GetRandomNumberExcept(0, 2, taken), Engine::ArgumentError);
}

TEST_F(UtilitiesTest, ALoopingTimerWaitsForItsDelayAndCarriesItsOvershoot) {
    std::vector<float> reports;
    int loops = 0;
    SimpleTimer timer;
    // No callback is set yet, and the timer refuses to start.
    EXPECT_THROW(timer.Start(1), Engine::ArgumentError);
    timer.OnUpdate = [&](float progress) { reports.push_back(progress); };
    timer.OnLoopComplete.Add(nullptr, [&] { ++loops; });

    timer.Start(1, 0.6f, true);
    for (int frame = 0; frame < 7; ++frame) timer.Update(0.5f);
    // The 0.6 s delay takes up part of the seven updates, leaving five reports. After the first
    // full round the next report is 0.5 and not 0: the new round goes on from the old one without
    // losing an update.
    EXPECT_THAT(reports, ElementsAre(0, 0.5f, 1, 0.5f, 1));
    EXPECT_EQ(loops, 2);
}

TEST_F(UtilitiesTest, ACountdownFiresOnceAndNotWhilePaused) {
    int fired = 0;
    CountdownTimer timer([&] { ++fired; });
    timer.Start(2);
    timer.Pause();
    // Longer than the whole countdown, but time does not count during a pause.
    timer.OnUpdate(5);
    EXPECT_EQ(fired, 0);
    timer.Resume();
    timer.OnUpdate(2);
    // The countdown is already over, so more time must not fire it again.
    timer.OnUpdate(2);
    EXPECT_EQ(fired, 1);
}

struct Screen : ActiveComponent {};
struct ShopScreen : Screen {};

TEST_F(UtilitiesTest, ADestroyedComponentLeavesItsSuccessorRegistered) {
    const auto first = Engine::SceneObject::Create("First")->AddComponent<ShopScreen>();
    const auto second = Engine::SceneObject::Create("Second")->AddComponent<ShopScreen>();
    // Components are registered under their exact class: a ShopScreen is not found as a Screen.
    EXPECT_FALSE(ActiveComponentFactory::GetActiveComponent<Screen>());

    // The second component has taken over the entry of their class. The first must not clear it
    // when it goes, or the live one could no longer be found.
    Engine::DestroyNow(first);
    EXPECT_TRUE(ActiveComponentFactory::GetActiveComponent<ShopScreen>() == second);
    Engine::DestroyNow(second);
    EXPECT_FALSE(ActiveComponentFactory::GetActiveComponent<ShopScreen>());
}

TEST_F(UtilitiesTest, ALazyPoolResetsWhatItHandsOut) {
    std::vector<std::string> resets;
    EngineObjectsPool<Engine::SceneObject> pool(
        Engine::SceneObject::Create("Spark"), EngineObjectsPoolResetStrategy::LAZY, 1,
        [&](Engine::SceneObject& spark, bool isNew) { resets.push_back(spark.Name + (isNew ? " new" : "")); });
    pool.GetObject();
    // The one object made in advance is still out, so the pool has to create "Spark (1)".
    // Returning it adds no entry to the resets, as a lazy pool resets an object when it is next
    // handed out.
    pool.ReturnObject(pool.GetObject());
    pool.GetObject();
    EXPECT_THAT(resets, ElementsAre("Spark (0)", "Spark (1) new", "Spark (1)"));
}

} // namespace
} // namespace Korvalen
