/*
 * Turns each kind of payload into changes of the current run. Pickup draws a payload and calls its
 * GetPickedUpBy, which reaches the shared run state through Run() and the missions and interface
 * through Game(). Gold, diamonds, tokens and lava tokens raise run counters, a boost is handed to
 * the boost controller, and overdrive and health change the race data. Both helpers dereference
 * pointers unchecked, so the game controller and its run state must exist before anything is
 * collected.
 */
#include "runner/placeables/pickups/PickupObjectType.h"

#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "modes/missions/BaseMissionController.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

GameController& Game() {
    return *GameController::Instance();
}

RunnerStateData& Run() {
    return *Game().RunnerStateData;
}

} // namespace

DESCRIBE(PickupObjectType, Engine::Component) {}
DESCRIBE(PickupObjectDiamond, PickupObjectType) {}
DESCRIBE(PickupObjectOverdrive, PickupObjectType) {}
DESCRIBE(PickupObjectHealth, PickupObjectType) {}

DESCRIBE(PickupObjectGoldBar, PickupObjectType) {
    FIELD(Count);
}

DESCRIBE(PickupObjectBoost, PickupObjectType) {
    FIELD(Boost);
}

DESCRIBE(PickupObjectToken, PickupObjectType) {
    FIELD(RewardTokenAmount);
}

DESCRIBE(PickupObjectLavaToken, PickupObjectType) {
    FIELD(Count);
}

void PickupObjectGoldBar::Collect(int goldBars, bool byMagnet, bool inJetPack) {
    Run().GoldBarsCollected += goldBars;
    // Read after the addition, so that missions hear a balance that includes these bars.
    const int balance = Run().GoldBarsCollectedAndCredited();
    Game().ForEachMission(
        [&](BaseMissionController& mission) { mission.PickedUpGoldBar(balance, byMagnet, inJetPack); });
}

void PickupObjectGoldBar::GetPickedUpBy(CharacterBoostController& boosts) {
    // A Count of 3 becomes 6 while the doubler is on. The magnet flag says that a magnet is
    // running, not that it pulled this pick-up.
    Collect(boosts.DoubleGoldBarsOn ? 2 * Count : Count, boosts.MagnetInProgress, boosts.IsInJetPack());
}

const std::map<PickupBoostType, CurrencyType>& PickupObjectBoost::CurrencyByBoost() {
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const std::map<BoostType, CurrencyType> currencies{{BoostType::Plane, CurrencyType::Plane},
                                                              {BoostType::Helmet, CurrencyType::Helmet},
                                                              {BoostType::Magnet, CurrencyType::Magnet},
                                                              {BoostType::DoubleCoins, CurrencyType::Doubler}};
    return currencies;
}

std::optional<std::string> PickupObjectBoost::TryGetCurrencyIdByBoostType(BoostType boost) {
    const auto currency = CurrencyByBoost().find(boost);
    // A boost that is not in the map has no currency, and callers get an empty result instead of
    // an id.
    if (currency == CurrencyByBoost().end()) return std::nullopt;
    return BrskCurrencyManager::GetCurrencyId(currency->second);
}

void PickupObjectBoost::GetPickedUpBy(CharacterBoostController& boosts) {
    boosts.PickupBoost(Boost);
}

void PickupObjectDiamond::GetPickedUpBy(CharacterBoostController& boosts) {
    ++Run().DiamondCollected;
}

void PickupObjectToken::GetPickedUpBy(CharacterBoostController& boosts) {
    // With 5 tokens and the double-up on, 10 are credited and counted, while the interface gets
    // the plain 5 and the flag.
    const int amount = Run().TokenEventDoubleUp ? 2 * RewardTokenAmount : RewardTokenAmount;
    Need(Run().CurrencyState).GetAccount(BrskCurrencyManager::TokenCurrencyId)->Credit(amount);
    Run().TokensCollected += amount;
    Game().UiController->CreateTokenFly(RewardTokenAmount, Run().TokenEventDoubleUp);
}

void PickupObjectLavaToken::GetPickedUpBy(CharacterBoostController& boosts) {
    // Difficulty multiplies the reward: a Count of 2 at difficulty 3 adds 6.
    Run().LavaTokensCollected += Run().Difficulty * Count;
}

void PickupObjectOverdrive::GetPickedUpBy(CharacterBoostController& boosts) {
    RaceData& race = Run().RaceData;
    ++race.SprintBoosterHitData.PickedUp;
    // Equality makes the fill count once, on the pick-up that reaches the number; further ones
    // raise only the other counters.
    if (++race.OverdrivePickupsCollected == OverdriveController::NumberOfOverdrivePickups)
        ++race.SprintBoosterHitData.FilledUp;
}

void PickupObjectHealth::GetPickedUpBy(CharacterBoostController& boosts) {
    // Health must not rise once the run is over, so this leaves before any counter or animation
    // changes.
    if (Game().CharacterPathKinematics->GameOver) return;

    Game().UiController->CreateHealthFly(false);
    RaceData& race = Run().RaceData;
    // The cap swallows the excess: at 1 below the maximum, only 1 of the 4 points is gained.
    race.CurrentHealth = std::min(race.CurrentHealth + HealthIncreaseWithPickUp, SurvivalMaxHealth);
    ++race.WaterBoosterHitData.PickedUp;
}

} // namespace Korvalen::Brisklane
