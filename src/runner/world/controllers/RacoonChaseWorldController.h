#pragma once

#include "data/run/RunEventsData.h"
#include "data/run/RunnerConfiguration.h"
#include "runner/world/controllers/DefaultWorldController.h"

namespace Korvalen::Brisklane {

enum class TutorialState;
} // namespace Korvalen::Brisklane

namespace Korvalen::Enterprise {
enum class StoreGroup;
}

namespace Korvalen::Brisklane {

/// Runs the fight at the end of the robber chase: counts the hits, teaches the tapping and pays the stars.
class RacoonChaseWorldController : public DefaultWorldController {
public:
    using StarReward = Brisklane::StarReward;

    static constexpr int NormalHitPoints = 1;
    /// A mouse is slower than two thumbs.
    static constexpr int GooglePlayPcHitPoints = 3;

    float FirstRewardHitCount = 40;
    float SecondRewardHitCount = 80;
    float ThirdRewardHitCount = 100;

    void OnHardWorldLoad() override;
    void OnSoftWorldUnload() override;
    void OnRunEnd() override;
    void OnUpdate(float deltaTime) override;

    void OnRobberFightStart();
    void OnRobberHit();
    void OnRobberFightEnd();
    void ShowReward(StarReward stars);

    /// What one tap on the robber counts, once the hammer has been taught or before, in a store group.
    static int HitPointsOfTap(bool isTutorialDone, Enterprise::StoreGroup group);
    /// The stars that so many hits have earned; none below the first threshold.
    StarReward StarsForHits(int hitCount) const;
    /// What the stars pay, of the fight's rewards for one, two and three stars; none for no stars.
    static const RaccoonFightRewardConfig::FightReward* RewardForStars(const RaccoonFightRewardConfig& rewards,
                                                                       StarReward stars);

private:
    void AdvanceTutorialOnHit();
    void UpdateStars();
    void SendHammerTutorialEvent(TutorialState state) const;

    StarReward _achievedReward = StarReward::None;
    int _hitCount = 0;
    float _lastHitTime = 0;
    int _tutorialStep = 1;
    bool _didShowSecondStep = false;
};

} // namespace Korvalen::Brisklane
