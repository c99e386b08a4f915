/*
 * Sends requests through a rankings client to the test's server and checks the signed URL, the
 * body of a claim, which replies count as answers, and how many rows of a ranking are kept. A test
 * puts a reply on the server as a file and fetches it with the fixture's Get, which waits until a
 * callback has filled in a reply or an error. The reply comes back as plain text, so the ranking
 * test reads it in a second stage.
 */
#include "modes/rest/ApiClient.h"

#include "modes/race/RankingsReply.h"

#include "backend/net/RestCall.h"
#include "engine/scene/SceneObject.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/io/CryptoUtils.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A client of the test's server, with a way to wait for one request's outcome.
class ApiClientTest : public BackendTest {
protected:
    struct Outcome {
        std::optional<std::string> Reply;
        std::exception_ptr Error;
        bool IsDone() const { return Reply || Error; }
    };

    Outcome Get(const std::string& path) {
        // The base URL is reached through the class and not the client, so it is set again before
        // each request.
        ApiClient::BaseUrl() = Server().BaseUrl();
        // The callbacks share ownership of the outcome, so one that comes after RunUntil has given
        // up still writes to live memory. The copy returned then has neither field set.
        auto outcome = std::make_shared<Outcome>();
        Client.Get(path, RankingsClient::SignatureSetting,
                   {[] {}, [outcome](std::string reply) { outcome->Reply = std::move(reply); },
                    [outcome](std::exception_ptr error) { outcome->Error = error; }});
        EXPECT_TRUE(RunUntil([&] { return outcome->IsDone(); }));
        return *outcome;
    }

    Ref<Enterprise::MainExecutor> Main = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    RankingsClient Client;
};

TEST_F(ApiClientTest, TheUrlIsSignedWithTheTimeInItAndEncodesItsValues) {
    ApiClient::BaseUrl() = "https://api.example";
    Client.EncodedAccountId = "a b&c";
    const std::string url = Client.GetUrl("/rest/x", RankingsClient::SignatureSetting);
    // The clock is read again after the URL was built, so the comparison holds only while it shows
    // the same millisecond at both reads.
    const std::string time = std::to_string(Engine::Clock::UnixMilliseconds());
    // The user id, the time and the signing text are joined in this order with nothing between
    // them. The account id is no part of the digest and follows it in the URL, its space as %20
    // and its & as %26, so that it cannot start another parameter.
    const std::string signature = Enterprise::CryptoUtils::Sha1(std::string(UserId) + time + "signing.rankings.test");
    EXPECT_EQ(url, "https://api.example/rest/x?uid=user-1&t=" + time + "&aId=com.korvalen.brisklane&s=" + signature +
                       "&acId=a%20b%26c");
}

TEST_F(ApiClientTest, TheBodyOfAClaimNamesEachTournament) {
    // The exact text is compared, blanks included: an empty claim still sends the list, with two
    // blanks inside it.
    EXPECT_EQ(RankingsClient::GetBody({}).ToString(), R"({"rRs":[  ]})");
    EXPECT_EQ(RankingsClient::GetBody({"w1", "w2"}).ToString(), R"({"rRs":[ {"tId":"w1"}, {"tId":"w2"} ]})");
}

TEST_F(ApiClientTest, AReplyAnswersOnlyWithACodeOfTheTwoHundredsOrNoneAndRefusesWithOneOfFourHundredOrMore) {
    struct Case {
        std::string Body;
        bool Succeeds;
        // Left empty where no text is checked: for the replies that succeed, and for those where
        // an error of whatever kind will do.
        std::string Message;
    };
    // A code without a text of its own is told as the number and "Refused", as with 400 and 503.
    // 2147483648 is one more than a signed number of 32 bits holds.
    const std::vector<Case> cases{
        {R"({"a": 1})", true, ""},
        {R"({"responseCode": 200})", true, ""},
        {R"({"responseCode": 204, "rM": []})", true, ""},
        {R"({"responseCode": 409})", false, "409 Not Acceptable"},
        {R"({"responseCode": 406})", false, "406 Not Acceptable"},
        {R"({"responseCode": 412})", false, "412 Conflict: Version mismatch"},
        {R"({"responseCode": 400})", false, "400 Refused"},
        {R"({"responseCode": 503})", false, "503 Refused"},
        // A code that tells of no outcome is no answer either: a claim that the backend never settled must not count
        // as confirmed.
        {R"({"responseCode": 302})", false, ""},
        {R"({"responseCode": 100})", false, ""},
        {R"({"responseCode": 0})", false, ""},
        {R"({"responseCode": -1})", false, ""},
        {R"({"responseCode": 2147483648})", false, ""},
        // Nor is a code of another form, which read as none would pass for an answer.
        {R"({"responseCode": "200"})", false, ""},
        {R"({"responseCode": 500.0})", false, ""},
        {R"({"responseCode": "4e2"})", false, ""},
        {R"({"responseCode": "409x"})", false, ""},
        {R"({"responseCode": [409]})", false, ""},
        {R"({"responseCode": true})", false, ""},
        {R"({"responseCode": null})", false, ""},
        {"null", false, ""},
        {"[]", false, ""},
        {"not json", false, ""},
        {R"({"responseCode": 200} and more)", false, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Body);
        const std::string name = "reply" + std::to_string(i) + ".json";
        Server().PutFile(name, cases[i].Body);
        const Outcome outcome = Get("/files/" + name);
        EXPECT_EQ(outcome.Reply.has_value(), cases[i].Succeeds);
        // Rethrowing a null exception pointer is undefined, so a case without an error stops here;
        // the check above has already failed it.
        if (cases[i].Succeeds || cases[i].Message.empty() || !outcome.Error) continue;
        try {
            std::rethrow_exception(outcome.Error);
        } catch (const Enterprise::RestCallException& error) {
            EXPECT_EQ(error.what(), cases[i].Message);
        }
    }
}

TEST_F(ApiClientTest, AFailedRequestLeavesTheWorkerServingTheNext) {
    const Outcome refused = Get("/rest/none");
    EXPECT_TRUE(refused.Error);
    Server().PutFile("after.json", R"({"ok": "1"})");
    // This goes through the same client as the refused request. Were it left without a reply,
    // value() would throw and fail the test.
    EXPECT_EQ(Get("/files/after.json").Reply.value(), R"({"ok": "1"})");
}

TEST_F(ApiClientTest, ARankingsReplyBoundsItsRowsByNameAndNeverItsOwnFields) {
    // Each field ends in a comma, as in "k0": 0, so another field must follow; that is why one
    // case below closes with "z".
    const auto members = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += fmt::format(R"("k{}": {}, )", i, i);
        return text;
    };
    // The comma goes before each row but the first, and places count from 1: the second row is
    // named p1 and has place 2.
    const auto rows = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += fmt::format(R"({}{{"n": "p{}", "ps": 1, "p": {}}})", i ? ", " : "", i, i + 1);
        return text;
    };
    constexpr std::size_t Most = RankingsClient::MostRowsOfARanking;
    // One entry past a list's bound, so a reader that counted fields as entries would stop before
    // the ranking.
    constexpr int PastAList = Enterprise::Outside::MostEntriesOfAList + 1;
    struct Case {
        const char* Name;
        std::string Body;
        std::size_t Rows;
    };
    // Rows is the number left after reading. With one row more than the bound, the surplus row is
    // dropped and the reply is still read.
    const Case cases[] = {
        {"the ranking after 201 fields",
         fmt::format(R"({{{}"rM": {{"ALL_TIME": {{"g": [{}]}}}}}})", members(201), rows(3)), 3},
        {"the ranking before them",
         fmt::format(R"({{"rM": {{"ALL_TIME": {{"g": [{}]}}}}, {}"z": 0}})", rows(3), members(201)), 3},
        {"the ranking after 201 fields of its own",
         fmt::format(R"({{"rM": {{"ALL_TIME": {{{}"g": [{}]}}}}}})", members(201), rows(3)), 3},
        {"rows past the bound", fmt::format(R"({{"rM": {{"ALL_TIME": {{"g": [{}]}}}}}})", rows(Most + 1)), Most},
        // No count of a list's entries falls on a record's members, however many more than a list may hold.
        {"the ranking after more fields than any list holds",
         fmt::format(R"({{{}"rM": {{"ALL_TIME": {{"g": [{}]}}}}}})", members(PastAList), rows(3)), 3},
        {"the ranking after more fields of its own than any list holds",
         fmt::format(R"({{"rM": {{"ALL_TIME": {{{}"g": [{}]}}}}}})", members(PastAList), rows(3)), 3},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = fmt::format("rankings{}.json", i);
        Server().PutFile(name, cases[i].Body);
        const Outcome outcome = Get("/files/" + name);
        // Stops the test here, as the next line dereferences the reply.
        ASSERT_TRUE(outcome.Reply) << cases[i].Name;
        const RankingsReply reply = RankingsReply::Read(*outcome.Reply);
        EXPECT_EQ(Need(Need(reply.Rankings).AllTime).Global.size(), cases[i].Rows) << cases[i].Name;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
