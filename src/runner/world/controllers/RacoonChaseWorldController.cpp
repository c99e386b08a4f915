/*
 * Turns taps on the robber into a hit count, the count into stars and the stars into pay. The
 * start of a fight clears the counters and takes swipes away. Each hit then adds points, moves the
 * tutorial on and updates the stars; three stars ask the mode state to end the fight. The end
 * gives swipes back, then pays. Between hits, the frame update serves only the tutorial's second
 * hint.
 */
#include "runner/world/controllers/RacoonChaseWorldController.h"

#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "platform/native/Publishing.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/PickupObjectType.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/generation/RareEventSelector.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

/// A player who has hit once and then waits this long is shown the hand again.
constexpr float SecondHintSeconds = 1;

GameController& Game() {
    return *GameController::Instance();
}

RunnerStateData& Run() {
    return *Game().RunnerStateData;
}

IRobberFightHud& Overlay() {
    return Game().UiController->RobberFightHud();
}

void GoBackToSwipes() {
    Game().FightInputController->SetEnabled(false);
    Game().RunnerInputController->SetEnabled(true);
    TutorialHandHelper::HideHand();
}

void Announce(int amount, CurrencyType currency, int newBalance) {
    const RobberFightReward reward{amount, currency, newBalance, Math::ToInt(GameTime::NonScaledTime() * 1000)};
    Run().RobberFightRewards.Add(reward);
    Game().UiController->ShowOrQueueRobberFightReward(reward);
}

// Credits the account before announcing, so that the balance shown includes the payment: 5 on top
// of 20 announces 25. Zero or less is skipped without a notice.
void PayAtOnce(int amount, CurrencyType currency) {
    if (amount <= 0) return;
    CurrencyAccount& account = *Need(Run().CurrencyState).GetAccount(BrskCurrencyManager::GetCurrencyId(currency));
    account.Credit(amount);
    Announce(amount, currency, account.Balance);
}

} // namespace

DESCRIBE(RacoonChaseWorldController, DefaultWorldController) {
    FIELD(FirstRewardHitCount);
    FIELD(SecondRewardHitCount);
    FIELD(ThirdRewardHitCount);
}

void RacoonChaseWorldController::OnHardWorldLoad() {
    // The count outlives a run, and a 1 left over from the last one could make OnUpdate show the
    // hand before this fight starts.
    _hitCount = 0;
    _tutorialStep = 1;
    Run().WasInRareWorld = true;
    RareEventSelector::SetLastRareEvent(Need(Game().UniverseConfig->RacoonChaseWorld).WorldName);
    Game().GameAudioEventManager->ActivateAudioListener(AudioListenerMode::Sewer);
}

void RacoonChaseWorldController::OnSoftWorldUnload() {
    TutorialHandHelper::HideHand();
    Game().GameAudioEventManager->ActivateAudioListener(AudioListenerMode::Default);
}

// Also covers a run that ends in the middle of a fight, while swipes are off.
void RacoonChaseWorldController::OnRunEnd() {
    GoBackToSwipes();
}

void RacoonChaseWorldController::OnRobberFightStart() {
    _didShowSecondStep = false;
    _tutorialStep = 1;
    _lastHitTime = 0;
    _achievedReward = StarReward::None;
    _hitCount = 0;
    // The thresholds are floats, so these are true fractions of the bar: 40 and 80 out of 100 give
    // 0.4 and 0.8. The third must not be zero.
    Overlay().OnRobberFightStart(FirstRewardHitCount / ThirdRewardHitCount, SecondRewardHitCount / ThirdRewardHitCount);

    Game().CharacterPathKinematics->PositionCharacterOnMiddleLane();
    Game().RunnerInputController->SetEnabled(false);
    Game().CharacterPathKinematics->ClearInputQueue();
    if (!Run().IsRaccoonChaseTutorialDone) SendHammerTutorialEvent(TutorialState::Show);
}

// The order matters. Points are taken before the tutorial can be marked as done, so its first two
// taps count 1 each in every store group. The step rises last, so the events of a hit carry that
// hit's own number: 1 for the first, 2 for the second.
void RacoonChaseWorldController::OnRobberHit() {
    _hitCount += HitPointsOfTap(Run().IsRaccoonChaseTutorialDone, Publishing::Group());
    Run().FightHitCount = _hitCount;
    PickupObjectGoldBar::Collect(1);

    TutorialHandHelper::HideHand();
    if (!Run().IsRaccoonChaseTutorialDone) AdvanceTutorialOnHit();
    UpdateStars();
    ++_tutorialStep;
}

int RacoonChaseWorldController::HitPointsOfTap(bool isTutorialDone, StoreGroup group) {
    return isTutorialDone && group == StoreGroup::GooglePlayPc ? GooglePlayPcHitPoints : NormalHitPoints;
}

void RacoonChaseWorldController::AdvanceTutorialOnHit() {
    _lastHitTime = Engine::Time::Now();
    const bool isFirstHit = _hitCount == 1;
    // A second tap that comes before the hint was shown is reported as Precompleted, one that
    // follows the hint as Complete.
    SendHammerTutorialEvent(isFirstHit || _didShowSecondStep ? TutorialState::Complete : TutorialState::Precompleted);
    if (isFirstHit) return;

    Run().IsRaccoonChaseTutorialDone = true;
    SendHammerTutorialEvent(TutorialState::Finished);
}

void RacoonChaseWorldController::UpdateStars() {
    Overlay().SetProgress(_hitCount / ThirdRewardHitCount);
    if (const StarReward stars = StarsForHits(_hitCount); stars != StarReward::None) _achievedReward = stars;
    Run().RobberFightStarsReached = _achievedReward;
    if (_achievedReward == StarReward::ThreeStar) Game().ModeState().OnRobberFightEnd(true);
}

// Tested from the top down, since 100 hits pass all three default thresholds. A count equal to a
// threshold earns its star: 79 gives one star, 80 gives two.
StarReward RacoonChaseWorldController::StarsForHits(int hitCount) const {
    if (hitCount >= ThirdRewardHitCount) return StarReward::ThreeStar;
    if (hitCount >= SecondRewardHitCount) return StarReward::TwoStar;
    if (hitCount >= FirstRewardHitCount) return StarReward::OneStar;
    return StarReward::None;
}

void RacoonChaseWorldController::OnUpdate(float deltaTime) {
    if (Run().IsRaccoonChaseTutorialDone || _hitCount != 1) return;

    RunnerTutorialController& tutorial = *Game().RunnerTutorialController;
    // Restarting the clock in each paused frame keeps the pause out of the wait, so more than a
    // full second must pass after it.
    if (tutorial.TutorialPause) _lastHitTime = Engine::Time::Now();
    if (_didShowSecondStep || Engine::Time::Now() - _lastHitTime <= SecondHintSeconds) return;

    tutorial.ShowHammerHelperHand(false);
    _didShowSecondStep = true;
    SendHammerTutorialEvent(TutorialState::Show);
}

void RacoonChaseWorldController::OnRobberFightEnd() {
    GoBackToSwipes();
    ShowReward(_achievedReward);
    Overlay().OnRobberFightEnd();
}

void RacoonChaseWorldController::ShowReward(StarReward stars) {
    const RaccoonFightRewardConfig::FightReward* paid =
        RewardForStars(Need(Game().RunnerConfiguration->RacoonFightRewardConfig), stars);
    if (!paid) return;
    const auto& reward = *paid;

    if (reward.GoldBars > 0) {
        // Gold bars do not go through PayAtOnce: the amount itself is passed as the balance, and
        // Collect is called instead of crediting an account here.
        Announce(reward.GoldBars, CurrencyType::GoldBar, reward.GoldBars);
        Run().PreAnimationRewardAmount = reward.GoldBars;
        Run().AnalyticsGoldBarsCoonFightSum += reward.GoldBars;
        PickupObjectGoldBar::Collect(reward.GoldBars);
    }
    PayAtOnce(reward.Dynamites, CurrencyType::Dynamite);
    PayAtOnce(reward.Diamonds, CurrencyType::Diamond);
}

const RaccoonFightRewardConfig::FightReward*
RacoonChaseWorldController::RewardForStars(const RaccoonFightRewardConfig& rewards, StarReward stars) {
    if (stars == StarReward::None) return nullptr;
    // Stars count from one and the rewards from zero, so None has to be turned away first, as it
    // has no entry.
    return &rewards.FightRewards.at(static_cast<int>(stars) - 1);
}

void RacoonChaseWorldController::SendHammerTutorialEvent(TutorialState state) const {
    Run().AnalyticsEvents.Add(AnalyticsEvent("tutorials", "tutorial-hammer")
                                  .SetElapsedTime(Run().RunDurationMs())
                                  .SetP1(AnalyticsHelper::GetConvertedEnum(state))
                                  .SetP3(_tutorialStep));
}

} // namespace Korvalen::Brisklane
