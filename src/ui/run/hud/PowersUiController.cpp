/*
 * Mirrors the state of the run's boosts into the HUD. OnUpdate reads each boost's flag and timer
 * from the CharacterBoostController and hands them to Refresh, which switches the indicator and
 * fills its ring. The boost state is not cached here, so an indicator follows its boost without
 * start or stop events. StartRun must come before SetSpecialCharacterIcons, which finds the active
 * character through the stored run.
 */
#include "ui/run/hud/PowersUiController.h"

#include "character/model/CharacterInstance.h"
#include "data/collection/CharacterData.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

DESCRIBE(PowersUiController::Indicator) {
    REQUIRED(Object);
    REQUIRED(Progress);
}

DESCRIBE(PowersUiController, Engine::Component) {
    REQUIRED(Magnet);
    REQUIRED(Shield);
    REQUIRED(Rocket);
    REQUIRED(CoinDup);
    REQUIRED(MultiDup);
    REQUIRED(HelmetIcon);
    REQUIRED(PlaneIcon);
}

void PowersUiController::SetSpecialCharacterIcons() {
    const CharacterData& character = Need(_run->ActiveCharacter->CharacterCustomizationData);
    PlaneIcon->SetSpriteName(character.AirplaneSpriteName);
    HelmetIcon->SetSpriteName(character.HelmetSpriteName);
}

void PowersUiController::OnUpdate() {
    const CharacterBoostController& boosts = *GameController->CharacterBoostController;
    Refresh(Magnet, boosts.MagnetInProgress, boosts.MagnetTimer);
    Refresh(Shield, boosts.CanShowActivatedHelmet(), boosts.HelmetTimer);
    Refresh(CoinDup, boosts.DoubleGoldBarsOn, boosts.DoubleCoinsTimer);
    Refresh(MultiDup, boosts.MultiplierOn, boosts.MultiplierTimer);
    // The flight of a boss fight has no time limit.
    if (_isDebugMode || !IsInBossFightWorld()) Refresh(Rocket, boosts.IsInJetPack(), boosts.JetPackTimer);
}

void PowersUiController::EndRun() {
    for (const Indicator* indicator : {&Magnet, &Shield, &Rocket, &CoinDup, &MultiDup})
        indicator->Object->SetActive(false);
}

void PowersUiController::Refresh(const Indicator& indicator, bool isOn, const BoostTimer& timer) const {
    indicator.Object->SetActive(isOn || _isDebugMode);
    // The ring holds the share of time that is left: Left 3 of Total 12 fills a quarter of it.
    indicator.Progress->SetFillAmount(Math::InverseLerp(0, timer.Total, timer.Left));
}

bool PowersUiController::IsInBossFightWorld() const {
    const WorldConfig* bossWorld = Need(GameController->UniverseConfig).BossFightWorld;
    const auto& block = GameController->ActiveLevelBlockBehaviour;
    // Either sign is enough, the current world or the block that is active now. Without a
    // configured boss world the answer is false, and a null block is skipped before its world is
    // read.
    return bossWorld && (&GameController->CurrentWorld() == bossWorld || (block && block->WorldConfig == bossWorld));
}

} // namespace Korvalen::Brisklane
