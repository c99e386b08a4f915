#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "support/ClockTurns.h"
#include "ui/events/token/TokenEventHomeButton.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace Korvalen::Brisklane {

namespace {

class TokenEventButton : public ToolkitFixture {
protected:
    TokenEventButton() {
        Engine::Clock::Set(DateTime(2027, 1, 4, 12, 0, 0));
        Show("/Button: {from: UI/Home/Widgets/TokenEventButton, active: true}");
    }

    TokenEventButtonController& Button() const { return Part<TokenEventButtonController>("Button"); }
    std::string Countdown() const { return Part<Engine::Text>("Button/Timer/Label").ShownText(); }
    bool Wobbles(std::string_view path) const { return Part<Engine::Animator>(path).GetBool("Wobble"); }

    static Engine::Sprite* Picture(std::string_view path) { return Engine::Assets::Load<Engine::Sprite>(path); }
    static EventTime InHours(double hours) { return EventTime::Now() + TimeSpan::FromHours(hours); }
};

TEST_F(TokenEventButton, TakesEveryNewEndDateButStartsItsWobbleAndGlowOnlyForANewPicture) {
    LoadLanguage("en");
    Button().SetData(Picture("Icons/Currency/Token"), InHours(2), Color(1, 0, 0, 1), false);
    Frames();
    EXPECT_EQ(Countdown(), "02:00:00");
    EXPECT_EQ(Part<Engine::Image>("Button/Glow").Color(), Color(1, 0, 0, 1));

    // The same picture in the event's next window: the countdown follows it, the glow stays.
    Button().SetData(Picture("Icons/Currency/Token"), InHours(5), Color(0, 0, 1, 1), true);
    Frames();
    EXPECT_EQ(Countdown(), "05:00:00");
    EXPECT_EQ(Part<Engine::Image>("Button/Glow").Color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(IsShown("Button/Card/Ad"));

    RunFor(3.95f);
    EXPECT_FALSE(Wobbles("Button/Card/Face/Picture"));
    RunFor(0.1f);
    EXPECT_TRUE(Wobbles("Button/Card/Face/Picture"));
    EXPECT_FALSE(Wobbles("Button/Timer"));
    RunFor(0.1f);
    EXPECT_TRUE(Wobbles("Button/Timer"));
}

TEST_F(TokenEventButton, HidesItselfWithLessThanASecondLeftAndWritesNothingBeforeTheTexts) {
    Button().SetData(Picture("Icons/Currency/Token"), EventTime::Now() + TimeSpan::FromSeconds(1), std::nullopt, false);
    Frames();
    EXPECT_EQ(Countdown(), "0:00");
    LoadLanguage("en");
    Frames();
    EXPECT_TRUE(IsShown("Button"));
    EXPECT_EQ(Countdown(), "00:01");
    Engine::Clock::Advance(TimeSpan::FromMilliseconds(1));
    Frames();
    EXPECT_FALSE(IsShown("Button"));

    // Hidden, it takes no data until home shows it again.
    Button().SetData(Picture("Icons/Currency/Gold"), InHours(1), std::nullopt, false);
    EXPECT_NE(Part<Engine::Image>("Button/Card/Face/Picture").Sprite(), Picture("Icons/Currency/Gold"));
    Button().SetVisibility(true);
    Button().SetData(Picture("Icons/Currency/Gold"), InHours(1), std::nullopt, false);
    EXPECT_EQ(Part<Engine::Image>("Button/Card/Face/Picture").Sprite(), Picture("Icons/Currency/Gold"));
}

// The event's end on the device's clock, through every move of the clock and zone: the button shows what is left
// until the local clock reads the end, in the zone that the device is in now, and hides itself once a second or less
// is left.
// Reaches: HomeEntryButtons
TEST_F(TokenEventButton, CountsDownToTheEndsReadingThroughEveryMoveOfTheClock) {
    LoadLanguage("en");
    for (const ClockTurn& turn : ClockTurn::All()) {
        SCOPED_TRACE(turn.Name);
        turn.Begin();
        Button().SetVisibility(true);
        Button().SetData(Picture("Icons/Currency/Token"), EventTime::FromLocal(ClockTurn::ReadingEnd()), std::nullopt,
                         false);
        Frames();
        EXPECT_EQ(Countdown(), ClockTurn::Shown(turn.ReadingLeftAtStart));
        turn.Make();
        Frames();
        EXPECT_EQ(IsShown("Button"), turn.ReadingLeft.has_value());
        if (turn.ReadingLeft) EXPECT_EQ(Countdown(), ClockTurn::Shown(turn.ReadingLeft));
    }
}

// An end that is a moment, where the clocks go back: Berlin's show 02:00 to 03:00 twice on 31 October, and the end
// at 01:30 UTC is 02:30 the second time round. Before the change and inside the hour shown twice alike, the button
// counts the real time left to that moment, and stays shown until it comes.
// Reaches: HomeEntryButtons EventTime
TEST_F(TokenEventButton, CountsDownToAMomentInTheHourThatTheClocksShowTwice) {
    LoadLanguage("en");
    const auto utc = [](int hour, int minute) { return DateTime(2027, 10, 31, hour, minute, 0, DateTimeKind::Utc); };
    const EventTime end = EventTime::FromUtc(utc(1, 30));
    const struct {
        const char* Name;
        DateTime Now;
    } cases[] = {
        {"the evening before", utc(0, 0) - TimeSpan::FromHours(3)},
        {"02:20 summer time, the first showing", utc(0, 20)},
        {"02:50 summer time", utc(0, 50)},
        {"02:10 winter time, inside the hour shown again", utc(1, 10)},
        {"02:29 winter time", utc(1, 29)},
    };
    Engine::Clock::SetZone(std::string_view("Europe/Berlin"));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Engine::Clock::Set(each.Now);
        Button().SetVisibility(true);
        Button().SetData(Picture("Icons/Currency/Token"), end, std::nullopt, false);
        Frames();
        EXPECT_TRUE(IsShown("Button"));
        EXPECT_EQ(Countdown(), ClockTurn::Shown(utc(1, 30) - each.Now));
    }
    Engine::Clock::SetZone(TimeSpan());
}

} // namespace

} // namespace Korvalen::Brisklane
