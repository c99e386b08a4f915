#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/CurrencyTable.h"
#include "data/common/DefaultGridConfig.h"
#include "data/common/WebImageHelper.h"
#include "data/events/CascadeOfferConfig.h"
#include "data/events/CascadeOfferData.h"
#include "data/events/DiggingEventData.h"
#include "data/events/EventTime.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/run/ExtractionPickupsConfig.h"
#include "desktop/plugins/RelativeDates.h"
#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/time/SavedClock.h"
#include "events/cascade/CascadeOfferManager.h"
#include "events/digging/DiggingEventManager.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"
#include "foundation/localization/L10n.h"
#include "foundation/threading/MainExecutor.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "player/record/LocalRepositories.h"
#include "services/BrskBackendHelper.h"
#include "services/ads/WatchVideoManager.h"
#include "support/BackendTest.h"
#include "support/BundledSchedule.h"
#include "support/EventPlayer.h"
#include "support/WiredPlayer.h"
#include "support/ZoneMoves.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <regex>
#include <set>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// The bundled schedule with both wheels, which it leaves off, turning week by week on the device's clock, this
/// week's and the next listed as the token events list theirs: the premium one with a free spin.
std::string WithWheels(DateTime utc) {
    const auto* bundled = Engine::Assets::Load<Engine::TextAsset>("Configuration/Bundled");
    std::string text = Json::WithoutComments(bundled ? bundled->Text : "");
    const auto premium = [](const char* start, const char* end) {
        return fmt::format(
            R"({{"sT": "{}@clock", "eT": "{}@clock", "fS": true, "cs": [{{"id": "police_lumi", "p": 300, )"
            R"("iU": "https://content.brisklane.example/Roulette/police_lumi.svg"}}]}})",
            start, end);
    };
    const std::string wheels =
        R"("dREs": [{"sT": "week@clock", "eT": "week+7d@clock"}, {"sT": "week+7d@clock", "eT": "week+14d@clock"}], )" +
        fmt::format(R"("rEs": [{}, {}], )", premium("week", "week+7d"), premium("week+7d", "week+14d"));
    const size_t ext = text.find('{', text.find(R"("ext")"));
    if (ext != std::string::npos) text.insert(ext + 1, wheels);
    return Desktop::ExpandRelativeDates(text, utc);
}

/// Every timed thing whose entries a far clock can meet, and the windows of its entries in a document: the moments
/// at which they begin and end, in Unix milliseconds (on the UTC calendar, or the local clock's for `@clock`).
struct TimedThing {
    const char* Name;
    std::vector<std::pair<int64_t, int64_t>> (*Windows)(const Config::GameBackendConfiguration&);
};

template <class Entry, class Field>
std::vector<std::pair<int64_t, int64_t>> WindowsOf(const std::optional<std::vector<Entry>>& entries, Field start,
                                                   Field end) {
    std::vector<std::pair<int64_t, int64_t>> windows;
    for (const Entry& entry : entries.value_or(std::vector<Entry>{})) windows.emplace_back(entry.*start, entry.*end);
    return windows;
}

template <auto List>
std::vector<std::pair<int64_t, int64_t>> LiveOpsWindows(const Config::GameBackendConfiguration& document) {
    const auto& kv = document.ConfigKv;
    if (!kv || !kv->NewLiveOpsEvents) return {};
    return WindowsOf((*kv->NewLiveOpsEvents).*List, &Config::BaseLiveOpsEvent::StartTime,
                     &Config::BaseLiveOpsEvent::EndTime);
}

/// A daily thing runs for as long as the document offers it, a new day on the local clock at a time: one window
/// from 1970 to the last moment of the calendar, which brings no switch of its own.
template <auto Field>
std::vector<std::pair<int64_t, int64_t>> DailyWindows(const Config::GameBackendConfiguration& document) {
    if (!document.Ext || !((*document.Ext).*Field)) return {};
    return {{0, DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).ToUnixMilliseconds()}};
}

const TimedThing TimedThings[] = {
    {"token events", Lists[0].Windows},
    {"digging", Lists[1].Windows},
    {"floor is lava", LiveOpsWindows<&Config::NewLiveOpsEvents::LiveOpsFloorIsLavaEvents>},
    {"the cascade", LiveOpsWindows<&Config::NewLiveOpsEvents::CascadeOffers>},
    {"the calendar", LiveOpsWindows<&Config::NewLiveOpsEvents::SevenDaysSignInReward>},
    {"extraction's week", LiveOpsWindows<&Config::NewLiveOpsEvents::ExtractionModeConfig>},
    {"the doubler wheel",
     [](const Config::GameBackendConfiguration& document) {
         return document.Ext
                    ? WindowsOf(document.Ext->DoublerRouletteEvents, &Config::DoublerRouletteEvent::StartingTime,
                                &Config::DoublerRouletteEvent::EndingTime)
                    : std::vector<std::pair<int64_t, int64_t>>{};
     }},
    {"the premium wheel",
     [](const Config::GameBackendConfiguration& document) {
         return document.Ext
                    ? WindowsOf(document.Ext->PremiumRouletteEvents, &Config::PremiumRouletteEvent::StartingTime,
                                &Config::PremiumRouletteEvent::EndingTime)
                    : std::vector<std::pair<int64_t, int64_t>>{};
     }},
    {"the contest", DailyWindows<&Config::Ext::PremiumRace>},
    {"the daily videos", DailyWindows<&Config::Ext::RewardedVideoConfig>},
};

/// The days of the bundled 28-day cycle, from its first, on which an entry of a timed thing begins or ends: each
/// day's schedule is read, so that a weekly entry counts at every week's switch.
std::vector<int> SwitchDays() {
    const DateTime cycle = CycleStart(DateTime(2031, 1, 29)).WithKind(DateTimeKind::Utc);
    std::set<int> days;
    for (int day = 0; day < 28; ++day) {
        const auto document = Json::Deserialize<Config::GameBackendConfiguration>(
            WithWheels(cycle + TimeSpan::FromDays(day) + TimeSpan::FromHours(12)));
        for (const TimedThing& thing : TimedThings)
            for (const auto& [start, end] : thing.Windows(document))
                for (const int64_t at : {start, end}) {
                    const TimeSpan from = DateTime::FromUnixMilliseconds(at) - cycle;
                    if (from.Ticks() % TimeSpan::TicksPerDay != 0) continue;
                    const int64_t switchDay = from.Ticks() / TimeSpan::TicksPerDay;
                    if (switchDay >= 0 && switchDay <= 28) days.insert(static_cast<int>(switchDay % 28));
                }
    }
    return {days.begin(), days.end()};
}

/// A far lead made at a switch: the player meets what runs an hour before or after it and plays it, sets the device's
/// clock 420 days ahead in `Steps` turns, plays what the far clock meets, and puts it right; the next launch comes
/// three hours after the meeting, past the switch for one met before it.
struct FarLead {
    int Day = 0;
    TimeSpan FromSwitch;
    int Steps = 1;
};

void PrintTo(const FarLead& lead, std::ostream* out) {
    *out << "day " << lead.Day << ", " << lead.FromSwitch.TotalHours() << " h, " << lead.Steps << " turns";
}

/// What home shows of every timed thing, and what the player holds.
struct Shown {
    /// Each timed thing that runs: its entry, its end, and the place that the player has in it.
    std::map<std::string, std::string> Things;
    /// The end that each shows.
    std::map<std::string, DateTime> Ends;
    /// The calendar's days counted.
    int CalendarDays = 0;
    /// The videos counted on the day of the videos.
    size_t VideosToday = 0;
    /// When the contest's ready offer opens.
    std::optional<DateTime> ContestOpens;
    /// Every balance, as it changed since the player's first launch.
    std::map<std::string, int> Balances;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    for (const auto& [thing, seen] : shown.Things) *out << "\n  " << thing << ": " << seen;
    for (const auto& [currency, balance] : shown.Balances) *out << "\n  " << currency << " " << balance;
    *out << "\n  the calendar's days: " << shown.CalendarDays;
    *out << "\n  videos watched today: " << shown.VideosToday;
    if (shown.ContestOpens) *out << "\n  the contest opens " << shown.ContestOpens->ToString("s");
}

/// A player who meets every timed thing of the bundled schedule at once, launch after launch, and plays them.
class TimedThingsTest : public BackendTest {
protected:
    TimedThingsTest() {
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        SetUpEventPlayer(Player, Characters, Transports, Tutorials, Persistence());
        Persistence().UserEntity()->NumberOfAllRuns = Persistence().UserEntity()->NumberOfRunsWhenVaultCompleted + 5;
        Clock::SetZone(TimeSpan());
        // The calendar's and the wheel's pictures are at hand, as the content host serves them.
        WebImageHelper::SetLocalSource([](std::string_view) -> std::optional<Engine::Bytes> {
            return Engine::ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
        });
    }
    ~TimedThingsTest() override {
        Managers.reset();
        WebImageHelper::SetLocalSource({});
    }

    /// Every manager of a timed thing, as a launch makes them.
    struct Launched {
        explicit Launched(DailyContestConfiguration* contest) : Contest(contest) {}
        TokenEventManager Token;
        DiggingEventManager Digging;
        FloorIsLavaManager Lava;
        CascadeOfferManager Cascade;
        SevenDaysSignInManager SignIn;
        PremiumRouletteEventManager Premium;
        DoublerRouletteEventManager Doubler;
        ExtractionModeManager Extraction;
        DailyContestManager Contest;
        WatchVideoManager Videos{{}};
    };

    /// A launch at the device's clock of now.
    void Launch() {
        Managers.reset();
        // The process ends, and what the save kept of the clock is all that the next launch hands it: nothing before
        // the game has read the time.
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        if (latest.Ticks() != 0) Engine::SavedClock::Restore(latest, jump, back);
        // The game starts on the schedule that the device hands it at once, and is handed it afresh once it is up.
        Deliver(WithWheels(Clock::UtcNow()));
        Managers = std::make_unique<Launched>(Defaults.DailyContestConfig.get());
        Launched& at = *Managers;
        auto& preferences = UserPrefs::Preferences();
        at.Token.BackendConfigurationManager = &Configuration();
        at.Token.CharacterManager = &Characters;
        at.Token.DefaultGridConfig = &Defaults;
        at.Token.CurrencyManager = &Player.Currencies;
        at.Token.TutorialManager = &Tutorials;
        at.Token.BackendHelper = &Backend;
        at.Token.Preferences = &preferences;
        at.Token.TransportMetaCollectionManager = &Transports;
        at.Token.PersistenceManager = &Persistence();
        at.Token.VaultManager = &Vaults;
        at.Token.Init(nullptr);
        at.Premium.CharacterManager = &Characters;
        at.Premium.BackendConfigurationManager = &Configuration();
        at.Premium.ItemConfigEventManager = &ItemEvents;
        at.Premium.MainExecutor = Executor.Get();
        at.Premium.Init();
        at.Doubler.BackendConfigurationManager = &Configuration();
        at.Doubler.ItemConfigEventManager = &ItemEvents;
        at.Doubler.PremiumRouletteEventManager = &at.Premium;
        at.Doubler.Init();
        at.Digging.BackendConfigurationManager = &Configuration();
        at.Digging.DefaultGridConfig = &Defaults;
        at.Digging.CharacterManager = &Characters;
        at.Digging.PersistenceManager = &Persistence();
        at.Digging.Preferences = &preferences;
        at.Digging.TutorialManager = &Tutorials;
        at.Digging.CurrencyManager = &Player.Currencies;
        at.Digging.DoublerRouletteEventManager = &at.Doubler;
        at.Digging.GlobalDiggingEventConfig = &DiggingGlobal;
        at.Digging.Init(nullptr);
        at.Lava.BackendConfigurationManager = &Configuration();
        at.Lava.Preferences = &preferences;
        at.Lava.TutorialManager = &Tutorials;
        at.Lava.PersistenceManager = &Persistence();
        at.Lava.GlobalFloorIsLavaConfig = &LavaGlobal;
        at.Lava.CurrencyManager = &Player.Currencies;
        at.Lava.CharacterManager = &Characters;
        at.Lava.Init(nullptr);
        at.Cascade.BackendConfigurationManager = &Configuration();
        at.Cascade.DefaultGridConfig = &Defaults;
        at.Cascade.CharacterManager = &Characters;
        at.Cascade.Preferences = &preferences;
        at.Cascade.TutorialManager = &Tutorials;
        at.Cascade.ItemConfigEventManager = &ItemEvents;
        at.Cascade.GlobalCascadeOfferConfig = &CascadeGlobal;
        at.Cascade.CurrencyManager = &Player.Currencies;
        at.Cascade.Init(nullptr);
        at.SignIn.BackendConfigurationManager = &Configuration();
        at.SignIn.MainExecutor = Executor.Get();
        at.SignIn.CharacterManager = &Characters;
        at.SignIn.TutorialManager = &Tutorials;
        at.SignIn.Preferences = &preferences;
        at.SignIn.CurrencyManager = &Player.Currencies;
        at.SignIn.Init(nullptr);
        at.Extraction.BackendConfigurationManager = &Configuration();
        at.Extraction.CharacterManager = &Characters;
        at.Extraction.CurrencyManager = &Player.Currencies;
        at.Extraction.PersistenceManager = &Persistence();
        at.Extraction.Preferences = &preferences;
        at.Extraction.DefaultGridConfig = &Defaults;
        at.Extraction.ExtractionPickupsConfig = &Pickups;
        at.Extraction.Init(nullptr);
        at.Contest.BackendConfigurationManager = &Configuration();
        at.Contest.Init();
        at.Videos.BackendConfigurationManager = &Configuration();
        at.Videos.Init();
        Deliver(WithWheels(Clock::UtcNow()));
        // The digging board and the calendar are shown once their pictures are in.
        int frames = 0;
        RunUntil([&] {
            const bool digging = !at.Digging.DiggingEventConfig() || at.Digging.Enabled();
            const bool calendar = !at.SignIn.Config() || at.SignIn.Config()->CreativesReady();
            return (digging && calendar) || ++frames > 100;
        });
        if (at.Digging.Enabled()) at.Digging.SetCurrentTilesDataFromSavePrefs();
    }

    std::map<std::string, int> Balances() {
        static const std::regex account(R"(Id=([^,\]]+), Balance=(-?\d+))");
        std::map<std::string, int> balances;
        const std::string state = Player.Currencies.CurrencyState()->ToString();
        for (auto match = std::sregex_iterator(state.begin(), state.end(), account); match != std::sregex_iterator();
             ++match)
            balances[(*match)[1]] = std::stoi((*match)[2]);
        return balances;
    }

    Shown Look() {
        Launched& at = *Managers;
        Shown shown;
        // A thing shown with its end, and what else it shows after it.
        const auto put = [&](const char* thing, EventTime end, const std::string& place) {
            shown.Ends[thing] = end.Moment();
            shown.Things[thing] = fmt::format("to {}{}", end.Moment().ToString("s"), place);
        };
        if (at.Digging.Enabled()) {
            const auto& event = *at.Digging.DiggingEventConfig();
            put("digging", event.EndTime,
                fmt::format(", {}, {} tiles", event.Id,
                            std::ranges::count_if(at.Digging.GetCurrentLevelData()->Tiles,
                                                  [](const auto& tile) { return tile->IsBroken(); })));
        }
        if (at.Token.Enabled()) {
            const auto& event = *at.Token.Configuration();
            put("token events", event.EndTime, fmt::format(", {}, rung {}", event.Id, at.Token.CurrentRungIndex()));
        }
        if (at.Lava.Enabled()) {
            std::vector<int> ladder;
            for (const auto& rung : at.Lava.FloorIsLavaConfig()->FloorIsLavaMilestones)
                ladder.push_back(static_cast<int>(rung->FirstReward->RewardState));
            put("floor is lava", at.Lava.FloorIsLavaConfig()->EndTime,
                fmt::format(", rungs {}", fmt::join(ladder, " ")));
        }
        if (at.Cascade.Enabled()) {
            const auto& offer = *at.Cascade.CascadeOfferConfig();
            put("the cascade", offer.EndTime, fmt::format(", deal {}", offer.LastClaimedIndex));
        }
        if (at.SignIn.IsAvailable() && at.SignIn.EventState()) {
            const auto& state = *at.SignIn.EventState();
            put("the calendar", at.SignIn.Config()->EndTime,
                fmt::format(", {}, taken {}", at.SignIn.Config()->Id, fmt::join(state.FreeRewardCollectedDays, " ")));
            shown.CalendarDays = state.SignInDayCount;
        }
        if (at.Doubler.IsBetweenEventTime())
            put("the doubler wheel", at.Doubler.EndTime, fmt::format(", intro {}", at.Doubler.IntroEnabled()));
        if (at.Premium.IsEnabled())
            put("the premium wheel", at.Premium.EndTime,
                fmt::format(", intro {}, free spin {}", at.Premium.IntroEnabled(), at.Premium.FreeSpin()));
        if (at.Extraction.Enabled()) put("extraction's week", at.Extraction.EndTime(), "");
        if (const auto offer = at.Contest.ReadyOffer()) {
            shown.Things["the contest"] = fmt::format("{} on track {}, used {}", Engine::EnumName(offer->RunnerMode),
                                                      offer->TrackIndex, offer->Used());
            shown.ContestOpens = offer->EnableAt;
        }
        shown.VideosToday = VideoWatchRepository().GetVideosWatchedToday().size();
        shown.Things["the daily videos"] =
            fmt::format("yard videos capped {}", at.Videos.IsDailyCapReached(WatchVideoType::Yard));
        for (const auto& [currency, balance] : Balances()) {
            const int change = balance - Start[currency];
            if (change != 0) shown.Balances[currency] = change;
        }
        return shown;
    }

    /// What a player does with every timed thing that runs: earns tokens and a rung or seven tiles, floor is lava's
    /// tokens and its first rung's prize, extraction's parts, takes the cascade's next deal and the calendar's gift of
    /// the day, looks at both wheels' intros and spins the premium one's free spin, plays the day's contest where it is
    /// open, and watches two yard videos.
    void PlayAll() {
        Launched& at = *Managers;
        if (at.Digging.Enabled()) {
            Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 37);
            auto& tiles = at.Digging.GetCurrentLevelData()->Tiles;
            for (size_t tile = 0; tile < 7 && tile < tiles.size(); ++tile) tiles[tile]->DestroyBlock();
            at.Digging.SaveUserState();
        } else if (at.Token.Enabled()) {
            Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 37);
            at.Token.SetCurrentRungIndex(1);
        }
        if (at.Lava.Enabled()) {
            Player.Currencies.GotFreeCurrencyWithoutAnalytics("floor-is-lava-token", 50);
            at.Lava.UpdateRewardsState(false);
            if (const auto rung = at.Lava.FirstMilestone()) at.Lava.ClaimMilestoneReward(*rung, *rung->FirstReward);
        }
        if (at.Extraction.Enabled())
            Player.Currencies.GotFreeCurrencyWithoutAnalytics("extraction-character-part-0", 7);
        TakeGiftAndDeal();
        if (at.Doubler.IsBetweenEventTime()) at.Doubler.SetIntroEnabled(false);
        if (at.Premium.IsEnabled()) {
            at.Premium.SetIntroEnabled(false);
            at.Premium.SetFreeSpin(false);
        }
        if (const auto offer = at.Contest.ReadyOffer(); offer && offer->Enabled() && !offer->Used()) {
            DailyContestConfiguration& terms = *at.Contest.Configuration();
            at.Contest.UseCurrentOffer(offer->RunnerMode == RunnerMode::Survival
                                           ? std::shared_ptr<DailyContestOfferData>(terms.SurvivalDifficulty)
                                           : terms.EasyDifficulty);
            at.Contest.ActivateNextOffer();
        }
        for (int video = 0; video < 2 && !at.Videos.IsDailyCapReached(WatchVideoType::Yard); ++video)
            at.Videos.DidWatchVideo(WatchVideoType::Yard);
    }

    /// The cascade's next deal where it is free, and the calendar's gift of the day, where either is there to take.
    void TakeGiftAndDeal() {
        Launched& at = *Managers;
        if (at.Cascade.Enabled())
            if (const auto deal = at.Cascade.GetNextDeal();
                deal && deal->VideosRequired == 0 && deal->DynamitesRequired == 0)
                if (const auto leave = at.Cascade.Allows("deal")) at.Cascade.ClaimDeal(*leave, *deal, false);
        if (at.SignIn.IsAvailable() && at.SignIn.EventState())
            if (const auto leave = at.SignIn.Allows("gift"))
                at.SignIn.ClaimGift(*leave, at.SignIn.EventState()->SignInDayCount, false);
    }

    /// A new player meets what runs at `meet` and plays it. With a far lead, the device's clock is then set 420 days
    /// ahead in `steps` turns, with the schedule of each moment delivered to the game running there, a launch at the
    /// far end plays what it meets, and the clock is put right for the next launch; without one, the player launches
    /// at the moment that the led player's put-right launch came to. What home shows three hours after the meeting,
    /// once the gift and the deal are asked for again.
    Shown Play(DateTime meet, std::optional<int> steps) {
        UserPrefs::Preferences().Clear();
        Persistence().UserEntity()->LastActiveTokenId.reset();
        FarPaid.clear();
        for (const auto& [currency, balance] : Balances())
            if (CurrencyTable::IsEventCurrency(currency)) Player.Currencies.TakeBackAtEnd(currency, "reset", "reset");
        Clock::Set(meet);
        Start = Balances();
        Launch();
        PlayAll();
        const Shown met = Look();
        if (steps) {
            for (int step = 0; step < *steps; ++step) {
                Clock::Shift(TimeSpan::FromDays(420.0 / *steps));
                Deliver(WithWheels(Clock::UtcNow()));
                Frames(2);
                Clock::Advance(TimeSpan::FromMinutes(1));
            }
            const auto before = Balances();
            Launch();
            PlayAll();
            // What the far clock paid stays paid, but for the events' own currencies, which the put-right gives back.
            for (const auto& [currency, balance] : Balances())
                if (!CurrencyTable::IsEventCurrency(currency) && balance != before.at(currency))
                    FarPaid[currency] = balance - before.at(currency);
            Clock::Shift(-TimeSpan::FromDays(420));
            Launch();
            PutRightAt = Clock::UtcNow();
            EXPECT_LT(PutRightAt, meet + TimeSpan::FromHours(2)) << "the lead is put right";
        } else {
            Clock::Advance(PutRightAt - Clock::UtcNow());
            Launch();
        }
        Clock::Advance(meet + TimeSpan::FromHours(3) - Clock::UtcNow());
        Launch();
        const Shown before = Look();
        TakeGiftAndDeal();
        Shown shown = Look();
        EXPECT_EQ(before.Things.size(), shown.Things.size());
        // The end shown once stays, to the thing's end, and at the launch after.
        for (const auto& [thing, end] : met.Ends)
            if (Clock::UtcNow() < end) EXPECT_EQ(shown.Ends[thing], end) << thing << ", met at " << meet.ToString("s");
        Launch();
        EXPECT_EQ(Look().Things, shown.Things) << "at the launch after";
        for (const auto& [currency, paid] : FarPaid)
            if ((shown.Balances[currency] -= paid) == 0) shown.Balances.erase(currency);
        return shown;
    }

    /// A new player meets what runs at `meet` on the clock of `from` and plays it, then moves to `to` and launches
    /// there five minutes later, a day later and eight days later: what home shows at each launch. The end that a
    /// thing shows stays until it comes.
    std::vector<Shown> Travel(const std::string& from, const std::string& to, DateTime meet) {
        UserPrefs::Preferences().Clear();
        Persistence().UserEntity()->LastActiveTokenId.reset();
        for (const auto& [currency, balance] : Balances())
            if (CurrencyTable::IsEventCurrency(currency)) Player.Currencies.TakeBackAtEnd(currency, "reset", "reset");
        Clock::SetZone(std::string_view(from));
        Clock::Set(meet);
        Start = Balances();
        Launch();
        PlayAll();
        std::map<std::string, DateTime> ends = Look().Ends;
        Clock::SetZone(std::string_view(to));
        std::vector<Shown> seen;
        for (const TimeSpan later : {TimeSpan::FromMinutes(5), TimeSpan::FromDays(1), TimeSpan::FromDays(8)}) {
            Clock::Advance(meet + later - Clock::UtcNow());
            Launch();
            seen.push_back(Look());
            for (const auto& [thing, end] : seen.back().Ends) {
                const auto shown = ends.find(thing);
                if (shown != ends.end() && Clock::UtcNow() < shown->second)
                    EXPECT_EQ(end, shown->second) << thing << " in " << to << ", " << later.TotalHours() << " h on";
                else
                    ends[thing] = end;
            }
        }
        return seen;
    }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    GlobalDiggingEventConfig& DiggingGlobal =
        Engine::Assets::Require<GlobalDiggingEventConfig>("Data/GlobalDiggingEventConfig");
    GlobalFloorIsLavaConfig& LavaGlobal =
        Engine::Assets::Require<GlobalFloorIsLavaConfig>("Data/GlobalFloorIsLavaConfig");
    GlobalCascadeOfferConfig& CascadeGlobal =
        Engine::Assets::Require<GlobalCascadeOfferConfig>("Data/GlobalCascadeOfferConfig");
    ExtractionPickupsConfig Pickups;
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TransportMetaCollectionManager Transports;
    TutorialManager Tutorials;
    VaultManager Vaults;
    BrskBackendHelper Backend;
    ItemConfigEventManager ItemEvents;
    Engine::Ref<Enterprise::MainExecutor> Executor =
        Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    std::map<std::string, int> Start;
    std::map<std::string, int> FarPaid;
    DateTime PutRightAt;
    std::unique_ptr<Launched> Managers;
};

class FarLeadsAtEachSwitchTest : public TimedThingsTest, public testing::WithParamInterface<FarLead> {};

TEST_P(FarLeadsAtEachSwitchTest, AFarLeadPutRightLeavesWhatHomeShowsAndEveryBalanceAsTheControls) {
    const FarLead& lead = GetParam();
    const DateTime cycle = CycleStart(DateTime(2031, 1, 29)).WithKind(DateTimeKind::Utc);
    const DateTime meet = cycle + TimeSpan::FromDays(lead.Day) + lead.FromSwitch;
    const Shown led = Play(meet, lead.Steps);
    const Shown control = Play(meet, std::nullopt);
    // Every timed thing that the schedule runs then is looked at.
    const DateTime looked = meet + TimeSpan::FromHours(3);
    const auto document = Json::Deserialize<Config::GameBackendConfiguration>(WithWheels(looked));
    for (const TimedThing& thing : TimedThings)
        for (const auto& [start, end] : thing.Windows(document))
            if (DateTime::FromUnixMilliseconds(start) <= looked && looked < DateTime::FromUnixMilliseconds(end))
                EXPECT_TRUE(control.Things.contains(thing.Name)) << thing.Name << " runs at " << looked.ToString("s");
    // What the far clock paid apart, the led player holds what the control holds.
    EXPECT_EQ(led, control);
}

std::vector<FarLead> FarLeads() {
    std::vector<FarLead> leads;
    for (const int day : SwitchDays())
        for (const TimeSpan fromSwitch : {-TimeSpan::FromHours(1), TimeSpan::FromHours(1)})
            for (const int steps : {1, 60}) leads.push_back({day, fromSwitch, steps});
    return leads;
}

INSTANTIATE_TEST_SUITE_P(AtEachSwitch, FarLeadsAtEachSwitchTest, testing::ValuesIn(FarLeads()),
                         [](const testing::TestParamInfo<FarLead>& info) {
                             const FarLead& lead = info.param;
                             return fmt::format("day_{}_{}_{}", lead.Day,
                                                lead.FromSwitch < TimeSpan() ? "an_hour_before" : "an_hour_after",
                                                lead.Steps == 1 ? "in_one_jump" : "in_steps");
                         });

/// A move at a switch: the player meets what runs on the last evening before it, or midway through the days after
/// it, on the clock of the move's start.
struct SwitchMove {
    int Day = 0;
    bool IsLastEvening = false;
    ZoneMove Move;
};

void PrintTo(const SwitchMove& move, std::ostream* out) {
    *out << "day " << move.Day << (move.IsLastEvening ? ", the evening before, " : ", midway after, ")
         << move.Move.Name;
}

class MovesAtEachSwitchTest : public TimedThingsTest, public testing::WithParamInterface<SwitchMove> {};

// Each timed thing met before the move keeps the end that it showed, in any zone that the device moves to, and the
// next runs on from there as the control's does: the same things, ends, places and balances at every launch, to the
// end of the next entry.
TEST_P(MovesAtEachSwitchTest, EveryTimedThingMetKeepsItsEndAndTheNextRunsAsTheControls) {
    const SwitchMove& move = GetParam();
    Clock::SetZone(std::string_view(move.Move.From));
    const DateTime day = CycleStart(DateTime(2031, 1, 29)) + TimeSpan::FromDays(move.Day);
    const DateTime local = move.IsLastEvening ? day - TimeSpan::FromHours(4) : day + TimeSpan::FromHours(3.5 * 24);
    const DateTime meet = local.WithKind(DateTimeKind::Local).ToUniversalTime();
    const std::vector<Shown> control = Travel(move.Move.From, move.Move.From, meet);
    const std::vector<Shown> travelled = Travel(move.Move.From, move.Move.To, meet);
    ASSERT_EQ(travelled.size(), control.size());
    for (size_t look = 0; look < control.size(); ++look) {
        // The calendar, the videos' day and the contest's count their days as every daily ration does: a date
        // counted in the east is not counted again in the west, where it comes later, and lasts there to the new
        // zone's end of it.
        const bool west = std::string_view(move.Move.Name).ends_with("west");
        Shown counted = travelled[look];
        EXPECT_LE(counted.CalendarDays, control[look].CalendarDays) << "launch " << look;
        counted.CalendarDays = control[look].CalendarDays;
        if (west) {
            EXPECT_GE(counted.VideosToday, control[look].VideosToday) << "launch " << look;
            counted.VideosToday = control[look].VideosToday;
        }
        ASSERT_EQ(counted.ContestOpens.has_value(), control[look].ContestOpens.has_value()) << "launch " << look;
        if (west && counted.ContestOpens) {
            EXPECT_GE(*counted.ContestOpens, *control[look].ContestOpens) << "launch " << look;
            counted.ContestOpens = control[look].ContestOpens;
        }
        EXPECT_EQ(counted, control[look]) << "launch " << look;
    }
}

std::vector<SwitchMove> SwitchMoves() {
    std::vector<SwitchMove> moves;
    for (const int day : SwitchDays())
        for (const bool isLastEvening : {true, false})
            for (const ZoneMove& move : ZoneMoves()) moves.push_back({day, isLastEvening, move});
    return moves;
}

INSTANTIATE_TEST_SUITE_P(AtEachSwitch, MovesAtEachSwitchTest, testing::ValuesIn(SwitchMoves()),
                         [](const testing::TestParamInfo<SwitchMove>& info) {
                             const SwitchMove& move = info.param;
                             return fmt::format("day_{}_{}_{}", move.Day,
                                                move.IsLastEvening ? "the_evening_before" : "midway_after",
                                                move.Move.Name);
                         });

class TimedThingsScheduleTest : public BackendTest {};

TEST_F(TimedThingsScheduleTest, EveryTimedThingsSwitchIsSwept) {
    // The switches of the cycle's weeks, of its halves and of the cycle itself.
    EXPECT_EQ(SwitchDays(), (std::vector<int>{0, 7, 14, 21}));
    const auto document = Json::Deserialize<Config::GameBackendConfiguration>(
        WithWheels(DateTime(2031, 1, 29, 12, 0, 0, DateTimeKind::Utc)));
    for (const TimedThing& thing : TimedThings) EXPECT_FALSE(thing.Windows(document).empty()) << thing.Name;
}

} // namespace
} // namespace Korvalen::Brisklane
