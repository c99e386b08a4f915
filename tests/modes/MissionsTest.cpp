/*
 * Drives mission controllers, the slots that hold them and the manager that deals them, through
 * the same calls a run makes, then checks progress, completions and stored values. A test binds a
 * controller to a configuration with Start, feeds it events or seconds, and reads its Progress and
 * the shared Completions counter. The persistence tests save through one object, damage the
 * preferences by key, and load through another, comparing Reports before and after to see whether
 * the damage was told. Controllers are shared between slots, so a test that wants a true reload
 * first drops the Progress held in memory.
 */
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/CountedDay.h"
#include "foundation/json/JsonSerializer.h"
#include "modes/missions/CountingMissionControllers.h"
#include "modes/missions/ItemFetchMissionController.h"
#include "modes/missions/MissionManager.h"
#include "modes/missions/TimerMissionControllers.h"
#include "player/TutorialManager.h"
#include "runner/kinematics/MoveActions.h"
#include "runner/placeables/CollidableObject.h"
#include "support/BackendTest.h"

#include <fmt/ranges.h>

namespace Korvalen::Brisklane {
namespace {

using MissionType = MissionConfig::MissionType;

// Completions belongs to the fixture and not to a mission, so a test that starts several missions
// in a loop has to set it back to 0 before it counts again. Both the controllers and the stored
// preferences can carry state from one slot or loop pass to the next within a test.
class MissionsTest : public BackendTest {
protected:
    /// Binds the mission, starts a run, and counts its completions.
    void Start(BaseMissionController& mission, MissionConfig& config, MissionStatus status = MissionStatus::Unlocked) {
        // The order matters here: preferences and configuration are in place before Init is
        // called, and the listener is added before StartRun. A completion raised by starting the
        // run is therefore counted, while one raised inside Init would go unseen.
        mission.Preferences = &UserPrefs::Preferences();
        mission.SetMissionConfig(&config);
        mission.Init(status, 1);
        // The handler captures the fixture and ignores the difficulty it is given, so completions
        // of any mission started here land in the same counter.
        mission.OnMissionComplete.Add(nullptr, [this](MissionDifficulty) { ++Completions; });
        mission.StartRun();
    }

    static void Tick(BaseMissionController& mission, int seconds) {
        // Seconds are handed over one at a time, so Tick(mission, 19) makes 19 calls of
        // OnUpdate(1) and not one call of OnUpdate(19). A timer thus passes through every whole
        // second, and a length of 0 makes no call.
        for (int second = 0; second < seconds; ++second) mission.OnUpdate(1);
    }

    static const MissionListConfig& Shipped() {
        return Engine::Assets::Require<MissionListConfig>("Data/MissionListConfig");
    }

    MissionWrapper Slot(MissionDifficulty difficulty) {
        // Every slot is built on the same preferences and the same Controllers map. The map holds
        // shared pointers, so two slots with the same kind of mission can reach one and the same
        // controller, along with whatever Progress it still has in memory.
        return {difficulty, &UserPrefs::Preferences(), Controllers, Shipped(), &Persistence()};
    }

    // Only the kinds that the slot tests put into a slot are listed: CollectGold needs GoldBars,
    // StayAlive its own kind, and NoGold DontDoStuff. A slot test that uses another mission needs
    // its controller added here first.
    MissionWrapper::Controllers Controllers{
        {MissionType::GoldBars, std::make_shared<GoldBarsMissionController>()},
        {MissionType::StayAlive, std::make_shared<StayAliveMissionController>()},
        {MissionType::DontDoStuff, std::make_shared<DontMissionController>()},
    };
    int Completions = 0;
};

MissionConfig* Mission(const std::string& name) {
    // The address is that of the object Require refers to, so the caller owns nothing and must not
    // delete it. Tests that need other numbers build a configuration of their own on the stack
    // instead of writing to this one.
    return &Engine::Assets::Require<MissionConfig>("Data/Missions/" + name);
}

TEST_F(MissionsTest, TargetsGetRounderAsTheyGrow) {
    // The cases pin the step size and the handling of ties. Small numbers go to the nearest 5 (6
    // gives 5, 8 gives 10), those from 51 to 65 to the nearest 10, and those from 251 on to the
    // nearest 50. Ties go to the even multiple: 55 is 5.5 tens and gives 60, 65 is 6.5 tens and
    // gives 60 too; 275 is 5.5 fifties and gives 300, as does 325 at 6.5.
    const std::pair<int, int> cases[] = {{0, 0},   {5, 5},   {6, 5},     {8, 10},    {51, 50},
                                         {55, 60}, {65, 60}, {251, 250}, {275, 300}, {325, 300}};
    for (const auto [drawn, rounded] : cases) EXPECT_EQ(BaseMissionController::Round(drawn), rounded) << drawn;
}

TEST_F(MissionsTest, TheShippedListsCoverEveryKindUnderDistinctIds) {
    std::set<MissionType> firstKinds, poolKinds;
    std::set<int> ids;
    for (const MissionConfig* config : Shipped().FTUEMissionList) firstKinds.insert(config->GetMissionType());
    for (const MissionConfig* config : Shipped().RandomMissionsPool) {
        poolKinds.insert(config->GetMissionType());
        // The second member of what insert returns is false when the id was already there, so a
        // failure names the later of two missions that share an id. Only the random pool is
        // checked for this, not the first missions.
        EXPECT_TRUE(ids.insert(config->HashId).second) << config->Name;
        EXPECT_TRUE(config->Icon) << config->Name;
    }
    EXPECT_EQ(firstKinds.size(), 3);
    // Eight matches the seven kinds in the table of the stored-target test further down plus the
    // item mission. A new kind added to the pool has to be counted here and given a row there.
    EXPECT_EQ(poolKinds.size(), 8);
}

TEST_F(MissionsTest, MagnetGoldCountsOnlyWhatTheMagnetPullsIn) {
    BoosterFetchMissionConfig config;
    // The range from 27 to 27 leaves the draw no choice, which makes the target predictable; the
    // target that the mission then shows is 20, not the raw 27.
    config.BoostType = PickupBoostType::Magnet;
    config.AlternativeMode = true;
    config.EasyDifficulty = {27, 27};
    BoosterFetchMissionController mission;
    Start(mission, config);

    mission.PickedUpBoost(PickupBoostType::Magnet);
    // The first argument is a running total, not a gain. This call brings the total to 50 without
    // the magnet flag and adds nothing; the next brings it to 53 with the flag and adds 53 - 50 =
    // 3.
    mission.PickedUpGoldBar(50, false, true);
    mission.PickedUpGoldBar(53, true, false);
    EXPECT_EQ(mission.Progress->ToString(), "3/20");
    // From 53 to 70 is a gain of 17, and 3 + 17 lands exactly on the target of 20. The further 20
    // bars of the next call must not complete the mission a second time.
    mission.PickedUpGoldBar(70, true, false);
    mission.PickedUpGoldBar(90, true, false);
    EXPECT_EQ(Completions, 1);
    // The name carries the target in use, 20, and the alternative mode as True, so a change in
    // rounding would show up here as well.
    EXPECT_EQ(mission.MissionLongName(), "BoosterFetch_Magnet_20_True");
}

TEST_F(MissionsTest, ActionsCountOnlyTheirOwnKindInARunWhileUnlocked) {
    ActionMissionConfig config;
    config.Action = ActionMissionConfig::ActionType::JumpOver;
    config.Obstacle = ActionMissionConfig::ObstacleType::BlueCar;
    config.EasyDifficultyRequiredActions = 3;
    ActionMissionController mission;
    // Starting the run with the mission locked makes the next jump one that matches in kind and
    // falls within a run, but still must not count.
    Start(mission, config, MissionStatus::Locked);
    mission.JumpedOver(MissionModifier::BlueCar);

    // The status is written straight to the field, without another Init or StartRun, so the run
    // that began while locked goes on. Of the jumps and the duck that follow, only the blue car
    // before EndRun fits the status, the kind and the run, which leaves the count at 1 of 3.
    mission.MissionStatus = MissionStatus::Unlocked;
    mission.JumpedOver(MissionModifier::PurpleCar);
    mission.SuccessfulDuck();
    mission.JumpedOver(MissionModifier::BlueCar);
    mission.EndRun();
    mission.JumpedOver(MissionModifier::BlueCar);
    EXPECT_EQ(mission.Progress->Current, 1);
}

TEST_F(MissionsTest, VaultsCountOutsideRunsAndStopAtTheTarget) {
    OpenVaultsMissionController mission;
    Start(mission, *Mission("OpenVaults"));
    // Ending the run first shows that vaults do not need one, unlike the actions above. Four are
    // opened against a target of 2, so the last two must neither raise the count nor complete the
    // mission again.
    mission.EndRun();
    for (int vault = 0; vault < 4; ++vault) mission.OpenedVault();
    // No Save is called beforehand, and the count must still read 2 after loading.
    mission.Load();
    EXPECT_EQ(mission.Progress->ToString(), "2/2");
    EXPECT_EQ(Completions, 1);
}

TEST_F(MissionsTest, ACrashRestartsStayingAliveUnlessItIsDone) {
    StayAliveMissionConfig config;
    config.EasyDifficulty = {25, 25};
    StayAliveMissionController mission;
    Start(mission, config);
    Tick(mission, 19);
    // Had the helmet crash not restarted the count, 19 + 20 = 39 seconds would be well past the
    // configured 25 and the mission would have completed before the check.
    mission.CrashedWithHelmet();
    Tick(mission, 20);
    EXPECT_EQ(Completions, 0);
    // By now 20 seconds have run since the restart. Three more would be far too few for a count
    // begun anew, so the completion shows that this crash left the finished time alone.
    mission.OnCrash();
    Tick(mission, 3);
    EXPECT_EQ(Completions, 1);
}

TEST_F(MissionsTest, AForbiddenLaneHoldsTheTimerUntilItIsLeft) {
    DontMissionConfig config;
    config.Action = DontMissionConfig::ForbiddenAction::LeftLane;
    config.EasyDifficultyTimerLength = 10;
    DontMissionController mission;
    Start(mission, config);
    Tick(mission, 5);
    // Lane 0 is the forbidden left one. The 5 seconds already run are lost and the 20 spent there
    // do not count; together they would have passed the length of 10 twice over.
    mission.ChangedLane(0);
    Tick(mission, 20);
    EXPECT_EQ(mission.CurrentAmount, 0);
    mission.ChangedLane(1);
    // A jump is not what this configuration forbids, so it must not disturb the timer that leaving
    // the lane has let go again. Eleven seconds are then enough for a length of 10.
    mission.ChangedOrrinDirection(MoveActions::Jump);
    Tick(mission, 11);
    EXPECT_EQ(Completions, 1);
}

TEST_F(MissionsTest, ItemsAreSpacedOutCountedAndStored) {
    ItemFetchMissionController mission;
    Start(mission, *Mission("Treasures"));
    EXPECT_TRUE(mission.EnoughSegmentsRan());
    for (int block = 0; block < 3; ++block) mission.NewSegmentRan(true);
    EXPECT_FALSE(mission.EnoughSegmentsRan());

    // The list is copied by value, so the hashes stay usable after the mission has loaded its data
    // again. The two assertions below guard the indexing and make sure that the picked item is one
    // particular item of the two.
    const auto wanted = mission.RunningItemFetchData.PickupItemsData;
    ASSERT_EQ(wanted.size(), 2);
    ASSERT_NE(wanted[0].ItemTypeHash, wanted[1].ItemTypeHash);
    mission.PickedUpItem(wanted[1].ItemTypeHash);
    // A hash that is not on the wanted list is picked between the real item and the save, so a
    // count of 2 after loading would mean that any item is accepted.
    mission.PickedUpItem(12345);
    mission.Save();
    // With Progress gone, the count of 1 checked after Load can come only from what Save stored.
    mission.Progress.reset();
    mission.Load();
    EXPECT_EQ(mission.Progress->Current, 1);
    EXPECT_EQ(mission.ItemIcons().size(), 2);
}

TEST_F(MissionsTest, AStoredItemTargetOfNoItemsIsSetBackAndPaysNothingUntilTheItemsArePicked) {
    // A damaged save's progress: a target below 1, or past the cap, would complete the mission at its first look.
    for (const char* target : {"-5", "0", "2000000000"}) {
        ItemFetchMissionController mission;
        Start(mission, *Mission("Treasures"));
        // For "-5" the text reads {"iFPD":{"cRTA":-5,"pID":[{"iTH":7,"mPI":0}]},"t":-5,"c":-2}.
        // The target is damaged in both places that hold it and the count is negative, while the
        // single wanted item, with hash 7, stays well formed.
        const std::string stored = std::string(R"({"iFPD":{"cRTA":)") + target + R"(,"pID":[{"iTH":7,"mPI":0}]},"t":)" +
                                   target + R"(,"c":-2})";
        UserPrefs::Preferences().Set("ItemFetchMissionData.ItemFetchMissionDataKey", stored);
        mission.Progress.reset();
        mission.Load();
        // The run is started again because the one begun by Start belonged to the progress that
        // has just been replaced.
        mission.StartRun();
        // The counter is shared by the three passes of the loop, and a completion raised by
        // loading or by starting the run is not what the picks below measure.
        Completions = 0;
        ASSERT_TRUE(mission.Progress) << target;
        EXPECT_EQ(mission.Progress->Target, 3) << target; // the least that the easy mission draws
        EXPECT_EQ(mission.Progress->Current, 0) << target;
        EXPECT_FALSE(mission.CheckIfMissionProgressIsCompleted()) << target;
        // Hash 7 comes from the damaged text, so these picks count only if the stored item
        // survived while the target and the count beside it were set back.
        mission.PickedUpItem(7);
        mission.PickedUpItem(7);
        EXPECT_EQ(Completions, 0) << target;
        mission.PickedUpItem(7);
        EXPECT_EQ(Completions, 1) << target;
    }
}

TEST_F(MissionsTest, AStoredTargetOrCountOutOfBoundsIsSetBackAndPaysOnlyWhenTheRunDoesWhatTheMissionAsks) {
    // Every kind that keeps its target, its goal or its count in the preferences; the item mission has its own test.
    struct Kind {
        // The kind serves the coverage check alone; the mission itself is built by Make and takes
        // its numbers from the asset named in Config.
        MissionType Type;
        std::function<std::shared_ptr<BaseMissionController>()> Make;
        const char* Config;
        // An empty key means that the kind stores no such value, and the loop skips the damages
        // that would need it.
        std::optional<std::string> TargetKey, CurrentKey;
        int Least; // the target that the easy mission draws least, or its only one
        // The step number counts from 1. Gold bars and score pass it on as an amount, while the
        // other kinds treat each call as one event or one second and ignore it.
        std::function<void(BaseMissionController&, int step)> Step;
        bool GoalFromConfig = false; // a run starts it over from the configuration, whatever is stored
    };
    // These makers each return a pointer to their own class, which std::function converts to the
    // base pointer that Make promises. Every case gets a new controller, so nothing held in memory
    // passes from one damage to the next.
    const auto boosters = [] { return std::make_shared<BoosterFetchMissionController>(); };
    const auto action = [] { return std::make_shared<ActionMissionController>(); };
    const auto bars = [] { return std::make_shared<GoldBarsMissionController>(); };
    const auto vaults = [] { return std::make_shared<OpenVaultsMissionController>(); };
    const auto score = [] { return std::make_shared<ScoreMissionController>(); };
    const auto alive = [] { return std::make_shared<StayAliveMissionController>(); };
    const auto dont = [] { return std::make_shared<DontMissionController>(); };
    const auto second = [](BaseMissionController& mission, int) { Tick(mission, 1); };
    const std::vector<Kind> kinds{
        {MissionType::BoosterFetch, boosters, "Magnets", "BoosterFetchMissionData.BoosterFetchCachedTargetAmount",
         "BoosterFetchMissionData.BoosterFetchCurrentAmount", 2,
         [](BaseMissionController& mission, int) { mission.PickedUpBoost(PickupBoostType::Magnet); }},
        {MissionType::Action,
         action,
         "Slide",
         {},
         "ActionMissionData.ActionMissionCurrentAmount",
         5,
         [](BaseMissionController& mission, int) { mission.SuccessfulDuck(); }},
        {MissionType::GoldBars, bars, "CollectGold", "GoldBarsMissionData.GoldBarsCachedTargetAmount",
         "GoldBarsMissionData.GoldBarsCurrentAmount", 150,
         [](BaseMissionController& mission, int step) { mission.PickedUpGoldBar(step, false, false); }},
        {MissionType::OpenVault,
         vaults,
         "OpenVaults",
         {},
         "OpenVaultsMissionData.OpenVaultsCurrentAmount",
         2,
         [](BaseMissionController& mission, int) { mission.OpenedVault(); }},
        {MissionType::Score,
         score,
         "Score",
         {},
         "ScoreMissionData.ScoreMissionCurrentAmount",
         5000,
         [](BaseMissionController& mission, int step) { mission.ScoreIncreased(step, 0, 1); }},
        {MissionType::StayAlive,
         alive,
         "StayAlive",
         "StayAliveMissionData.StayAliveMissionTargetAmount",
         {},
         30,
         second},
        {MissionType::DontDoStuff, dont, "NoGold", "DontMissionData.DontMissionTargetAmount", {}, 10, second, true},
    };
    // The kinds listed at the start need no row: the item mission has a test of its own, and the
    // other two are the enumeration's Null and LAST. Any value added to the enumeration later
    // fails here until it gets a row in the table.
    std::set<MissionType> covered{MissionType::Null, MissionType::ItemFetch, MissionType::LAST};
    for (const Kind& kind : kinds) covered.insert(kind.Type);
    for (const MissionType type : Engine::EnumValues<MissionType>())
        EXPECT_TRUE(covered.contains(type)) << "a kind with no row: " << Engine::EnumName(type);

    // Each pair is what the save holds, a target and a count; none leaves the mission's own.
    const std::pair<std::optional<int>, std::optional<int>> stored[] = {
        {-5, {}}, {0, {}}, {1, {}}, {2'000'000'000, {}}, {0, 0}, {{}, -3}, {{}, -2'000'000'000}, {{}, 2'000'000'000}};
    for (const Kind& kind : kinds) {
        for (const auto& [target, current] : stored) {
            // A damage applies only where both of its values have a key. For CollectGold all eight
            // pairs run; for Slide, which stores only a count, the three pairs without a target
            // remain; for StayAlive, which stores only a target, the four pairs without a count.
            if ((target && !kind.TargetKey) || (current && !kind.CurrentKey)) continue;
            // The label shows -99 for a value that was left alone, a number that none of the pairs
            // uses.
            const std::string label =
                fmt::format("{} target {} count {}", kind.Config, target.value_or(-99), current.value_or(-99));
            const auto mission = kind.Make();
            Start(*mission, *Mission(kind.Config));
            // The target is noted before the preferences are touched, since it may be drawn at
            // random. It is what a case that damages only the count must find again after loading.
            const int drawn = mission->Progress->Target;
            if (target) UserPrefs::Preferences().Set(*kind.TargetKey, *target);
            if (current) UserPrefs::Preferences().Set(*kind.CurrentKey, *current);
            // Dropping the progress makes Load build it from the damaged preferences and not keep
            // the healthy one that Start made.
            mission->Progress.reset();
            const size_t before = Reports.size();
            mission->Load();
            ASSERT_TRUE(mission->Progress) << label;
            // The player is told of each that was set back.
            const size_t setBack = (target && *target != 1 ? 1 : 0) + (current && *current != 0 ? 1 : 0);
            // A target of 1 and a count of 0 are within bounds and cause no report. The pair {0,
            // 0} therefore expects one report, for its target, {1, {}} expects none, and {{}, -3}
            // expects one for its count.
            EXPECT_EQ(Reports.size(), before + setBack) << label;
            EXPECT_FALSE(mission->CheckIfMissionProgressIsCompleted()) << label;
            // Three outcomes are possible: an untouched target stays as drawn, a stored 1 is kept
            // because it is in bounds, and anything else falls back to the least that the easy
            // mission draws, such as 150 for CollectGold.
            const int expected = !target ? drawn : target == 1 ? 1 : kind.Least;
            ASSERT_EQ(mission->Progress->Target, expected) << label;
            EXPECT_EQ(mission->Progress->Current, 0) << label;

            mission->StartRun();
            // NoGold takes its length from the configuration when a run starts, so a stored 1
            // loads as 1 and still becomes 10 here. The other kinds keep the target that was
            // loaded.
            const int goal = kind.GoalFromConfig ? kind.Least : expected;
            ASSERT_EQ(mission->Progress->Target, goal) << label;
            Completions = 0;
            // With a goal of 1 this loop does nothing. Otherwise it stops one step short, where a
            // mission that completes too early would be caught.
            for (int step = 1; step < goal; ++step) kind.Step(*mission, step);
            EXPECT_EQ(Completions, 0) << label;
            kind.Step(*mission, goal);
            // One step past the goal serves two ends: it lets a timer that completes only after
            // its last full second do so, and it shows that going beyond the goal does not
            // complete the mission twice.
            kind.Step(*mission, goal + 1);
            EXPECT_EQ(Completions, 1) << label;
        }
    }
}

TEST_F(MissionsTest, ItemProgressKeepsItsStoredForm) {
    const std::string text = R"({"iFPD":{"cRTA":4,"pID":[{"iTH":7,"mPI":1}]},"t":4,"c":2})";
    // Comparing the whole text pins the key names, their order and the spacing. A renamed or
    // reordered member fails here, before it can make existing saves unreadable.
    EXPECT_EQ(Json::Serialize(Json::Deserialize<ItemFetchProgressData>(text)), text);
}

TEST_F(MissionsTest, ASlotComesBackWithItsProgressStatusAndRewards) {
    MissionWrapper first = Slot(MissionDifficulty::Mystery);
    first.CreateFTUEMissionController(MissionStatus::Unlocked, *Mission("CollectGold"));
    first.MissionController->StartRun();
    first.MissionController->PickedUpGoldBar(5000, false, false);
    first.Save();
    // Both slots can reach the same gold controller through the shared map. Without this reset the
    // second slot could appear to load progress that was simply still in memory.
    first.MissionController->Progress.reset();

    MissionWrapper second = Slot(MissionDifficulty::Mystery);
    ASSERT_TRUE(second.TryLoad());
    ASSERT_EQ(second.MissionRewardData.size(), 2);
    // The rewards are compared in the encoded form in which they are saved, so the check does not
    // depend on the two lists holding the same objects.
    EXPECT_EQ(MissionWrapper::ConvertPickedRewardsToSaveValue(second.MissionRewardData),
              MissionWrapper::ConvertPickedRewardsToSaveValue(first.MissionRewardData));
    // The stored state was still Unlocked, and the refresh moves it to Completed because the
    // loaded count has passed the target. The refresh after SetClaimed must not move it back to
    // Completed, which would let the mission be claimed twice.
    second.RefreshData();
    EXPECT_EQ(second.MissionController->MissionStatus, MissionStatus::Completed);
    second.SetClaimed();
    second.RefreshData();
    EXPECT_EQ(second.MissionController->MissionStatus, MissionStatus::Claimed);

    // A state that no mission has, with no copy beside it, or none, is reported: a mission done comes back claimed, so
    // that it is not paid again, and one under way unlocked, so that an unlock bought is kept.
    const std::string copy = std::string(StoredKeys::CopyPrefix()) + second.MissionStateKey;
    for (const bool done : {true, false}) {
        if (!done) {
            // A count of 1 is below any target this mission draws, so the second half of the loop
            // sees a mission under way. The finished half has to come first, as its full count is
            // overwritten here and not put back.
            UserPrefs::SetInt("GoldBarsMissionData.GoldBarsCurrentAmount", 1);
            UserPrefs::Save();
        }
        for (const std::optional<int> damaged : {std::optional(-5), std::optional(7), std::optional<int>()}) {
            // The copy is removed in each pass, since loading can write it again, and an intact
            // copy would supply the state and hide the damage.
            UserPrefs::Preferences().Remove(copy);
            if (damaged)
                UserPrefs::SetInt(second.MissionStateKey, *damaged);
            else
                UserPrefs::Preferences().Remove(second.MissionStateKey);
            const size_t before = Reports.size();
            MissionWrapper third = Slot(MissionDifficulty::Mystery);
            ASSERT_TRUE(third.TryLoad()) << damaged.value_or(0);
            EXPECT_EQ(third.MissionController->MissionStatus, done ? MissionStatus::Claimed : MissionStatus::Unlocked)
                << damaged.value_or(0);
            // Exactly one report is expected, even though both holders of the state are unusable.
            EXPECT_EQ(Reports.size(), before + 1) << damaged.value_or(0);
            // Refreshing must agree with the recovered state: a finished mission stays claimed and
            // does not become completed, and one with a count of 1 stays unlocked.
            third.RefreshData();
            EXPECT_EQ(third.MissionController->MissionStatus, done ? MissionStatus::Claimed : MissionStatus::Unlocked);
        }
    }

    // Rewards that no mystery slot draws (more than two, or none) are drawn again, and reported.
    for (const int64_t damaged : {int64_t{-5}, int64_t{0}}) {
        UserPrefs::Preferences().Set(second.MissionRewardsKey, damaged);
        const size_t before = Reports.size();
        MissionWrapper third = Slot(MissionDifficulty::Mystery);
        // Loading still succeeds, since damaged rewards cost only a new draw of the two that a
        // mystery slot has.
        ASSERT_TRUE(third.TryLoad());
        EXPECT_EQ(third.MissionRewardData.size(), 2u) << damaged;
        EXPECT_EQ(Reports.size(), before + 1) << damaged;
    }

    UserPrefs::SetInt(second.MissionControllerConfigIdKey, 9999);
    // A configuration id that belongs to no mission is the one damage here that makes loading
    // fail: a bad state or bad rewards can be replaced, but without a mission there is nothing to
    // put them on.
    EXPECT_FALSE(Slot(MissionDifficulty::Mystery).TryLoad());
}

// A slot's state written over in one copy with locked, a state that the game writes ("0", or "-0"), reads as the other
// copy holds it, and both are whole again: a mission claimed today stays claimed, so that its progress completing pays
// nothing again, and the mystery mission unlocked with dynamite stays unlocked.
TEST_F(MissionsTest, AStateSetBackInOneCopyReadsAsTheOtherHoldsIt) {
    const struct {
        MissionDifficulty Difficulty;
        MissionStatus Status;
    } slots[] = {{MissionDifficulty::Easy, MissionStatus::Claimed},
                 {MissionDifficulty::Hard, MissionStatus::Claimed},
                 {MissionDifficulty::Mystery, MissionStatus::Unlocked}};
    for (const auto& [difficulty, status] : slots) {
        SCOPED_TRACE(Engine::EnumName(difficulty));
        MissionWrapper first = Slot(difficulty);
        first.CreateFTUEMissionController(MissionStatus::Unlocked, *Mission("CollectGold"));
        first.MissionController->StartRun();
        // The claimed slots are finished, refreshed and claimed without a call of Save, so the
        // state read later is the one that these calls stored themselves. The unlocked slot has no
        // such step and is saved by hand.
        if (status == MissionStatus::Claimed) {
            first.MissionController->PickedUpGoldBar(5000, false, false);
            first.RefreshData();
            first.SetClaimed();
        } else {
            first.Save();
        }
        const std::string copy = std::string(StoredKeys::CopyPrefix()) + first.MissionStateKey;
        // Four damages are tried for each slot: the state itself and its copy, each overwritten
        // with "0" and with "-0". The value is written as text, so the second spelling really
        // reaches the store.
        for (const std::string& key : {first.MissionStateKey, copy}) {
            for (const char* locked : {"0", "-0"}) {
                UserPrefs::Preferences().Set(key, locked);
                UserPrefs::Save();
                MissionWrapper again = Slot(difficulty);
                ASSERT_TRUE(again.TryLoad());
                again.RefreshData();
                EXPECT_EQ(again.MissionController->MissionStatus, status) << key << " as " << locked;
                // The overwritten key must hold the right state again. The next pass relies on
                // this too, because it damages one holder and expects the other to be whole.
                EXPECT_EQ(UserPrefs::Preferences().GetInt(key), static_cast<int>(status)) << key << " as " << locked;
            }
        }
        // Both holders are removed before the next slot is set up, so no state of this one is left
        // in the preferences.
        SavedDataDamage::RemoveWithCopy(UserPrefs::Preferences(), first.MissionStateKey);
    }
}

// A slot whose stored mission is none of the list draws today's again, keeping its state: the state is read from
// either copy, so that a claimed mission whose id and one copy of its state are both damaged is not drawn claimable,
// to be paid again.
TEST_F(MissionsTest, ASlotWhoseMissionIsUnknownKeepsItsStateFromEitherCopy) {
    MissionWrapper first = Slot(MissionDifficulty::Easy);
    first.CreateFTUEMissionController(MissionStatus::Unlocked, *Mission("CollectGold"));
    first.MissionController->StartRun();
    first.MissionController->PickedUpGoldBar(5000, false, false);
    first.RefreshData();
    first.SetClaimed();
    // Today's missions, dealt until tomorrow.
    UserPrefs::Preferences().Set("MissionManager.Day", Engine::CountedDay::Today().ToText());
    // The day and the moment at which it ends are written so that they agree and lie around the
    // present, which keeps Init from replacing the missions merely because their day is over.
    UserPrefs::Preferences().Set("MissionManager.NewMissionEndTimeKey", Engine::CountedDay::Today().NextDay());
    UserPrefs::Save();
    const std::string copy = std::string(StoredKeys::CopyPrefix()) + first.MissionStateKey;
    for (const std::string& gone : {first.MissionStateKey, copy}) {
        SCOPED_TRACE(gone);
        // The claimed state is written afresh in each pass, so that the removal below leaves
        // exactly one of the two holders without it.
        SavedDataDamage::WriteClaimedPosition(UserPrefs::Preferences(), first.MissionStateKey,
                                              static_cast<int>(MissionStatus::Claimed));
        UserPrefs::SetInt(first.MissionControllerConfigIdKey, 9999);
        UserPrefs::Preferences().Remove(gone);
        UserPrefs::Save();
        TutorialManager tutorials;
        MissionManager missions;
        // The manager's collaborators are bound by hand, and all of them before Init, which does
        // the loading and dealing that is checked here.
        missions.TutorialManager = &tutorials;
        missions.BackendConfigurationManager = &Configuration();
        missions.Preferences = &UserPrefs::Preferences();
        missions.PersistenceManager = &Persistence();
        const size_t before = Reports.size();
        missions.Init(Shipped());
        const MissionWrapper& easy = missions.Slot(MissionDifficulty::Easy);
        ASSERT_TRUE(easy.IsValid());
        EXPECT_NE(easy.MissionControllerConfigId, 9999);
        EXPECT_EQ(easy.MissionController->MissionStatus, MissionStatus::Claimed);
        // The holder that was removed has been written again, so losing the other one later would
        // not lose the claim.
        EXPECT_EQ(UserPrefs::Preferences().GetInt(gone), static_cast<int>(MissionStatus::Claimed));
        // At least one report is asked for and not an exact number, since the mission id and one
        // holder of the state were damaged together.
        EXPECT_GT(Reports.size(), before);
    }
}

// The missions' day is kept twice, as the day and as the moment at which it ends. Damaged alone, a day long past no
// longer deals today's missions afresh (an easy mission done and unclaimed was lost untold), and one far ahead no
// longer keeps yesterday's missions past their day; either way the player is told, once, and the day that held is
// stored.
TEST_F(MissionsTest, TheMissionsDayDamagedAloneKeepsTodaysMissionsAndRenewsYesterdaysTellingOnce) {
    using Engine::Clock;
    using Engine::CountedDay;
    const DateTime now(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc);
    // The clock is moved to 4 May and then 6 May to obtain the neighbouring days as the game
    // itself counts them. It has to end on 5 May, the present for everything that follows.
    Clock::Set(now.AddDays(-1));
    const CountedDay yesterday = CountedDay::Today();
    Clock::Set(now.AddDays(1));
    const CountedDay tomorrow = CountedDay::Today();
    Clock::Set(now);
    const CountedDay today = CountedDay::Today();
    // A veteran's, whose missions' button shows.
    TutorialManager tutorials;
    tutorials.PersistenceManager = &Persistence();
    tutorials.SetTutorialDone(TutorialManager::Stage::MissionAutoOpen);
    struct Case {
        const char* Name;
        // The day on which the missions were dealt. It also supplies the stored end moment, which
        // stays undamaged in every case.
        CountedDay Dealt;
        // What is stored as the day itself; without a value, the text of Dealt is written and the
        // two agree.
        std::optional<std::string> Day;
        bool Kept;
        bool Told;
    };
    // A damaged day is weighed against the healthy end moment. For missions of 4 May, a stored day
    // of 6 May or of the year 9999 lies ahead of the present and does not keep them, while a
    // stored 5 May does, because the later of two believable days wins. Missions of 5 May are kept
    // whatever the day says, as their end moment is still to come.
    const Case cases[] = {
        {"today's, whole", today, std::nullopt, true, false},
        {"today's, long past", today, "2000-01-01/2000-01-02T00:00:00.0000000Z", true, true},
        {"today's, yesterday", today, yesterday.ToText(), true, true},
        {"today's, far ahead", today, "9999-01-01/9999-01-02T00:00:00.0000000Z", true, true},
        {"today's, no day", today, "plenty", true, true},
        {"today's, a number", today, "7", true, true},
        {"yesterday's, whole", yesterday, std::nullopt, false, false},
        {"yesterday's, far ahead", yesterday, "9999-01-01/9999-01-02T00:00:00.0000000Z", false, true},
        {"yesterday's, tomorrow", yesterday, tomorrow.ToText(), false, true},
        // Which of the two was damaged, the later holds: no mission is taken before its day is over.
        {"yesterday's, today", yesterday, today.ToText(), true, true},
        {"yesterday's, no day", yesterday, "plenty", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The easy mission done and unclaimed, dealt on its day.
        MissionWrapper first = Slot(MissionDifficulty::Easy);
        first.CreateFTUEMissionController(MissionStatus::Unlocked, *Mission("CollectGold"));
        first.MissionController->StartRun();
        // The bar count is a running total and the controller is shared by all passes. Giving it 0
        // first sets the starting point, so the next call is a gain of 100'000 in every pass and
        // not a difference from the total left by the one before.
        first.MissionController->PickedUpGoldBar(0, false, false);
        first.MissionController->PickedUpGoldBar(100'000, false, false);
        first.Save();
        // The three slots hold missions of three different kinds. The map has one controller for
        // each kind, so two slots of the same kind would write over each other's progress.
        MissionWrapper hard = Slot(MissionDifficulty::Hard);
        hard.CreateFTUEMissionController(MissionStatus::Unlocked, *Mission("StayAlive"));
        hard.Save();
        MissionWrapper mystery = Slot(MissionDifficulty::Mystery);
        mystery.CreateFTUEMissionController(MissionStatus::Locked, *Mission("NoGold"));
        mystery.Save();
        // The whole case rests on the easy mission being finished before the launch; otherwise a
        // kept mission could not be told from a new one.
        ASSERT_TRUE(first.MissionController->CheckIfMissionProgressIsCompleted());
        UserPrefs::Preferences().Set("MissionManager.Day", c.Day.value_or(c.Dealt.ToText()));
        UserPrefs::Preferences().Set("MissionManager.NewMissionEndTimeKey", c.Dealt.NextDay());
        UserPrefs::Save();
        // Each call stands for a start of the game: a new manager, bound to the same preferences
        // and initialised once.
        const auto launch = [&] {
            auto missions = std::make_unique<MissionManager>();
            missions->TutorialManager = &tutorials;
            missions->BackendConfigurationManager = &Configuration();
            missions->Preferences = &UserPrefs::Preferences();
            missions->PersistenceManager = &Persistence();
            missions->Init(Shipped());
            return missions;
        };
        const size_t before = Reports.size();
        const auto missions = launch();
        // This refers into the first manager, which therefore has to stay alive until the
        // comparison with the second launch below.
        const MissionWrapper& easy = missions->Slot(MissionDifficulty::Easy);
        ASSERT_TRUE(easy.IsValid());
        // Kept, it is still there to claim; renewed, today's missions are dealt, none of them done.
        EXPECT_EQ(easy.MissionController->CheckIfMissionProgressIsCompleted(), c.Kept);
        EXPECT_EQ(easy.MissionController->MissionStatus, MissionStatus::Unlocked);
        // Whichever value was damaged and whether or not the missions were renewed, the manager
        // ends on today, in memory and in the stored day.
        EXPECT_EQ(missions->MissionEndTime, today.NextDay());
        EXPECT_EQ(UserPrefs::Preferences().GetString("MissionManager.Day"), today.ToText());
        EXPECT_EQ(Reports.size() > before, c.Told) << fmt::format("{}", fmt::join(Reports, "\n"));
        // Told once: the day that held is what the next launch reads, whole.
        const size_t told = Reports.size();
        const auto again = launch();
        EXPECT_EQ(again->Slot(MissionDifficulty::Easy).MissionController->MissionStatus,
                  easy.MissionController->MissionStatus);
        EXPECT_EQ(Reports.size(), told) << fmt::format("{}", fmt::join(Reports, "\n"));
    }
}

TEST_F(MissionsTest, OneTimerMissionShutsOutTheOther) {
    // Both candidates are timer missions, so it does not matter which one the easy slot draws: the
    // hard slot finds nothing it may take and ends up invalid.
    std::vector candidates{Mission("StayAlive"), Mission("NoGold")};
    MissionWrapper easy = Slot(MissionDifficulty::Easy);
    MissionWrapper hard = Slot(MissionDifficulty::Hard);
    easy.CreateNormalMissionController(MissionStatus::Unlocked, candidates);
    hard.CreateNormalMissionController(MissionStatus::Unlocked, candidates);
    EXPECT_TRUE(easy.IsValid());
    EXPECT_FALSE(hard.IsValid());
}

} // namespace
} // namespace Korvalen::Brisklane
