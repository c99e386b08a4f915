/*
 * Follows the player record between memory, disk and the backend, through damage, conflicts and
 * adjustments. A test changes the record, saves it, waits until nothing is being sent, and then
 * reads the server's requests or relaunches to see what storage kept. The manager reads the stored
 * record when it is first asked for after a launch, so a test plants a broken record before that
 * first call. Scores double as labels that tell which save a request carried, and the mode after
 * the score tells how that save answers a conflict or an adjustment.
 */
#include "backend/persistence/Preferences.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/OutsideValues.h"
#include "platform/native/IPlayerIdProvider.h"
#include "player/RemoteRestoreConflictManager.h"
#include "support/BackendTest.h"

namespace Korvalen {
namespace {

using namespace testing;
using Brisklane::BrskUser;

constexpr const char* Gift = R"({"aId":"gift","pRs":[{"t":"CURRENCY","v":"bar-gold","a":50}]})";

// The helpers build on each other: Sync saves a score and settles, and Sent then reads back the
// order in which the saves arrived.
class PersistenceTest : public BackendTest {
protected:
    // By default the save goes to the backend; tests about what a kill leaves behind ask for the
    // disk instead.
    void SaveScore(int64_t score, PersistenceType targets = PersistenceType::Backend) {
        Persistence().UserEntity()->HighScore = score;
        Persistence().Save(targets);
    }

    // Runs until no request is in flight. It also returns when a save is being held back, so it
    // does not prove that anything was sent.
    void Settle() {
        EXPECT_TRUE(RunUntil([&] { return !Persistence().IsSendingToBackend(); }));
    }

    void Sync(int64_t score) {
        // Called for its effect: the server has to be there before the save goes out. SaveScore
        // alone leaves it out, which is how a test saves with no server.
        Server();
        SaveScore(score);
        Settle();
    }

    /// Each request that reached the server, as its score and its overwrite mode.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        // Each request is copied because looking up "fOM" with brackets adds an empty entry when
        // it is missing. A plain save of 1 then reads "1", one that overwrites reads for example
        // "1NEW".
        for (auto request : Server().Requests())
            sent.push_back(std::to_string(Json::Deserialize<BrskUser>(request.Body).HighScore) + request.Query["fOM"]);
        return sent;
    }

    // Registering also triggers whatever adjustment is already waiting. The callback holds `this`,
    // and collects amounts without their currency.
    void GrantAdjustments() {
        Persistence().RegisterAndTriggerAdjustments([this](const std::vector<BackendRewardPack>& packs) {
            for (const BackendRewardPack& pack : packs) Granted.push_back(pack.Amount.value());
        });
    }

    std::vector<int> Granted;
};

TEST_F(PersistenceTest, TheRecordSurvivesAKill) {
    SaveScore(1200, PersistenceType::Disk);
    Pass(TimeSpan::FromMinutes(75));
    Persistence().UserEntity()->Multiplier = 3;
    // Pausing is what saves the multiplier of 3. The 4 set afterwards is never saved and has to be
    // lost in the relaunch.
    LifecycleEventHandler::TriggerOnPauseActions();
    Persistence().UserEntity()->Multiplier = 4;

    Relaunch();

    const auto user = Persistence().UserEntity();
    EXPECT_EQ(user->HighScore, 1200);
    EXPECT_EQ(user->Multiplier, 3);
    EXPECT_EQ(user->FirstCreatedTimestamp, StartTime.ToUnixMilliseconds());
    // The 75 minutes that passed in one step count as 15, so a long gap is not added in full.
    EXPECT_EQ(user->MinutesSpentInApp, 15);
}

TEST_F(PersistenceTest, ARecordThatHoldsNothingUsableIsKeptReportedAndToldOf) {
    // An empty object with 614400 spaces inside: the copy must keep all of it, while the report
    // stays below 2200 characters.
    const std::string padded = "{" + std::string(600 << 10, ' ') + "}";
    for (const std::string& broken :
         {std::string("null"), std::string("{}"), std::string(), std::string("[1]"), std::string(R"({"hS":)"), padded,
          // Only keys that the game does not know, which would read as a new player.
          std::string(R"({"zz": 1})"), std::string(R"({"HS": 900, "hS\u0020": 5})")}) {
        SCOPED_TRACE(broken.substr(0, 20));
        // The relaunch drops the manager of the previous case. The text must be stored before
        // Persistence() is called again, since that call reads it.
        Relaunch();
        Reports.clear();
        Preferences(PersistenceManagerBase::StoreName).Set("0", broken);

        // 100 bars is what a new player starts with, so the game goes on with a fresh record.
        EXPECT_EQ(Persistence().UserEntity()->GoldBarBalance, 100);
        ASSERT_TRUE(Persistence().Damage());
        EXPECT_TRUE(Persistence().Damage()->IsWhole);
        // Text that is no record at all is reported as the reader refuses it, and then where its copy is kept.
        EXPECT_THAT(Reports, Contains(HasSubstr("The player record is unreadable and was kept under")));
        EXPECT_THAT(Reports, Each(HasSubstr("The player record")));
        // The copy keeps the whole text, and the report its start.
        for (const std::string& report : Reports) EXPECT_LT(report.size(), 2200u);
        EXPECT_EQ(Preferences(PersistenceManagerBase::StoreName).GetString(Persistence().Damage()->KeptAs), broken);
    }
}

TEST_F(PersistenceTest, ABadOrNegativeFieldIsSetBackAndTheRestKept) {
    // A number past the bounds of the record, which hold a restored one too, is set to the nearer bound.
    const std::string broken =
        R"({"gBB":"plenty","dB":-4,"vB":2147483647,"m":0,"hS":9000,"cS":{"ys":{"uLs":[[99,2]]}},"uPD":{"vP":[],"vM":2}})";
    // Mixes two kinds of damage: values of the wrong type, which take their default ("plenty"
    // becomes 100 bars), and numbers out of range, which move to the nearer bound (-4 becomes 0, a
    // multiplier of 0 becomes 1).
    Preferences(PersistenceManagerBase::StoreName).Set("0", broken);

    const auto user = Persistence().UserEntity();
    EXPECT_EQ(user->GoldBarBalance, 100);
    EXPECT_EQ(user->DynamiteBalance, 0);
    EXPECT_EQ(user->VaultBalance, Enterprise::Outside::Cap);
    EXPECT_EQ(user->Multiplier, 1);
    EXPECT_EQ(user->HighScore, 9000);
    // The 99 is lowered to 5 and the 2 beside it stays: a list is mended number by number, not
    // dropped.
    EXPECT_THAT((*user->CustomizationGroupsData->Find("ys"))->UpgradeLevels, Optional(ElementsAre(ElementsAre(5, 2))));
    EXPECT_EQ(user->UserPersonalizationData.VaultsMissed, 2);
    ASSERT_TRUE(Persistence().Damage());
    EXPECT_FALSE(Persistence().Damage()->IsWhole);
    // Fields of the wrong type are listed before those out of range, and a nested one may carry
    // its path.
    EXPECT_THAT(Persistence().Damage()->Fields, ElementsAre("gBB", "vP", "dB", "vB", "m", "cS.ys.uLs"));
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("set back (gBB, vP, dB, vB, m, cS.ys.uLs)")));
    // The original text is kept under a key of its own, although most of it was usable.
    EXPECT_THAT(Engine::KeyValueStore(PersistenceManagerBase::StoreName).All(),
                Contains(testing::Pair(HasSubstr("UnreadableRecord"), broken)));

    // A sound record, and a fresh installation's none, are no damage.
    SaveScore(1, PersistenceType::Disk);
    Relaunch();
    EXPECT_FALSE(Persistence().Damage());
    Preferences(PersistenceManagerBase::StoreName).Remove("0");
    Relaunch();
    EXPECT_FALSE(Persistence().Damage());
}

TEST_F(PersistenceTest, ASaveIsPostedSignedAndGzipped) {
    Sync(700);

    const auto request = Server().Requests().at(0);
    EXPECT_TRUE(request.WasGzipped);
    EXPECT_EQ(request.UserAgent, "Brisklane/1.0.0 gzip");
    // No player id provider is set here, so the request leaves the id out and does not send an
    // empty one.
    EXPECT_FALSE(request.Query.contains("rId"));
    EXPECT_EQ(Server().StoredRecord(UserId), Json::Serialize(*Persistence().UserEntity()));
}

TEST_F(PersistenceTest, ABadSignatureOrNoServerFailsQuietlyAndBlocksNothing) {
    // No server has been started yet, so this save has nowhere to go; Settle must still return.
    SaveScore(1);
    Settle();
    // The save is now made under a user id that the server does not accept, and nothing may be
    // stored for the real one.
    Activity->AnswerWith("getUid", "impostor");
    Sync(2);
    EXPECT_EQ(Server().StoredRecord(UserId), std::nullopt);

    Activity->AnswerWith("getUid", UserId);
    Sync(3);
    EXPECT_THAT(Server().StoredRecord(UserId), Optional(HasSubstr(R"("hS":3,)")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PersistenceTest, ABurstSendsItsFirstAndItsLast) {
    Server();
    // The first save leaves at once. Those made while it is under way replace one another, so 2
    // and 3 are dropped and 4 follows.
    for (int score = 1; score <= 4; ++score) SaveScore(score);
    Settle();
    EXPECT_THAT(Sent(), ElementsAre("1", "4"));
}

TEST_F(PersistenceTest, TheLatestSaveWaitsForThePlayerId) {
    // Starts with an empty id and so unresolved; the test resolves it later by filling in `Id` and
    // raising the event.
    struct : IPlayerIdProvider {
        std::string Id;
        std::string UniquePlayerId() const override { return Id; }
        bool IsPlayerIdResolved() const override { return !Id.empty(); }
    } player;
    PlayerIdProvider = &player;
    Sync(1);
    Sync(2);
    // Nothing was sent, though Settle returned twice: a save that waits for the id does not count
    // as being sent.
    EXPECT_THAT(Sent(), IsEmpty());

    player.Id = "a&b c";
    player.OnPlayerIdUpdate.Raise();
    Settle();

    ASSERT_THAT(Sent(), ElementsAre("2"));
    // The id holds an ampersand and a space, which would split or garble the query if it were not
    // escaped.
    EXPECT_EQ(Server().Requests()[0].Query["rId"], "a&b c");
}

TEST_F(PersistenceTest, FreshConfigurationsSendAtMostEveryTenMinutes) {
    Server();
    // Creates the manager first, so that it is there when the configurations arrive.
    Persistence();
    // The steps add up to minutes 0, 10 and 11. The first two configurations each cause a send, as
    // exactly ten minutes is enough; the third comes one minute after the last send and causes
    // none.
    for (const int minutes : {0, 10, 1}) {
        Pass(TimeSpan::FromMinutes(minutes));
        Deliver("{}");
        Settle();
    }
    EXPECT_EQ(Sent().size(), 2);
}

TEST_F(PersistenceTest, AConflictOffersTheBackendsRecordAndHoldsSavesUntilItIsTaken) {
    Server().SetConflict(409, R"({"hS":5000})");
    Sync(1);
    // Held back while the conflict is open, which is why no "2" shows up among the requests below.
    Sync(2);
    ASSERT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::Backend);
    EXPECT_EQ(Persistence().RestoredKvBackendUserEntity()->HighScore, 5000);

    // Taking the record saves it to the backend in the mode RESTORED, and also to disk, as the
    // relaunch shows.
    Persistence().ApplyRestore(PersistenceType::Backend);
    Settle();

    EXPECT_THAT(Sent(), ElementsAre("1", "5000RESTORED"));
    EXPECT_EQ(Events("restore").at(0)["p2"].Value(), "restored-remote");
    EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::None);
    Relaunch();
    EXPECT_EQ(Persistence().UserEntity()->HighScore, 5000);
}

TEST_F(PersistenceTest, ARestoredFieldThatCannotBeUsedKeepsTheDevicesAndARecordOfAnotherGameIsNotOffered) {
    // The device's game, beside which each record is offered: 777 bars, a high score of 300, a multiplier of 4, 2
    // vaults, the first yard at level 2 and the name Swift.
    const auto own = [](BrskUser& user) {
        user.GoldBarBalance = 777;
        user.HighScore = 300;
        user.Multiplier = 4;
        user.VaultBalance = 2;
        user.MultiplayerNickname = Brisklane::Nickname::Read("Swift");
        (*user.CustomizationGroupsData)["ys"] = {.UpgradeLevels = std::vector<std::vector<int>>{{2, 1, 0, 0}}};
    };
    // One record from the backend and its outcome. A field that cannot be used keeps the device's
    // value, while one that is absent takes a new game's: in the first case "gBB" is a text, so
    // the 777 bars stay, but the missing vaults become 0 and not the device's 2.
    struct Case {
        const char* Record;
        std::vector<std::string> LeftOut; ///< Empty where nothing is offered.
        /// What the player has once the record is taken: bars, high score, multiplier, vaults, the first yard's level
        /// (0 where the record has no yards).
        std::array<int64_t, 5> Taken{};
    };
    const std::string longName = fmt::format(R"({{"n":"{}","hS":12000}})", std::string(10'000, 'Z'));
    const Case cases[] = {
        {R"({"gBB":"5000","hS":12000,"m":7})", {"gBB"}, {777, 12000, 7, 0, 0}},
        {R"({"gBB":2147483647,"vB":2147483647,"hS":12000})", {"gBB", "vB"}, {777, 12000, 1, 2, 0}},
        {R"({"hS":9223372036854775807,"gBB":5000})", {"hS"}, {5000, 300, 1, 0, 0}},
        {R"({"cS":{"ys":{"uLs":[[99,0,0,0]]}},"hS":12000})", {"cS"}, {100, 12000, 1, 0, 2}},
        {R"({"cS":{"ys":{"uLs":[[5,0,0,0]]}},"m":2147483647})", {"m"}, {100, 0, 4, 0, 5}},
        {R"({"m":0,"hS":12000})", {"m"}, {100, 12000, 4, 0, 0}},
        {R"({"n":"Z\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301","hS":12000})", {"n"}, {100, 12000, 1, 0, 0}},
        {longName.c_str(), {"n"}, {100, 12000, 1, 0, 0}},
        {R"({"n":"Bell\u0007\nLine","hS":12000})", {"n"}, {100, 12000, 1, 0, 0}},
        {R"({"n":"\u202eevil Bob","hS":12000})", {"n"}, {100, 12000, 1, 0, 0}},
        {R"({"n":"Ace\u200b\u2060","hS":12000})", {"n"}, {100, 12000, 1, 0, 0}},
        {R"({"n":"\u0301\u0308","hS":12000})", {"n"}, {100, 12000, 1, 0, 0}},
        {R"({"hS":12000,"gBB":[],"m":null,"vB":1.5})", {"gBB", "m", "vB"}, {777, 12000, 4, 2, 0}},
        // Nothing of this game's that it can use is no restore.
        {R"({"gBB":-1,"hS":"high"})", {}},
        {R"({"level":12,"coins":5000,"fCT":1700000000000,"rId":"them"})", {}},
        {R"("a record")", {}},
    };
    // Every case starts from a relaunch and the same device game, so nothing taken in one case
    // reaches the next.
    for (const auto& [record, leftOut, taken] : cases) {
        SCOPED_TRACE(record);
        Relaunch();
        own(*Persistence().UserEntity());
        Server().SetConflict(409, record);
        Reports.clear();
        // Sync writes its score into the record, so it has to repeat the 300 that `own` has just
        // set.
        Sync(300);

        if (leftOut.empty()) {
            EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::None);
            // A refused record must still leave a trace: either it was not offered or, where it is
            // no object at all, its entry was refused.
            EXPECT_THAT(Reports, Contains(AnyOf(HasSubstr("not offered"), HasSubstr(R"("u" was refused)"))));
            continue;
        }
        ASSERT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::Backend);
        EXPECT_EQ(Persistence().RestoreLeftOut(), leftOut);
        EXPECT_THAT(Reports, Contains(HasSubstr("offered without the fields that could not be used")));
        // The offer already holds the merged values, so the player sees what taking it will give.
        EXPECT_EQ(Persistence().RestoredKvBackendUserEntity()->GoldBarBalance, taken[0]) << "as the offer shows it";
        Persistence().ApplyRestore(PersistenceType::Backend);
        Settle();
        // The values are compared after a relaunch, which shows that the merged record was stored
        // and not just held in memory.
        Relaunch();

        const BrskUser& user = *Persistence().UserEntity();
        const auto* yards = user.CustomizationGroupsData->Find("ys");
        // The yard, its data and its levels may each be missing; the checks run in that order so
        // that nothing null or empty is read.
        const int yard =
            yards && *yards && !(*yards)->UpgradeLevels->empty() ? (*yards)->UpgradeLevels->at(0).at(0) : 0;
        EXPECT_THAT(
            (std::array<int64_t, 5>{user.GoldBarBalance, user.HighScore, user.Multiplier, user.VaultBalance, yard}),
            ElementsAreArray(taken));
        if (std::ranges::find(leftOut, "n") != leftOut.end()) EXPECT_EQ(user.MultiplayerNickname, "Swift");
        // The fields left out must not come back as damage: what was saved is sound.
        EXPECT_FALSE(Persistence().Damage());
    }
}

TEST_F(PersistenceTest, RefusingTheBackendsRecordOverwritesIt) {
    // The status decides how a refusal is answered: 406 leads to NEW and 409 to MASTER. The code
    // also serves as the score, which ties each answer to its conflict.
    for (const int code : {406, 409}) {
        Server().SetConflict(code, R"({"hS":5000})");
        Sync(code);
        Persistence().CancelRestore(PersistenceType::Backend);
        Settle();
    }
    EXPECT_THAT(Sent(), ElementsAre("406", "406NEW", "409", "409MASTER"));
}

TEST_F(PersistenceTest, AnAdjustmentIsGrantedOnce) {
    GrantAdjustments();
    // The same adjustment id is offered twice. The first time it pays 50 and is answered with
    // ADJUSTED; the second time it pays nothing, sends no answer and is logged as failed.
    for (const int score : {1, 2}) {
        Server().SetAdjustment(Gift);
        Sync(score);
    }
    EXPECT_THAT(Granted, ElementsAre(50));
    EXPECT_THAT(Sent(), ElementsAre("1", "1ADJUSTED", "2"));
    EXPECT_EQ(Events("rewards-adjust").size(), 1);
    EXPECT_EQ(Events("adjust-failed").size(), 1);
}

TEST_F(PersistenceTest, AnAdjustmentPaysThePacksThatItCanAndIsAnsweredEvenWhenItCanPayNone) {
    GrantAdjustments();
    // The gold amount is a text, so that pack is refused by itself and the 7 dynamite beside it is
    // still paid.
    Server().SetAdjustment(R"({"aId":"mixed","pRs":[{"t":"CURRENCY","v":"bar-gold","a":"10"},
                                                   {"t":"CURRENCY","v":"dynamite","a":7}]})");
    Sync(1);
    // Half a bar cannot be granted, so no pack is left to pay, yet the answer "2ADJUSTED" still
    // goes out.
    Server().SetAdjustment(R"({"aId":"void","pRs":[{"t":"CURRENCY","v":"bar-gold","a":0.5}]})");
    Sync(2);
    EXPECT_THAT(Granted, ElementsAre(7));
    EXPECT_THAT(Sent(), ElementsAre("1", "1ADJUSTED", "2", "2ADJUSTED"));
    EXPECT_THAT(Reports, ElementsAre(HasSubstr(R"(The entry "aD"."pRs"[0] was refused: "a": )"),
                                     HasSubstr(R"(The entry "aD"."pRs"[0] was refused: "a": )")));
}

TEST_F(PersistenceTest, AnAdjustmentWaitsAcrossRestartsForSomebodyToGrantIt) {
    Server().SetAdjustment(Gift);
    // Nobody has registered to grant anything yet, so the gift has to be stored until a later
    // launch.
    Sync(1);
    // The first launch pays the stored gift. The second must find nothing left, or 50 would be
    // listed twice.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        GrantAdjustments();
        Settle();
    }
    EXPECT_THAT(Granted, ElementsAre(50));
}

TEST_F(PersistenceTest, ARecordWithoutItsPreferencesIsACloudRestore) {
    SaveScore(900, PersistenceType::Disk);
    EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::None);
    // Clears the preferences but not the player record, which has a store of its own. A record
    // found without them is taken for one that came back from the cloud.
    UserPrefs::Clear();
    Relaunch();

    Server().SetConflict(409, R"({"hS":5000})");
    Sync(900);
    // The backend reports a conflict as well, but the cloud restore is the one offered.
    EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::Cloud);

    Persistence().CancelRestore(PersistenceType::Cloud, false);
    // Refusing it starts a new game, and after the next launch it is not offered again.
    EXPECT_EQ(Persistence().UserEntity()->HighScore, 0);
    Relaunch();
    EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::None);
}

TEST_F(PersistenceTest, KeepingTheLocalGameAnswersTheBackendForTenMinutes) {
    // Ten minutes after the choice it still answers the conflict, with "10NEW"; after eleven it
    // has lapsed, so the conflict stays open for the player. Each round makes the choice anew and
    // counts from there.
    for (const int minutes : {10, 11}) {
        Brisklane::RemoteRestoreConflictManager(Persistence(), UserPrefs::Preferences()).SelectLocalState();
        Pass(TimeSpan::FromMinutes(minutes));
        Server().SetConflict(406, R"({"hS":5000})");
        Sync(minutes);

        // A new manager object answers here, so the choice must be kept outside the one that made
        // it.
        Brisklane::RemoteRestoreConflictManager(Persistence(), UserPrefs::Preferences()).OnUpdate();
        Settle();
    }
    EXPECT_THAT(Sent(), ElementsAre("10", "10NEW", "11"));
    EXPECT_EQ(Persistence().GetValidPendingRestoreTypes(), PersistenceType::Backend);
}

} // namespace
} // namespace Korvalen
