#include "backend/config/BackendSettings.h"
#include "backend/persistence/UserPrefs.h"
#include "meta/shop/CouponManager.h"
#include "support/BackendTest.h"
#include "support/DocumentShapes.h"

#include <regex>

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

using Enterprise::CouponManager;
using testing::HasSubstr;

class CouponAnswersTest : public BackendTest {
protected:
    CouponAnswersTest() { Deliver(R"({"ext": {"cUL": 100, "rCE": true}})"); }

    /// Redeems `code` and tells how it ended: "granted" (with what the answer held), "refused", "unanswered" (the
    /// server's own failure) or "no connection".
    std::string Redeem(const std::string& code) {
        std::string answer = "none";
        Await(Coupons.PostRedeemCoupon(
            code,
            [&](const Enterprise::Coupon& coupon) {
                answer = fmt::format("granted {}", coupon.Rewards ? coupon.Rewards->size() : 0);
                return true;
            },
            [&] { answer = "cancelled"; }, [&] { answer = "refused"; }, [&] { answer = "no connection"; },
            [&] { answer = "unanswered"; }));
        return answer;
    }

    CouponManager Coupons{Configuration(), Enterprise::UserPrefs::Preferences(),
                          Enterprise::BackendSettings::ForCoupons()};
};

// The answer's body carries the outcome: a code of the 200s grants, one of the 400s refuses, and anything else (a
// failure of the server's own, a code of no meaning, none, one of another form, the answer cut short or null) is no
// answer, after which the same code may be asked for again and is granted once. Only 400 and 404 go untold. Where the
// code alone was read, every answer but 400 and 404 granted the coupon, a 500 or a 401 among them. An answer that came
// is no lost connection, and is not told as one.
TEST_F(CouponAnswersTest, OnlyAnAnswerOfTheTwoHundredsGrantsAndEveryOtherIsRefusedOrAskedAgain) {
    const std::string rewards = R"("pRs": [{"t": "CURRENCY", "v": "dynamite", "a": 10}])";
    const struct {
        std::string Body;
        std::string Ends;
        bool Told;
    } cases[] = {
        {R"({"responseCode": 200, )" + rewards + "}", "granted 1", false},
        {R"({"responseCode": 204, )" + rewards + "}", "granted 1", false},
        {R"({"responseCode": 400})", "refused", false},
        {R"({"responseCode": 404, )" + rewards + "}", "refused", false},
        {R"({"responseCode": 401, )" + rewards + "}", "refused", true},
        {R"({"responseCode": 410, )" + rewards + "}", "refused", true},
        {R"({"responseCode": 500, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": 503})", "unanswered", true},
        {R"({"responseCode": 302, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": 0, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": -200, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": 2147483848, )" + rewards + "}", "unanswered", true},
        {"{" + rewards + "}", "unanswered", true},
        {R"({"responseCode": "200", )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": null, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": 200.5, )" + rewards + "}", "unanswered", true},
        {R"({"responseCode": 500, "responseCode": 200, )" + rewards + "}", "unanswered", true},
        {"null", "unanswered", true},
        {R"({"responseCode": 200, "pRs": [{"t": "CURR)", "unanswered", true},
    };
    int granted = 0;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& served = cases[index];
        SCOPED_TRACE(served.Body);
        const std::string code = fmt::format("CODE{}", index);
        Server().AddCoupon(code, R"([{"t": "CURRENCY", "v": "dynamite", "a": 10}])");
        Server().SetCouponReply(served.Body);
        Reports.clear();
        EXPECT_EQ(Redeem(code), served.Ends);
        EXPECT_EQ(!Reports.empty(), served.Told) << testing::PrintToString(Reports);
        if (served.Ends.starts_with("granted")) ++granted;
        EXPECT_EQ(Coupons.RedeemedCouponCount, granted);

        // Once the server answers as its coupons do, a code that got no answer is granted, and once; a refused one
        // stays as the player left it, to be typed again.
        Server().SetCouponReply("");
        if (served.Ends == "unanswered") {
            EXPECT_EQ(Redeem(code), "granted 1");
            ++granted;
            EXPECT_EQ(Redeem(code), "refused");
        }
        EXPECT_EQ(Coupons.RedeemedCouponCount, granted);
    }
}

// Every shape of a sound answer, each place of it damaged alone: the redemption ends granted, refused or as no answer,
// and only an answer whose code is of the 200s grants, with no more rewards than it lists. The shapes are written
// where BRISKLANE_TABLE_SHAPES names, for the playtest that redeems each at the coupon's dialog.
TEST_F(CouponAnswersTest, EveryShapeOfAnAnswerEndsInOneOutcomeAndOnlyOneOfTheTwoHundredsGrants) {
    constexpr const char* Sound = R"({"responseCode": 200, "pRs": [{"t": "CURRENCY", "v": "dynamite", "a": 10},
        {"t": "CURRENCY", "v": "diamond", "a": 5}, {"t": "CURRENCY", "v": "bar-gold", "a": 250}]})";
    const std::regex success(R"("responseCode":2[0-9][0-9][,}])");
    Config::PlayedShapes written;
    int index = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(Sound)) {
        SCOPED_TRACE(shape.Name + ": " + shape.Text);
        written.Write("coupon", shape);
        const std::string code = fmt::format("SHAPE{}", index++);
        Server().SetCouponReply(code, shape.Text);
        const std::string outcome = Redeem(code);
        if (outcome.starts_with("granted")) {
            EXPECT_TRUE(std::regex_search(shape.Text, success));
            // Three rewards, or four where the first comes twice.
            EXPECT_LE(std::stoi(outcome.substr(8)), 4);
        } else {
            EXPECT_THAT(outcome, testing::AnyOf("refused", "unanswered"));
        }
    }
    EXPECT_GT(index, 40);
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Brisklane
