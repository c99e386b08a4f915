#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <string>

namespace Korvalen::Enterprise {
class ComplianceManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

enum class TutorialState;

/// Whether leaderboards may be shown, and the analytics of the hint that points to them.
class LeaderboardManager : public Engine::Trackable {
public:
    Dep<Enterprise::ComplianceManager> ComplianceManager;

    bool CanShow() const;
    void AddEventLeaderboardTutorialStep(TutorialState tutorialState, int stepId, const std::string& source);
};

} // namespace Korvalen::Brisklane
