/*
 * Asks the compliance manager whether leaderboards may be shown, and reports the steps of the
 * leaderboard tutorial as analytics events.
 */
#include "services/gamecenter/LeaderboardManager.h"

#include "engine/core/math/Math.h"
#include "engine/core/time/Time.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/ComplianceManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"

namespace Korvalen::Brisklane {

bool LeaderboardManager::CanShow() const {
    return ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards");
}

void LeaderboardManager::AddEventLeaderboardTutorialStep(TutorialState tutorialState, int stepId,
                                                         const std::string& source) {
    // The time is multiplied by 1000 before it becomes an integer, which keeps fractions: 12.5 is
    // sent as 12500, not 12000.
    BigQueryEventBuilder::Create("tutorials", "tutorial-leaderboard", true)
        .SetElapsedTime(Math::ToInt64(Engine::Time::Now() * 1000.0))
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .SetP5(source)
        .Add();
}

} // namespace Korvalen::Brisklane
