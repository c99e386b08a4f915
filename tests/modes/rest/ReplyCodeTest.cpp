#include "modes/rest/ReplyCode.h"

#include "support/EngineTest.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

class ReplyCodeTest : public EngineTest {
protected:
    /// What the client makes of `reply`: its code, "none", or "no answer" where it refuses the reply.
    static std::string Outcome(const std::string& reply) {
        try {
            const std::optional<int> code = ReplyCode::Read(reply, {});
            return code ? std::to_string(*code) : "none";
        } catch (const Engine::FormatError&) {
            return "no answer";
        }
    }

    ReportLog Log;
};

// A code in any form that a whole number refuses (a text, a fraction, null, a list, past 32 bits) is no answer, and is
// told: read as none, it would pass for an answer. Beside it the reply's other fields change nothing.
TEST_F(ReplyCodeTest, ACodeInAnyOtherFormIsNoAnswerAndIsTold) {
    for (const HostileForm& form : HostileTo(FieldForm::Whole32)) {
        if (!form.Json) continue;
        SCOPED_TRACE(form.Name);
        Log.Messages.clear();
        EXPECT_EQ(Outcome(WithHostile(R"({"responseCode": @, "rM": {}})", form)), "no answer");
        EXPECT_EQ(Log.Messages.size(), 1u);
    }
    Log.Messages.clear();
    EXPECT_EQ(Outcome(R"({"rM": {}})"), "none") << "a reply that sends no code is an answer";
    EXPECT_EQ(Outcome(R"({"responseCode": 200, "rM": []})"), "200");
    EXPECT_EQ(Outcome(R"({"responseCode": 409})"), "409") << "a refusal, which its client tells apart";
    EXPECT_TRUE(Log.Messages.empty());
}

// A code that tells of no outcome, neither an answer's nor a refusal's, is no answer either, and is told.
TEST_F(ReplyCodeTest, ACodeOfNoOutcomeIsNoAnswerAndIsTold) {
    for (const int code : {-1, 0, 1, 100, 199, 300, 302, 399, 600, 2147483647}) {
        SCOPED_TRACE(code);
        Log.Messages.clear();
        EXPECT_EQ(Outcome(fmt::format(R"({{"responseCode": {}}})", code)), "no answer");
        EXPECT_EQ(Log.Messages.size(), 1u);
    }
    for (const int code : {200, 299, 400, 599})
        EXPECT_EQ(Outcome(fmt::format(R"({{"responseCode": {}}})", code)), std::to_string(code));
}

} // namespace
} // namespace Korvalen::Brisklane
