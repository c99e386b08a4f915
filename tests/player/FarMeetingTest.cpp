#include "player/FarMeeting.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/core/time/SavedClock.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// An event whose place is two keys, one of them a claimed position with its second copy, absent before the far
/// clock met its new entry.
class FarMeetingTest : public BackendTest {
protected:
    FarMeetingTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        Clock::UtcNow();
        Preferences().Set("CascadeOfferHash", std::string("before"));
    }

    /// The process ends, and the next launch is handed what the save kept of the clock.
    static void Relaunch() {
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
    }

    /// The far clock meets a new entry: the place is kept, then taken over.
    void MeetFar(int balance) {
        Meeting.BeforeNewEntry(Keys, balance);
        Preferences().Set("CascadeOfferHash", std::string("far"));
        Enterprise::SavedDataDamage::WriteClaimedPosition(Preferences(), "CascadeOfferLastClaimedOfferIndex", 0);
    }

    static Enterprise::IPreferences& Preferences() { return UserPrefs::Preferences(); }
    std::string Met() { return Preferences().GetStringOrNull("CascadeOfferHash").value_or("none"); }

    static constexpr std::string_view Keys[] = {"CascadeOfferHash", "CascadeOfferLastClaimedOfferIndex"};
    FarMeeting Meeting{Preferences(), "CascadeOffer"};
};

TEST_F(FarMeetingTest, AMeetingOfAFarClockPutRightGivesThePlaceBackWholeOnce) {
    for (const int steps : {1, 60}) {
        for (int step = 0; step < steps; ++step) {
            Clock::Shift(TimeSpan::FromDays(420.0 / steps));
            Clock::UtcNow();
            Clock::Advance(TimeSpan::FromMinutes(1));
            // Only the first meeting of the lead is kept: the later ones are the far clock's too.
            MeetFar(steps == 1 ? 40 : 40 + step);
        }
        Relaunch();
        EXPECT_FALSE(Meeting.UndoIfPutRight(Keys)) << "the lead is still open";
        EXPECT_EQ(Met(), "far");

        Clock::Shift(-TimeSpan::FromDays(420));
        Relaunch();
        ASSERT_TRUE(Meeting.UndoIfPutRight(Keys)) << steps;
        EXPECT_EQ(Met(), "before");
        EXPECT_FALSE(Preferences().HasKey("CascadeOfferLastClaimedOfferIndex")) << "absent before the lead";
        EXPECT_FALSE(Preferences().HasKey("StoredKeys.Copy.CascadeOfferLastClaimedOfferIndex")) << "its copy too";
        EXPECT_EQ(Meeting.TakeGivenBack(), 40);
        EXPECT_EQ(Meeting.TakeGivenBack(), std::nullopt) << "given back once";
        EXPECT_FALSE(Meeting.UndoIfPutRight(Keys)) << "undone once";
        // The next lead begins beyond the return's stamps.
        Clock::Advance(TimeSpan::FromDays(500));
        Clock::UtcNow();
        Relaunch();
    }
}

TEST_F(FarMeetingTest, AFarClockThatStaysKeepsWhatItMetAndNothingIsKeptOutsideALead) {
    Meeting.BeforeNewEntry(Keys, 40);
    Preferences().Set("CascadeOfferHash", std::string("met"));
    Relaunch();
    EXPECT_FALSE(Meeting.UndoIfPutRight(Keys));
    EXPECT_EQ(Met(), "met") << "a meeting made outside a lead stands";

    Clock::Shift(TimeSpan::FromDays(420));
    Relaunch();
    MeetFar(40);
    // The game's time goes on past the lead for as long again: the clock was right all along.
    Clock::Advance(TimeSpan::FromDays(401));
    Clock::UtcNow();
    Relaunch();
    ASSERT_FALSE(Engine::SavedClock::LastFarJump());
    EXPECT_FALSE(Meeting.UndoIfPutRight(Keys));
    EXPECT_EQ(Met(), "far");
    EXPECT_FALSE(Preferences().HasKey("FarMeeting.CascadeOffer")) << "the copy is forgotten";
    EXPECT_EQ(Meeting.TakeGivenBack(), std::nullopt);
}

TEST_F(FarMeetingTest, ADamagedCopyIsForgottenAndGivesNothingBack) {
    Clock::Shift(TimeSpan::FromDays(420));
    Relaunch();
    MeetFar(40);
    Preferences().Set("FarMeeting.CascadeOffer", std::string("plenty"));
    Clock::Shift(-TimeSpan::FromDays(420));
    Relaunch();
    EXPECT_FALSE(Meeting.UndoIfPutRight(Keys));
    EXPECT_EQ(Met(), "far");
    EXPECT_FALSE(Preferences().HasKey("FarMeeting.CascadeOffer:CascadeOfferHash"));
    EXPECT_EQ(Meeting.TakeGivenBack(), std::nullopt);
}

} // namespace
} // namespace Korvalen::Brisklane
