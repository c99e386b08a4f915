#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/events/EventTime.h"
#include "desktop/plugins/RelativeDates.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/SavedClock.h"
#include "engine/core/time/TimeZone.h"
#include "events/digging/DiggingEventManager.h"
#include "events/token/TokenEventManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"
#include "support/BundledSchedule.h"
#include "support/EventManagers.h"
#include "support/EventPlayer.h"
#include "support/WiredPlayer.h"
#include "support/ZoneMoves.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// The days of the bundled 28-day cycle, from its first, on which an entry of a list runs.
struct Slot {
    std::string Name;
    int FirstDay = 0;
    int EndDay = 0;
};

/// Every slot of a cycle on the local clock, from the bundled schedule itself.
std::vector<Slot> Slots() {
    const DateTime reference(2031, 1, 29, 12, 0, 0, DateTimeKind::Utc);
    const auto document = Json::Deserialize<Config::GameBackendConfiguration>(Bundled(reference));
    const DateTime cycle = CycleStart(reference);
    std::vector<Slot> slots;
    for (const LocalClockList& list : Lists) {
        for (const auto& [start, end] : list.Windows(document)) {
            const DateTime from = EventTime::OnLocalClock(start).Time().WithKind(DateTimeKind::Unspecified);
            const DateTime to = EventTime::OnLocalClock(end).Time().WithKind(DateTimeKind::Unspecified);
            const auto day = [&](DateTime at) {
                return static_cast<int>((at - cycle).Ticks() / TimeSpan::TicksPerDay);
            };
            if (day(from) < 0 || day(from) >= 28) continue;
            slots.push_back({fmt::format("{}_days_{}_to_{}", list.Key, day(from), day(to)), day(from), day(to)});
        }
    }
    return slots;
}

/// A trip: the player meets the slot's event at `Meet` on the clock of `From`, then launches `Later` after it in `To`.
/// The control meets it at the same moment in `Control`, and stays there.
struct Trip {
    std::string Name;
    std::string From;
    std::string To;
    std::string Control;
    /// The moment met, on the clock of `From`, from the slot's first day.
    std::function<DateTime(const Slot&, DateTime cycle)> Meet;
    TimeSpan Later;
    /// The cycle that the trip is played in: one, on the clock of `From`, that the slot's event runs in at its moment.
    DateTime Cycle;
    /// The player set the device's clock 420 days ahead, in steps of 7 days, and put it right eight days before the
    /// event is met; the control left it alone.
    bool IsLedFar = false;
    /// How many turns the far lead took: 60 of 7 days, or one of 420.
    int FarSteps = 60;
    /// The player turned the device's clock back by this after meeting the event, and put it right only after the
    /// relaunch: the game's time stands still meanwhile, as the control's goes on alone.
    TimeSpan TurnedBack;
    /// The move is made with the game running, which is looked at where it stands, with no relaunch; the control
    /// relaunches.
    bool IsRunning = false;
    /// Once the event is met and played, the player set the device's clock 420 days ahead (in `FarSteps` turns, a
    /// launch meeting what runs at each) and launched there, then put it right before the relaunch: what the far
    /// clock met goes, and the event met stands as the control's does.
    bool IsLedFarAfterMeeting = false;
};

void PrintTo(const Slot& slot, std::ostream* out) {
    *out << slot.Name;
}

void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.Name;
}

/// What the player is shown: the event running, its tokens, its ladder and its end.
struct Seen {
    std::string Event;
    int Tokens = 0;
    int Ladder = 0;
    DateTime End;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.Event << ", " << seen.Tokens << " tokens, rung " << seen.Ladder << ", ends " << seen.End.ToString("s");
}

class EventsAcrossClocksTest : public BackendTest, public testing::WithParamInterface<std::tuple<Slot, Trip>> {
protected:
    EventsAcrossClocksTest() {
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        SetUpEventPlayer(Player, Characters, Transports, Tutorials, Persistence());
    }

    /// A launch at the device's clock of now, which is handed the bundled schedule of now.
    void Launch() {
        Digging.reset();
        Token.reset();
        // A launch starts with no document: the one that the last launch was handed is gone with it.
        Deliver("{}");
        // The process ends, and what the save kept of the clock is all that the next launch hands it: nothing before
        // the game has read the time.
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        if (latest.Ticks() != 0) Engine::SavedClock::Restore(latest, jump, back);
        LaunchEvent(Token, Wiring(), Backend, Transports, Vaults);
        LaunchEvent(Digging, Wiring(), Doubler, Global);
        Deliver(Bundled(Clock::UtcNow()));
        // The digging event is shown once its pictures are in.
        int frames = 0;
        RunUntil([&] { return !Digging->DiggingEventConfig() || Digging->Enabled() || ++frames > 100; });
        if (Digging->Enabled()) Digging->SetCurrentTilesDataFromSavePrefs();
    }

    Seen Look() {
        Seen seen{.Tokens = Player.Currencies.CurrencyState()->GetBalance("token")};
        if (Digging->Enabled()) {
            const auto& event = *Digging->DiggingEventConfig();
            seen.Event = "digging " + event.Id + " of " + event.ScheduledStart().Time().ToString("s");
            seen.Ladder = static_cast<int>(std::ranges::count_if(Digging->GetCurrentLevelData()->Tiles,
                                                                 [](const auto& tile) { return tile->IsBroken(); }));
            seen.End = event.EndTime.Time().ToUniversalTime();
        } else if (Token->Enabled()) {
            const auto& event = *Token->Configuration();
            seen.Event = "token " + event.Id + " of " + event.ScheduledStart.Time().ToString("s");
            seen.Ladder = Token->CurrentRungIndex();
            seen.End = event.EndTime.Time().ToUniversalTime();
        } else {
            seen.Event = "none";
        }
        return seen;
    }

    /// The player meets what runs at `meet` in `from`, plays it (37 tokens, a rung or 7 tiles), and launches `later`
    /// after it in `to`: what it is shown then, and at `after`.
    std::pair<Seen, Seen> Play(const std::string& from, DateTime meet, const std::string& to, TimeSpan later,
                               std::optional<DateTime> after, bool isLedFar = false, int farSteps = 60,
                               TimeSpan turnedBack = {}, bool isRunning = false, bool isLedFarAfterMeeting = false) {
        UserPrefs::Preferences().Clear();
        Player.Currencies.TakeBackAtEnd("token", "reset", "reset");
        Persistence().UserEntity()->LastActiveTokenId.reset();
        Clock::SetZone(std::string_view(from));
        const TimeSpan beforeMeeting = isLedFar ? TimeSpan::FromDays(8) : TimeSpan();
        Clock::Set(meet - beforeMeeting);
        if (isLedFar) {
            Launch();
            for (int step = 0; step < farSteps; ++step) {
                Clock::Shift(TimeSpan::FromDays(420.0 / farSteps));
                Clock::UtcNow();
                Clock::Advance(TimeSpan::FromMinutes(1));
                Clock::UtcNow();
            }
            Clock::Shift(-TimeSpan::FromDays(420));
            Launch();
            EXPECT_LT(Clock::UtcNow(), meet) << "the lead is put right";
            Clock::Advance(meet - Clock::UtcNow());
        }
        Launch();
        Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 37);
        if (Digging->Enabled()) {
            auto& tiles = Digging->GetCurrentLevelData()->Tiles;
            for (size_t tile = 0; tile < 7 && tile < tiles.size(); ++tile) tiles[tile]->DestroyBlock();
            Digging->SaveUserState();
        } else if (Token->Enabled()) {
            Token->SetCurrentRungIndex(1);
        }
        Met = Look();
        if (isLedFarAfterMeeting) LeadFarAndPutRight(farSteps);

        Clock::SetZone(std::string_view(to));
        Clock::Shift(-turnedBack);
        Clock::Advance(later);
        if (isRunning)
            Frames(3);
        else
            Launch();
        const Seen relaunched = Look();
        if (relaunched.Event == Met.Event) EXPECT_EQ(relaunched.End, Met.End) << "the end shown once, in " << to;
        Clock::Shift(turnedBack);
        if (!after) return {relaunched, {}};
        Clock::Advance(*after - Clock::UtcNow());
        Launch();
        const Seen next = Look();
        // Shown once, the next event keeps what it showed at the launch after.
        Clock::Advance(TimeSpan::FromMinutes(5));
        Launch();
        EXPECT_EQ(Look(), next) << "five minutes later, in " << to;
        return {relaunched, next};
    }

    /// The device's clock set 420 days ahead in `steps` turns, the schedule of each moment delivered to the game
    /// running there, a launch at the far end, and the clock put right for the next launch to meet.
    void LeadFarAndPutRight(int steps) {
        const DateTime before = Clock::UtcNow();
        for (int step = 0; step < steps; ++step) {
            Clock::Shift(TimeSpan::FromDays(420.0 / steps));
            Deliver(Bundled(Clock::UtcNow()));
            Frames(2);
            Clock::Advance(TimeSpan::FromMinutes(1));
        }
        Launch();
        EXPECT_NE(Look().Event, Met.Event) << "the far clock meets another event";
        Clock::Shift(-TimeSpan::FromDays(420));
        Launch();
        EXPECT_LT(Clock::UtcNow(), before + TimeSpan::FromDays(1)) << "the lead is put right";
    }

    Seen Met;
    EventWiring Wiring() { return {Configuration(), Persistence(), Player, Characters, Tutorials, Defaults}; }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    GlobalDiggingEventConfig& Global =
        Engine::Assets::Require<GlobalDiggingEventConfig>("Data/GlobalDiggingEventConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TransportMetaCollectionManager Transports;
    TutorialManager Tutorials;
    VaultManager Vaults;
    BrskBackendHelper Backend;
    DoublerRouletteEventManager Doubler;
    std::optional<TokenEventManager> Token;
    std::optional<DiggingEventManager> Digging;
};

TEST_P(EventsAcrossClocksTest, TheEventMetItsTokensItsLadderAndItsEndAreTheControls) {
    const auto& [slot, trip] = GetParam();
    const DateTime cycle = trip.Cycle == DateTime() ? DateTime(2031, 1, 28) : trip.Cycle;
    // The moment met, as the clock of the trip's start reads it, or a moment of UTC where that clock shows it twice.
    Clock::SetZone(std::string_view(trip.From));
    const DateTime at = trip.Meet(slot, CycleStart(cycle));
    const DateTime meet = at.Kind() == DateTimeKind::Utc ? at : at.WithKind(DateTimeKind::Local).ToUniversalTime();

    const auto [control, _] = Play(trip.Control, meet, trip.Control, trip.Later, std::nullopt);
    const Seen controlMet = Met;
    ASSERT_NE(controlMet.Event, "none") << "the slot's event runs when it is met";
    // Past the control's end and the end of the slot's days, where the next slot's event has opened for it.
    Clock::SetZone(std::string_view(trip.Control));
    const DateTime slotEnd =
        (CycleStart(cycle) + TimeSpan::FromDays(slot.EndDay)).WithKind(DateTimeKind::Local).ToUniversalTime();
    const DateTime after = std::max(controlMet.End, slotEnd) + TimeSpan::FromMinutes(1);
    const auto [controlThen, controlAfter] = Play(trip.Control, meet, trip.Control, trip.Later, after);

    const auto [travelled, travelledAfter] =
        Play(trip.From, meet, trip.To, trip.Later, after, trip.IsLedFar, trip.FarSteps, trip.TurnedBack, trip.IsRunning,
             trip.IsLedFarAfterMeeting);
    EXPECT_EQ(Met, controlMet) << "met as the control met it";
    // The event met keeps the end that it was shown with, and the next one runs on from there at its own length, as
    // the control's: no zone that the device moves to brings either end sooner or later.
    EXPECT_EQ(travelled, controlThen) << "at the relaunch";
    EXPECT_EQ(travelledAfter, controlAfter) << "once the event met is over";
    EXPECT_NE(controlAfter.Event, controlMet.Event) << "the control's event is over by then";
}

/// A change of the clocks of `zone` between two noons of UTC, at the moment `At`, which leaves `offset` standing after
/// it.
struct Change {
    DateTime Before;
    DateTime After;
    DateTime At;
    TimeSpan Offset;
};

std::vector<Change> ChangesOf(const char* zone) {
    std::vector<Change> changes;
    const DateTime first(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    std::optional<TimeSpan> last;
    for (DateTime day = first; day.Year() < 2060; day = day + TimeSpan::FromDays(1)) {
        const TimeSpan offset = *Engine::UtcOffsetOf(zone, day);
        if (last && offset != *last) {
            // To the minute at which it came.
            DateTime from = day - TimeSpan::FromDays(1);
            DateTime to = day;
            while (to - from > TimeSpan::FromMinutes(1)) {
                const DateTime middle = from + TimeSpan::FromTicks((to - from).Ticks() / 2);
                (*Engine::UtcOffsetOf(zone, middle) == *last ? from : to) = middle;
            }
            changes.push_back({day - TimeSpan::FromDays(1), day, to, offset});
        }
        last = offset;
    }
    return changes;
}

std::string FixedZone(TimeSpan offset) {
    return (offset < TimeSpan() ? "GMT-" : "GMT+") + offset.ToString("hh:mm");
}

/// Meets the slot's event at the noon of UTC before a change of the clocks of the zone and launches at the one after
/// it, on a cycle where the slot's days hold both: a control in a zone with no change of its own, on the offset that
/// the zone keeps after it, meets it at the same moment.
std::vector<Trip> ClockChanges(const Slot& slot) {
    std::vector<Trip> trips;
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "America/Santiago"}) {
        bool forward = false;
        bool back = false;
        const std::vector<Change> changes = ChangesOf(zone);
        for (size_t index = 1; index < changes.size() && !(forward && back); ++index) {
            const Change& change = changes[index];
            const bool isForward = change.Offset > changes[index - 1].Offset;
            if (isForward ? forward : back) continue;
            // The noons of UTC on either side of it, as the zone's clock reads them.
            const DateTime meet = (change.Before + changes[index - 1].Offset).WithKind(DateTimeKind::Unspecified);
            const DateTime relaunch = (change.After + change.Offset).WithKind(DateTimeKind::Unspecified);
            const DateTime cycle = CycleStart(meet);
            const auto day = [&](DateTime local) { return (local - cycle).TotalDays(); };
            if (day(meet) < slot.FirstDay + 1.0 / 24 || day(relaunch) > slot.EndDay - 1.0 / 24) continue;
            (isForward ? forward : back) = true;
            const std::string name = fmt::format("{}_{}", zone, isForward ? "forward" : "back");
            trips.push_back({name, zone, zone, FixedZone(change.Offset), [meet](const Slot&, DateTime) { return meet; },
                             TimeSpan::FromDays(1), cycle});
            // Met in the hour before a change back and looked at in the hour after it, where the clock shows the
            // moment met again; and met in the hour after it. Met as moments of UTC, which a reading that the clock
            // shows twice could not name. The unit cases of the met entries sweep every zone's changes both ways.
            if (isForward) continue;
            const DateTime at = change.At;
            Trip before{name + "_met_in_the_hour_before",
                        zone,
                        zone,
                        FixedZone(change.Offset),
                        [at](const Slot&, DateTime) { return at - TimeSpan::FromMinutes(5); },
                        TimeSpan::FromMinutes(15),
                        cycle};
            Trip running = before;
            running.Name += "_with_the_game_running";
            running.IsRunning = true;
            trips.push_back(std::move(before));
            trips.push_back(std::move(running));
            trips.push_back({name + "_met_in_the_hour_after", zone, zone, FixedZone(change.Offset),
                             [at](const Slot&, DateTime) { return at + TimeSpan::FromMinutes(10); },
                             TimeSpan::FromMinutes(60), cycle});
        }
    }
    return trips;
}

std::vector<std::tuple<Slot, Trip>> Sweep() {
    const auto midway = [](const Slot& slot, DateTime cycle) {
        return cycle + TimeSpan::FromDays(slot.FirstDay + 1) + TimeSpan::FromHours(12);
    };
    const auto lastEvening = [](const Slot& slot, DateTime cycle) {
        return cycle + TimeSpan::FromDays(slot.EndDay) - TimeSpan::FromHours(4);
    };
    // Late on the evening of a day midway, so that a move east carries the clock past midnight.
    const auto lateMidway = [](const Slot& slot, DateTime cycle) {
        return cycle + TimeSpan::FromDays(slot.FirstDay + 2) - TimeSpan::FromMinutes(30);
    };
    const TimeSpan minutes = TimeSpan::FromMinutes(5);
    std::vector<std::tuple<Slot, Trip>> sweep;
    for (const Slot& slot : Slots()) {
        for (const ZoneMove& move : ZoneMoves()) {
            for (const auto& [when, meet] :
                 {std::pair{"midway", std::function(midway)}, std::pair{"late_midway", std::function(lateMidway)},
                  std::pair{"on_the_last_evening", std::function(lastEvening)}})
                for (const bool isRunning : {false, true}) {
                    // Midway and late midway meet a move with the game running alike: the later one stands for both.
                    if (isRunning && std::string_view(when) == "midway") continue;
                    Trip trip{fmt::format("{}_{}{}", move.Name, when, isRunning ? "_with_the_game_running" : ""),
                              move.From,
                              move.To,
                              move.From,
                              meet,
                              minutes,
                              {}};
                    trip.IsRunning = isRunning;
                    sweep.emplace_back(slot, std::move(trip));
                }
        }
        for (Trip& trip : ClockChanges(slot)) {
            if (trip.Later == TimeSpan::FromDays(1)) {
                Trip running = trip;
                running.Name += "_with_the_game_running";
                running.IsRunning = true;
                sweep.emplace_back(slot, std::move(running));
            }
            sweep.emplace_back(slot, std::move(trip));
        }
        for (const auto& [name, back] :
             {std::pair{"a_minute", TimeSpan::FromMinutes(1)}, std::pair{"a_day", TimeSpan::FromDays(1)},
              std::pair{"a_year", TimeSpan::FromDays(365)}}) {
            Trip trip{fmt::format("turned_back_{}_over_the_relaunch", name),
                      "Europe/Berlin",
                      "Europe/Berlin",
                      "Europe/Berlin",
                      midway,
                      minutes,
                      {}};
            trip.TurnedBack = back;
            sweep.emplace_back(slot, std::move(trip));
        }
        Trip farInOneJump{"after_a_far_lead_in_one_jump",
                          "Europe/Berlin",
                          "Europe/Berlin",
                          "Europe/Berlin",
                          midway,
                          TimeSpan::FromDays(1),
                          {},
                          true};
        farInOneJump.FarSteps = 1;
        sweep.emplace_back(slot, std::move(farInOneJump));
        for (const auto& [when, meet] :
             {std::pair{"midway", std::function(midway)}, std::pair{"on_the_last_evening", std::function(lastEvening)}})
            for (const int steps : {1, 60}) {
                Trip trip{
                    fmt::format("met_{}_then_led_far_{}_and_put_right", when, steps == 1 ? "in_one_jump" : "in_steps"),
                    "Europe/Berlin",
                    "Europe/Berlin",
                    "Europe/Berlin",
                    meet,
                    minutes,
                    {}};
                trip.FarSteps = steps;
                trip.IsLedFarAfterMeeting = true;
                sweep.emplace_back(slot, std::move(trip));
            }
        sweep.emplace_back(slot, Trip{"after_a_far_lead_in_steps",
                                      "Europe/Berlin",
                                      "Europe/Berlin",
                                      "Europe/Berlin",
                                      midway,
                                      TimeSpan::FromDays(1),
                                      {},
                                      true});
    }
    return sweep;
}

INSTANTIATE_TEST_SUITE_P(Sweep, EventsAcrossClocksTest, testing::ValuesIn(Sweep()),
                         [](const testing::TestParamInfo<std::tuple<Slot, Trip>>& info) {
                             std::string name = std::get<0>(info.param).Name + "_" + std::get<1>(info.param).Name;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
                             return name;
                         });

class BundledScheduleTest : public BackendTest {};

TEST_F(BundledScheduleTest, EveryListOnTheDevicesClockIsSwept) {
    const auto* bundled = Engine::Assets::Load<Engine::TextAsset>("Configuration/Bundled");
    ASSERT_NE(bundled, nullptr);
    const std::string text = Json::WithoutComments(bundled->Text);
    size_t onTheClock = 0;
    for (size_t at = text.find("@clock"); at != std::string::npos; at = text.find("@clock", at + 1)) ++onTheClock;
    const auto document = Json::Deserialize<Config::GameBackendConfiguration>(
        Bundled(DateTime(2031, 1, 29, 12, 0, 0, DateTimeKind::Utc)));
    size_t swept = 0;
    for (const LocalClockList& list : Lists) swept += 2 * list.Windows(document).size();
    EXPECT_EQ(swept, onTheClock) << "every date on the device's clock is in a list that the sweep drives";
    EXPECT_GE(Slots().size(), 3u);
}

} // namespace
} // namespace Korvalen::Brisklane
