/*
 * Puts a mailbox in memory in place of the mail plugin, feeds a timer and free lines to the static
 * checker, and compares the body that one send hands over. One test covers a report that is too
 * long to send whole, the other a short one.
 */
#include "foundation/game/PerformanceChecker.h"
#include "platform/native/plugins/EmailPlugin.h"
#include "support/DesktopTest.h"

namespace Korvalen {
namespace {

using Enterprise::PerformanceChecker;

struct MailBox : Enterprise::IEmailPlugin {
    std::vector<std::string> Bodies;

    bool CanSendEmail(bool) override { return true; }
    void StartSendingLogsViaEmail(const std::string&, const std::string&, const std::string& body,
                                  const std::vector<std::string>&) override {
        Bodies.push_back(body);
    }
};

class PerformanceCheckerTest : public DesktopTest {
protected:
    void SetUp() override { PerformanceChecker::SetEmailPlugin(&Mail); }

    MailBox Mail;
};

TEST_F(PerformanceCheckerTest, AReportOfALongSessionKeepsItsFirstLinesAndCountsTheRest) {
    PerformanceChecker::SetTimer("Load Time");
    PerformanceChecker::StopTimer("Load Time");
    for (int visit = 1; visit <= 2000; ++visit) PerformanceChecker::AddOtherData(fmt::format("Visit {}", visit));
    PerformanceChecker::SendData();

    ASSERT_EQ(Mail.Bodies.size(), 1u);
    const std::string& body = Mail.Bodies[0];
    EXPECT_TRUE(body.starts_with("Load Time - Total time: ")) << body.substr(0, 80);
    // The timer takes the first line, so the 500 lines kept end at Visit 499. Of 2001 lines in
    // all, 2001 - 500 = 1501 are left for the closing count.
    EXPECT_NE(body.find("\nVisit 499\n"), std::string::npos);
    EXPECT_EQ(body.find("\nVisit 500\n"), std::string::npos);
    EXPECT_TRUE(body.ends_with("\n... and 1501 lines more\n")) << body.substr(body.size() - 80);
}

TEST_F(PerformanceCheckerTest, AShortReportIsSentWhole) {
    PerformanceChecker::AddOtherData("Settings state time (Dynamic) - 00:00:02");
    PerformanceChecker::AddOtherData("Vault state time (Scene) - 00:00:05");
    PerformanceChecker::SendData();

    ASSERT_EQ(Mail.Bodies.size(), 1u);
    EXPECT_EQ(Mail.Bodies[0], "Settings state time (Dynamic) - 00:00:02\nVault state time (Scene) - 00:00:05\n");
}

} // namespace
} // namespace Korvalen
