/*
 * Counts the missions whose progress is a single number set against a target, and keeps that
 * number in the preferences. The base class creates, saves and reloads the progress; the concrete
 * controllers choose the target and turn game events into steps. Some targets are fixed by the
 * configuration, others are drawn at random, and a drawn one must be stored because drawing again
 * would give another goal. Most steps count only between StartRun and completion, but vaults and
 * scores ask IsOpen instead.
 */
#include "modes/missions/CountingMissionControllers.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "runner/placeables/CollidableObject.h"

namespace Korvalen::Brisklane {

namespace {

bool Matches(ActionMissionConfig::ObstacleType wanted, MissionModifier jumped) {
    using enum ActionMissionConfig::ObstacleType;
    switch (wanted) {
    case RedCar: return jumped == MissionModifier::RedCar;
    case BlueCar: return jumped == MissionModifier::BlueCar;
    case YellowCar: return jumped == MissionModifier::YellowCar;
    case WoodenCrate: return jumped == MissionModifier::WoodenCrate;
    case Roadblock: return jumped == MissionModifier::Roadblock;
    // Any real obstacle will do, but a jump over None does not count.
    case Anything: return jumped != MissionModifier::None;
    default: return false;
    }
}

} // namespace

void CountingMissionController::ResetProperties() {
    // The progress must exist before the base reset, which calls ResetProgress to clear the count
    // and save it. For a drawn target this is also the moment of the draw.
    Progress = std::make_shared<ProgressData>(0, GetTargetAmount());
    BaseMissionController::ResetProperties();
}

void CountingMissionController::ResetProgress() {
    Need(Progress).Current = 0;
    Save();
}

void CountingMissionController::Save() {
    Preferences->Set(_currentKey, Need(Progress).Current);
    // Without a target key the target is not stored, and the next load takes it from the
    // configuration again.
    if (_targetKey) Preferences->Set(*_targetKey, Progress->Target);
}

void CountingMissionController::ClearPrefs() {
    Preferences->Remove(_currentKey);
    if (_targetKey) Preferences->Remove(*_targetKey);
}

void CountingMissionController::RefreshMissionTypeProgress() {
    // A damaged save may hold a target of nothing, or a count below none or past any that a run can reach: either would
    // complete the mission, and pay it, at its next look. The target is set back to the least that the mission draws,
    // and such a count to none, and the player is told; a count past a sound target is a mission done, and kept.
    const int least = std::clamp(LeastTargetAmount(), 1, Outside::Cap);
    const int target = _targetKey
                           ? Enterprise::SavedDataDamage::ReadInt(*Preferences, *_targetKey, least, 1, Outside::Cap)
                           : GetTargetAmount();
    const int current = Enterprise::SavedDataDamage::ReadInt(*Preferences, _currentKey, 0, 0, Outside::Cap);
    Progress = std::make_shared<ProgressData>(current, target);
}

BoosterFetchMissionController::BoosterFetchMissionController()
    : MissionController("BoosterFetchMissionData.BoosterFetchCurrentAmount",
                        "BoosterFetchMissionData.BoosterFetchCachedTargetAmount") {}

void BoosterFetchMissionController::StartRun(GameController* gameController) {
    // The balance counts one run's gold. If 80 were left from the last run, a first balance of 1
    // would count as -79.
    _previousGoldBarBalance = 0;
    MissionController::StartRun(gameController);
}

void BoosterFetchMissionController::PickedUpBoost(PickupBoostType boostType) {
    // The alternative mode leaves pickups out: a helmet mission then counts crashes with the
    // helmet on, not helmets gathered.
    if (!Config->AlternativeMode && boostType == Config->BoostType) ActionCompleted();
}

void BoosterFetchMissionController::CrashedWithHelmet() {
    if (Config->AlternativeMode && Config->BoostType == PickupBoostType::Helmet) ActionCompleted();
}

void BoosterFetchMissionController::PickedUpGoldBar(int currentBalance, bool magnetActive, bool planeActive) {
    if (!CountsGoldBars() || !CanUpdateLogic()) return;
    // The stored balance moves on even when the booster is off, so gold gathered without it is
    // never credited later. With 10 gathered before the magnet and a balance of 13 with it, only 3
    // count.
    const int gained = currentBalance - std::exchange(_previousGoldBarBalance, currentBalance);
    // CountsGoldBars has already limited the type to Magnet or Plane, so anything but Magnet here
    // is the plane.
    if (Config->BoostType == PickupBoostType::Magnet ? magnetActive : planeActive) ActionCompleted(gained);
}

std::string BoosterFetchMissionController::MissionLongName() const {
    // Uses the target in the progress. GetTargetAmount would draw a new number at each call, and
    // the name would change with it.
    return NameWithAmount(std::to_string(GetMissionStringCondition()));
}

std::string BoosterFetchMissionController::MissionLongNameRanges() const {
    const auto [min, max] = GetTargetPair();
    return NameWithAmount(fmt::format("{}/{}", min, max));
}

int BoosterFetchMissionController::GetTargetAmount() const {
    const auto [min, max] = GetTargetPair();
    const int drawn = Engine::Random::Range(min, max);
    // Gold targets are cut down to whole tens before the common rounding: 47 becomes 40, where
    // rounding alone would give 45, and 268 becomes 260 and then 250.
    return Round(CountsGoldBars() ? drawn / 10 * 10 : drawn);
}

int BoosterFetchMissionController::LeastTargetAmount() const {
    const int least = GetTargetPair().MinTargetAmount;
    // Takes the same steps as a draw. They never reverse the order of two numbers, so the result
    // is no larger than what any higher draw would give.
    return Round(CountsGoldBars() ? least / 10 * 10 : least);
}

BoosterFetchMissionConfig::BoosterTargetAmountPair BoosterFetchMissionController::GetTargetPair() const {
    const auto hard = Config->HardDifficulty;
    // Difficulties above Easy use the hard range only if it is filled in, with a minimum of at
    // least 0 and a maximum of at least 1; otherwise the easy range stands in.
    return UsesHardRange(hard.MinTargetAmount, hard.MaxTargetAmount) ? hard : Config->EasyDifficulty;
}

bool BoosterFetchMissionController::CountsGoldBars() const {
    return Config->AlternativeMode &&
           (Config->BoostType == PickupBoostType::Magnet || Config->BoostType == PickupBoostType::Plane);
}

std::string BoosterFetchMissionController::NameWithAmount(const std::string& amount) const {
    return fmt::format("{}_{}_{}_{}", MissionShortName(), Engine::EnumName(Config->BoostType), amount,
                       Config->AlternativeMode ? "True" : "False");
}

void ActionMissionController::ClippedSomething(bool sideHit) {
    // Only a hit from the side is a bump.
    if (sideHit) Count(ActionType::Bump);
}

void ActionMissionController::JumpedOver(MissionModifier modifier) {
    // The obstacle is a condition for jumps alone; the other actions ignore it.
    if (Matches(Config->Obstacle, modifier)) Count(ActionType::JumpOver);
}

std::string ActionMissionController::MissionLongName() const {
    std::string action = Engine::EnumName(Config->Action);
    if (Config->Action == ActionType::JumpOver) action += "_" + Engine::EnumName(Config->Obstacle);
    // Asking for the target again is harmless here, since it is read from the configuration and
    // not drawn. A jump mission also names its obstacle, as in "Action_JumpOver_RedCar_10".
    return fmt::format("{}_{}_{}", MissionShortName(), action, GetTargetAmount());
}

int ActionMissionController::GetTargetAmount() const {
    return ByDifficulty(Config->EasyDifficultyRequiredActions, Config->HardDifficultyRequiredActions);
}

void ActionMissionController::Count(ActionType action) {
    if (action == Config->Action) ActionCompleted();
}

GoldBarsMissionController::GoldBarsMissionController()
    : MissionController("GoldBarsMissionData.GoldBarsCurrentAmount", "GoldBarsMissionData.GoldBarsCachedTargetAmount") {
}

void GoldBarsMissionController::StartRun(GameController* gameController) {
    _previousGoldBarBalance = 0;
    MissionController::StartRun(gameController);
}

void GoldBarsMissionController::PickedUpGoldBar(int currentBalance, bool, bool) {
    if (!CanUpdateLogic()) return;
    // Adds only what came in since the last call: a balance going from 12 to 15 adds 3.
    // OnActionCompleted is not raised, so single bars are not announced as steps.
    Need(Progress).Current += currentBalance - std::exchange(_previousGoldBarBalance, currentBalance);
    CompleteMissionIfReached();
}

std::string GoldBarsMissionController::MissionLongNameRanges() const {
    const auto [min, max] = GetTargetPair();
    return fmt::format("{}_{}/{}", MissionShortName(), min, max);
}

int GoldBarsMissionController::GetTargetAmount() const {
    const auto [min, max] = GetTargetPair();
    return Round(Engine::Random::Range(min, max));
}

int GoldBarsMissionController::LeastTargetAmount() const {
    // Rounded like a draw, so a repaired target is one that the mission could have had.
    return Round(GetTargetPair().MinAmount);
}

GoldBarsMissionConfig::TargetAmountPair GoldBarsMissionController::GetTargetPair() const {
    const auto hard = Config->HardDifficultyTargetAmount;
    return UsesHardRange(hard.MinAmount, hard.MaxAmount) ? hard : Config->EasyDifficultyTargetAmount;
}

void OpenVaultsMissionController::OpenedVault() {
    // Vaults are opened outside runs, when IsUpdatingLogic is false, so CanUpdateLogic would
    // refuse them. A full count also stops here, which keeps the completion from being reported
    // twice.
    if (!IsOpen()) return;
    ++Progress->Current;
    Save();
    if (!Progress->IsCompleted()) return;

    // The run reports the missions that are completed in it; this one never is.
    BigQueryEventBuilder::Create("mission", "complete")
        .SetP5(MissionLongName())
        .SetCustomData(AnalyticsData().ToJson().ToString())
        .Add();
    CompleteMission();
}

int OpenVaultsMissionController::GetTargetAmount() const {
    return ByDifficulty(Config->EasyDifficultyVaultsToOpen, Config->HardDifficultyVaultsToOpen);
}

void ScoreMissionController::ScoreIncreased(int64_t currentScore, int64_t, int64_t) {
    if (!IsOpen()) return;
    // Replaces the count and does not add to it: runs that reach 300 and then 450 leave 450, not
    // 750. Once the target is reached IsOpen turns false, so a later, lower score cannot undo it.
    Progress->Current = Math::ToInt(static_cast<double>(currentScore));
    CompleteMissionIfReached();
}

int ScoreMissionController::GetTargetAmount() const {
    // The choice between easy and hard is made on the unrounded factors, so a hard factor of 0 or
    // less falls back to the easy one.
    return Math::RoundToInt(ByDifficulty(Config->EasyDifficultyHighScoreFactor, Config->HardDifficultyHighScoreFactor));
}

} // namespace Korvalen::Brisklane
